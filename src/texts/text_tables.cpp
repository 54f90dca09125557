/*
 * Turns the language files into the static fields of AllLanguages and LanguageTask.
 * BuildTextTables parses and checks every file, reads all texts into temporaries with their
 * markers replaced, and then moves them into the fields through the TextField bindings.
 * LoadTextTables guards this with a flag, so the boot call does the work once. The lookups at the
 * end search the same bindings and so cover both tables by key.
 */
#include "texts/text_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "texts/all_languages.h"
#include "texts/language_task.h"

namespace quorvane {
namespace {

constexpr std::string_view kGameNameKey = "gameName";
constexpr std::string_view kGameNameMarker = "gameName";
constexpr std::string_view kInviteMarker = "coinBonusInvite";

bool tablesBuilt = false;

/// The fields of both tables, interface texts first.
const std::vector<TextField>& Fields() {
    // Joined once on first use and constant afterwards, so the pointers FindField returns into it
    // stay valid.
    static const std::vector<TextField> fields = [] {
        const auto ui = AllLanguages::Fields();
        const auto tasks = LanguageTask::Fields();
        std::vector<TextField> all(ui.begin(), ui.end());
        all.insert(all.end(), tasks.begin(), tasks.end());
        return all;
    }();
    return fields;
}

const TextField* FindField(std::string_view key) {
    const auto& fields = Fields();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const TextField& f) { return f.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

/// The values the markers stand for.
struct Markers {
    std::string gameName;
    std::string coinBonusInvite;
};

/// A parsed language file, which names itself in every error.
struct SourceFile {
    std::string path;
    engine::Json json;

    // Never returns, so callers can go on after a failed check as if it had passed.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const {
        throw engine::LoadError(fmt::format("{}: \"{}\" {}", path, key, what));
    }

    const engine::Json& At(std::string_view key) const { return json.at(std::string(key)); }
};

SourceFile Parse(const std::string& text, int language) {
    SourceFile file{LanguageFilePath(language), {}};
    // The path is set first because the parser is given it along with the text.
    file.json = engine::ParseJsonWithComments(text, file.path);
    if (!file.json.is_object()) throw engine::LoadError(file.path + ": a language file is a JSON object");
    return file;
}

/// Every key is a text of the game (or the English file's title), and no text is missing.
void CheckKeys(const SourceFile& file, bool english) {
    // Tested ahead of the loop, which would otherwise reject the title with the less helpful "is
    // not a text of the game".
    if (!english && file.json.contains(std::string(kGameNameKey)))
        file.Fail(kGameNameKey, "belongs to the English file alone: the title is the same in every language");
    for (const auto& item : file.json.items()) {
        if (english && item.key() == kGameNameKey) continue;
        if (!FindField(item.key())) file.Fail(item.key(), "is not a text of the game");
    }
    // Together with the loop above this makes the file's keys match the field list, so the later
    // reads through At find each key they ask for.
    for (const TextField& field : Fields())
        if (!file.json.contains(std::string(field.key))) file.Fail(field.key, "is missing");
}

// Copies the text piece by piece. With a bonus of 20, "Get {coinBonusInvite} now" has its braces
// at 4 and 20: "Get " is copied, "20" is added, and the search goes on at 21, leaving " now" for
// the final append. The search runs over the source text only, so braces inside an inserted value
// are not expanded. A '}' without a '{' before it is plain text.
std::string PutInMarkers(const SourceFile& file, const std::string& key, const std::string& text,
                         const Markers& markers) {
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) file.Fail(key, "has a '{' that is never closed");
        const std::string_view name(text.data() + open + 1, close - open - 1);
        out.append(text, pos, open - pos);
        if (name == kGameNameMarker)
            out += markers.gameName;
        else if (name == kInviteMarker)
            out += markers.coinBonusInvite;
        else
            file.Fail(key, fmt::format("has an unknown marker {{{}}}", name));
        pos = close + 1;
    }
    out.append(text, pos);
    return out;
}

std::string ReadText(const SourceFile& file, const std::string& key, const engine::Json& value,
                     const Markers& markers) {
    if (!value.is_string()) file.Fail(key, "must be a text");
    return PutInMarkers(file, key, value.get<std::string>(), markers);
}

// Files come in language order, so the position of each pushed text is its language index.
TextEntry ReadEntry(const std::vector<SourceFile>& files, const TextField& field, const Markers& markers) {
    TextEntry entry;
    for (const SourceFile& file : files)
        entry.push_back(ReadText(file, std::string(field.key), file.At(field.key), markers));
    return entry;
}

