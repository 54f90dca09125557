#pragma once
/// The settings dialog and the language list. `MessageSetting` shows every setting of `Modules` and toggles it,
/// storing all settings at each change; its language row opens `MessageListLanguage`, whose rows (`ButtonLanguage`,
/// one per offered language) switch the language and refresh the open screens. The settings dialog also holds the
/// game's only quit button. Both are boxes of the main page and live as long as the main scene.
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class MessageSetting : public engine::Component {
public:
    NodeRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
        valueCurvedWorld;
    NodeRef iconFlag, sliderSensitivity, listLanguages, curvedWorld, callPlane;
    NodeRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
        textCompetitor, textCurvedWorld, textButtonPrivacyPolicy, textButtonQuitGame;
    std::string linkPrivacyPolicy = "https://quorvane.game/privacy";

    static void Describe(engine::Fields<MessageSetting>& fields);

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void SliderSensitivity(float value);
    void ButtonCloseMessage();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();

private:
    void OnFrame() override;
    void ShowValues();
    void Saved();
};

class MessageListLanguage : public engine::Component {
public:
    NodeRef settingBox, pauseBox, contentList, textTitle;

    static void Describe(engine::Fields<MessageListLanguage>& fields);

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

private:
    void OnFrame() override;
};

class ButtonLanguage : public engine::Component {
public:
    int indexLang = 0;
    NodeRef listLanguageBox;

    static void Describe(engine::Fields<ButtonLanguage>& fields);

    void ClickButton();
};

}  // namespace quorvane
