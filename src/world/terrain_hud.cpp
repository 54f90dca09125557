// What the track's step shows: praise texts, the score, the gap to the week's top score and to the next rival,
// and the overtaking effect when a rival is passed.
#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "texts/all_languages.h"
#include "world/terrain_controller.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

// Effects and downloads share this length, but each keeps its own clock.
constexpr float kEffectThrottle = 0.2f;  // seconds between two overtaking effects or avatar downloads
constexpr float kEffectLife = 1;
constexpr int kWinBest = 1;       // the player's best passed, with no rival list
constexpr int kWinLastRival = 2;  // the last rival passed
constexpr int kWinLastLocal = 3;  // the same, among rivals of the player's country
constexpr int kWinWeekTop = 4;    // the week's top score passed
constexpr const char* kCountryKey = "CodeCountry";
constexpr const char* kNoValue = "Null";

void SetText(const NodeRef& node, const std::string& text) {
    if (auto* label = node ? node->Get<engine::Label>() : nullptr) label->SetText(text);
}

/// Another player's name: drawn as it is, never read as markup.
void SetName(const NodeRef& node, const std::string& text) {
    if (auto* label = node ? node->Get<engine::Label>() : nullptr) {
        label->literal = true;
        label->SetText(text);
    }
}

std::string TextOf(const engine::Node* node) {
    const auto* label = node ? node->Get<engine::Label>() : nullptr;
    return label ? label->text : std::string();
}

std::string RoundedText(float value) { return std::to_string(engine::RoundHalfEven(value)); }

std::string UpperCase(std::string text) {
    // The unsigned char matters: std::toupper is undefined for the negative values a plain char
    // can hold. In the default C locale only a to z change, so accented UTF-8 letters keep their
    // case.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

engine::Node* ChildOf(const NodeRef& node, const char* name) { return node ? node->Find(name) : nullptr; }

const NodeList* PraiseTexts(track::Praise praise) {
    switch (praise) {
        case track::Praise::good:
            return &Modules::textGood;
        case track::Praise::awesome:
            return &Modules::textAwesome;
        case track::Praise::perfect:
            return &Modules::textPerfect;
        case track::Praise::excellent:
            return &Modules::textExcellent;
        case track::Praise::none:
            break;
    }
    return nullptr;
}

// Popping an empty vector is undefined, and the rival lists may differ in length.
template <class T>
void DropLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
}

}  // namespace

void TerrainController::ShowPraise(float gained) {
    track::Praise praise = track::Praise::none;
    if (Modules::useBonus) {
        // On a bonus road the gain is added before the praise is chosen, so the choice already
        // counts it. Elsewhere the run's whole score decides and `gained` is not used.
        Modules::scoreBonusRoadRun += gained;
        praise = track::NextBonusRoadPraise(Modules::scoreBonusRoadRun);
    } else {
        praise = track::NextRunPraise(Modules::scorePlayer);
    }
    if (const NodeList* texts = PraiseTexts(praise)) ShowPraiseText(*texts);
}

void TerrainController::UpdateScoreTexts() {
    SetText(Modules::textScorePlay, track::FormatScoreText(Modules::scorePlayer));
}

void TerrainController::UpdateWeekTop() {
    const float top = static_cast<float>(Modules::scoreTop);
    // A tie does not pass the top: at 500 against 500 the text shows a gap of 0.
    if (Modules::scorePlayer <= top) {
        const int gap = engine::RoundHalfEven(top - Modules::scorePlayer);
        if (gap >= 0) SetText(Modules::textWorldScore, std::to_string(gap));
        return;
    }
    // Latches the passing of the top, so the image request, the flag and the win code below run
    // once and not on every later frame.
    if (changeScoreTop) return;
    changeScoreTop = true;
    CallHook(worldHooks.loadImageTop, Modules::fbLinkAvatar);
    std::string country = SaveLoadData::LoadData(kCountryKey, true);
    if (country.empty()) country = kNoValue;
    if (Modules::flagTop)
        CallHook(worldHooks.setImageSprite, *Modules::flagTop, CallHook(worldHooks.getIconFlag, country));
    // A top of 0 means there was no score to beat, so passing it sets no win code.
    if (Modules::scoreTop > 0) Modules::winRunning = kWinWeekTop;
    if (Modules::textWorldScore && Modules::textWorldScore->Parent())
        Modules::textWorldScore->Parent()->SetActive(false);
}

