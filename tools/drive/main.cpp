// quorvane-drive: the real game without a window, run from a script of commands (a file or standard input).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "app/launch.h"
#include "driver.h"
#include "scene_files.h"
#include "script.h"

int main(int argc, char** argv) {
    return quorvane::Launch(argc, argv, true, "quorvane-drive", [](quorvane::GameOptions& options) {
        // No window: a GL context without a display, unless the caller chose a video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::ifstream file;
        if (!options.script.empty()) {
            file.open(options.script);
            if (!file) {
                std::fprintf(stderr, "quorvane-drive: can't read %s\n", options.script.c_str());
                return 2;
            }
        }
        std::istream& in = options.script.empty() ? std::cin : file;
        std::string firstScene = "Boot";
        if (!options.sceneFile.empty()) firstScene = drive::RegisterSceneFolder(options.sceneFile);
        quorvane::Game game(options, firstScene);
        drive::Driver driver(game, options.seed);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::string error;
            auto command = drive::ParseLine(line, number, error);
            if (!command) {
                if (error.empty()) continue;
                std::fprintf(stderr, "line %d: %s: %s\n", number, line.c_str(), error.c_str());
                return 1;
            }
            if (!driver.Run(*command, error)) {
                std::fprintf(stderr, "line %d: %s: %s\n", number, line.c_str(), error.c_str());
                return 1;
            }
        }
        return 0;
    });
}
