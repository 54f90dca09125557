#pragma once
/// What the game asks of the application around it: quitting, where its files live, and whether the screen may
/// dim while it runs. On a desktop the screen never dims for a game, so the sleep timeout is accepted and ignored.
#include <filesystem>
#include <string_view>

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

/// `$XDG_DATA_HOME/<appName>` when that variable holds an absolute path, else `~/.local/share/<appName>`, else
/// `<appName>-data` in the working folder.
std::filesystem::path DefaultDataFolder(std::string_view appName);

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
};

/// Quitting ends the frame loop, which reads `QuitRequested` after every frame.
class DesktopAppServices : public AppServices {
public:
    explicit DesktopAppServices(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    void Quit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    void SetSleepTimeout(SleepTimeout /*timeout*/) override {}

private:
    std::filesystem::path dataFolder;
    bool quit = false;
};

/// Counts quits without ever quitting, for the driver's random play and for tests.
class RecordingAppServices : public AppServices {
public:
    explicit RecordingAppServices(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    int quits = 0;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

    void Quit() override { ++quits; }
    bool QuitRequested() const override { return false; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    void SetSleepTimeout(SleepTimeout timeout) override { sleepTimeout = timeout; }

private:
    std::filesystem::path dataFolder;
};

}  // namespace engine
