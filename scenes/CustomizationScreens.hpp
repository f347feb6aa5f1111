#pragma once
// The customization layouts: the fittings every vehicle carries (part models, paint, decal,
// underglow), the garage's part panels with their tabs, the decal palette, and the garage's
// stand of vehicles.
class Runtime;
class Object;
class UIManager;
class VehicleSelection;
struct VehicleModel;
struct CustomizationContent;

// Adds the part managers, item models, paint and decal handlers to a vehicle being built.
void fitCustomization(Runtime& rt, Object* car, const VehicleModel& model,
                      const CustomizationContent& content);

// The vehicles on the garage's stand, one shown, when the garage has not placed them itself.
void buildShowroom(Runtime& rt, Object* stand, VehicleSelection* selection);

// The customization screen's tabs and every part panel, the paint panel and the decal palette.
void buildCustomizationScreens(Runtime& rt, UIManager* ui, Object* canvas,
                               VehicleSelection* selection, const CustomizationContent& content);
