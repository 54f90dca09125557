#pragma once
/// The shapes of the text tables' contents.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// One text in each language, in language order (English first): read as entry[indexLanguage].
using TextEntry = std::vector<std::string>;

/// An item table: one entry per row, the row index being a number that other data carries (a board's note, a
/// task number): read as table[row][indexLanguage].
using TextTable = std::vector<TextEntry>;

/// A font or a flag as the resource registry names it: a font face ("Noto Sans CJK JP:bold") or a flag image.
/// The registry resolves the names; the tables only carry them.
using ResourceName = std::string;

/// Binds a key of the language files to the static field that holds its texts: either an entry or an item
/// table with a fixed number of rows that its readers rely on.
struct TextField {
    std::string_view key;
    TextEntry* entry = nullptr;
    TextTable* table = nullptr;
    std::size_t rows = 0;
};

}  // namespace quorvane
