// The main page's life: what it publishes when it wakes, the menu refresh at each activation, its first frame,
// the per-frame driver and its boxes.
#include "ui/page_main_game.h"

#include "engine/scene/world.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "texts/language_task.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
// Serves as both the delay before the first run and the gap between runs.
constexpr float kAddSkisKeysSeconds = 2;
}  // namespace

// Ties the names used by the scene to the page's fields and methods. The strings are the contract
// with the scene: a C++ member can be renamed freely, but changing its string breaks the link. A
// field that other code reads through `Modules` also needs a line in `Publish`; others, such as
// `containUIMenu` and `backgroundMeter`, are used by the page alone and stop here.
void PageMainGame::Describe(engine::Fields<PageMainGame>& f) {
    using P = PageMainGame;
    // Pointers to members let one loop link fields that share a type. Each entry must be a
    // `NodeRef` of this class; a field of another type won't compile here and needs its own table
    // or call.
    for (auto [name, member] : std::initializer_list<std::pair<const char*, NodeRef P::*>>{
             {"containMainGame", &P::containMainGame},
             {"containHeroConstruct", &P::containHeroConstruct},
             {"containAchievement", &P::containAchievement},
             {"containShopItem", &P::containShopItem},
             {"containHighScore", &P::containHighScore},
             {"containOpenBox", &P::containOpenBox},
             {"containWheelSpin", &P::containWheelSpin},
             {"containScratchCard", &P::containScratchCard},
             {"containRank", &P::containRank},
             {"textCoinPlay", &P::textCoinPlay},
             {"textScorePlay", &P::textScorePlay},
             {"textXPointPlay", &P::textXPointPlay},
             {"textHighScore", &P::textHighScore},
             {"textWorldScore", &P::textWorldScore},
             {"containMesItems", &P::containMesItems},
             {"containButtonBuy", &P::containButtonBuy},
             {"containEffectAddPoint", &P::containEffectAddPoint},
             {"containMesBoom", &P::containMesBoom},
             {"containFlyCam", &P::containFlyCam},
             {"containTraps", &P::containTraps},
             {"containSeaTraps", &P::containSeaTraps},
             {"panelChangeSky", &P::panelChangeSky},
             {"matBGChangeMap", &P::matBGChangeMap},
             {"panelShowEatItemsLeft", &P::panelShowEatItemsLeft},
             {"panelShowEatItemsRight", &P::panelShowEatItemsRight},
             {"panelEffectAddPoint", &P::panelEffectAddPoint},
             {"panelHighScoreNow", &P::panelHighScoreNow},
             {"panelGameGuide", &P::panelGameGuide},
             {"panelMissions", &P::panelMissions},
             {"panelChallenge", &P::panelChallenge},
             {"panelBonus", &P::panelBonus},
             {"panelCrackGlass", &P::panelCrackGlass},
             {"panelBGEffectBonus", &P::panelBGEffectBonus},
             {"panelTextEffectBonus", &P::panelTextEffectBonus},
             {"panelTextEffectWinLose", &P::panelTextEffectWinLose},
             {"parSpeedFly", &P::parSpeedFly},
             {"parReborn", &P::parReborn},
             {"parSkisCollider", &P::parSkisCollider},
             {"mesSaveMeBox", &P::mesSaveMeBox},
             {"mesSaveMeFullBox", &P::mesSaveMeFullBox},
             {"mesNotEnoughKey", &P::mesNotEnoughKey},
             {"bonusFirstBox", &P::bonusFirstBox},
             {"resultOnlineBox", &P::resultOnlineBox},
             {"parentResultOnline", &P::parentResultOnline},
             {"itemShoeLeft", &P::itemShoeLeft},
             {"itemShoeRight", &P::itemShoeRight},
             {"itemMagnet", &P::itemMagnet},
             {"itemRocket", &P::itemRocket},
             {"itemCable", &P::itemCable},
             {"itemJetBall", &P::itemJetBall},
             {"panelFakeCity", &P::panelFakeCity},
             {"panelFakeTemple", &P::panelFakeTemple},
             {"buttonHoverboard", &P::buttonHoverboard},
             {"parentTextEffect", &P::parentTextEffect},
             {"parentShowHide", &P::parentShowHide},
             {"avatarTop", &P::avatarTop},
             {"flagTop", &P::flagTop},
             {"containUIMenu", &P::containUIMenu},
             {"containUIPlay", &P::containUIPlay},
             {"textTotalSkis", &P::textTotalSkis},
             {"textTotalKeys", &P::textTotalKeys},
             {"textTotalCoins", &P::textTotalCoins},
             {"textBestScore", &P::textBestScore},
             {"mesSetting", &P::mesSetting},
             {"mesPauseGame", &P::mesPauseGame},
             {"getSkisBox", &P::getSkisBox},
             {"getKeysBox", &P::getKeysBox},
             {"missionsBox", &P::missionsBox},
             {"challengeBox", &P::challengeBox},
             {"listLanguageBox", &P::listLanguageBox},
             {"mesCountTime", &P::mesCountTime},
             {"rateBox", &P::rateBox},
             {"shareFBBox", &P::shareFBBox},
             {"inviteFBBox", &P::inviteFBBox},
             {"listTaskBox", &P::listTaskBox},
             {"mesBuyHoverMore", &P::mesBuyHoverMore},
             {"mesBuyScoreMore", &P::mesBuyScoreMore},
             {"parentCam", &P::parentCam},
             {"policeCar", &P::policeCar},
             {"seaPath", &P::seaPath},
             {"enemyLeft", &P::enemyLeft},
             {"butWheelSpin", &P::butWheelSpin},
             {"backgroundMeter", &P::backgroundMeter},
             {"frameScorebooster", &P::frameScorebooster},
             {"mesWeekReward", &P::mesWeekReward},
             {"mesPlayDogeMode", &P::mesPlayDogeMode},
             {"iconButSkis", &P::iconButSkis},
             {"iconMesSkis", &P::iconMesSkis},
             {"bagController", &P::bagController},
             {"panelIconMe", &P::panelIconMe},
             {"myAvatar", &P::myAvatar},
             {"myFlag", &P::myFlag},
             {"myBadge", &P::myBadge},
             {"parentSkis", &P::parentSkis},
             {"parentKey", &P::parentKey},
             {"textSkis", &P::textSkis},
             {"textKey", &P::textKey},
             {"textNeedKeys", &P::textNeedKeys},
             {"textTotalKeySave", &P::textTotalKeySave},
             {"panelShowBuyItems", &P::panelShowBuyItems},
             {"textTapToPlay", &P::textTapToPlay},
             {"textButMission", &P::textButMission},
             {"textButChallenge", &P::textButChallenge},
             {"textButTask", &P::textButTask},
             {"textButTopRun", &P::textButTopRun},
             {"textButHero", &P::textButHero},
             {"textButShop", &P::textButShop},
             {"textButHighScore", &P::textButHighScore},
             {"textButApply", &P::textButApply},
             {"textButCancel", &P::textButCancel},
             {"textButSpin", &P::textButSpin},
             {"textTitleBonusFirst", &P::textTitleBonusFirst},
             {"textContentBonusFirst", &P::textContentBonusFirst},
             {"textButtonBonusFirst", &P::textButtonBonusFirst},
             {"textNoteGetFree", &P::textNoteGetFree},
             {"textButFree", &P::textButFree},
         })
        f.Link(name, member);
    // These fields hold a list of nodes instead of one, so their member pointers have another type
    // and can't join the table above.
    for (auto [name, member] : std::initializer_list<std::pair<const char*, NodeList P::*>>{
             {"textGood", &P::textGood},
             {"textAwesome", &P::textAwesome},
             {"textPerfect", &P::textPerfect},
             {"textExcellent", &P::textExcellent},
             {"textDiamond", &P::textDiamond},
             {"textStartMove", &P::textStartMove},
             {"textRoadBonus", &P::textRoadBonus},
             {"textDelivery", &P::textDelivery},
         })
        f.Link(name, member);
    // Colours, points, numbers and a curve have differing types, so each gets its own call. The
    // scene's values have to be in place before `OnCreate`, which copies the swipe distances and
    // sizes the idle jump from `curveJump`.
    f.Value("colorBGChangeMap", &P::colorBGChangeMap);
    f.Value("colorFogNormal", &P::colorFogNormal);
    f.Value("colorFogTemple", &P::colorFogTemple);
    f.Value("pointPoliceCar", &P::pointPoliceCar);
    f.Value("pointStartEnemyLeft", &P::pointStartEnemyLeft);
    f.Value("minSwipeDistX", &P::minSwipeDistX);
    f.Value("minSwipeDistY", &P::minSwipeDistY);
    f.Value("timeShowWarning", &P::timeShowWarning);
    f.Value("timeRanJump", &P::timeRanJump);
    f.Value("curveJump", &P::curveJump);
    f.Value("maxTime", &P::maxTime);
    f.Value("timeWaitTop", &P::timeWaitTop);

    // The two play buttons are bound to wrapper methods ending in `Handler`, while each other name
    // here leads to the method of the same name. A new button needs its line here before the scene
    // can call it.
    f.Handler("ClickPlayGame", &P::ClickPlayGameHandler);
    f.Handler("ClickPlayGameDogecoin", &P::ClickPlayGameDogecoinHandler);
    f.Handler("StartMainGame", &P::StartMainGame);
    f.Handler("ShowRateBox", &P::ShowRateBox);
    f.Handler("ButtonHeroClick", &P::ButtonHeroClick);
    f.Handler("ButtonShopClick", &P::ButtonShopClick);
    f.Handler("ButtonRankingClick", &P::ButtonRankingClick);
    f.Handler("ButtonRankClick", &P::ButtonRankClick);
    f.Handler("ButtonSpinWheel", &P::ButtonSpinWheel);
    f.Handler("ButtonSettingClick", &P::ButtonSettingClick);
    f.Handler("ButtonPauseGameClick", &P::ButtonPauseGameClick);
    f.Handler("ButtonSkisMenuClick", &P::ButtonSkisMenuClick);
    f.Handler("ButtonKeyMenuClick", &P::ButtonKeyMenuClick);
    f.Handler("ButtonMissionsClick", &P::ButtonMissionsClick);
    f.Handler("ButtonChallengeClick", &P::ButtonChallengeClick);
    f.Handler("ButtonTaskClick", &P::ButtonTaskClick);
    f.Handler("ButtonRateClick", &P::ButtonRateClick);
    f.Handler("ButtonShareFacebook", &P::ButtonShareFacebook);
    f.Handler("ButtonViewAdsClick", &P::ButtonViewAdsClick);
    f.Handler("UseHoverboard", &P::UseHoverboard);
    f.Handler("ResetGame", &P::ResetGame);
    f.Handler("ChangeAllLanguage", &P::ChangeAllLanguage);
}

