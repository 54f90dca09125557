#pragma once
/// The words of the task system in the 11 languages: the task dialogs' texts and `taskContent`, one description
/// per task number (the task store owns the numbers, targets and prices; this table owns only what is shown).
/// Built with AllLanguages and in the same form (all_languages.h).
///
///     line.text = LanguageTask::taskContent[task][indexLanguage] + " (" + price + " " +
///                 LanguageTask::taskSkipNote[indexLanguage] + ")";
#include <span>

#include "texts/text_fields.h"

namespace quorvane {

struct LanguageTask {
    LanguageTask() = delete;

#define QUORVANE_TEXT(name) static inline TextEntry name;
#define QUORVANE_TABLE(name, rows) static inline TextTable name;
#include "texts/language_task_fields.inc"
#undef QUORVANE_TEXT
#undef QUORVANE_TABLE

    /// The entries and the item table above, in declaration order.
    static std::span<const TextField> Fields();
};

}  // namespace quorvane
