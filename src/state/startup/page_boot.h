#pragma once
/// The boot page, the first thing the player sees. It lowers the 3D picture's resolution on large screens, shows
/// the splash video for `timeSplash` seconds (silent when music is off in the saved settings), puts its texts in
/// the player's language and hands over to the loading scene. Its permission panel, when the scene shows it,
/// asks for `listPermission` through the platform and goes on whatever the answers.
///
/// The boot page's language rule comes before the saved game is loaded: the stored language first, then the
/// system's. Its fonts are its own per-language lists: the text tables get theirs only in the loading scene.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageBoot : public engine::Component {
public:
    std::string nameSceneLoad = "LoadData";
    NodeRef contentSplash;  ///< The splash panel with the video image.
    NodeRef contentShow;    ///< The permission explanation with its Next button.
    NodeRef contentLoad;    ///< The loading panel.
    float timeSplash = 2;
    NodeRef mySplashImage;  ///< The image the video plays into.
    NodeRef textContent;    ///< The permission text.
    NodeRef textLoading;
    NodeRef textButNext;
    std::vector<std::string> listFontLangA;  ///< Fonts by language: buttons and titles.
    std::vector<std::string> listFontLangB;  ///< Fonts by language: body texts.
    bool showVideo = false;
    std::vector<std::string> listPermission;
    int timePermission = 0;   ///< Answers received.
    int countPermission = 0;  ///< Permissions granted.
    int totalPermission = 0;  ///< Permissions asked for.

    static void Describe(engine::Fields<PageBoot>& fields);

    /// After the splash: the texts in the player's language, then the loading panel and the next scene.
    void RunExtraContent();
    /// Loads `nameSceneLoad` in place of this scene, after the loading panel has been on screen for a frame.
    void NextPageClick();
    /// The permission panel's Next button.
    void NextButtonClick();
    void RequestPermissions();
    /// Once every answer is in: remembers a full grant, and goes on in any case.
    void CheckPermissionDone();

    /// The language index of the boot texts.
    int BootLanguage() const;

private:
    void OnStart() override;
    void LowerResolution();
    void PlaySplash();
    void ShowLoadingAndGo();
    engine::Routine LoadNextScene();

    bool leaving = false;
};

}  // namespace quorvane