// Puts the page's links into the statics of `Modules`, where code that has no reference to this
// page finds them. The statics don't follow the fields: a link that changes later is seen outside
// only after another call, which is why `OnStart` publishes again after its second search. An
// unset field is written too and replaces whatever the static held.
void PageMainGame::Publish() const {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    // `PageHighScore` hangs its hero under this container and passes it on when the page is left,
    // so it has to be found before that page opens.
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::containWheelSpin = containWheelSpin;
    Modules::containScratchCard = containScratchCard;
    Modules::containRank = containRank;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::textWorldScore = textWorldScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::containMesBoom = containMesBoom;
    Modules::containFlyCam = containFlyCam;
    Modules::containTraps = containTraps;
    Modules::containSeaTraps = containSeaTraps;
    Modules::panelChangeSky = panelChangeSky;
    Modules::matBGChangeMap = matBGChangeMap;
    Modules::colorBGChangeMap = colorBGChangeMap;
    Modules::colorFogNormal = colorFogNormal;
    Modules::colorFogTemple = colorFogTemple;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    // `MessageBuyKeys` reaches the running offer through this entry in order to stop it. If it is
    // unset that step is skipped, and an offer still counting would go on to end the run by
    // itself.
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesSaveMeFullBox = mesSaveMeFullBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::parentResultOnline = parentResultOnline;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::itemJetBall = itemJetBall;
    Modules::panelFakeCity = panelFakeCity;
    Modules::panelFakeTemple = panelFakeTemple;
    Modules::buttonHoverboard = buttonHoverboard;
    Modules::parentTextEffect = parentTextEffect;
    Modules::parentShowHide = parentShowHide;
    Modules::textGood = textGood;
    Modules::textAwesome = textAwesome;
    Modules::textPerfect = textPerfect;
    Modules::textExcellent = textExcellent;
    Modules::textDiamond = textDiamond;
    Modules::textStartMove = textStartMove;
    Modules::textRoadBonus = textRoadBonus;
    Modules::textDelivery = textDelivery;
    Modules::avatarTop = avatarTop;
    Modules::flagTop = flagTop;
}

