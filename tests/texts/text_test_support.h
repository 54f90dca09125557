#pragma once
/// Helpers shared by the text tests: the shipped tables, and a walk over every text they hold.
#include <string>

#include "texts/all_languages.h"
#include "texts/language_task.h"
#include "texts/text_tables.h"

namespace quorvane::testing {

/// The diamonds per invited friend that the game puts into the invite note.
inline constexpr int kCoinBonusInvite = 300;

/// Builds both tables from the files the game ships.
inline void BuildShippedTexts() { BuildTextTables(ReadLanguageFiles(), kCoinBonusInvite); }

/// Calls visit(place, language, text) for every text of every entry and table row, where `place` names it
/// ("menuApply", "taskContent[7]"), then for each language's own name.
template <class Visit>
void ForEachText(Visit&& visit) {
    for (const auto fields : {AllLanguages::Fields(), LanguageTask::Fields()}) {
        for (const TextField& field : fields) {
            const std::string key(field.key);
            if (field.entry) {
                for (int i = 0; i < kLanguageCount; ++i) visit(key, i, field.entry->at(i));
                continue;
            }
            for (std::size_t row = 0; row < field.table->size(); ++row)
                for (int i = 0; i < kLanguageCount; ++i)
                    visit(key + "[" + std::to_string(row) + "]", i, field.table->at(row).at(i));
        }
    }
    for (int i = 0; i < kLanguageCount; ++i) visit("listLanguage", i, AllLanguages::listLanguage.at(i));
}

}  // namespace quorvane::testing
