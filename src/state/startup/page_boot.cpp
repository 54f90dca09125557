#include "state/startup/page_boot.h"

#include "engine/platform/permissions.h"
#include "engine/platform/system_language.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "online/country_codes.h"
#include "state/label_fonts.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "state/startup/video_player.h"
#include "texts/all_languages.h"
#include "texts/language_set.h"

namespace quorvane {
namespace {

/// The saved music setting that silences the splash.
constexpr const char* kMusicOff = "0";

void SetActive(const NodeRef& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void PageBoot::Describe(engine::Fields<PageBoot>& fields) {
    fields.Value("nameSceneLoad", &PageBoot::nameSceneLoad);
    fields.Link("contentSplash", &PageBoot::contentSplash);
    fields.Link("contentShow", &PageBoot::contentShow);
    fields.Link("contentLoad", &PageBoot::contentLoad);
    fields.Value("timeSplash", &PageBoot::timeSplash);
    fields.Link("mySplashImage", &PageBoot::mySplashImage);
    fields.Link("textContent", &PageBoot::textContent);
    fields.Link("textLoading", &PageBoot::textLoading);
    fields.Link("textButNext", &PageBoot::textButNext);
    fields.Value("listFontLangA", &PageBoot::listFontLangA);
    fields.Value("listFontLangB", &PageBoot::listFontLangB);
    fields.Value("showVideo", &PageBoot::showVideo);
    fields.Value("listPermission", &PageBoot::listPermission);
    fields.Handler("RunExtraContent", &PageBoot::RunExtraContent);
    fields.Handler("NextPageClick", &PageBoot::NextPageClick);
    fields.Handler("NextButtonClick", &PageBoot::NextButtonClick);
    fields.Handler("RequestPermissions", &PageBoot::RequestPermissions);
    fields.Handler("CheckPermissionDone", &PageBoot::CheckPermissionDone);
}

void PageBoot::OnStart() {
    // The desktop's advert service is ready as soon as the platform publishes it: nothing to start here.
    LowerResolution();
    if (!showVideo) {
        RunExtraContent();
        return;
    }
    PlaySplash();
    After("RunExtraContent", timeSplash, [this] { RunExtraContent(); });
}

void PageBoot::LowerResolution() {
    // On a desktop the window keeps its size and the interface stays sharp: only the 3D picture is drawn smaller.
    auto* display = GetWorld().Service<engine::Display>();
    if (display) display->SetResolutionScale(engine::Display::PhoneResolutionScale(display->WindowSize()));
}

void PageBoot::PlaySplash() {
    SetActive(contentSplash, true);
    if (auto* image = mySplashImage ? mySplashImage->Get<engine::Image>() : nullptr) image->color = engine::Color(1);
    auto* player = GetNode().Get<VideoPlayer>();
    if (!player) return;
    player->muted = SaveLoadData::LoadData(savekey::kSetVolumeBG, false) == kMusicOff;
    player->Play();
}

int PageBoot::BootLanguage() const {
    auto* system = GetWorld().Service<engine::SystemLanguage>();
    const std::string systemCode = ToCountryCode(system ? system->Name() : "Unknown");
    return ChooseBootLanguage(SaveLoadData::LoadData(savekey::kSetLanguage, false), systemCode,
                              AllLanguages::listSupport);
}

void PageBoot::RunExtraContent() {
    if (auto* player = GetNode().Get<VideoPlayer>()) player->Stop();
    SetActive(contentSplash, false);
    const int language = BootLanguage();
    ShowText(textContent, AllLanguages::notifiPermission, listFontLangB, language);
    ShowText(textButNext, AllLanguages::notifiButNext, listFontLangA, language);
    ShowText(textLoading, AllLanguages::menuWaitMoment, listFontLangB, language);
    SetActive(contentShow, false);
    ShowLoadingAndGo();
}

void PageBoot::ShowLoadingAndGo() {
    SetActive(contentLoad, true);
    NextPageClick();
}

void PageBoot::NextPageClick() {
    if (leaving) return;
    leaving = true;
    StartRoutine(LoadNextScene());
}

engine::Routine PageBoot::LoadNextScene() {
    // One frame with the loading panel up, so that it is what stays on screen while the next scene is built.
    co_await engine::NextFrame();
    GetWorld().LoadScene(nameSceneLoad);
}

void PageBoot::NextButtonClick() { RequestPermissions(); }

void PageBoot::RequestPermissions() {
    SetActive(contentShow, false);
    totalPermission = static_cast<int>(listPermission.size());
    timePermission = 0;
    countPermission = 0;
    auto* permissions = GetWorld().Service<engine::Permissions>();
    if (listPermission.empty() || !permissions) {
        timePermission = totalPermission;  // nobody to ask: no permission was granted
        CheckPermissionDone();
        return;
    }
    // Answers may come at once or later; a page that is gone by then hears none of them.
    const engine::Ref<PageBoot> self(this);
    permissions->Request(listPermission, [self](const std::string&, bool granted) {
        if (!self) return;
        if (granted) ++self->countPermission;
        ++self->timePermission;
        self->CheckPermissionDone();
    });
}

void PageBoot::CheckPermissionDone() {
    if (timePermission < totalPermission || leaving) return;
    if (countPermission == totalPermission) SaveLoadData::SavePlainInt(savekey::kBootGame, 1);
    ShowLoadingAndGo();
}

}  // namespace quorvane
