#pragma once
// A driving route of checkpoints passed in order, then a parking zone. Only the current checkpoint
// listens; the one after it is shown yellow as a preview.
#include "engine/Component.hpp"

class Object;

class DrivingGameplayMission : public Component {
    PL_COMPONENT(DrivingGameplayMission)
  public:
    static DrivingGameplayMission* instance();

    Object* checkpointsParent = nullptr;  // children: the checkpoints in route order
    Object* parkingZone = nullptr;        // the target shown after the last checkpoint
    int currentCheckpoint = 0;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void incrementCheckpoint();

  private:
    int count() const;
    // Shows checkpoint i as the goal (green, listening) or as the preview (yellow, deaf).
    void showCheckpoint(int i, bool goal);
};
