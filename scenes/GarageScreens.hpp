#pragma once
// The garage's own screens, laid into the panels the garage scene provides: the vehicles on their
// stand, vehicle selection with its stat bars, the upgrade screen, the customization tabs, the
// camera and its viewpoints, the bought-vehicle show and the garage's sounds.
class Runtime;
class Object;
class UIManager;
struct GarageCatalogue;
class VehicleSelection;

struct GarageStage {
    Object* canvas = nullptr;
    Object* turntable = nullptr;
    Object* garageCam = nullptr;
    Object* purchaseCutscene = nullptr;
};

// Everything but the vehicles on the stand and the customization screen, which may come from the
// customization layouts; returns the selection screen's controller for them.
VehicleSelection* buildGarageScreens(Runtime& rt, UIManager* ui, const GarageStage& stage,
                                     const GarageCatalogue& catalogue);
// After them: the vehicles get their identifiers and upgrade managers (and a plain stand when none
// was placed), and the customization screen its tabs' framings.
void finishGarageScreens(Runtime& rt, UIManager* ui, const GarageStage& stage,
                         const GarageCatalogue& catalogue, VehicleSelection* selection);
