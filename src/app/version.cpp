/*
 * Returns the QUORVANE_VERSION string, which the build must define.
 */
#include "app/version.h"

namespace quorvane {
const char* Version() { return QUORVANE_VERSION; }
}  // namespace quorvane
