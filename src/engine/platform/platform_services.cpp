/*
 * Builds the desktop services from the options and hands the World plain pointers to them;
 * ownership stays here. One option switches both links and quitting to their recording versions,
 * and users of the World see no difference.
 */
#include "engine/platform/platform_services.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Builds just the version chosen, so both types must accept the same constructor arguments.
template <class Recording, class Real, class Base, class... Args>
std::unique_ptr<Base> Choose(bool record, Args&&... args) {
    if (record) return std::make_unique<Recording>(std::forward<Args>(args)...);
    return std::make_unique<Real>(std::forward<Args>(args)...);
}

}  // namespace

PlatformServices::PlatformServices(const PlatformOptions& options)
    : store(DataFiles::Store(options.dataFolder)),
      deviceId(std::make_unique<FileDeviceId>(DataFiles::DeviceId(options.dataFolder))),
      location(options.location),
      links(Choose<RecordingLinks, SystemLinks, engine::Links>(options.recordLinksAndQuit)),
      app(Choose<RecordingAppServices, DesktopAppServices, engine::AppServices>(options.recordLinksAndQuit,
                                                                                options.dataFolder)) {}

void PlatformServices::Publish(World& world) {
    world.SetService<KeyValueStore>(&store);
    // The `engine::` is needed because the accessor `DeviceId()` hides the type's name inside this
    // class; `Adverts` and `Links` are hidden the same way.
    world.SetService<engine::DeviceId>(deviceId.get());
    world.SetService<engine::Adverts>(&adverts);
    world.SetService<Notifications>(&notifications);
    world.SetService<Permissions>(&permissions);
    world.SetService<Vibration>(&vibration);
    world.SetService<Location>(&location);
    world.SetService<engine::Links>(links.get());
    world.SetService<SystemLanguage>(&language);
    world.SetService<engine::AppServices>(app.get());
}

}  // namespace engine
