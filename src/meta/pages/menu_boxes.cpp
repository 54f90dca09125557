/*
 * Fills the menu's small boxes with texts in the player's language and handles their buttons. An
 * `OpenBoxButton` opens a box and then calls its `StartShowMessage` handler by name, so a box
 * opened that way must register that exact name in `Describe`. Closing goes through one method per
 * box, which plays the button sound and closes the node the component sits on. The rate box also
 * records in `Modules` that the player has pressed its button.
 */
#include "meta/pages/menu_boxes.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/links.h"
#include "engine/scene/world.h"
#include "meta/pages/page_text.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {
constexpr const char* kDefaultStoreLink = "https://quorvane.game/store";
constexpr int kStarterPackRow = 4;  ///< The pack's row among the shop's package names.
}  // namespace

// Read at each call, so a server link that arrives after start-up is used from then on.
std::string StoreLink() { return Modules::linkStoreNow.empty() ? kDefaultStoreLink : Modules::linkStoreNow; }

std::string ShareText() {
    // Rounded to a whole number so that the text carries no decimals. In the default rounding mode
    // halves go to the even neighbour: 1234.5 gives 1234 and 1235.5 gives 1236.
    const auto best = static_cast<long long>(std::nearbyint(Modules::totalScore));
    return ui::Tr(AllLanguages::menuInforDetail) + ". " + ui::Tr(AllLanguages::menuInforStart) + " " +
           std::to_string(best) + " " + ui::Tr(AllLanguages::menuInforEnd);
}

void MenuTextBox::ShowTexts(const TextEntry& title, const TextEntry& note, const TextEntry& button) {
    ui::SetCaption(textTitle, title);
    ui::SetNote(textNote, note);
    ui::SetCaption(textButton, button);
}

void MenuTextBox::ButtonCloseClick() {
    ui::PlaySound(Modules::audioButton);
    ui::CloseBox(NodeRef(&GetNode()));
}

// Escape takes the same path as the close button, sound included.
void MenuTextBox::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonCloseClick();
}

void MessageRate::Describe(engine::Fields<MessageRate>& f) {
    DescribeTexts(f);
    f.Handler("ButtonRateClick", &MessageRate::ButtonRateClick);
}

void MessageRate::StartShowMessage() {
    ShowTexts(AllLanguages::menuRate, AllLanguages::menuNoteRate, AllLanguages::menuButtonRate);
}

void MessageRate::ButtonRateClick() {
    if (auto* links = GetWorld().Service<engine::Links>()) links->Open(StoreLink());
    // Set and saved by the press itself, even when there is no link service to open the store
    // with; whether a rating was given is not known here.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    // Also plays the button sound, which is why this method does not play one of its own.
    ButtonCloseClick();
}

void MessageShareFB::Describe(engine::Fields<MessageShareFB>& f) {
    DescribeTexts(f);
    f.Link("textInvite", &MessageShareFB::textInvite);
    f.Handler("ButtonShareClick", &MessageShareFB::ButtonShareClick);
    f.Handler("ClickShareFB", &MessageShareFB::ClickShareFB);
}

void MessageShareFB::StartShowMessage() {
    ShowTexts(AllLanguages::menuShare, AllLanguages::menuNoteShare, AllLanguages::menuButtonShare);
    ui::SetCaption(textInvite, AllLanguages::menuInvite);
}

// Writes the composed text to the log, which is all that sharing does here.
void MessageShareFB::ClickShareFB() { engine::LogLine("share: " + ShareText()); }

void MessageShareFB::ButtonShareClick() {
    ClickShareFB();
    ButtonCloseClick();
}

void MessageInviteFB::Describe(engine::Fields<MessageInviteFB>& f) {
    DescribeTexts(f);
    f.Handler("ButtonInviteClick", &MessageInviteFB::ButtonInviteClick);
}

void MessageInviteFB::StartShowMessage() {
    ShowTexts(AllLanguages::menuInvite, AllLanguages::menuNoteInvite, AllLanguages::menuButtonInvite);
}

void OpenBoxButton::Describe(engine::Fields<OpenBoxButton>& f) {
    f.Link("box", &OpenBoxButton::box);
    f.Link("closeBox", &OpenBoxButton::closeBox);
    f.Handler("OpenBox", &OpenBoxButton::OpenBox);
}

void OpenBoxButton::OpenBox() {
    // A press with no box set, or with the box already open, ends here: no sound, no second
    // opening, and `closeBox` stays as it is.
    if (!box || ui::IsBoxOpen(box)) return;
    ui::PlaySound(Modules::audioButton);
    if (closeBox) ui::CloseBox(closeBox);
    ui::OpenBox(box);
    // Called by name because the boxes share no common type with this method: the starter pack,
    // for one, is not a `MenuTextBox`.
    engine::World::InvokeHandler(*box, "StartShowMessage");
}

void MessageBuyStarterPack::Describe(engine::Fields<MessageBuyStarterPack>& f) {
    f.Link("textCancel", &MessageBuyStarterPack::textCancel);
    f.Link("iconSkis", &MessageBuyStarterPack::iconSkis);
    f.Link("textTitle", &MessageBuyStarterPack::textTitle);
    f.Handler("StartShowMessage", &MessageBuyStarterPack::StartShowMessage);
    f.Handler("ButtonCancel", &MessageBuyStarterPack::ButtonCancel);
}

void MessageBuyStarterPack::StartShowMessage() {
    ui::SetCaption(textCancel, AllLanguages::menuCancel);
    // The name comes from the shop's own package list, so the ribbon and that list use the same
    // text.
    pages::SetTitleText(textTitle, pages::Row(AllLanguages::shopPackage, kStarterPackRow));
    ui::SetSprite(iconSkis.Get(), Modules::ChangeIconHoverboard(""));
}

void MessageBuyStarterPack::ButtonCancel() {
    ui::PlaySound(Modules::audioButton);
    ui::CloseBox(NodeRef(&GetNode()));
}

// Repeats the escape handling because this class does not derive from `MenuTextBox`.
void MessageBuyStarterPack::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonCancel();
}

}  // namespace quorvane
