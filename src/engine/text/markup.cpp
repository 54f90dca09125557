/*
 * Turns UTF-8 text with colour tags into plain characters and a colour index for each. The parser
 * walks the decoded text with a stack of open spans; a tag that is malformed, names no known
 * colour or closes nothing stays as visible text. Values starting with '#' are read as hex, others
 * go to the caller's lookup and then to the built-in table.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cctype>

#include "engine/text/unicode.h"

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    const char* hex;
};

constexpr NamedColor kBuiltInColors[] = {
    {"black", "#000000"},  {"white", "#ffffff"},  {"red", "#ff3b30"},    {"green", "#4cd964"},   {"blue", "#2f7bff"},
    {"yellow", "#ffd60a"}, {"orange", "#ff9500"}, {"purple", "#a05cff"}, {"magenta", "#ff2d95"}, {"cyan", "#00e0ff"},
    {"pink", "#ff7ab6"},   {"gold", "#ffc83d"},   {"grey", "#8e8e93"},   {"gray", "#8e8e93"},    {"lime", "#a8ff3e"},
    {"brown", "#a0642d"},  {"navy", "#1b2a6b"},   {"teal", "#1fb5a8"},   {"silver", "#c7ccd6"},  {"clear", "#00000000"},
};

bool ResolveColor(std::string_view value, const ColorNames& names, Color& out) {
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return false;
    if (value.front() == '#') return ParseHexColor(std::string(value).c_str(), out);
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The caller's names come first and so can override a built-in one; both lookups get the name
    // in lower case.
    if (names && names(lower, out)) return true;
    return BuiltInColorName(lower, out);
}

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// Folds ASCII case in the text only, so the prefix must be given in lower case. Characters from
// 0x80 up are compared as they are, because tolower accepts only byte values.
bool StartsWith(std::u32string_view text, size_t at, std::u32string_view prefix) {
    if (at + prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char32_t c = text[at + i];
        if (c < 0x80) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool BuiltInColorName(std::string_view name, Color& out) {
    for (const auto& entry : kBuiltInColors)
        if (name == entry.name) return ParseHexColor(entry.hex, out);
    return false;
}

void ParseStyledText(std::string_view utf8, bool markup, const ColorNames& names, StyledText& out) {
    out.Clear();
    const std::u32string decoded = unicode::DecodeUtf8(utf8);
    std::vector<uint16_t> stack;  // open spans, innermost last
    // Both arrays grow together, so a position in one is valid in the other; a dropped control
    // character adds to neither.
    auto push = [&](char32_t c) {
        if (unicode::IsControl(c)) return;
        out.chars.push_back(c == '\t' ? U' ' : c);
        out.colorIndex.push_back(stack.empty() ? 0 : stack.back());
    };
    const std::u32string_view text = decoded;
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '<') {
            if (StartsWith(text, i, kClose) && !stack.empty()) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (StartsWith(text, i, kOpen)) {
                const size_t end = text.find('>', i + kOpen.size());
                if (end != std::u32string_view::npos) {
                    std::string value;
                    for (size_t k = i + kOpen.size(); k < end; ++k) unicode::AppendUtf8(value, text[k]);
                    Color color;
                    // The size limit keeps the largest index, 65535, within the 16 bits of a stack
                    // entry.
                    if (ResolveColor(value, names, color) && out.colors.size() < UINT16_MAX) {
                        out.colors.push_back(color);
                        // Indices count from 1 because 0 means no open span. With red around "abc"
                        // and blue nested around "b", the characters get 1, 2, 1.
                        stack.push_back(static_cast<uint16_t>(out.colors.size()));
                        i = end + 1;
                        continue;
                    }
                }
            }
        }
        push(text[i]);
        ++i;
    }
}

}  // namespace engine
