#pragma once
// Lays the chosen decal over the vehicle of the current scene: the shown vehicle in the garage
// (garage tint), the player's vehicle in a level (level tint). One manager lives across scene
// loads.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Owned.hpp"

class CarDecalHandler;
class Runtime;
struct CustomizationContent;

class CarDecalManager : public Component {
    PL_COMPONENT(CarDecalManager)
  public:
    static CarDecalManager* instance();
    // The manager, made (and kept across loads) the first time a scene needs it.
    static CarDecalManager* ensure(Runtime& rt, const CustomizationContent& content,
                                   const std::vector<Color>& stockColors);

    std::vector<Color> stockCarColors;   // by vehicle index: palette button 0
    std::vector<std::string> carDecals;  // decal i (from 1) uses entry i - 1
    int lastColor = -1;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void ChangeColor(int id);
    void applyGarageDecal(int id);
    void applyGamePlayDecal(int id);
    // The current target; a reference, since the target's scene goes and this manager stays.
    CarDecalHandler* carDecalHandler() const;
    void setTarget(CarDecalHandler* h);

  private:
    void apply(int id, bool garage, bool needTexture);
    OwnerRef target_;
};