void TerrainController::UpdateRival() {
    const NodeRef panel = Modules::panelHighScoreNow;
    // A hidden panel ends the chase: the branches below hide it when no rival is left, and later
    // calls stop here.
    if (!panel || !panel->Active()) return;
    // Unlike the week's top, a tie counts as passing here. Each call passes at most one rival, so
    // a jump past several takes several calls.
    if (Modules::totalScoreNow > Modules::scorePlayer) {
        SetText(Modules::textHighScore, RoundedText(Modules::totalScoreNow - Modules::scorePlayer));
        return;
    }

    engine::Node* avatar = ChildOf(panel, "Avatar");
    engine::Node* name = ChildOf(panel, "TextHighScore");
    // Taken before the panel is refilled, because the overtaking effect shows the rival just
    // passed.
    const SpriteRef passedAvatar = avatar ? CallHook(worldHooks.getImageSprite, *avatar) : SpriteRef();
    if (Modules::fbHighScore.empty()) {
        CreateEffectAvatar(passedAvatar, AllLanguages::playHighScore[static_cast<size_t>(Modules::indexLanguage)]);
        panel->SetActive(false);
        Modules::winRunning = kWinBest;
        return;
    }

    CreateEffectAvatar(passedAvatar, TextOf(name));
    const size_t left = Modules::fbHighScore.size();
    // The three lists run in parallel, with the current rival last and the next one before it.
    // With scores 900, 500, 200 and 200 just passed, `next` is 1 and the new target is 500.
    const bool sameLengths = Modules::fbNameEnemy.size() == left && Modules::fbAvatarEnemy.size() == left;
    if (left > 1 && sameLengths) {
        const size_t next = left - 2;
        // The neutral picture goes up first, so the passed rival's face does not stay beside the
        // new name while the download runs.
        if (avatar) CallHook(worldHooks.setImageSprite, *avatar, Modules::iconAvatarNull);
        LoadImage(Modules::fbAvatarEnemy[next]);
        if (name) SetName(name, UpperCase(Modules::fbNameEnemy[next]));
        Modules::totalScoreNow = Modules::fbHighScore[next];
    } else {
        // Reached after the last rival, and also when the lists differ in length, since an index
        // could then pair a name with another player's score.
        panel->SetActive(false);
        Modules::winRunning = Modules::countryEnemy == 1 ? kWinLastLocal : kWinLastRival;
    }
    // The drops come last because `next` was counted on the full lists. Afterwards the last entry
    // is again the rival on the panel.
    DropLast(Modules::fbNameEnemy);
    DropLast(Modules::fbAvatarEnemy);
    DropLast(Modules::fbHighScore);
}

void TerrainController::CreateEffectAvatar(const SpriteRef& newSprite, const std::string& newName) {
    const auto now = static_cast<float>(GetWorld().GetTime().gameTime);
    // A call that comes too soon is dropped, not queued, and leaves the clock alone: after an
    // effect at 10.0 s, one at 10.1 s is lost and one at 10.3 s shows.
    if (now - oldTimeEffect < kEffectThrottle) return;
    oldTimeEffect = now;
    if (effectAvatar.empty() || !containEffectAvatar) return;

    engine::Node* effect = nullptr;
    try {
        effect = engine::Instantiate(GetWorld(), effectAvatar, containEffectAvatar.Get());
    } catch (const engine::LoadError& error) {
        engine::Log("track: {}", error.what());
        return;
    }
    effect->SetLocalPosition(engine::Vec3(0));
    effect->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (engine::Node* image = effect->Find("Avatar")) CallHook(worldHooks.setImageSprite, *image, newSprite);
    if (engine::Node* text = effect->Find("TextHighScore")) SetName(text, newName);
    // The timer holds its own reference, so it removes this effect and not a later one; a second
    // may start while this one still shows. It is tested first because the node may be gone by
    // then.
    const engine::Ref<engine::Node> copy = effect;
    After("DestroyEffectAvatar", kEffectLife, [copy] {
        if (copy) copy->GetWorld().Destroy(copy.Get());
    });
}

void TerrainController::LoadImage(const std::string& url) {
    const auto now = static_cast<float>(GetWorld().GetTime().gameTime);
    if (now - oldTimeLoad < kEffectThrottle) return;
    oldTimeLoad = now;
    if (!worldHooks.downloadImage) return;
    // Captures the url by value, as the answer may come after this call has returned and the
    // caller's list has changed.
    worldHooks.downloadImage(url, [url](const SpriteRef& sprite) {
        // "Null" as url or an empty sprite means no picture, and the panel keeps the neutral one.
        if (url == kNoValue || sprite.empty()) return;
        // A picture that comes after its rival was passed would land on the next one.
        if (Modules::fbAvatarEnemy.empty() || Modules::fbAvatarEnemy.back() != url) return;
        engine::Node* avatar = ChildOf(Modules::panelHighScoreNow, "Avatar");
        if (avatar) CallHook(worldHooks.setImageSprite, *avatar, sprite);
    });
}

}  // namespace quorvane
