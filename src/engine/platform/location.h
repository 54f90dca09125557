#pragma once
/// The device's position, for the player's country. On a desktop it is the position given on the command line
/// (`--location LAT,LON`), else unavailable. Coordinates are never written to the log.
#include <optional>
#include <string_view>

namespace engine {

struct GeoPoint {
    double latitude = 0;   ///< Degrees, -90..90.
    double longitude = 0;  ///< Degrees, -180..180.
};

enum class LocationStatus { Stopped, Initializing, Running, Failed };

class Location {
public:
    virtual ~Location() = default;
    /// Whether the player lets the game use the position at all.
    virtual bool Enabled() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    /// The last position found; empty before the first.
    virtual std::optional<GeoPoint> LastFix() const = 0;
};

/// "LAT,LON" in decimal degrees, within range; empty for anything else.
std::optional<GeoPoint> ParseGeoPoint(std::string_view text);

/// A position known from the start, or none: then the service is disabled and starting it fails. Like a phone's,
/// the fix stays readable after the service stops.
class FixedLocation : public Location {
public:
    explicit FixedLocation(std::optional<GeoPoint> point) : point(point) {}

    bool Enabled() const override { return point.has_value(); }
    void Start() override {
        status = point ? LocationStatus::Running : LocationStatus::Failed;
        fixed = fixed || point.has_value();
    }
    void Stop() override { status = LocationStatus::Stopped; }
    LocationStatus Status() const override { return status; }
    std::optional<GeoPoint> LastFix() const override { return fixed ? point : std::nullopt; }

private:
    std::optional<GeoPoint> point;
    bool fixed = false;
    LocationStatus status = LocationStatus::Stopped;
};

/// Everything settable, for tests: the status after Start, the fix; counts the starts.
class RecordingLocation : public Location {
public:
    bool enabled = true;
    LocationStatus statusOnStart = LocationStatus::Running;
    std::optional<GeoPoint> fix;
    LocationStatus status = LocationStatus::Stopped;
    int starts = 0;

    bool Enabled() const override { return enabled; }
    void Start() override {
        ++starts;
        status = statusOnStart;
    }
    void Stop() override { status = LocationStatus::Stopped; }
    LocationStatus Status() const override { return status; }
    std::optional<GeoPoint> LastFix() const override { return fix; }
};

}  // namespace engine
