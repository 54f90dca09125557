// Fuzzes the reader of the downloadable bundle's archive: whatever comes in, it stays within its limits and
// hands back only names that stay inside the archive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/net/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::ArchiveLimits limits{64, 1u << 16, 1u << 18};
    std::string error;
    const auto files = engine::ReadArchive(std::span<const uint8_t>(data, size), limits, error);
    if (!files) return 0;
    size_t total = 0;
    for (const auto& [name, content] : *files) {
        if (!engine::IsSafeArchivePath(name) || content.size() > limits.maxEntryBytes) std::abort();
        total += content.size();
    }
    if (files->size() > limits.maxEntries || total > limits.maxTotalBytes) std::abort();
    return 0;
}
