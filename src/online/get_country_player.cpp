/*
 * Settles which country code is saved for the player and finds the flag picture for a code.
 * OnStart publishes the flags first, then saves a guess from the system language if needed, and
 * only then may start FindCountry, whose answer overwrites the guess later. Each step of that
 * routine can end it early, and the saved code then stays as it was. The geocoder address is
 * process-wide state, copied by OnStart when the component has none, so it must be set before
 * that.
 */
#include "online/get_country_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/net/geocode_reply.h"
#include "engine/net/http_client.h"
#include "engine/platform/location.h"
#include "engine/platform/system_language.h"
#include "engine/scene/world.h"
#include "online/country_codes.h"
#include "online/leaderboard_row.h"
#include "online/server_request.h"
#include "state/modules.h"
#include "state/save_load_data.h"

namespace quorvane {
namespace {

/// One-second waits the location service gets to become ready.
constexpr int kLocationWaits = 20;
constexpr float kLocationWaitSeconds = 1;
constexpr size_t kGeocodeMaxBytes = 256u << 10;
constexpr std::chrono::milliseconds kGeocodeTimeout{20'000};
/// Longest code written to the log for a missing flag; codes come from other players.
constexpr size_t kLoggedCodeChars = 8;

// Two letters and the four characters of ".png" make six, so "gb.png" is accepted while longer
// names, such as the world flag's, stay out of the country list.
bool IsFlagFileName(const std::string& name) {
    return name.size() == 6 && std::islower(static_cast<unsigned char>(name[0])) &&
           std::islower(static_cast<unsigned char>(name[1])) && name.ends_with(".png");
}

}  // namespace

void GetCountryPlayer::Describe(engine::Fields<GetCountryPlayer>& fields) {
    fields.Value("nameVarCodeCountry", &GetCountryPlayer::nameVarCodeCountry);
    fields.Value("geocodeAddress", &GetCountryPlayer::geocodeAddress);
}

// The qualified name is needed: an unqualified call would find this member again and recurse
// without end.
std::string GetCountryPlayer::ToCountryCode(std::string_view language) { return quorvane::ToCountryCode(language); }

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string GeocodeLink(const std::string& address, float latitude, float longitude) {
    // Seven significant digits are about what a float carries, so the decimals depend on the size
    // of the value: 139.69171 is written as 139.6917.
    return fmt::format("{}?latlng={:.7g},{:.7g}&sensor=true", address, latitude, longitude);
}

namespace {
constexpr float kGeocodeCheckSeconds = 0.1f;

std::string& GeocoderSetting() {
    static std::string address;
    return address;
}
}  // namespace

void SetGeocoderAddress(std::string address) { GeocoderSetting() = std::move(address); }
const std::string& GeocoderAddress() { return GeocoderSetting(); }

std::vector<ListSpriteFlags> InstalledFlags() {
    std::vector<ListSpriteFlags> flags;
    std::error_code error;
    // With the error code passed in, a folder that can't be opened gives an empty range instead of
    // an exception, and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(kFlagFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsFlagFileName(name)) continue;
        std::string code = name.substr(0, 2);
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
        flags.push_back({code, entry.path().string()});
    }
    // Directory order is unspecified; sorting gives the same list on each start.
    std::sort(flags.begin(), flags.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    return flags;
}

SpriteRef GetIconFlag(const std::string& code) {
    for (const ListSpriteFlags& flag : Modules::listSpriteFlags)
        if (flag.code == code) return flag.icon;
    engine::Log("No flag for the country code \"{}\"", CleanText(code, kLoggedCodeChars));
    return Modules::iconWorld;
}

void GetCountryPlayer::OnStart() {
    // Flags set by the scene take precedence, and the folder is read only when there are none.
    if (listSpriteFlags.empty()) listSpriteFlags = InstalledFlags();
    Modules::listSpriteFlags = listSpriteFlags;
    if (Modules::iconWorld.empty() && std::filesystem::exists(std::filesystem::path(kFlagFolder) / kWorldFlagFile))
        Modules::iconWorld = (std::filesystem::path(kFlagFolder) / kWorldFlagFile).string();

    const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // A stored kNone counts as no code, so the guess is made again on the next start.
    if (stored.empty() || stored == kNone) {
        auto* system = GetWorld().Service<engine::SystemLanguage>();
        // "Unknown" isn't in the language table, so a missing language service leads to "Null"
        // being saved.
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(system ? system->Name() : "Unknown"), true);
    }
    auto* location = GetWorld().Service<engine::Location>();
    if (geocodeAddress.empty()) geocodeAddress = GeocoderAddress();
    // The lookup doesn't depend on whether a code was already stored, so a player who has moved
    // can get a new one.
    if (location && location->Enabled() && !geocodeAddress.empty()) StartRoutine(FindCountry());
}

engine::Routine GetCountryPlayer::FindCountry() {
    auto* location = GetWorld().Service<engine::Location>();
    if (!location) co_return;
    location->Start();
    int counter = kLocationWaits;
    // The wait ends as soon as the service leaves its initializing state, or after 20 waits of one
    // second.
    while (location->Status() == engine::LocationStatus::Initializing && counter >= 1) {
        co_await engine::Seconds(kLocationWaitSeconds);
        --counter;
    }
    // Using up all the waits counts as a failure, whatever the status reads by then.
    const bool failed = counter == 0 || location->Status() == engine::LocationStatus::Failed;
    // The position is taken before the service is stopped, and the stop is reached on failure too,
    // so the service doesn't keep running.
    const auto fix = failed ? std::nullopt : location->LastFix();
    location->Stop();
    if (!fix) co_return;

    auto* client = GetWorld().Service<engine::HttpClient>();
    if (!client) co_return;
    const std::string link =
        GeocodeLink(geocodeAddress, static_cast<float>(fix->latitude), static_cast<float>(fix->longitude));
    const engine::HttpHandle request = client->Get(link, engine::HttpLimits{kGeocodeMaxBytes, kGeocodeTimeout});
    while (!request->Done()) co_await engine::Seconds(kGeocodeCheckSeconds);
    if (!request->Succeeded()) co_return;
    const auto code = engine::ReadGeocodeCountry(request->Text());
    // The reply is outside data: only a code of two capital letters may replace the saved one, so
    // "FR" is stored while "fr" or "FRA" is dropped.
    if (code && IsCountryCode(*code)) SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
}

}  // namespace quorvane
