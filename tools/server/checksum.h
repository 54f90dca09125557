#pragma once
/// CRC-32 as PNG and zip use it.
#include <cstddef>
#include <cstdint>

namespace quorvane::server {

/// Continues `crc` (0 to start) over the bytes.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);

}  // namespace quorvane::server
