/*
 * Covers the path from a geocoder's XML reply to the player's saved country code and flag. The
 * plain tests call the parsing, validation, link and icon functions directly with literal input.
 * The fixture tests add a GetCountryPlayer to the world, run frames until its requests have
 * settled and read the result back from the saved data. Both kinds build their XML with the same
 * helpers, and the language and location the component sees are services set on the world.
 */
#include <gtest/gtest.h>

#include "../engine/net/local_server.h"
#include "engine/core/log.h"
#include "engine/net/geocode_reply.h"
#include "engine/platform/location.h"
#include "engine/platform/system_language.h"
#include "online/get_country_player.h"
#include "online_fixture.h"

namespace quorvane::test {
namespace {

// The second result always holds a well-formed country, ZZ. A reader that went on past the first
// result would return ZZ where a case expects nothing.
std::string Reply(const std::string& status, const std::string& components) {
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status + "</status><result>" + components +
           "</result><result><address_component><short_name>ZZ</short_name><type>country</type>"
           "</address_component></result></GeocodeResponse>";
}

// An empty shortName leaves the whole element out, which gives a country component with no code of
// its own. The second type, political, means the wanted type has to be found among several.
std::string Component(const std::string& shortName, const std::string& type) {
    return "<address_component><long_name>x</long_name>" +
           (shortName.empty() ? "" : "<short_name>" + shortName + "</short_name>") + "<type>" + type +
           "</type><type>political</type></address_component>";
}

TEST(CountryCode, OnlyTheCountryComponentsOwnTwoLetterCodeIsAccepted) {
    const std::string city = Component("Paris", "locality");
    const struct {
        const char* what;
        std::string xml;
        std::optional<std::string> read;
    } cases[] = {
        {"the country after the city", Reply("OK", city + Component("FR", "country")), "FR"},
        {"status not OK", Reply("ZERO_RESULTS", Component("FR", "country")), std::nullopt},
        {"no country: later results don't count", Reply("OK", city), std::nullopt},
        {"a country without its own name takes no other's", Reply("OK", city + Component("", "country")), std::nullopt},
        {"no XML", "<html>500", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ReadGeocodeCountry(c.xml), c.read) << c.what;

    for (const char* code : {"FR", "DE", "JR"}) EXPECT_TRUE(IsCountryCode(code)) << code;
    // The accented case is split into two literals because B is a hex digit and would otherwise be
    // read as part of the \x84 escape.
    for (const char* code : {"fr", "F", "FRA", "F1", "", "Null",
                             "\xC3\x84"
                             "B",
                             "F "})
        EXPECT_FALSE(IsCountryCode(code)) << code;

    // The coordinates are floats written with seven significant digits and no trailing zeros, so
    // 48.856613 becomes 48.85661 and -2.3522 stays as it is.
    EXPECT_EQ(GeocodeLink("https://geo.test/xml", 48.856613f, -2.3522f),
              "https://geo.test/xml?latlng=48.85661,-2.3522&sensor=true");
}

TEST(CountryFlags, ACodeWithoutItsFlagShowsTheWorld) {
    const auto installed = InstalledFlags();
    ASSERT_FALSE(installed.empty());
    const auto fr = std::find_if(installed.begin(), installed.end(), [](const auto& f) { return f.code == "FR"; });
    ASSERT_NE(fr, installed.end());
    EXPECT_TRUE(fr->icon.ends_with("/fr.png"));
    for (const auto& flag : installed) EXPECT_TRUE(IsCountryCode(flag.code)) << flag.code;

    // This test has no fixture to restore Modules, so it does so itself. Only EXPECT checks may
    // stand between here and the restore: a failed ASSERT would return early and leave the
    // replaced list to later tests.
    const auto savedFlags = Modules::listSpriteFlags;
    const auto savedWorld = Modules::iconWorld;
    // DE is listed twice to fix that the first entry wins. The lookup is also case-sensitive, as
    // de gets the world icon.
    Modules::listSpriteFlags = {{"DE", "flags/de.png"}, {"DE", "flags/second.png"}};
    Modules::iconWorld = "flags/world.png";
    EXPECT_EQ(GetIconFlag("DE"), "flags/de.png");
    for (const char* code : {"de", "Null", "", "JR"}) EXPECT_EQ(GetIconFlag(code), "flags/world.png") << code;
    Modules::listSpriteFlags = savedFlags;
    Modules::iconWorld = savedWorld;
}

class CountryPlayerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        world.SetService<engine::SystemLanguage>(&language);
    }
    // The location is a local variable of a test body and is already gone here, so the world must
    // drop its pointer before the base class destroys the components.
    void TearDown() override {
        world.SetService<engine::SystemLanguage>(nullptr);
        world.SetService<engine::Location>(nullptr);
        OnlineTest::TearDown();
    }
    std::string Stored() { return SaveLoadData::LoadData(savekey::kCodeCountry, true); }
    /// A start of the main scene: the component's first frame and whatever it then waits for.
    void StartMainScene(const std::string& geocoder = "") {
        auto& country = AddComponent<GetCountryPlayer>("Country");
        // The address has to be set before the first frame, in which the component starts its
        // work.
        country.geocodeAddress = geocoder;
        StepFrame();
        RunUntilQuiet(10);
    }

    engine::FixedSystemLanguage language{"Greek"};
};

TEST_F(CountryPlayerTest, TheFirstGuessFillsOnlyAMissingCode) {
    StartMainScene();
    EXPECT_EQ(Stored(), "JR");
    EXPECT_FALSE(Modules::listSpriteFlags.empty());

    SaveLoadData::SaveData(savekey::kCodeCountry, "Null", true);
    // Assigning to the member keeps the pointer held by the world valid, so no new SetService call
    // is needed.
    language = engine::FixedSystemLanguage{"Klingon"};
    StartMainScene();
    EXPECT_EQ(Stored(), "Null");

    SaveLoadData::SaveData(savekey::kCodeCountry, "FR", true);
    language = engine::FixedSystemLanguage{"German"};
    StartMainScene();
    EXPECT_EQ(Stored(), "FR");
}

TEST_F(CountryPlayerTest, TheGeocodedCountryReplacesTheCodeAndThePositionStaysOutOfTheLog) {
    engine::testing::LocalServer geocoder;
    std::string query;
    std::string answer = Reply("OK", Component("IT", "country"));
    geocoder.server.Get("/xml", [&](const httplib::Request& request, httplib::Response& response) {
        // Both parameters are joined into one string so that a single comparison checks them.
        query = request.get_param_value("latlng") + "|" + request.get_param_value("sensor");
        response.set_content(answer, "text/xml");
    });
    geocoder.Start();
    engine::FixedLocation location(engine::GeoPoint{41.9028, 12.4964});
    world.SetService<engine::Location>(&location);

    SaveLoadData::SaveData(savekey::kCodeCountry, "FR", true);
    StartMainScene(geocoder.Url("/xml"));
    EXPECT_EQ(query, "41.9028,12.4964|true");
    EXPECT_EQ(Stored(), "IT");
    // Searching for the short prefix 41.9 also catches a latitude that was logged with fewer
    // digits.
    for (const std::string& line : engine::RecentLogLines()) EXPECT_EQ(line.find("41.9"), std::string::npos) << line;

    // Atlantis is no two-letter code, so the IT stored by the first run has to survive. The
    // handler reads answer by reference and therefore sends the new text.
    answer = Reply("OK", Component("Atlantis", "country"));
    StartMainScene(geocoder.Url("/xml"));
    EXPECT_EQ(Stored(), "IT");
}

}  // namespace
}  // namespace quorvane::test
