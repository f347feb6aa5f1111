#pragma once
// The customization layouts: the fittings every vehicle carries (part models, paint, decal,
// underglow), the garage's part panels and the decal palette.
class Runtime;
class Object;
class UIManager;
class VehicleSelection;
struct VehicleModel;
struct CustomizationContent;

// Adds the part managers, item models, paint and decal handlers to a vehicle being built.
void fitCustomization(Runtime& rt, Object* car, const VehicleModel& model,
                      const CustomizationContent& content);

// Every part panel, the paint panel and the decal palette; the garage's customization screen lays
// the tabs that open the panels.
void buildCustomizationScreens(Runtime& rt, UIManager* ui, Object* canvas,
                               VehicleSelection* selection, const CustomizationContent& content);
