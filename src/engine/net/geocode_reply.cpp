/*
 * Parses the reply with pugixml and walks the address components of its first result, giving
 * nothing as soon as an expected part is missing.
 */
#include "engine/net/geocode_reply.h"

#include <pugixml.hpp>

namespace engine {

std::optional<std::string> ReadGeocodeCountry(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node status = document.select_node("//status").node();
    if (!status || std::string_view(status.text().get()) != "OK") return std::nullopt;
    const pugi::xml_node result = document.select_node("//result").node();
    if (!result) return std::nullopt;
    for (const pugi::xml_node component : result.children("address_component")) {
        std::optional<std::string> shortName;
        bool country = false;
        // All children are read before deciding, since "type" may come before or after
        // "short_name". A country without a short name gives nothing.
        for (const pugi::xml_node child : component.children()) {
            const std::string_view name = child.name();
            if (name == "short_name") shortName = child.text().get();
            if (name == "type" && std::string_view(child.text().get()) == "country") country = true;
        }
        if (country) return shortName;
    }
    return std::nullopt;
}

}  // namespace engine
