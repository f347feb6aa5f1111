#pragma once
// Shows exactly one item of a kind on a vehicle: the fitted one whenever the vehicle becomes
// active, or the one a garage panel previews. The item models are the children of itemHolder, in
// item order.
#include "engine/Component.hpp"
#include "game/customization/CustomKeys.hpp"

class Object;

class PartManager : public Component {
  public:
    explicit PartManager(PartKind k) : kind(k) {}
    const PartKind kind;
    int carId = 0;
    int totalItems = 0;
    Object* itemHolder = nullptr;
    int applied = -1;

    void onEnable() override;
    // Shows item id and hides the others; an id outside the list hides them all.
    virtual void changeItem(int id);

  protected:
    void describeCommon(Describe& d, const char* countName, const char* holderName,
                        const char* opName);
};

// The part manager of kind k on a vehicle object, if it has one.
PartManager* partManagerOf(Object* vehicle, PartKind k);

#define PL_PART_MANAGER(Name, Kind, Count, Holder, Op)                                 \
    class Name : public PartManager {                                                  \
        PL_COMPONENT(Name)                                                             \
      public:                                                                          \
        Name() : PartManager(PartKind::Kind) {}                                        \
        void Op(int id) { changeItem(id); }                                            \
        void describe(Describe& d) override { describeCommon(d, Count, Holder, #Op); } \
    };

PL_PART_MANAGER(SpoilerManager, Spoiler, "totalSpoilers", "spoilerHolder", changeSpoiler)
PL_PART_MANAGER(WingsManager, Wings, "totalWings", "wingsHolder", changeWings)
PL_PART_MANAGER(FrontBumperManager, FrontBumper, "totalFrontBumpers", "frontBumperHolder",
                changeFrontBumper)
PL_PART_MANAGER(RearBumperManager, RearBumper, "totalRearBumpers", "rearBumperHolder",
                changeRearBumper)
PL_PART_MANAGER(SidePanelManager, SidePanel, "totalSidePanels", "sidePanelHolder", changeSidePanel)
PL_PART_MANAGER(RoofScoopManager, RoofScoop, "totalRoofScoops", "roofScoopHolder", changeRoofScoop)
#undef PL_PART_MANAGER