/// The page containers are the scene's roots of the same names, unless the scene links them.
void PageMainGame::FindContainers() {
    // The table holds the addresses of the fields, so the loop below fills the page's own members.
    // Each name must match a root node of the scene exactly.
    const std::pair<NodeRef*, const char*> containers[] = {{&containMainGame, "containMainGame"},
                                                           {&containHeroConstruct, "containHeroConstruct"},
                                                           {&containAchievement, "containAchievement"},
                                                           {&containShopItem, "containShopItem"},
                                                           {&containHighScore, "containHighScore"},
                                                           {&containOpenBox, "containOpenBox"},
                                                           {&containWheelSpin, "containWheelSpin"},
                                                           {&containScratchCard, "containScratchCard"},
                                                           {&containRank, "containRank"}};
    // Only empty fields are searched for, so a container linked by the scene is kept and a second
    // call repeats just the searches that found nothing.
    for (const auto& [field, name] : containers)
        if (!*field) *field = GetWorld().Find(name);
}

// Containers are looked up before `Publish`, so that the statics get the ones already present.
// Roots that can't be found yet stay empty until `OnStart` tries again, so code running between
// the two must expect null containers.
void PageMainGame::OnCreate() {
    FindContainers();
    // Starts the idle jump one past the last key: a curve of 4 keys, with indexes 0 to 3, gives 4,
    // and an empty curve gives 0.
    timeRunJump = static_cast<float>(curveJump.keys.size());  // no idle jump is under way
    // The scene's own distances are kept before `UpdateValueSensitivity` is called, so the
    // originals stay as the scene set them whatever that call does to the working values.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    Publish();
    Modules::UpdateValueSensitivity();
    ChangeAllLanguage();
}

