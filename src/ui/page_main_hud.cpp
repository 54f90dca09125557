// The main page's part of the run display: the player's picture, flag and badge, the rival to beat and the
// week's leader, the mission and challenge panels, the menu counters' fly-in, the key texts of the revive boxes
// and the score post at a crash.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "online/online_components.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "texts/all_languages.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr float kRetrySeconds = 1;
constexpr float kHideChallengeSeconds = 2;
constexpr float kFlyInSeconds = 0.3f;
constexpr const char* kNoValue = "Null";

int RoundedBest() { return static_cast<int>(std::nearbyint(Modules::totalScore)); }

std::string StoredCountry() {
    std::string code = SaveLoadData::LoadData(savekey::kCodeCountry, true);
    return code.empty() ? kNoValue : code;
}

void ShowFlag(const NodeRef& image, const std::string& code) { ui::SetSprite(image.Get(), GetIconFlag(code)); }

/// A downloaded picture into an image, once it arrived; a failure or no link leaves the image as it was.
void LoadPicture(const std::string& url, engine::Node* image) {
    if (!image || url.empty() || url == kNoValue) return;
    DownloadImage(url, [target = NodeRef(image)](const SpriteRef& picture) { ui::SetSprite(target.Get(), picture); });
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

// --- the player
// ----------------------------------------------------------------------------------------------------------

void PageMainGame::UpdateMyInfo() {
    LoadPicture(Modules::fbLinkAvatar, myAvatar.Get());
    ShowFlag(myFlag, StoredCountry());
    if (!panelIconMe) return;
    const int best = RoundedBest();
    if (firstChangeBadge) {
        CallHook(uiHooks.setBadges, *panelIconMe, best);
        firstChangeBadge = false;
        ui::FireTrigger(panelIconMe, "TriIdle");
        return;
    }
    const bool current = myBadge && CallHook(uiHooks.badgeIsCurrent, *myBadge, best);
    ui::FireTrigger(panelIconMe, current ? "TriIdle" : "TriPlay");
}

// --- the rival and the week's leader
// -----------------------------------------------------------------------------------

void PageMainGame::CheckAvatarEnemy() {
    if (Modules::fbHighScore.empty()) {
        ++Runtime;
        if (Runtime <= maxTime) {
            After("CheckAvatarEnemy", kRetrySeconds, [this] { CheckAvatarEnemy(); });
            return;
        }
    }
    Runtime = 0;
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    if (!panelHighScoreNow) return;
    panelHighScoreNow->SetActive(true);
    Modules::totalScoreNow = Modules::totalScore;
    engine::Node* avatar = panelHighScoreNow->Find("Avatar");
    const NodeRef label = panelHighScoreNow->Find("TextHighScore");
    if (Modules::fbHighScore.empty() || Modules::fbNameEnemy.empty() || Modules::fbAvatarEnemy.empty()) {
        ui::SetSprite(avatar, Modules::iconAvatarNull);
        ui::SetCaption(label, AllLanguages::playHighScore);
        return;
    }
    const std::string link = Modules::fbAvatarEnemy.back();
    if (avatar && link != kNoValue)
        DownloadImage(link, [target = NodeRef(avatar), link](const SpriteRef& picture) {
            // A picture that comes after this rival was passed belongs to no one on the panel any more.
            if (!Modules::fbAvatarEnemy.empty() && Modules::fbAvatarEnemy.back() == link)
                ui::SetSprite(target.Get(), picture);
        });
    if (auto* name = ui::LabelOf(label.Get())) name->literal = true;  // another player's name, drawn as it is
    ui::SetText(label, Upper(Modules::fbNameEnemy.back()));
    Modules::totalScoreNow = Modules::fbHighScore.back();
}

void PageMainGame::UpdateAvatarTop() {
    // The leader's panel shows while there is a leader to show.
    if (avatarTop && avatarTop->Parent()) avatarTop->Parent()->SetActive(!Modules::linkIconTop.empty());
    if (!Modules::linkIconTop.empty()) {
        LoadImageTop(Modules::linkIconTop);
        ShowFlag(flagTop, Modules::codeCountryTop);
        return;
    }
    if (runTimeWait < timeWaitTop) {
        ++runTimeWait;
        After("UpdateAvatarTop", kRetrySeconds, [this] { UpdateAvatarTop(); });
        return;
    }
    runTimeWait = 0;
    ui::SetSprite(avatarTop.Get(), Modules::iconAvatarNull);
    ShowFlag(flagTop, StoredCountry());
}

// --- the day's mission and challenge
// ---------------------------------------------------------------------------------------

void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        CallHook(uiHooks.updateValueMissions);
        ui::SetActive(panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        CallHook(uiHooks.updateValueChallenge);
        ui::SetActive(panelChallenge, true);
        After("AudoHideChallenge", kHideChallengeSeconds, [this] { AudoHideChallenge(); });
    }
}

// --- the menu counters
// ---------------------------------------------------------------------------------------------------

void PageMainGame::EffectAddSkisKeys() {
    if (Modules::statusGame != StatusGame::menu) return;
    if (Modules::totalSkis != oldValueSkis) {
        Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, engine::Vec3(0), parentSkis, kFlyInSeconds);
        After("UpdateNewTotalSkis", kFlyInSeconds, [this] { UpdateNewTotalSkis(); });
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, engine::Vec3(0), parentKey, kFlyInSeconds);
        After("UpdateNewTotalKey", kFlyInSeconds, [this] { UpdateNewTotalKey(); });
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::UpdateNewTotalSkis() { ui::SetText(textSkis, std::to_string(Modules::totalSkis)); }
void PageMainGame::UpdateNewTotalKey() { ui::SetText(textKey, std::to_string(Modules::totalKey)); }
void PageMainGame::HideMesWeekReward() { ui::SetActive(mesWeekReward, false); }

// --- the revive boxes' key texts
// -------------------------------------------------------------------------------------------

void PageMainGame::UpdateKeys() { ui::SetText(textTotalKeySave, std::to_string(Modules::totalKey)); }

void PageMainGame::UpdateNeedKeys(int total) {
    ui::SetText(textNeedKeys, ui::Tr(AllLanguages::playKeyNeed) + " " + std::to_string(total));
}

// --- the score post
// ----------------------------------------------------------------------------------------------------------

void PageMainGame::UpdateScoreNow() {
    const bool contest = Modules::playDogecoinMode;
    float& best = contest ? Modules::totalScoreDoge : Modules::totalScoreWeek;
    if (Modules::scorePlayer <= best) return;
    best = Modules::scorePlayer;
    auto* client = GetWorld().Service<engine::HttpClient>();
    if (!client) return;
    // The post lives on the rivals' component, which outlasts this page's switch to the pages after a run.
    engine::Component* sender = Modules::listResources ? Modules::listResources->Get<LoadListEnemy>() : nullptr;
    (sender ? *sender : static_cast<engine::Component&>(*this)).StartRoutine(PostMainPageScore(client, contest));
}

}  // namespace quorvane
