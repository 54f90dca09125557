/*
 * Runs the settings dialog, the language list it opens and the rows of that list. A toggle sets a
 * field of `Modules`, applies it to the music, planes or bend where one depends on it, rewrites
 * the shown values and saves. The dialog keeps no copy of these settings, so opening it or
 * switching language just runs `StartShowMessage` again. The parts reach each other by handler
 * name through linked nodes: a row calls `ChangeLanguage` on the list, which calls
 * `StartShowMessage` on the dialog.
 */
#include "meta/pages/message_setting.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/app_services.h"
#include "engine/platform/links.h"
#include "engine/render/environment.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/pages/page_text.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"
#include "world/aircraft.h"

namespace quorvane {
namespace {

// Stored sensitivity per unit of the slider: a stored 45 stands at 0.45 on the slider.
constexpr int kSensitivityScale = 100;
// Name of the row kept as the template. The list finds it by this name and spares it when
// clearing, so the node must never be renamed.
constexpr const char* kTemplateRow = "Item";
/// Level of effects, low → medium → high → low (stored as 2, 1, 0).
constexpr int kEffectsLow = 2;

// Only 1 counts as on; any other stored value reads as off, just as the toggles below treat it.
const TextEntry& OnOff(int value) { return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff; }

// The scale runs backwards, with 2 the lowest level. Any value other than 2 or 1 falls through to
// high.
const TextEntry& EffectsLevel(int value) {
    if (value == kEffectsLow) return AllLanguages::menuLow;
    if (value == 1) return AllLanguages::menuMedium;
    return AllLanguages::menuHigh;
}

// Gives a pointer into the list, or null when the index is out of range, so a stale or mismatched
// language index leaves a picture or text out instead of reading past the end. With three entries,
// index 2 gives the last one, while 3 and -1 give null. The pointer holds only while the list is
// unchanged.
template <class T>
const T* Indexed(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

/// The world's bend: the linked object, else the one of the main container.
engine::WorldBend* BendOf(const NodeRef& linked) {
    // A linked object that has no bend gives null without a search of the main container;
    // `ButtonCurvedWorld` then switches the whole object instead.
    if (linked) return linked->Get<engine::WorldBend>();
    return Modules::containMainGame ? Modules::containMainGame->GetInTree<engine::WorldBend>() : nullptr;
}

// True only if the input service exists and reports the key; without the service the boxes can
// still be closed by their buttons.
bool EscapePressed(engine::World& world) {
    auto* input = world.Service<engine::Input>();
    return input && input->KeyPressed(engine::Key::Escape);
}

}  // namespace

// The strings are the names by which other nodes reach these members:
// `MessageListLanguage::ChangeLanguage` invokes "StartShowMessage" here by text. Renaming a
// handler string therefore breaks its callers without a compile error.
void MessageSetting::Describe(engine::Fields<MessageSetting>& f) {
    using M = MessageSetting;
    // The node links share one type, so a table of member pointers binds them in a single loop; a
    // new `NodeRef` needs one more row here. Members of other types are bound separately below.
    for (auto [name, member] : std::initializer_list<std::pair<const char*, NodeRef M::*>>{
             {"valueLanguage", &M::valueLanguage},
             {"valueVolumeBG", &M::valueVolumeBG},
             {"valueVolumeAT", &M::valueVolumeAT},
             {"valueReducedEffect", &M::valueReducedEffect},
             {"valueSkyEffect", &M::valueSkyEffect},
             {"valueCountryEnemy", &M::valueCountryEnemy},
             {"valueCurvedWorld", &M::valueCurvedWorld},
             {"iconFlag", &M::iconFlag},
             {"sliderSensitivity", &M::sliderSensitivity},
             {"listLanguages", &M::listLanguages},
             {"curvedWorld", &M::curvedWorld},
             {"callPlane", &M::callPlane},
             {"textTitle", &M::textTitle},
             {"textLanguage", &M::textLanguage},
             {"textBGMusic", &M::textBGMusic},
             {"textAGMusic", &M::textAGMusic},
             {"textLevelEffect", &M::textLevelEffect},
             {"textSkyEffect", &M::textSkyEffect},
             {"textSensitivity", &M::textSensitivity},
             {"textCompetitor", &M::textCompetitor},
             {"textCurvedWorld", &M::textCurvedWorld},
             {"textButtonPrivacyPolicy", &M::textButtonPrivacyPolicy},
             {"textButtonQuitGame", &M::textButtonQuitGame}})
        f.Link(name, member);
    f.Value("linkPrivacyPolicy", &M::linkPrivacyPolicy);
    f.Handler("StartShowMessage", &M::StartShowMessage);
    f.Handler("ButtonLanguageClick", &M::ButtonLanguageClick);
    f.Handler("ButtonVolumeBGClick", &M::ButtonVolumeBGClick);
    f.Handler("ButtonVolumeATClick", &M::ButtonVolumeATClick);
    f.Handler("ButtonReducedEffects", &M::ButtonReducedEffects);
    f.Handler("ButtonCountryEnemy", &M::ButtonCountryEnemy);
    f.Handler("ButtonCurvedWorld", &M::ButtonCurvedWorld);
    f.Handler("SliderSensitivity", &M::SliderSensitivity);
    f.Handler("ButtonCloseMessage", &M::ButtonCloseMessage);
    f.Handler("ButtonPrivacyPolicy", &M::ButtonPrivacyPolicy);
    f.Handler("ButtonQuitGame", &M::ButtonQuitGame);
}

// Rewrites every caption as well as the values, because it also runs when the language changes
// while the dialog exists. It only reads `Modules` and can be repeated at will.
void MessageSetting::StartShowMessage() {
    if (const auto* flag = Indexed(AllLanguages::listIconLang, Modules::indexLanguage))
        ui::SetSprite(iconFlag.Get(), *flag);
    ui::SetCaption(textTitle, AllLanguages::menuSetting);
    ui::SetCaption(textLanguage, AllLanguages::menuLanguage);
    ui::SetCaption(textBGMusic, AllLanguages::menuBGMusic);
    ui::SetCaption(textAGMusic, AllLanguages::menuActionSound);
    ui::SetCaption(textLevelEffect, AllLanguages::menuLevelEffect);
    ui::SetCaption(textSkyEffect, AllLanguages::menuSkyEffect);
    ui::SetCaption(textSensitivity, AllLanguages::menuSensitivity);
    ui::SetCaption(textCompetitor, AllLanguages::menuCompititor);
    ui::SetCaption(textCurvedWorld, AllLanguages::menuCurvedWorld);
    ui::SetCaption(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy);
    ui::SetCaption(textButtonQuitGame, AllLanguages::menuQuitGame);
    ShowValues();
    // The cast comes before the division, as dividing two integers would turn a stored 45 into 0
    // instead of 0.45.
    if (sliderSensitivity)
        if (auto* slider = sliderSensitivity->Get<engine::Slider>())
            slider->SetValue(static_cast<float>(Modules::valueSensitivity) / kSensitivityScale, false);
}

// Redraws all values from `Modules` rather than just the changed one, so handlers must set their
// field before calling it.
void MessageSetting::ShowValues() {
    ui::SetCaption(valueVolumeBG, OnOff(Modules::volumeBackground));
    ui::SetCaption(valueVolumeAT, OnOff(Modules::volumeAction));
    ui::SetCaption(valueReducedEffect, EffectsLevel(Modules::reducedEffect));
    ui::SetCaption(valueSkyEffect, OnOff(Modules::skyEffect));  // shown only: nothing changes it
    ui::SetCaption(valueCountryEnemy,
                   Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
    ui::SetCaption(valueCurvedWorld, OnOff(Modules::curvedWorld));
    // An index without a short code shows an empty text rather than the code of the previous
    // language.
    const std::string* code = Indexed(AllLanguages::listLangShort, Modules::indexLanguage);
    pages::SetTitleText(valueLanguage, code ? *code : "");
}

// Common end of the toggles. It stores the settings as they are now, so the field must already
// hold its new value.
void MessageSetting::Saved() {
    Modules::SaveSettingValue();
    ui::PlaySound(Modules::audioButton);
}

void MessageSetting::ButtonLanguageClick() {
    ui::PlaySound(Modules::audioButton);
    if (!listLanguages) return;
    ui::OpenBox(listLanguages);
    // The list builds its rows in this handler, so it is run at each opening; opening the box
    // alone would show the rows of the last time.
    engine::World::InvokeHandler(*listLanguages, "StartShowMessage");
}

void MessageSetting::ButtonVolumeBGClick() {
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowValues();
    if (PageMainGame* page = ui::MainPage()) {
        // The tune of the moment (the menu's, the run's, a power-up's) goes on at the new volume; only where none
        // has started yet does the run's begin.
        auto* music = page->GetNode().Get<engine::AudioSource>();
        // The clip tells whether a tune was ever set. If so, only its volume changes, and the
        // setting itself serves as the gain: 1 gives full volume, 0 silence. A tune that had
        // stopped is started again.
        if (music && music->clip) {
            music->volume = static_cast<float>(Modules::volumeBackground);
            if (!music->IsPlaying()) music->Play();
        } else {
            ui::PlayLoop(NodeRef(&page->GetNode()), Modules::audioBackgrond, true);
        }
    }
    Saved();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowValues();
    Saved();
}

// Steps the level down by one and wraps from 0 to 2, so repeated clicks on high show low, medium,
// then high again. The planes in flight are removed first, whatever the new level is; then low
// stops the calling of planes and the other two levels start it. Without a `PlaneController` only
// the setting changes.
void MessageSetting::ButtonReducedEffects() {
    PlaneController* planes = callPlane ? callPlane->Get<PlaneController>() : nullptr;
    // The search covers both a missing link and a linked object that carries no `PlaneController`.
    if (!planes && Modules::containMainGame) planes = Modules::containMainGame->GetInTree<PlaneController>();
    if (planes) planes->RemoveAllPlane();
    Modules::reducedEffect = Modules::reducedEffect == 0 ? kEffectsLow : Modules::reducedEffect - 1;
    if (planes) {
        if (Modules::reducedEffect == kEffectsLow) {
            planes->RemoveCallPlane();
        } else {
            planes->CallPlaneStart();
        }
    }
    ShowValues();
    Saved();
}

// Any value but 0 goes to 0, so a stored value outside 0 and 1 is back in range after one click.
void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
    ShowValues();
    Saved();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    // The bend is switched, not its object, which may carry the light and sky as well.
    if (auto* bend = BendOf(curvedWorld)) {
        bend->SetEnabled(Modules::curvedWorld == 1);
    } else {
        // Reached when no bend component was found; the linked object is then shown or hidden as a
        // whole.
        ui::SetActive(curvedWorld, Modules::curvedWorld == 1);
    }
    ShowValues();
    Saved();
}

// Saves on each call and plays no click, unlike the toggles, since a slider can report many values
// in one drag.
void MessageSetting::SliderSensitivity(float value) {
    // Rounds instead of cutting off: 0.456 gives 45.6 and is stored as 46, where a plain cast
    // would store 45. Under the default rounding mode an exact half goes to the even number, so
    // 0.125 becomes 12.
    Modules::valueSensitivity = static_cast<int>(std::nearbyint(value * kSensitivityScale));
    Modules::UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCloseMessage() {
    ui::PlaySound(Modules::audioButton);
    ui::CloseBox(NodeRef(&GetNode()));
}

void MessageSetting::ButtonPrivacyPolicy() {
    if (auto* links = GetWorld().Service<engine::Links>()) links->Open(linkPrivacyPolicy);
}

// The click sound is requested even when there is no app service, in which case nothing else
// happens.
void MessageSetting::ButtonQuitGame() {
    ui::PlaySound(Modules::audioButton);
    if (auto* app = GetWorld().Service<engine::AppServices>()) app->Quit();
}

void MessageSetting::OnFrame() {
    if (EscapePressed(GetWorld())) ButtonCloseMessage();
}

// --- the language list -------------------------------------------------------------------------------------------

void MessageListLanguage::Describe(engine::Fields<MessageListLanguage>& f) {
    f.Link("settingBox", &MessageListLanguage::settingBox);
    f.Link("pauseBox", &MessageListLanguage::pauseBox);
    f.Link("contentList", &MessageListLanguage::contentList);
    f.Link("textTitle", &MessageListLanguage::textTitle);
    f.Handler("StartShowMessage", &MessageListLanguage::StartShowMessage);
    f.Handler("ChangeLanguage", &MessageListLanguage::ChangeLanguage);
    f.Handler("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

// Builds the list anew at each opening: the copies of last time go, the template row takes the
// first offered language and a fresh copy is made for each further one. Without the container or
// the template it leaves the list as it stands.
void MessageListLanguage::StartShowMessage() {
    ui::SetCaption(textTitle, AllLanguages::menuLanguage);
    if (!contentList) return;
    engine::Node* row = contentList->Find(kTemplateRow);
    if (!row) return;
    // The copies are gathered before any is destroyed, so the children are not walked while the
    // list of them may change.
    std::vector<engine::Node*> copies;
    for (const auto& child : contentList->Children())
        if (child->name != kTemplateRow) copies.push_back(child.get());
    for (engine::Node* copy : copies) {
        copy->SetActive(false);  // out of the list's layout at once
        GetWorld().Destroy(copy);
    }
    bool first = true;
    const int languages = static_cast<int>(AllLanguages::listLanguage.size());
    for (int i = 0; i < languages; ++i) {
        // A language is left out only when its support flag exists and is false; one beyond the
        // end of a shorter `listSupport` is offered.
        if (i < static_cast<int>(AllLanguages::listSupport.size()) &&
            !AllLanguages::listSupport[static_cast<size_t>(i)])
            continue;
        // The template itself is the first row. With languages 0, 2 and 3 offered, it shows 0, and
        // the copies are named "Language2" and "Language3".
        engine::Node* item = row;
        if (!first) {
            item = GetWorld().Clone(*row, contentList.Get());
            item->name = "Language" + std::to_string(i);  // a copy is not the template: the next opening removes it
        }
        first = false;
        item->SetActive(true);
        if (const auto* flag = Indexed(AllLanguages::listIconLang, i)) ui::SetSprite(item->Find("Avatar"), *flag);
        if (auto* label = ui::LabelOf(item->Find("Name"))) {
            label->SetText(AllLanguages::listLanguage[static_cast<size_t>(i)]);
            label->font = engine::FontRole::Title;
            if (const auto* code = Indexed(AllLanguages::listLangShort, i)) {
                // Each label carries its own row's language, not the current one, with the code in
                // lower case: "EN" becomes "en".
                label->language = *code;
                for (char& c : label->language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        if (auto* button = item->Get<ButtonLanguage>()) {
            // Set on every row, template included, because a copy starts with the values of the
            // row it was cloned from. The index is that of the full language list, not the row's
            // place among those offered.
            button->indexLang = i;
            button->listLanguageBox = NodeRef(&GetNode());
        }
    }
}

// The index is set before anything is refreshed, since the handlers called here read it from
// `Modules`. It is not range-checked; the lookups through `Indexed` tolerate a bad one.
void MessageListLanguage::ChangeLanguage(int indexLang) {
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    if (settingBox) engine::World::InvokeHandler(*settingBox, "StartShowMessage");
    if (pauseBox) engine::World::InvokeHandler(*pauseBox, "UpdateLanguages");
    if (PageMainGame* page = ui::MainPage()) page->ChangeAllLanguage();
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    ui::PlaySound(Modules::audioButton);
    ui::CloseBox(NodeRef(&GetNode()));
}

void MessageListLanguage::OnFrame() {
    if (EscapePressed(GetWorld())) CloseListLanguage();
}

void ButtonLanguage::Describe(engine::Fields<ButtonLanguage>& f) {
    f.Value("indexLang", &ButtonLanguage::indexLang);
    f.Link("listLanguageBox", &ButtonLanguage::listLanguageBox);
    f.Handler("ClickButton", &ButtonLanguage::ClickButton);
}

// Passes the choice on by handler name, so the row needs no type of the box it sits in; without a
// linked box the click does nothing.
void ButtonLanguage::ClickButton() {
    if (listLanguageBox) engine::World::InvokeHandler(*listLanguageBox, "ChangeLanguage", indexLang);
}

}  // namespace quorvane
