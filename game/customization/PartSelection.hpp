#pragma once
// The garage panels that preview, buy and fit one kind of fitting on the shown vehicle. Every
// panel works the same way; what differs between kinds (arrows or item buttons, the scrolling
// strip, lock badges, the position slider, the colour palette's highlight frames) is data in
// `Style`, set by each kind's class.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "game/customization/CustomKeys.hpp"
#include "game/garage/VehicleSelectionAudioManager.hpp"

class Object;
class Text;
class Scrollbar;
class Image;

class PartSelection : public Component {
  public:
    enum class Strip { None, Halves, HalvesAlways, Thirds };
    struct Style {
        PartKind kind;
        Strip strip = Strip::None;
        bool stripOnArrowsOnly = false;  // tapping a palette colour leaves the strip alone
        bool lockBadges = false;         // item button child 1 shows when locked
        bool positionSlider = false;     // arrow-only panels: slider = step x index
        int highlightChild = -1;         // palette buttons: this child marks the chosen one
        bool delayedStatus = false;      // the fitted colour's mark comes 0.4 s after opening
        bool equipHidesPrice = false;
        // The garage's effect player holds the clips; a kind names which of its clips it plays.
        using Clip = std::string VehicleSelectionAudioManager::*;
        Clip changeClip = nullptr;
        Clip equipClip = &VehicleSelectionAudioManager::equipButtonAudioClip;
        Clip buyClip = &VehicleSelectionAudioManager::buyButtonAudioClip;
    };
    explicit PartSelection(const Style& s) : style(s) {}
    const Style style;

    // Settings (the layout fills them).
    std::vector<int> prices;           // one per item: the number of items
    std::vector<Object*> itemButtons;  // in item order (may be empty)
    Color selectedState{0.98f, 0.8f, 0.15f, 1};
    Color unSelectedState{0.25f, 0.27f, 0.32f, 1};
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* equipButton = nullptr;
    Object* backButton = nullptr;
    Object* buyButton = nullptr;
    Object* installed = nullptr;
    Object* priceLabel = nullptr;        // a Text; its parent is the price background
    Object* slider = nullptr;            // an Image: the strip's animation value in its fill, or
                                         // the arrow panels' position indicator
    Object* horizontalScroll = nullptr;  // the strip's Scrollbar
    float val = 0.25f;                   // position slider step per item
    int vehicleCount = 0;

    // State.
    int carId = 0;
    int itemId = 0;
    bool lerp = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;

    int itemCount() const { return static_cast<int>(prices.size()); }
    void leftClick();
    void rightClick();
    void selectItem(int index);
    void Equip();
    void Buy();
    void Back();
    void CheckLeftRightButtons();
    void checkUnlockStatus();
    void updateEarning();
    void Lerp(float amount);

  protected:
    // Every kind's names for the same fields and operations.
    struct Names {
        const char* id;
        const char* select;
        const char* price;
        const char* prices;
        const char* buttons;
        const char* installed = "installed";
    };
    void describeAs(Describe& d, const Names& n);
    // The shown vehicle's part on which previews are drawn.
    virtual void preview(int id);
    virtual void restoreFitted();
    // Kind-specific touches when the panel opens (the first swatch's own colour and the like).
    virtual void opened() {}
    bool isOwned(int item) const;
    int fitted() const;

  private:
    void showItem(bool scrollStrip);
    void markButtons(int chosen);
    void scrollStrip();
    void play(Style::Clip clip);
    void showPrice(bool shown);
    void showFittedMark();
};