// The refresh belongs to activation and not to `OnStart`, because the menu can be shown again
// after its first frame and its contents may have changed by then.
void PageMainGame::OnActivate() { RefreshMenu(); }

// Completes what `OnCreate` began. The search and `Publish` come before `ResetGame`, so the reset
// and whatever it calls find the full set of containers.
void PageMainGame::OnStart() {
    FindContainers();  // the scene's other roots may have woken after this one
    Publish();
    // Runs at 2, 4, 6 seconds and so on. It is started here and not on activation, so showing the
    // page again doesn't add a second timer beside the first.
    Every("EffectAddSkisKeys", kAddSkisKeysSeconds, kAddSkisKeysSeconds, [this] { EffectAddSkisKeys(); });
    ResetGame();
}

// Input comes first and the animations after it, so a press read in this frame already counts for
// the steps that follow. Two early exits, for stopped time and for `ReadKeys`, skip everything
// below them.
void PageMainGame::OnFrame() {
    // Only an exact 0 counts as paused; at a scale of 0.5 the page keeps running with smaller
    // steps. The pointer isn't read during a pause, so the touch is disarmed on each paused frame
    // instead of being carried across it.
    if (GetWorld().GetTime().timeScale == 0) {
        touch.Disarm();
        return;
    }
    ReadPointer();
    // A false result ends the frame here: no animation moves and no weekly reward is paid until a
    // later frame gets through.
    if (!ReadKeys()) return;
    // Taken once, so the steps that need it all advance by the same time in this frame.
    const float dt = GetWorld().GetTime().deltaTime;
    if (mesAniStart) StepStartAnimation(dt);
    StepHoverboardWarning();
    // The menu hero and the meter's arrow advance only while their parents are active. Hidden,
    // they hold their state and go on from there when shown again, since the skipped time isn't
    // added up.
    if (ui::IsActive(containUIMenu)) StepMenuHero(dt);
    if (ui::IsActive(backgroundMeter)) StepMeterArrow(dt);
    // Polled on each full frame, so a reward that is set during a pause or in a frame cut short
    // isn't lost: it is paid on the first later frame that reaches this line with the value still
    // set.
    if (Modules::typeWeekReward != 0) PayWeekReward();
}

