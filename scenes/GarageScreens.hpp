#pragma once
// The garage's own screens, laid into the panels the garage scene provides: the vehicles on their
// stand, vehicle selection with its stat bars, the upgrade screen, the customization tabs, the
// camera and its viewpoints, the bought-vehicle show and the garage's sounds.
class Runtime;
class Object;
class UIManager;
struct GarageCatalogue;

struct GarageStage {
    Object* canvas = nullptr;
    Object* turntable = nullptr;
    Object* garageCam = nullptr;
    Object* purchaseCutscene = nullptr;
};

void buildGarageScreens(Runtime& rt, UIManager* ui, const GarageStage& stage,
                        const GarageCatalogue& catalogue);
