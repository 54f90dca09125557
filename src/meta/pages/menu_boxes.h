#pragma once
/// The menu's small boxes: rate (sends the player to the store page and stops the rate prompt), share (composes
/// the share text, which no share service takes on the desktop), invite (its button does nothing) and the
/// starter pack (shows the board in use; it sells nothing). Each fills its texts when shown and closes with the
/// button sound. Boxes of the main page; they live as long as the main scene.
#include "engine/scene/component.h"
#include "state/modules_forward.h"
#include "texts/text_fields.h"

namespace quorvane {

/// What the rate, share and invite boxes share: three captions, the close button and escape.
class MenuTextBox : public engine::Component {
public:
    NodeRef textTitle, textNote, textButton;

    void ButtonCloseClick();

protected:
    template <class T>
    static void DescribeTexts(engine::Fields<T>& f) {
        f.Link("textTitle", static_cast<NodeRef T::*>(&T::textTitle));
        f.Link("textNote", static_cast<NodeRef T::*>(&T::textNote));
        f.Link("textButton", static_cast<NodeRef T::*>(&T::textButton));
        f.Handler("StartShowMessage", &T::StartShowMessage);
        f.Handler("ButtonCloseClick", static_cast<void (T::*)()>(&T::ButtonCloseClick));
    }
    void ShowTexts(const TextEntry& title, const TextEntry& note, const TextEntry& button);

private:
    void OnFrame() override;
};

class MessageRate : public MenuTextBox {
public:
    static void Describe(engine::Fields<MessageRate>& fields);
    void StartShowMessage();
    void ButtonRateClick();
};

class MessageShareFB : public MenuTextBox {
public:
    NodeRef textInvite;  ///< The caption of the button that goes on to the invite box.

    static void Describe(engine::Fields<MessageShareFB>& fields);
    void StartShowMessage();
    void ButtonShareClick();
    /// Composes the share text; the desktop has no share service to hand it to.
    void ClickShareFB();
};

class MessageInviteFB : public MenuTextBox {
public:
    static void Describe(engine::Fields<MessageInviteFB>& fields);
    void StartShowMessage();
    void ButtonInviteClick() {}
};

class MessageBuyStarterPack : public engine::Component {
public:
    NodeRef textCancel, iconSkis;
    NodeRef textTitle;  ///< The pack's name on the ribbon.

    static void Describe(engine::Fields<MessageBuyStarterPack>& fields);
    void StartShowMessage();
    void ButtonCancel();

private:
    void OnFrame() override;
};

/// A button that opens one of the boxes nothing else opens (the invite box from the share box, the starter pack
/// from the shop's offer): it closes `closeBox` when one is set, then opens `box` and fills its texts.
class OpenBoxButton : public engine::Component {
public:
    NodeRef box, closeBox;

    static void Describe(engine::Fields<OpenBoxButton>& fields);
    void OpenBox();
};

/// The share text: a line about the game, then the best score.
std::string ShareText();

/// The store page the rate box opens: the server's link, else the game's own page.
std::string StoreLink();

}  // namespace quorvane