// Rewrites the page's fixed texts from the current language tables. `OnCreate` calls it for the
// first fill, and as a bound handler it can be called again after a language change without
// rebuilding the page. A new label needs a line here, or it keeps the text it had in the scene.
void PageMainGame::ChangeAllLanguage() {
    ui::SetCaption(textTapToPlay, AllLanguages::menuTapToPlay);
    ui::SetCaption(textButMission, AllLanguages::menuMissions);
    ui::SetCaption(textButChallenge, AllLanguages::menuChallenge);
    // This title comes from `LanguageTask` and not from `AllLanguages`, so both tables must hold
    // the new language before this method runs.
    ui::SetCaption(textButTask, LanguageTask::taskTitle);
    ui::SetCaption(textButTopRun, AllLanguages::menuTopRun);
    ui::SetCaption(textButHero, AllLanguages::menuHero);
    ui::SetCaption(textButShop, AllLanguages::menuShop);
    ui::SetCaption(textButHighScore, AllLanguages::menuHighScore);
    ui::SetCaption(textButApply, AllLanguages::menuApply);
    ui::SetCaption(textButCancel, AllLanguages::menuCancel);
    ui::SetCaption(textButSpin, AllLanguages::menuSpin);
    ui::SetCaption(textTitleBonusFirst, AllLanguages::playBonusTitle);
    // The bonus text and the free-item note go through `SetNote`, unlike the titles and buttons
    // around them, which use `SetCaption`.
    ui::SetNote(textContentBonusFirst, AllLanguages::playBonusContent);
    ui::SetCaption(textButtonBonusFirst, AllLanguages::playBonusButton);
    ui::SetNote(textNoteGetFree, AllLanguages::menuGetFree);
    ui::SetCaption(textButFree, AllLanguages::shopBuyItem);
    // The guide's label has no link of its own and is found by name under its panel. Only its font
    // is set here, and a scene without the panel skips the step.
    if (panelGameGuide) ui::UseTitleFont(NodeRef(panelGameGuide->Find("TextGuide")));
}

// Returns false at the first open box and true only when none of the listed ones is open. A box
// left off the list doesn't count: `mesWeekReward` and `mesPlayDogeMode` are absent, so either may
// be open while this returns true. A new box that should hold the page back has to be added.
bool PageMainGame::CheckNoMessageShow() const {
    for (const NodeRef* box :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesSaveMeFullBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox,
          &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox,
          &bonusFirstBox, &resultOnlineBox, &listTaskBox, &mesBuyHoverMore, &mesBuyScoreMore})
        if (ui::IsBoxOpen(*box)) return false;
    return true;
}

// Closes only part of the boxes that `CheckNoMessageShow` looks at, so that check can still return
// false afterwards. The pause, save-me, not-enough-keys, first-bonus and result boxes are among
// those left alone. A save-me offer switched off this way would close without passing through
// `EndOfRunChoice`, leaving the death with neither a revive nor an end, so think twice before
// adding such a box here.
void PageMainGame::DisableMessageBox() {
    for (const NodeRef* box : {&mesSetting, &getSkisBox, &getKeysBox, &missionsBox, &challengeBox, &listLanguageBox,
                               &rateBox, &shareFBBox, &inviteFBBox, &listTaskBox})
        ui::SetActive(*box, false);
}

}  // namespace quorvane
