#pragma once
// A vehicle's decal settings and its body's current look: the bare paint or a decal pattern
// laid over it, tinted for the garage or for a level.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Shape;

struct CarMaterial {
    std::string carOrignalMat = "body";
    std::string carBodyDecalMat = "bodyDecal";
};

struct MainColor {
    Color mainColorGarage = Color::white();
    Color mainColorGamePlay = Color::white();
};
struct Tiling {
    float X = 1, Y = 1;
};
struct Offset {
    float X = 0, Y = 0;
};
struct CarDecalSettings {
    MainColor mainColor;
    Tiling tiling;
    Offset offset;  // kept with the settings, not applied
};

class CarDecalHandler : public Component {
    PL_COMPONENT(CarDecalHandler)
  public:
    int carID = 0;
    Shape* carBodyMesh = nullptr;
    CarMaterial carMaterial;
    std::vector<CarDecalSettings> carDecalSettings;  // index = decal - 1

    // What the body wears now: its material's name and, with the decal material, the pattern,
    // tint and scale the renderer lays over the paint.
    std::string material = "body";
    std::string decalTexture;
    Color decalColor = Color::white();
    Tiling decalTiling;
    int applied = 0;

    bool wearsDecal() const { return material == carMaterial.carBodyDecalMat; }
    void onEnable() override;
    void describe(Describe& d) override;
};
