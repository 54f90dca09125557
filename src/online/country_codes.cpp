/*
 * Maps the name of a system language to a short code through a fixed table, and falls back to the
 * text "Null" for a name that isn't in it. The result is a fresh string, so callers may keep or
 * change it freely.
 */
#include "online/country_codes.h"

#include <map>

namespace quorvane {

namespace {
// The table is built on the first call and then reused. Its views point at string literals, which
// last for the whole run; entries made from temporary strings would dangle.
const std::map<std::string_view, std::string_view>& CountryCodes() {
    static const std::map<std::string_view, std::string_view> codes = {
        {"Afrikaans", "ZA"},     {"Arabic", "SA"},
        {"Basque", "US"},        {"Belarusian", "BY"},
        {"Bulgarian", "BJ"},     {"Catalan", "ES"},
        {"Chinese", "CN"},       {"Czech", "HK"},
        {"Danish", "DK"},        {"Dutch", "BE"},
        {"English", "US"},       {"Estonian", "EE"},
        {"Faroese", "FU"},       {"ChineseSimplified", "CN"},
        {"Finnish", "FI"},       {"French", "FR"},
        {"German", "DE"},        {"Greek", "JR"},
        {"Hebrew", "IL"},        {"Hungarian", "HU"},
        {"Icelandic", "IS"},     {"Indonesian", "ID"},
        {"Italian", "IT"},       {"Japanese", "JP"},
        {"Korean", "KR"},        {"Latvian", "LV"},
        {"Lithuanian", "LT"},    {"Norwegian", "NO"},
        {"Polish", "PL"},        {"Portuguese", "PT"},
        {"Romanian", "RO"},      {"Russian", "RU"},
        {"SerboCroatian", "SP"}, {"Slovak", "SK"},
        {"Slovenian", "SI"},     {"Spanish", "ES"},
        {"Swedish", "SE"},       {"Thai", "TH"},
        {"Turkish", "TR"},       {"Ukrainian", "UA"},
        {"Vietnamese", "VN"},    {"ChineseTraditional", "CN"},
    };
    return codes;
}
}  // namespace

std::string ToCountryCode(std::string_view language) {
    // The match is exact, including case: "Greek" is found, "greek" gives "Null".
    auto it = CountryCodes().find(language);
    return std::string(it == CountryCodes().end() ? std::string_view("Null") : it->second);
}

}  // namespace quorvane
