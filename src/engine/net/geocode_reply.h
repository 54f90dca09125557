#pragma once
/// Reads the country out of a reverse-geocoding reply in XML: the reply's first "status" must read "OK", and the
/// country is the "short_name" of the first "address_component" of the first "result" that has a "type" of
/// "country". A name read in any other component never stands in for the country's own.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The country's short name, or nothing for a reply that is no XML, not "OK", or names no country.
std::optional<std::string> ReadGeocodeCountry(std::string_view xml);

}  // namespace engine
