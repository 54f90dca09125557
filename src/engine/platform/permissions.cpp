/*
 * Both versions answer inside `Request`, name by name in the order given, and accept an empty
 * `answer`.
 */
#include "engine/platform/permissions.h"

#include "engine/core/log.h"

namespace engine {

void GrantingPermissions::Request(const std::vector<std::string>& names, Answer answer) {
    for (const auto& name : names) {
        Log("permission {} granted", name);
        if (answer) answer(name, true);
    }
}

void RecordingPermissions::Request(const std::vector<std::string>& names, Answer answer) {
    // Recorded before the first answer, so a callback finds the whole request in `asked`.
    asked.insert(asked.end(), names.begin(), names.end());
    for (const auto& name : names)
        if (answer) answer(name, Granted(name));
}

}  // namespace engine
