/*
 * Finds files under a folder by a requested name, reads them whole and derives a version number
 * from a bundle's bytes. FileInside checks in two stages: first the text of the name, before the
 * disk is touched, then the resolved path, because links show up only there. Failures come back as
 * an empty optional or a 0, not as filesystem exceptions.
 */
#include "served_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "checksum.h"

namespace quorvane::server {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxNameBytes = 255;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

bool IsSafePart(std::string_view part) {
    if (part.empty() || part.front() == '.') return false;
    for (char c : part)
        if (!IsNameCharacter(c)) return false;
    return true;
}

}  // namespace

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        // For the last part there is no slash and the rest of the name is taken. After a trailing
        // slash that rest is empty, so "a/" is refused just like "a//b".
        if (!IsSafePart(name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> FileInside(const fs::path& folder, std::string_view name) {
    if (!IsSafeRelativeName(name)) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    // canonical resolves links and fails for a path that does not exist, so a missing file ends
    // here too. The root was resolved the same way, which makes the two comparable.
    const fs::path file = fs::canonical(root / fs::path(name), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // A link inside the folder may still lead out of it.
    const auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // Paths are compared part by part: /srv/data2/x does not count as inside /srv/data, although
    // its text begins the same.
    if (rootEnd != root.end()) return std::nullopt;
    return file;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

int BundleVersion(const fs::path& bundle) {
    const auto content = ReadWholeFile(bundle);
    if (!content) return 0;
    const uint32_t crc = Crc32(reinterpret_cast<const uint8_t*>(content->data()), content->size());
    const int version = static_cast<int>(crc & 0x7FFFFFFFu);  // the game reads a signed 32-bit number
    // 0 is kept for "no bundle", so a checksum whose lower 31 bits are all zero, such as
    // 0x80000000, is reported as 1.
    return version == 0 ? 1 : version;
}

}  // namespace quorvane::server
