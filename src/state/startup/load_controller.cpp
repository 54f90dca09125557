/*
 * Runs the loading screen as a chain of timers in which one step schedules the next, from
 * `CallStart` to `NextScene`. The pools are looked up again through `Modules::poolTerrains`
 * whenever they are needed, so `CallStart` has to publish them before the later steps run. The bar
 * fills once per phase, and the phase read from the pools decides whether a full bar starts the
 * building or ends the screen.
 */
#include "state/startup/load_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "world/piece_pool.h"

namespace quorvane {
namespace {

constexpr float kRunDelay = 1;
constexpr float kCheckPeriod = 0.02f;
constexpr float kCloseSeconds = 1.2f;
constexpr int kDownloadPhase = 0;
constexpr int kBuildPhase = 1;

/// The track-piece pools to build, or null when the scene has none.
CreatePoolTerrains* Pools() {
    return Modules::poolTerrains ? Modules::poolTerrains->Get<CreatePoolTerrains>() : nullptr;
}

}  // namespace

std::string LoadingText(int phase, float fill) {
    // Halves round to the even number: a fill of 0.125 gives 12 and 0.375 gives 38. A fill of
    // 0.996 already reads 100%, so the text can show it slightly before the phase is over.
    const int percent = engine::RoundHalfEven(std::clamp(fill, 0.0f, 1.0f) * 100);
    return fmt::format("{}{}%)", phase == kDownloadPhase ? "Downloading (" : "Installing (", percent);
}

void LoadController::Describe(engine::Fields<LoadController>& fields) {
    fields.Value("nameSceneLoad", &LoadController::nameSceneLoad);
    fields.Link("poolTerrains", &LoadController::poolTerrains);
    fields.Link("poolOthers", &LoadController::poolOthers);
    fields.Link("imgProgress", &LoadController::imgProgress);
    fields.Value("colorStart", &LoadController::colorStart);
    fields.Value("colorEnd", &LoadController::colorEnd);
    fields.Link("effectPanel", &LoadController::effectPanel);
    fields.Link("typeStateLoad", &LoadController::typeStateLoad);
    fields.Handler("CallStart", &LoadController::CallStart);
    fields.Handler("CallRun", &LoadController::CallRun);
    fields.Handler("CheckProgress", &LoadController::CheckProgress);
    fields.Handler("NextScene", &LoadController::NextScene);
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    After("CallRun", kRunDelay, [this] { CallRun(); });
}

void LoadController::CallRun() {
    if (CreatePoolTerrains* pools = Pools()) pools->StartLoading();
    After("CheckProgress", kCheckPeriod, [this] { CheckProgress(); });
}

// Without pools this gives 1 and `Phase` gives the build phase, so the first check goes straight
// to `Finish`. The two defaults belong together: a full bar in the download phase would keep the
// checks running with nothing to build.
float LoadController::Percent() const {
    const CreatePoolTerrains* pools = Pools();
    return pools ? pools->GetPercent() : 1.0f;
}

int LoadController::Phase() const {
    const CreatePoolTerrains* pools = Pools();
    return pools ? pools->indexLoad : kBuildPhase;
}

void LoadController::ShowProgress(float fill) {
    if (auto* bar = imgProgress ? imgProgress->Get<engine::Image>() : nullptr) {
        bar->fillAmount = fill;
        // The blend covers all four channels, alpha included: a channel going from 0.2 to 0.8 is
        // 0.5 at half fill.
        bar->color = glm::mix(colorStart, colorEnd, fill);
    }
    if (auto* text = typeStateLoad ? typeStateLoad->Get<engine::Label>() : nullptr)
        text->SetText(LoadingText(Phase(), fill));
}

void LoadController::CheckProgress() {
    float fill = std::clamp(Percent(), 0.0f, 1.0f);
    ShowProgress(fill);
    if (fill >= 1) {
        // The phase is read after the progress has been shown. In the last phase the method
        // returns without a new timer, which is what ends the polling.
        if (Phase() > kDownloadPhase) {
            Finish();
            return;
        }
        // The download is over: the bar starts again for building the pools.
        fill = 0;
        // Just the fill drops to zero; the colour and the text keep their finished values until
        // the next check.
        if (auto* bar = imgProgress ? imgProgress->Get<engine::Image>() : nullptr) bar->fillAmount = fill;
        // This relies on the pools leaving the finished download state by the next check;
        // otherwise it would be called again then.
        if (CreatePoolTerrains* pools = Pools()) pools->CallStart();
    }
    After("CheckProgress", kCheckPeriod, [this] { CheckProgress(); });
}

void LoadController::Finish() {
    // Zero alpha hides the bar while its node stays active.
    if (auto* bar = imgProgress ? imgProgress->Get<engine::Image>() : nullptr) bar->color.w = 0;
    if (effectPanel) {
        effectPanel->SetActive(true);
        engine::World::InvokeHandler(*effectPanel, "CallClose");
    }
    After("NextScene", kCloseSeconds, [this] { NextScene(); });
}

void LoadController::NextScene() {
    // `NextScene` is also a named handler, so it can be called while timers are pending; none of
    // them may fire after this point.
    CancelTimers();
    try {
        // The result is dropped: the call is made for its `LoadError`, so that a scene that can't
        // be loaded is noticed before the current one is given up.
        engine::Template::Get("scenes/" + nameSceneLoad);
    } catch (const engine::LoadError& error) {
        // Without its scene the game stays on the finished loading screen rather than stopping.
        engine::Log("loading: the scene '{}' can't be loaded: {}", nameSceneLoad, error.what());
        return;
    }
    GetWorld().LoadScene(nameSceneLoad);
}

}  // namespace quorvane
