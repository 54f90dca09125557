/*
 * Reads a "LAT,LON" pair strictly: the text is split at the first comma, and each half must be a
 * whole number text within its own limit, or there is no point at all.
 */
#include "engine/platform/location.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<double> ParseDegrees(std::string_view text, double limit) {
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the text: "1,2,3" leaves "2,3" as the longitude, which stops at the
    // comma and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "nan", which would pass the limit test, since comparing it is false.
    if (!std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

}  // namespace

std::optional<GeoPoint> ParseGeoPoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = ParseDegrees(text.substr(0, comma), 90);
    const auto longitude = ParseDegrees(text.substr(comma + 1), 180);
    if (!latitude || !longitude) return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

}  // namespace engine
