#pragma once
/// The character page: four tabs (characters, hoverboards, jetpacks, boats), each a scrolling list of 3D
/// thumbnails and a large turning preview of the chosen character wearing the chosen item, with a buy button
/// that equips an owned item or buys it for coins, and a try button that lends it for the next run.
///
/// On the child "MainCamera" of `containHeroConstruct`; the page's camera looks at a showroom far from the track,
/// where the preview stands. Lists are built one entry per physics step, so opening a tab never copies a whole
/// catalogue in one frame; each entry owns its thumbnail model, and a tab switch destroys its list and builds it
/// again. The page lives as long as the main scene.
///
/// Split over page_construct_hero.cpp (opening, tabs, lists), construct_hero_preview.cpp (the preview and the
/// buy label) and construct_hero_buy.cpp (buy, try, errors, exits).
#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "pages/item_kinds.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageConstructHero : public engine::Component {
public:
    NodeRef textKey, textCoin, textHighScore;
    NodeRef backgroundContent;  ///< Its animator gets "TriUnlockIdle" at opening and the unlock triggers.
    NodeRef panelBuyHero, panelBuySkis, panelBuyJetpack, panelBuyBoat;
    NodeRef panelBuyHeroList, panelBuySkisList, panelBuyJetpackList, panelBuyBoatList;
    NodeRef textValueHero, textValueSkis, textValueJetpack, textValueBoat;
    NodeRef textNoteHero, textNoteSkis, textNoteJetpack, textNoteBoat;
    NodeRef contentHero, contentSkis, contentJetpack, contentBoat;
    NodeRef itemTempHero, itemTempSkis, itemTempJetpack, itemTempBoat;
    engine::Vec3 pointShowHero{0}, pointShowSkis{0}, pointShowHoverbike{0}, pointShowJetpack{0}, pointShowBoat{0};
    engine::Vec3 pointShowThumHero{0}, pointShowThumSkis{0}, pointShowThumJetpack{0}, pointShowThumBoat{0};
    engine::Vec3 scaleShowHero{1}, scaleIdleHero{1}, scaleShowSkis{1}, scaleShowHoverbike{1}, scaleShowBoat{1},
        scaleShowJetpack{1};
    engine::Vec3 scaleShowThumHero{1}, scaleShowThumSkis{1}, scaleShowThumJetpack{1}, scaleShowThumBoat{1};
    engine::Vec3 pointShowEffect{0};  ///< Where a purchase bursts, in the showroom.
    engine::Color colorError{1, 0, 0, 1};
    NodeRef iconHeroSale, iconSkisSale, iconJetpackSale, iconBoatSale;
    engine::Color colorOriginButBuyHero{1}, colorOriginButBuySkis{1}, colorOriginButBuyJetpack{1},
        colorOriginButBuyBoat{1};
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000", valueOriginButBuyJetpack = "10000",
                valueOriginButBuyBoat = "10000";
    engine::AnimationCurve curveJump;
    bool mesFakeJump = false;
    float originPointJump = 0, timeRunJump = 0;
    float speedTurnPreview = 30;  ///< Degrees per second the preview turns on its stand.
    NodeRef butTrialHero, butTrialSkis, butTrialJetpack, butTrialBoat;
    NodeRef heroChooseShow;  ///< The chosen character, dressed on the item tabs.
    NodeRef heroChooseIdle;  ///< Its showcase figure, the only one seen on the character tab.
    NodeRef parUnlockB;      ///< The sparkle an entry gets when its item is bought or tried.
    NodeRef effectUnlock;    ///< The burst in the showroom when an item is bought.
    std::string codeHeroChoose = "001", codeSkisChoose = "001", codeJetpackChoose = "001", codeBoatChoose = "001";
    std::string selectedCode;
    NodeRef selectedCharacter;
    int indexChooseHero = 0, indexChooseSkis = 0, indexChooseJetpack = 0, indexChooseBoat = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false, mesLoadListJetpack = false, mesLoadListBoat = false;
    int runLoadListHero = 0, runLoadListSkis = 0, runLoadListJetpack = 0, runLoadListBoat = 0;
    bool showErrorHero = false, showErrorSkis = false, showErrorJetpack = false, showErrorBoat = false;
    NodeRef textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textJetpackA, textJetpackB, textBoatA,
        textBoatB, textPlay, textTrialHero, textTrialSkis, textTrialJetpack, textTrialBoat;

    static void Describe(engine::Fields<PageConstructHero>& fields);

    void CallStart();
    void ButtonBuyHeroClick(int playAudio);
    void ButtonBuySkisClick(int playAudio);
    void ButtonBuyJetpackClick(int playAudio);
    void ButtonBuyBoatClick(int playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonJetpackClick(const std::string& codeJetpack);
    void ButtonBoatClick(const std::string& codeBoat);
    void OnPrevChar();
    void OnNextChar();
    void ChangeAllLanguage();

    void LoadHeroChoose();
    void LoadSkisChoose();
    void LoadJetpackChoose();
    void LoadBoatChoose();

    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void ButtonCoinJetpackClick();
    void ButtonCoinBoatClick();
    void ButtonTrialHeroClick();
    void ButtonTrialSkisClick();
    void ButtonTrialJetpackClick();
    void ButtonTrialBoatClick();
    void ShowMessageError(ItemKind kind, const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void ResetValueOriginJetpack();
    void ResetValueOriginBoat();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void PlayBackgroundAudio();
    void StopAudioHero();

    /// The tab shown now.
    ItemKind ShownTab() const { return shownTab; }

private:
    /// The showroom's grey-until-owned models look again: at every opening and after every purchase, so a model
    /// whose item was just bought shows its colours at once.
    void CheckShowroomModels();
    /// The page's fields of one tab.
    struct Tab {
        NodeRef PageConstructHero::*panel;
        NodeRef PageConstructHero::*listPanel;
        NodeRef PageConstructHero::*label;
        NodeRef PageConstructHero::*note;
        NodeRef PageConstructHero::*content;
        NodeRef PageConstructHero::*entryTemplate;
        NodeRef PageConstructHero::*trialButton;
        NodeRef PageConstructHero::*saleBadge;
        engine::Vec3 PageConstructHero::*thumbPoint;
        engine::Vec3 PageConstructHero::*thumbScale;
        std::string PageConstructHero::*chosen;
        int PageConstructHero::*chosenIndex;
        bool PageConstructHero::*loading;
        int PageConstructHero::*next;
        bool PageConstructHero::*showError;
        std::string PageConstructHero::*labelText;
        engine::Color PageConstructHero::*labelColor;
        const char* pickHandler;  ///< The page's handler an entry of this tab calls with its code.
        const char* resetHandler;
        const char* unlockTrigger;
    };
    static const Tab& TabOf(ItemKind kind);

    void OnPhysicsStep() override;
    void OnFrame() override;

    void ShowTab(ItemKind kind, bool playAudio);
    void LoadList(ItemKind kind);
    void BuildEntry(ItemKind kind);
    void ScrollToChosen(ItemKind kind);
    /// Only the thumbnails in view are drawn.
    void CullThumbnails() const;
    void Choose(ItemKind kind, const std::string& code);
    void LoadChoose(ItemKind kind);
    void LoadItemChoose(ItemKind kind);
    void WriteBuyLabel(ItemKind kind, const ItemRecord& item);
    void BuyClick(ItemKind kind);
    void TrialClick(ItemKind kind);
    void ResetValueOrigin(ItemKind kind);
    void Sparkle(engine::Node& entry);
    void Leave(const NodeRef& to);
    void Turn(float dt);

    ItemKind shownTab = ItemKind::hero;
    float previewYaw = 0;
};

/// A list entry: its code, its selected and normal look, and the page handler it calls when tapped.
class ChangeImageClick : public engine::Component {
public:
    std::string codeObject;
    engine::Color colorFontButton{1}, colorOriginButton{1};

    static void Describe(engine::Fields<ChangeImageClick>& fields);

    /// Sends `nameFunction` with the code to the page on the scene's main camera, then looks selected.
    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();
};

/// Spins its object about one of its own axes once per physics step while started; stopping puts it back.
class RotateModels : public engine::Component {
public:
    float speedRotate = 100;  ///< Degrees per second.
    bool startStatus = false;
    engine::Vec3 originAngle{0};
    AxisRotate axisRotate = AxisRotate::axisX;

    static void Describe(engine::Fields<RotateModels>& fields);

    void StartRotate() { startStatus = true; }
    void StopRotate();

private:
    void OnPhysicsStep() override;
};

/// Shows a scene model grey until its item is owned: once the code is in the owned list of its kind, each
/// renderer of `listMatGay` takes the tint of the look at the same place in `listMatColor`. It looks when it starts
/// and whenever `CheckNow` is called: the character page calls it for its showroom's models at every opening and
/// after every purchase, so a model turns to its colours as soon as its item is bought.
class CheckMatUnlock : public engine::Component {
public:
    std::string codeValue = "000";
    TypeShop typeShop = TypeShop::hero;
    NodeList listMatGay;    ///< Nodes with a MeshRenderer.
    NodeList listMatColor;  ///< Looks: nodes whose MeshRenderer tint is the coloured one.

    static void Describe(engine::Fields<CheckMatUnlock>& fields);
    void CheckNow();

private:
    void OnStart() override { CheckNow(); }
};

}  // namespace quorvane
