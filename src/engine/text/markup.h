#pragma once
/// Colour spans in interface text: `<color=green>`, `<color=#00F4FFFF>` … `</color>`, nested. Anything else that
/// looks like a tag, and a colour that can't be resolved, stays in the text as written, so a mistake in the
/// content shows on screen instead of vanishing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Resolves a colour name ("green") to a colour; false when the name is unknown.
using ColorNames = std::function<bool(std::string_view name, Color& out)>;

/// Text split into characters, each with the span colour it is drawn in.
struct StyledText {
    std::u32string chars;
    /// One entry per character: 0 is the label's own colour, n > 0 is `colors[n - 1]`.
    std::vector<uint16_t> colorIndex;
    std::vector<Color> colors;

    void Clear() {
        chars.clear();
        colorIndex.clear();
        colors.clear();
    }
};

/// Decodes `utf8` and, when `markup` is set, applies colour tags. Invalid UTF-8 becomes U+FFFD; control
/// characters other than line feed and tab are dropped; tabs become spaces.
void ParseStyledText(std::string_view utf8, bool markup, const ColorNames& names, StyledText& out);

/// The built-in colour names (the common web names the content uses: green, orange, red …).
bool BuiltInColorName(std::string_view name, Color& out);

}  // namespace engine
