#pragma once
/// Opening a link outside the game: the store page (market:) or a web page (http, https); nothing else, and never
/// through a shell. The desktop hands it to the system's opener; the recording version keeps it instead.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether `url` may be opened: a market:, http:// or https:// link without spaces or control characters.
bool IsOpenableLink(std::string_view url);

class Links {
public:
    virtual ~Links() = default;
    /// False when the link is refused or the system could not open it.
    virtual bool Open(std::string_view url) = 0;
};

class SystemLinks : public Links {
public:
    bool Open(std::string_view url) override;
};

class RecordingLinks : public Links {
public:
    std::vector<std::string> opened;
    bool Open(std::string_view url) override;
};

}  // namespace engine
