#include "avatar_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checksum.h"

namespace quorvane::server {

namespace {

// ---- PNG ----

uint32_t Adler32(const std::vector<uint8_t>& data) {
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char type[4], const std::string& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed(type, 4);
    typed += data;
    out += typed;
    PutBigEndian(out, Crc32(reinterpret_cast<const uint8_t*>(typed.data()), typed.size()));
}

/// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::vector<uint8_t>& raw) {
    constexpr size_t kMaxBlock = 65535;
    std::string out = {0x78, 0x01};
    size_t offset = 0;
    do {
        const size_t size = std::min(kMaxBlock, raw.size() - offset);
        const bool last = offset + size == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        const auto length = static_cast<uint16_t>(size);
        const auto complement = static_cast<uint16_t>(~length);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(complement & 0xFF);
        out += static_cast<char>(complement >> 8);
        out.append(reinterpret_cast<const char*>(raw.data() + offset), size);
        offset += size;
    } while (offset < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

// ---- Drawing ----

/// Capital letters and digits, 5 x 7, one row a byte, bit 4 the leftmost column.
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;
};
constexpr std::array kGlyphs{
    Glyph{'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, Glyph{'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    Glyph{'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, Glyph{'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    Glyph{'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, Glyph{'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    Glyph{'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, Glyph{'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    Glyph{'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, Glyph{'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    Glyph{'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, Glyph{'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    Glyph{'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, Glyph{'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    Glyph{'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, Glyph{'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    Glyph{'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, Glyph{'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    Glyph{'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, Glyph{'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    Glyph{'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, Glyph{'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    Glyph{'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, Glyph{'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    Glyph{'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, Glyph{'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    Glyph{'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, Glyph{'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    Glyph{'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, Glyph{'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    Glyph{'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, Glyph{'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    Glyph{'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, Glyph{'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    Glyph{'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, Glyph{'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
};
constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kGlyphScale = 10;  // 50 x 70 pixels inside the disc

struct Rgb {
    uint8_t r, g, b;
};
// Saturated, light-on-dark friendly colours that keep a white initial readable.
constexpr std::array kDiscColours{Rgb{231, 76, 60},  Rgb{230, 126, 34}, Rgb{241, 169, 15}, Rgb{39, 174, 96},
                                  Rgb{22, 160, 133}, Rgb{41, 128, 185}, Rgb{142, 68, 173}, Rgb{214, 48, 122}};
constexpr Rgb kInitialColour{255, 255, 255};
constexpr Rgb kRimColour{255, 255, 255};
constexpr float kDiscRadius = 60;
constexpr float kRimWidth = 5;

/// The letter to show: the code's first character after its leading zeros ("001" shows 1).
char InitialOf(std::string_view code) {
    const size_t first = code.find_first_not_of('0');
    const char c = first == std::string_view::npos ? '0' : code[first];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

const Glyph* GlyphOf(char c) {
    const auto* found = std::find_if(kGlyphs.begin(), kGlyphs.end(), [c](const Glyph& g) { return g.c == c; });
    return found == kGlyphs.end() ? nullptr : &*found;
}

uint32_t HashOf(std::string_view text) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

bool GlyphCovers(const Glyph& glyph, int x, int y) {
    const int left = (kAvatarSide - kGlyphColumns * kGlyphScale) / 2;
    const int top = (kAvatarSide - kGlyphRows * kGlyphScale) / 2;
    const int column = (x - left) / kGlyphScale, row = (y - top) / kGlyphScale;
    if (x < left || y < top || column >= kGlyphColumns || row >= kGlyphRows) return false;
    return (glyph.rows[static_cast<size_t>(row)] >> (kGlyphColumns - 1 - column)) & 1;
}

}  // namespace

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    constexpr int kChannels = 4;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>((width * kChannels + 1) * height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto row = rgba.begin() + static_cast<ptrdiff_t>(y) * width * kChannels;
        raw.insert(raw.end(), row, row + width * kChannels);
    }
    std::string header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header += {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter set, not interlaced

    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", "");
    return png;
}

std::string DrawAvatar(std::string_view heroCode) {
    const Rgb disc = kDiscColours[HashOf(heroCode) % kDiscColours.size()];
    const Glyph* glyph = GlyphOf(InitialOf(heroCode));
    std::vector<uint8_t> rgba(static_cast<size_t>(kAvatarSide * kAvatarSide * 4), 0);
    constexpr float kCentre = kAvatarSide / 2.0f;
    for (int y = 0; y < kAvatarSide; ++y) {
        for (int x = 0; x < kAvatarSide; ++x) {
            const float distance = std::hypot(x + 0.5f - kCentre, y + 0.5f - kCentre);
            // One pixel of soft edge keeps the disc round at this size.
            const float coverage = std::clamp(kDiscRadius + 0.5f - distance, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            Rgb colour = distance > kDiscRadius - kRimWidth ? kRimColour : disc;
            if (glyph && GlyphCovers(*glyph, x, y)) colour = kInitialColour;
            uint8_t* p = &rgba[static_cast<size_t>((y * kAvatarSide + x) * 4)];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = static_cast<uint8_t>(std::lround(coverage * 255));
        }
    }
    return EncodePng(kAvatarSide, kAvatarSide, rgba);
}

}  // namespace quorvane::server
