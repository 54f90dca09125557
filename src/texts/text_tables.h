#pragma once
/// Building AllLanguages and LanguageTask from the language files, and lookups across both.
///
/// Each language has one file, texts/<code>.json: a flat map from key to a text (an entry's slot) or a list of
/// texts (an item table's rows), with // comments allowed. Every file holds exactly the keys of the field lists,
/// and the English file also holds "gameName". Two markers stand for values put in while building, in any text:
/// "{gameName}" for the title and "{coinBonusInvite}" for the diamonds paid per invited friend. Any other
/// "{...}" is a load error, so a mistyped marker can't reach a player.
#include <array>
#include <string>
#include <string_view>

#include "texts/language_set.h"
#include "texts/text_fields.h"

namespace quorvane {

/// The contents of the 11 language files, in language order.
using LanguageFiles = std::array<std::string, kLanguageCount>;

/// Reads the language files from the asset folder; throws engine::LoadError when one can't be read.
LanguageFiles ReadLanguageFiles();

/// Builds both tables from the files, replacing what they held; every language is offered. Throws
/// engine::LoadError naming the file and the key when a file is malformed, lacks a key, has an unknown one, holds
/// a text of the wrong kind or a table with the wrong number of rows; the tables are then left as they were.
void BuildTextTables(const LanguageFiles& files, int coinBonusInvite);

/// Builds the tables from the asset folder the first time it is called; the game calls it at boot.
void LoadTextTables(int coinBonusInvite);

/// The entry or item table of a key in either table ("menuTapToPlay", "taskContent"), or null: for content that
/// names its texts by key.
const TextEntry* FindEntry(std::string_view key);
const TextTable* FindTable(std::string_view key);

/// Whether `text` is the entry's text in any language. The mission and challenge panels tell an accepted offer by
/// their button's label equalling a `menuCancel` text, whatever the language, so no `menuApply` text may equal one.
bool IsTextInAnyLanguage(const TextEntry& entry, std::string_view text);

}  // namespace quorvane
