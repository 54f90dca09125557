/*
 * Gives a program's main one place where parse results and exceptions become exit statuses. The
 * body gets the parsed options and its own return value is passed on.
 */
#include "app/launch.h"

#include <cstdio>
#include <exception>

#include "engine/scene/template.h"

namespace quorvane {

int Launch(int argc, char** argv, bool driver, const char* program, const std::function<int(GameOptions&)>& body) {
    GameOptions options;
    switch (ParseOptions(argc, argv, driver, options)) {
        case ParseOutcome::Exit0:
            return 0;
        case ParseOutcome::Exit2:
            return 2;
        case ParseOutcome::Run:
            break;
    }
    // Handlers are tried from the top, so a LoadError gets the "broken asset" line and other
    // standard exceptions the plain one.
    try {
        return body(options);
    } catch (const engine::LoadError& e) {
        std::fprintf(stderr, "%s: broken asset: %s\n", program, e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    }
    return 1;
}

}  // namespace quorvane
