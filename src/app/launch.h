#pragma once
/// The shared start of the game's two programs: parse the options (help, version and bad options end here, with
/// status 0 or 2), then run `body`, turning a broken asset or any other failure into one line on standard error
/// and status 1.
#include <functional>

#include "app/options.h"

namespace quorvane {

int Launch(int argc, char** argv, bool driver, const char* program, const std::function<int(GameOptions&)>& body);

}  // namespace quorvane
