#pragma once

namespace quorvane {
/// The game's version, from the build.
const char* Version();
}  // namespace quorvane
