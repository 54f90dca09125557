#pragma once
/// The player's country: settles the saved code on the main scene's first frame and turns codes into flags.
///
/// On its first frame the component publishes the flag list, stores a first guess from the system language when
/// no code is saved, and, when the player lets the game use the position, asks the reverse-geocoding service
/// (`geocodeAddress`, a setting; empty: never asked) for the country there, which then replaces the saved code.
/// The position never goes to the log. Lives on a scene object of the main scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// Where the flag pictures are installed: one PNG per country, named by its lower-case code.
inline constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
/// The flag of no country in that folder, the world icon when none is set.
inline constexpr const char* kWorldFlagFile = "_earth_pernefeldt.png";

class GetCountryPlayer : public engine::Component {
public:
    std::string nameVarCodeCountry = "CodeCountry";
    /// The flags; when the scene gives none, every flag of the installed folder.
    std::vector<ListSpriteFlags> listSpriteFlags;
    /// The reverse-geocoding address for XML replies, without its query; when empty, the one the game was
    /// started with (`SetGeocoderAddress`).
    std::string geocodeAddress;

    static void Describe(engine::Fields<GetCountryPlayer>& fields);
    void OnStart() override;

    /// The first guess for a system language ("Greek" gives "JR"), "Null" for a language without one.
    static std::string ToCountryCode(std::string_view language);

private:
    engine::Routine FindCountry();
};

/// The reverse-geocoding service the game was started with; empty: none, and the country stays the first guess.
void SetGeocoderAddress(std::string address);
const std::string& GeocoderAddress();

/// Whether a geocoded code may be stored: exactly two letters A to Z.
bool IsCountryCode(std::string_view code);

/// The geocoding request for a position: `address` + "?latlng=LAT,LON&sensor=true", each degree value written
/// with up to seven significant digits.
std::string GeocodeLink(const std::string& address, float latitude, float longitude);

/// Every flag of the installed folder, by upper-case code; empty when the folder is missing.
std::vector<ListSpriteFlags> InstalledFlags();

/// `GetIconFlag` of `Modules`: the icon of the first flag whose code equals `code`, else `iconWorld`.
SpriteRef GetIconFlag(const std::string& code);

}  // namespace quorvane
