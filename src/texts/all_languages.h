#pragma once
/// Every interface text of the game in its 11 languages: menus, dialogs, hints during a run, item descriptions,
/// the reminder notification and the boot page. A holder of static tables only, built once at boot from
/// assets/texts/<code>.json (text_tables.h) before any screen reads them, and never changed afterwards except for
/// the three resource lists below.
///
///     label.text = AllLanguages::menuTapToPlay[modules.indexLanguage];
///     note.text = AllLanguages::heroInfoBoat[boat.noteBoat][modules.indexLanguage];
///
/// Every entry holds one text per language, so no reader needs a default; indices must lie within the lists.
///
/// The flag and the two font lists start empty: the resource registry fills each once, with 11 names in language
/// order, when the loading scene starts, before any screen reads a font or a flag. Until then (the boot page) a
/// page uses its own fonts.
#include <span>
#include <string>
#include <vector>

#include "texts/text_fields.h"

namespace quorvane {

struct AllLanguages {
    AllLanguages() = delete;

    static inline std::string gameName;                     ///< The title; the building puts it into four entries.
    static inline std::vector<ResourceName> listIconLang;   ///< The flag of each language.
    static inline std::vector<ResourceName> listFontLangA;  ///< Per language: titles, buttons and short labels.
    static inline std::vector<ResourceName> listFontLangB;  ///< Per language: longer body and note texts.
    static inline std::vector<bool> listSupport;            ///< Language i is offered and may be chosen.
    static inline std::vector<std::string> listLanguage;    ///< Each language's own name.
    static inline std::vector<std::string> listLangShort;   ///< The codes ("EN" ... "VN"), as the save keeps them.

#define QUORVANE_TEXT(name) static inline TextEntry name;
#define QUORVANE_TABLE(name, rows) static inline TextTable name;
#include "texts/all_languages_fields.inc"
#undef QUORVANE_TEXT
#undef QUORVANE_TABLE

    /// The entries and item tables above, in declaration order.
    static std::span<const TextField> Fields();
};

}  // namespace quorvane
