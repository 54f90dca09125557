#pragma once
// Test scenes live in tests/scenes, outside the assets: they are registered as templates named
// "showcase/<file>" for tests/scenes/showcase/<file>.json and "tests/<file>" for tests/scenes/<file>.json.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/template.h"

namespace render_test {

inline void RegisterTestScenes() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(QUORVANE_TEST_DIR) / "scenes";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const fs::path relative = fs::relative(entry.path(), root).replace_extension();
        const std::string name =
            relative.has_parent_path() ? relative.generic_string() : "tests/" + relative.generic_string();
        engine::Template::Override(name, engine::Template::FromText(name, text.str()));
    }
}

/// Where tests write pictures for people to look at: the build folder.
inline std::string OutputPath(const std::string& file) { return (std::filesystem::current_path() / file).string(); }

}  // namespace render_test
