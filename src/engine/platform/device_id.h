#pragma once
/// The device's unique identifier: made once at random and kept in its own file beside the store, so that it stays
/// the same across restarts and a store carried to another machine meets another identifier.
#include <filesystem>
#include <string>

namespace engine {

class DeviceId {
public:
    virtual ~DeviceId() = default;
    virtual const std::string& Value() const = 0;
};

/// Reads the identifier from `file`, or makes one (32 lower-case hex digits) and writes it there. When the file
/// can't be written the identifier still holds for this run.
class FileDeviceId : public DeviceId {
public:
    explicit FileDeviceId(const std::filesystem::path& file);
    const std::string& Value() const override { return value; }

private:
    std::string value;
};

/// A given identifier, for tests.
class FixedDeviceId : public DeviceId {
public:
    explicit FixedDeviceId(std::string value) : value(std::move(value)) {}
    const std::string& Value() const override { return value; }

private:
    std::string value;
};

}  // namespace engine
