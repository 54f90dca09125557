#pragma once
/// Small components that the scenes put on interface objects and that run on their own: the end of every dialog
/// box's close animation, a sound on activation, labels that size their background or hide when too narrow, a
/// rectangle that follows another's width, a placeholder that goes once a picture arrived, a room button, and
/// the outline of a title that follows the text's fading.
#include <string>

#include "engine/scene/component.h"

namespace quorvane {

/// On every dialog box: its close clip's last event deactivates it; its open clip may play the box sound.
class DeactiveMessageBox : public engine::Component {
public:
    static void Describe(engine::Fields<DeactiveMessageBox>& fields) {
        fields.Handler("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
        fields.Handler("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
    }
    void DeactiveBox() { GetNode().SetActive(false); }
    void PlayAudioShow();
};

/// Plays the praise sound each time its object appears.
class PlayAudioOnEnable : public engine::Component {
public:
    static void Describe(engine::Fields<PlayAudioOnEnable>&) {}

private:
    void OnActivate() override;
};

/// Deactivates its object as soon as the watched image shows a picture (a placeholder for a downloaded one).
class AutoDisableMe : public engine::Component {
public:
    engine::Ref<engine::Node> imageCheck;
    static void Describe(engine::Fields<AutoDisableMe>& fields) {
        fields.Link("imageCheck", &AutoDisableMe::imageCheck);
    }

private:
    void OnPhysicsStep() override;
};

/// Draws its label only while its rectangle is at least `minWidth` wide.
class AutoHideText : public engine::Component {
public:
    int minWidth = 70;
    static void Describe(engine::Fields<AutoHideText>& fields) { fields.Value("minWidth", &AutoHideText::minWidth); }

private:
    void OnFrame() override;
};

/// Sizes a label's background to its number of characters, and the label to the background.
class AutoScaleUILabel : public engine::Component {
public:
    float widthStart = 100;
    float widthPerUnit = 7;
    engine::Ref<engine::Node> background;
    static void Describe(engine::Fields<AutoScaleUILabel>& fields);

    /// Width of a background for a text of `characters` characters.
    float BackgroundWidth(size_t characters) const {
        return widthStart + widthPerUnit * static_cast<float>(characters);
    }

private:
    void OnStart() override;
    void OnFrame() override;
    float deltaWidth = 0;
};

/// Keeps its width 3 more than another rectangle's, whenever that one's changes.
class UpdateSizeDelta : public engine::Component {
public:
    engine::Ref<engine::Node> objFollow;
    static void Describe(engine::Fields<UpdateSizeDelta>& fields) {
        fields.Link("objFollow", &UpdateSizeDelta::objFollow);
    }

private:
    void OnFrameEnd() override;
    float oldWith = 0;
};

/// Sends "ButtonJoinSelect" with its room's name to another object.
class ButtonRoom : public engine::Component {
public:
    std::string nameRoom = "Room1";
    engine::Ref<engine::Node> networkManagerBox;
    static void Describe(engine::Fields<ButtonRoom>& fields) {
        fields.Value("nameRoom", &ButtonRoom::nameRoom);
        fields.Link("networkManagerBox", &ButtonRoom::networkManagerBox);
        fields.Handler("ClickButton", &ButtonRoom::ClickButton);
    }
    void ClickButton();
};

/// An outline for a label, a fixed number of screen pixels wide (twice that on large screens), that fades faster
/// than the text.
class TextOutline : public engine::Component {
public:
    float pixelSize = 1;
    engine::Color outlineColor{0, 0, 0, 1};
    bool resolutionDependant = false;
    int doubleResolution = 1024;
    static void Describe(engine::Fields<TextOutline>& fields);

    /// The outline's width in screen pixels on a screen of that size.
    float WidthPixels(engine::Vec2 screenPixels) const;

private:
    void OnFrameEnd() override;
};

}  // namespace quorvane