// Swaps the two dimensions: a file lists rows for one language, while the table is read as
// table[row][language]. The outer loop over files keeps each row in language order.
TextTable ReadTable(const std::vector<SourceFile>& files, const TextField& field, const Markers& markers) {
    TextTable table(field.rows);
    for (const SourceFile& file : files) {
        const engine::Json& rows = file.At(field.key);
        if (!rows.is_array()) file.Fail(field.key, "must be a list of texts, one a row");
        // The loop below indexes up to field.rows, so the count has to match before it runs.
        if (rows.size() != field.rows)
            file.Fail(field.key, fmt::format("has {} rows, not {}", rows.size(), field.rows));
        // The key passed on carries the row, so an error names "taskContent[3]" and not just the
        // table.
        for (std::size_t row = 0; row < field.rows; ++row)
            table[row].push_back(ReadText(file, fmt::format("{}[{}]", field.key, row), rows[row], markers));
    }
    return table;
}

void SetLanguageSet(const std::string& gameName) {
    AllLanguages::gameName = gameName;
    // A rebuild empties the flag and font lists too, so they have to be filled again after it.
    AllLanguages::listIconLang.clear();
    AllLanguages::listFontLangA.clear();
    AllLanguages::listFontLangB.clear();
    AllLanguages::listSupport.assign(kLanguageCount, true);
    AllLanguages::listLanguage.assign(kLanguageNames.begin(), kLanguageNames.end());
    AllLanguages::listLangShort.assign(kLanguageCodes.begin(), kLanguageCodes.end());
}

}  // namespace

LanguageFiles ReadLanguageFiles() {
    LanguageFiles files;
    for (int i = 0; i < kLanguageCount; ++i)
        files[static_cast<std::size_t>(i)] = engine::ReadAssetText(LanguageFilePath(i));
    return files;
}

void BuildTextTables(const LanguageFiles& files, int coinBonusInvite) {
    std::vector<SourceFile> sources;
    for (int i = 0; i < kLanguageCount; ++i) {
        sources.push_back(Parse(files[static_cast<std::size_t>(i)], i));
        CheckKeys(sources.back(), i == kEnglish);
    }
    // Taken only after the loop, since push_back can move the elements and leave an earlier
    // reference dangling.
    const SourceFile& english = sources[kEnglish];
    const auto title = english.json.find(std::string(kGameNameKey));
    if (title == english.json.end() || !title->is_string()) english.Fail(kGameNameKey, "must be the game's title");
    // The title is used as it stands; markers are not replaced inside it.
    const Markers markers{title->get<std::string>(), std::to_string(coinBonusInvite)};

    // Everything is read before anything is replaced, so a bad file leaves the tables as they were.
    std::vector<TextEntry> entries;
    std::vector<TextTable> tables;
    for (const TextField& field : Fields()) {
        if (field.entry)
            entries.push_back(ReadEntry(sources, field, markers));
        else
            tables.push_back(ReadTable(sources, field, markers));
    }
    // Entries and tables were collected separately, so each has its own iterator. Walking Fields()
    // in the same order as above pairs them up again: for entry, table, entry the first list gives
    // items 0 and 1 and the second gives item 0.
    auto nextEntry = entries.begin();
    auto nextTable = tables.begin();
    for (const TextField& field : Fields()) {
        if (field.entry)
            *field.entry = std::move(*nextEntry++);
        else
            *field.table = std::move(*nextTable++);
    }
    SetLanguageSet(markers.gameName);
    // Set last, so a build that throws on its first run leaves the flag false and LoadTextTables
    // can try again.
    tablesBuilt = true;
}

void LoadTextTables(int coinBonusInvite) {
    // A direct BuildTextTables call sets the flag as well; after either, the bonus passed here is
    // ignored.
    if (tablesBuilt) return;
    BuildTextTables(ReadLanguageFiles(), coinBonusInvite);
}

const TextEntry* FindEntry(std::string_view key) {
    const TextField* field = FindField(key);
    // Null for an unknown key and also for an item table's key, whose binding has no entry. The
    // pointer leads to the static field, so it survives a rebuild while the texts behind it
    // change.
    return field ? field->entry : nullptr;
}

const TextTable* FindTable(std::string_view key) {
    const TextField* field = FindField(key);
    return field ? field->table : nullptr;
}

bool IsTextInAnyLanguage(const TextEntry& entry, std::string_view text) {
    // The whole text must match exactly, including case.
    return std::find(entry.begin(), entry.end(), text) != entry.end();
}

}  // namespace quorvane
