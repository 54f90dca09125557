#pragma once
/// The free rewards on screen: the free-keys and free-hoverboards boxes, which fill a bar over their cooldown and
/// then offer a rewarded video, and the free-stuff page, whose five buttons each pay for a video watched to the
/// end. The rules (clocks, payouts) are in meta/free_rewards.h. The boxes belong to the main page, the page to
/// its own container; all live as long as the main scene.
#include "engine/scene/component.h"
#include "meta/free_rewards.h"
#include "state/modules_forward.h"

namespace quorvane {

/// One cooldown box; `CooldownKey` and `CooldownSkis` differ only in the reward.
class CooldownBox : public engine::Component {
public:
    int secondsCooldown = 15;
    NodeRef runProgress;  ///< An image filled as the cooldown passes.
    NodeRef textNumMenu;  ///< The main page's count of this currency.
    NodeRef messageBox;   ///< The box with its animator; null: the box is this object.
    bool allowClick = false;
    NodeRef textTitle, textInfo, textStatus;

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();

protected:
    explicit CooldownBox(FreeBox box) : box(box) {}
    template <class T>
    static void DescribeBox(engine::Fields<T>& f) {
        f.Value("secondsCooldown", static_cast<int T::*>(&T::secondsCooldown));
        f.Link("runProgress", static_cast<NodeRef T::*>(&T::runProgress));
        f.Link("textNumMenu", static_cast<NodeRef T::*>(&T::textNumMenu));
        f.Link("messageBox", static_cast<NodeRef T::*>(&T::messageBox));
        f.Link("textTitle", static_cast<NodeRef T::*>(&T::textTitle));
        f.Link("textInfo", static_cast<NodeRef T::*>(&T::textInfo));
        f.Link("textStatus", static_cast<NodeRef T::*>(&T::textStatus));
        f.Handler("ShowMessageBox", static_cast<void (T::*)()>(&T::ShowMessageBox));
        f.Handler("UpdateTime", static_cast<void (T::*)()>(&T::UpdateTime));
        f.Handler("ButtonViewAdsClick", static_cast<void (T::*)()>(&T::ButtonViewAdsClick));
        f.Handler("ButtonCloseClick", static_cast<void (T::*)()>(&T::ButtonCloseClick));
    }

private:
    void OnFrame() override;
    void ShowStatus(bool ready);
    FreeBox box;
};

class CooldownKey : public CooldownBox {
public:
    CooldownKey() : CooldownBox(FreeBox::keys) {}
    static void Describe(engine::Fields<CooldownKey>& fields) { DescribeBox(fields); }
};

class CooldownSkis : public CooldownBox {
public:
    CooldownSkis() : CooldownBox(FreeBox::hoverboards) {}
    static void Describe(engine::Fields<CooldownSkis>& fields) { DescribeBox(fields); }
};

/// A menu button that opens a page by its container's name (the free-stuff page, which the main page does not
/// list among its own).
class OpenPageButton : public engine::Component {
public:
    std::string container;

    static void Describe(engine::Fields<OpenPageButton>& fields) {
        fields.Value("container", &OpenPageButton::container);
        fields.Handler("OpenPage", &OpenPageButton::OpenPage);
    }
    void OpenPage();
};

class PageFreeStuff : public engine::Component {
public:
    NodeRef textKey, textCoin;  ///< Labels with a count-up effect.
    NodeRef textTitle, textBoard, textBooster, textBox;

    static void Describe(engine::Fields<PageFreeStuff>& fields);

    void CallStart();
    void ButtonFreeCoins();
    void ButtonViewAdsKey();
    void ButtonViewAdsSkis();
    void ButtonViewScoreVoards();
    void ButtonViewBox();
    void ButtonGoHomeClick();

private:
    void OnFrame() override;
    /// Shows a rewarded video; `paid` runs only when it was watched to the end.
    void Video(void (*paid)(PageFreeStuff&));
    void ShowCounts();
};

}  // namespace quorvane
