/*
 * Checks that malformed clip and controller JSON is refused with a LoadError that helps find the
 * mistake, and that the JSON files in the asset folder load. The first test feeds inline text to
 * FromText and searches the message for the file path and for a word tied to the mistake. The
 * second walks the folder and passes each name, cut free of its suffix, to Get.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/scene/template.h"

namespace {

TEST(ClipFormat, MistakesAreLoadErrorsNamingTheFile) {
    // Each row holds a single mistake, so the word looked for can only come from that one. Key
    // times 0.5 then 0.2 run backwards, a length of 0.5 is shorter than the last key at 1, and a
    // misspelt field is an error rather than being ignored.
    const struct {
        const char* text;
        const char* mentions;
    } clips[] = {
        {R"({"tracks": [{"property": "scale", "keys": [[0.5, 1], [0.2, 0]]}]})", "increasing time"},
        {R"({"tracks": [{"property": "scale", "interpolation": "bouncy", "keys": [[0, 1]]}]})", "interpolation"},
        {R"({"tracks": [{"property": "scale", "ease": "wobble", "keys": [[0, 1]]}]})", "wobble"},
        {R"({"length": 0.5, "tracks": [{"property": "scale", "keys": [[0, 1], [1, 0]]}]})", "length"},
        {R"({"tracks": [{"property": "Image.color", "keys": [[0, "#fff"], [1, 0.5]]}]})", "numbers"},
        {R"({"tracks": [{"property": "position", "keys": []}]})", "keys"},
        {R"({"tracks": []})", "longer than 0"},
        {R"({"events": [{"time": 0.2}]})", "handler"},
        {R"({"lenght": 1})", "lenght"},
    };
    for (const auto& c : clips) {
        try {
            engine::AnimationClip::FromText("test/broken", c.text);
            // Records the failure and carries on, so one text that loads by mistake doesn't keep
            // the later rows from being tried.
            ADD_FAILURE() << c.text << " loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("clips/test/broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }

    // Two valid states without the outer braces. Each row puts its own text in front, so the
    // mistake lies there or, in the first row, in the absence of a default.
    const char* kState = R"("states": {"A": {"clip": {"length": 1}}, "B": {"clip": {"length": 1}}})";
    const struct {
        std::string text;
        const char* mentions;
    } controllers[] = {
        {std::string("{") + kState + "}", "default"},
        {std::string(R"({"default": "C", )") + kState + "}", "'C'"},
        {std::string(R"({"default": "A", "transitions": [{"from": "A", "to": "B"}], )") + kState + "}", "trigger"},
        {std::string(R"({"default": "A", "transitions": [{"trigger": "Go", "to": "Z"}], )") + kState + "}", "'Z'"},
    };
    for (const auto& c : controllers) {
        try {
            engine::AnimationController::FromText("test/broken", c.text);
            ADD_FAILURE() << c.text << " loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("clips/test/broken.ctrl.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(ClipFormat, EveryClipAndControllerInTheAssetsLoads) {
    const std::filesystem::path folder = std::filesystem::path(engine::AssetRoot()) / "clips";
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        constexpr std::string_view kController = ".ctrl.json";
        constexpr std::string_view kClip = ".json";
        // The longer suffix has to be tested first: "a.ctrl.json" also ends in ".json" and would
        // otherwise be loaded as a clip called "a.ctrl".
        if (relative.ends_with(kController)) {
            EXPECT_NO_THROW(engine::AnimationController::Get(relative.substr(0, relative.size() - kController.size())))
                << relative;
            ++loaded;
        } else if (relative.ends_with(kClip)) {
            EXPECT_NO_THROW(engine::AnimationClip::Get(relative.substr(0, relative.size() - kClip.size()))) << relative;
            ++loaded;
        }
    }
    // With an empty folder the loop checks nothing, and the test would pass without this.
    EXPECT_GT(loaded, 0);
}

}  // namespace
