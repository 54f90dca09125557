/*
 * Turns a raw server reply into a link or nothing, trimming it before the platform's link check
 * sees it.
 */
#include "state/startup/store_link.h"

#include "engine/platform/links.h"

namespace quorvane {

std::optional<std::string> AcceptStoreLink(bool succeeded, std::string_view reply) {
    if (!succeeded) return std::nullopt;
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = reply.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // For "  ab\n" the first kept position is 2 and the last is 3, giving length 2.
    const std::string_view link = reply.substr(first, reply.find_last_not_of(kBlanks) - first + 1);
    if (!engine::IsOpenableLink(link)) return std::nullopt;
    return std::string(link);
}

}  // namespace quorvane
