/*
 * Takes the identifier from the file's first line if it is well formed, otherwise makes a random
 * one and tries to keep it for the next start.
 */
#include "engine/platform/device_id.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMinLength = 8;
constexpr size_t kMaxLength = 64;

bool LooksLikeAnId(const std::string& text) {
    return text.size() >= kMinLength && text.size() <= kMaxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// Not from the game's Clock: that one repeats under a fixed seed, and every device must differ.
std::string MakeId() {
    std::random_device entropy;
    std::string id;
    // Zero padding gives eight digits per draw, so the result has 32 whatever the numbers are.
    for (int part = 0; part < 4; ++part) id += fmt::format("{:08x}", entropy());
    return id;
}

}  // namespace

FileDeviceId::FileDeviceId(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A missing or empty file leaves the value empty, which fails the length check and leads to a
    // new identifier.
    std::getline(in, value);
    if (LooksLikeAnId(value)) return;

    value = MakeId();
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // Written under another name and renamed once closed without error, so an interrupted write
    // can't leave half an identifier in the real file.
    auto part = file;
    part += ".part";
    std::ofstream out(part, std::ios::trunc);
    out << value << '\n';
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(part, file, error);
    if (!out || error) Log("device id can't be kept in {}; it holds for this run only", file.string());
}

}  // namespace engine
