#pragma once
/// The desktop versions of the services a phone would give, made together from the command line's choices and
/// published as World services under their interfaces (KeyValueStore, DeviceId, Adverts, Notifications,
/// Permissions, Vibration, Location, Links, SystemLanguage, AppServices). Owned by the application for the whole
/// run; it must outlive the World's last frame. The adverts' countdown is a System for the runtime to drive.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/adverts.h"
#include "engine/platform/app_services.h"
#include "engine/platform/device_id.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/links.h"
#include "engine/platform/location.h"
#include "engine/platform/notifications.h"
#include "engine/platform/permissions.h"
#include "engine/platform/system_language.h"
#include "engine/platform/vibration.h"

namespace engine {

class World;

struct PlatformOptions {
    std::filesystem::path dataFolder;  ///< `--data-dir`, or DefaultDataFolder.
    std::optional<GeoPoint> location;  ///< `--location`.
    /// Links and quitting are recorded instead of done (the driver's random play).
    bool recordLinksAndQuit = false;
};

/// Where each kept file lives inside the data folder.
struct DataFiles {
    static std::filesystem::path Store(const std::filesystem::path& folder) { return folder / "store.db"; }
    static std::filesystem::path DeviceId(const std::filesystem::path& folder) { return folder / "device-id"; }
    static std::filesystem::path Downloads(const std::filesystem::path& folder) { return folder / "downloads"; }
};

class PlatformServices {
public:
    explicit PlatformServices(const PlatformOptions& options);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    void Publish(World& world);

    KeyValueStore& Store() { return store; }
    engine::DeviceId& DeviceId() { return *deviceId; }
    PlaceholderAdverts& Adverts() { return adverts; }
    engine::AppServices& App() { return *app; }
    engine::Links& Links() { return *links; }

private:
    KeyValueStore store;
    std::unique_ptr<engine::DeviceId> deviceId;
    PlaceholderAdverts adverts;
    LoggedNotifications notifications;
    GrantingPermissions permissions;
    RumbleVibration vibration;
    FixedLocation location;
    std::unique_ptr<engine::Links> links;
    DesktopSystemLanguage language;
    std::unique_ptr<engine::AppServices> app;
};

}  // namespace engine
