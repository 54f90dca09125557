/*
 * Checks the texts that ship with the game: translations must match the English texts in
 * structure, and a build must fill the tables or refuse a broken file. The helpers cut a text into
 * tags and plain pieces, and ForEachTranslation hands pairs of English and translated text to the
 * checks. The tables are static members shared by the tests, so a test that reads texts builds
 * them first and doesn't rely on what an earlier test left there.
 */
#include "texts/text_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "text_test_support.h"

namespace quorvane {
namespace {

using testing::BuildShippedTexts;
using testing::ForEachText;
using OrderedJson = nlohmann::ordered_json;

// --- what a translation must keep from the English text -----------------------------------------------------------

/// Calls visit(isTag, piece) for the pieces of a text in order: its "<...>" tags and the text between them.
template <class Visit>
void SplitTags(const std::string& text, Visit&& visit) {
    // For "a<b>c" the pieces are "a", "<b>" and "c". A tag at the start or right after another tag
    // is preceded by an empty plain piece; nothing is visited after a tag that ends the text.
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
        // A "<" with no ">" after it opens no tag, so the rest goes out as one plain piece, the
        // "<" included. The same branch hands over the tail after the last tag.
        if (close == std::string::npos) {
            visit(false, text.substr(pos));
            return;
        }
        visit(false, text.substr(pos, open - pos));
        visit(true, text.substr(open, close + 1 - open));
        pos = close + 1;
    }
}

// Tags keep their order and full wording, so a comparison also notices a changed colour: "use
// <color=lime>HOVERBOARD</color>" gives "<color=lime>" and "</color>".
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> tags;
    SplitTags(text, [&](bool isTag, const std::string& piece) {
        if (isTag) tags.push_back(piece);
    });
    return tags;
}

std::string WithoutTags(const std::string& text) {
    std::string plain;
    SplitTags(text, [&](bool isTag, const std::string& piece) {
        if (!isTag) plain += piece;
    });
    return plain;
}

/// A "?" that a reader replaces by a number stands alone: after a blank, a tag or the start, and before a blank,
/// a tag or the end. A question mark ends a word ("you?"); French sets a no-break space before it.
int Placeholders(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '?') continue;
        // The ends of the text count as blanks, so a text that is just "?" has one placeholder. In
        // "<color=#00F4FFFF>?</color>" the neighbours are ">" and "<", which also counts; in
        // "you?" the "u" rules it out. A no-break space doesn't equal ' ' either, since its last
        // byte in UTF-8 is 0xA0.
        const char before = i == 0 ? ' ' : text[i - 1];
        const char after = i + 1 == text.size() ? ' ' : text[i + 1];
        if ((before == ' ' || before == '>') && (after == ' ' || after == '<')) ++count;
    }
    return count;
}

/// The numbers of a text, each as its digits alone, so that "2.0" and "2,0" or "100,000" and "100 000" (with a
/// no-break space) are the same number. Digits inside tags (colours) don't count.
std::multiset<std::string> Numbers(const std::string& text) {
    // The two no-break spaces take two and three bytes in UTF-8, so separators are strings,
    // compared and skipped by their length, not single characters.
    static const std::vector<std::string> separators = {",", ".", "\u00a0", "\u202f"};
    const std::string plain = WithoutTags(text);
    auto isDigit = [&](std::size_t i) { return i < plain.size() && plain[i] >= '0' && plain[i] <= '9'; };
    std::multiset<std::string> numbers;
    for (std::size_t i = 0; i < plain.size();) {
        if (!isDigit(i)) {
            ++i;
            continue;
        }
        std::string digits;
        // A separator is skipped only when a digit follows it, so i then stands on a digit again.
        // "80,000" gives "80000" and "2.8" gives "28", while "3, 4" stays "3" and "4" because a
        // blank follows the comma.
        while (isDigit(i)) {
            digits += plain[i++];
            for (const std::string& separator : separators)
                if (plain.compare(i, separator.size(), separator) == 0 && isDigit(i + separator.size())) {
                    i += separator.size();
                    break;
                }
        }
        numbers.insert(digits);
    }
    return numbers;
}

int LineBreaks(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// Calls check(place, english, translation) for every translated text.
void ForEachTranslation(const std::function<void(const std::string&, const std::string&, const std::string&)>& check) {
    // ForEachText visits the languages of one place in index order, English at 0 first, so the
    // English text is stored before its translations ask for it; in another order at() would
    // throw.
    std::map<std::string, std::string> english;
    ForEachText([&](const std::string& place, int language, const std::string& text) {
        if (place == "listLanguage") return;
        if (language == kEnglish)
            english[place] = text;
        else
            check(place, english.at(place), text);
    });
}

// --- the shipped files ---------------------------------------------------------------------------------------------

TEST(LanguageFiles, EveryLanguageHasTheEnglishKeysInTheirOrder) {
    const LanguageFiles files = ReadLanguageFiles();
    auto keysOf = [](const std::string& text) {
        std::vector<std::string> keys;
        // ordered_json keeps the keys as they stand in the file, where the plain json type would
        // sort them and hide a changed order. The last argument lets the files hold comments.
        const OrderedJson json = OrderedJson::parse(text, nullptr, true, true);
        for (const auto& item : json.items())
            if (item.key() != "gameName") keys.push_back(item.key());
        return keys;
    };
    // The keys must match the fields declared in AllLanguages and then those in LanguageTask, so a
    // missing, extra or moved key fails. gameName is left out because only the English file may
    // have it.
    const std::vector<std::string> english = keysOf(files[kEnglish]);
    std::vector<std::string> declared;
    for (const auto fields : {AllLanguages::Fields(), LanguageTask::Fields()})
        for (const TextField& field : fields) declared.emplace_back(field.key);
    EXPECT_EQ(english, declared);
    for (int i = 1; i < kLanguageCount; ++i) EXPECT_EQ(keysOf(files[i]), english) << LanguageFilePath(i);
}

TEST(LanguageFiles, TranslationsKeepTagsPlaceholdersLineBreaksAndNumbers) {
    BuildShippedTexts();
    ForEachTranslation([](const std::string& place, const std::string& english, const std::string& text) {
        SCOPED_TRACE(place + ": " + text);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(Tags(text), Tags(english));
        EXPECT_EQ(Placeholders(text), Placeholders(english));
        EXPECT_EQ(LineBreaks(text), LineBreaks(english));
        // Every number of the English text, in any order (word order differs); a language may add a count, as
        // Japanese does in "1回のランで" for "in one run".
        const auto wanted = Numbers(english);
        const auto numbers = Numbers(text);
        for (const std::string& number : wanted)
            EXPECT_GE(numbers.count(number), wanted.count(number)) << "number " << number;
    });
}

TEST(LanguageFiles, DescriptionsStartWithTheItemsOwnName) {
    BuildShippedTexts();
    // The first line of these descriptions is a name that isn't translated, so the text up to the
    // first line break must be the same in each language; the lines after it may differ.
    for (const TextTable* table :
         {&AllLanguages::heroInfoHoverboard, &AllLanguages::heroInfoJetpack, &AllLanguages::heroInfoBoat})
        for (const TextEntry& row : *table)
            for (const std::string& text : row) EXPECT_EQ(FirstLine(text), FirstLine(row[kEnglish])) << text;
}

TEST(LanguageFiles, NoApplyTextEqualsACancelText) {
    BuildShippedTexts();
    // Each apply text is sought among the cancel texts of all languages, so a clash between two
    // different languages counts too. The second loop shows that the lookup does find a text that
    // is there, without which the first would prove little.
    for (const std::string& apply : AllLanguages::menuApply)
        EXPECT_FALSE(IsTextInAnyLanguage(AllLanguages::menuCancel, apply)) << apply;
    for (const std::string& cancel : AllLanguages::menuCancel)
        EXPECT_TRUE(IsTextInAnyLanguage(AllLanguages::menuCancel, cancel)) << cancel;
}

TEST(LanguageFiles, EnglishTextsStandAsWritten) {
    BuildShippedTexts();
    // The entries are references into the tables, so the tables must be built before this array:
    // taskContent[159] needs its 160 rows. The "300" in the invite note is the bonus that
    // BuildShippedTexts passes in, so changing that constant changes this expected text.
    const struct {
        const TextEntry& entry;
        const char* text;
    } cases[] = {
        {LanguageTask::taskContent[0], "Collect 100 diamonds"},
        {LanguageTask::taskContent[27], "Bump into 3 trains in one run but don\u2019t crash"},
        {LanguageTask::taskContent[64], "Spend 80,000 coins"},
        {LanguageTask::taskContent[159], "Stay in same lane for 30 seconds"},
        {LanguageTask::taskSkipNote, "diamonds to skip"},
        {LanguageTask::taskCantSkip, "<color=red>Can't skip</color>"},
        {AllLanguages::menuDetailWeekReward,
         "You get <color=#00F4FFFF>?</color> diamonds in the world top weekly contest."},
        {AllLanguages::menuNoteMissions,
         "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
         "number, you will be rewarded with the gift as shown above."},
        {AllLanguages::menuCompititor, "COMPETITOR\n(Need to reset)"},
        {AllLanguages::menuNoteInvite,
         "Send out invitations to your friends <color=green>(300 diamonds/ friend)</color>. The more friends you "
         "invite, the more diamonds you will get."},
        {AllLanguages::menuInforDetail, "Quorvane is a fun, addicting, endless running game."},
        {AllLanguages::menuInforEnd, "points, in Quorvane, what about you?"},
        {AllLanguages::playUseHoverboard, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
        {AllLanguages::heroInfoHero[0],
         "Name: Blaze\nMale\nBriton\n16 years old\nHeight: 175 cm\nWeight: 56 kg\nHobbies: Footbal"},
        {AllLanguages::heroInfoHoverboard[19], "Harvid-Daleyson Special\nLength: 280 cm\nWidth: 78 cm\nWeight: 28 kg"},
        {AllLanguages::heroInfoJetpack[2], "Jet' O' Bot\nLength: 70 cm\nWidth: 50 cm\nWeight: 2.8 kg"},
        {AllLanguages::shopJetBall, "BALLOONE"},
        {AllLanguages::shopDetailChestbox,
         "It is a mystery gift box, with ramdom prizes inside, such as, diamonds, keys, hoverboards and more."},
        {AllLanguages::otherTapSpin, "Touch to Spin\n(Press longer to spin faster)"},
        {AllLanguages::otherInfoItemBonus[5], "It gives you the opportunity to spin the prize wheel."},
    };
    for (const auto& [entry, text] : cases) EXPECT_EQ(entry.at(kEnglish), text);
    // Two blanks after "device." and a Cyrillic es in "funсtionality", as the text was written.
    const std::string& permission = AllLanguages::notifiPermission[kEnglish];
    EXPECT_NE(permission.find("your device.  These"), std::string::npos);
    EXPECT_NE(permission.find("fun\u0441tionality"), std::string::npos);
}

// --- building ------------------------------------------------------------------------------------------------------

TEST(TextTables, BuildsEveryEntryWithOneTextPerLanguage) {
    BuildShippedTexts();
    // The expected rows per table: 7 + 20 + 8 + 16 + 5 + 6 + 6 = 68 in AllLanguages and 160 in
    // LanguageTask, the sum checked at the end. at() throws for a table not listed, so a new table
    // needs its row count here.
    const std::map<std::string, std::size_t> rows = {
        {"heroInfoHero", 7}, {"heroInfoHoverboard", 20}, {"heroInfoJetpack", 8},    {"heroInfoBoat", 16},
        {"shopPackage", 5},  {"otherNameItemBonus", 6},  {"otherInfoItemBonus", 6}, {"taskContent", 160}};
    int entries = 0;
    int tableRows = 0;
    for (const auto fields : {AllLanguages::Fields(), LanguageTask::Fields()}) {
        for (const TextField& field : fields) {
            if (field.entry) {
                ++entries;
                EXPECT_EQ(field.entry->size(), std::size_t{kLanguageCount}) << field.key;
                continue;
            }
            EXPECT_EQ(field.table->size(), rows.at(std::string(field.key))) << field.key;
            for (const TextEntry& row : *field.table) EXPECT_EQ(row.size(), std::size_t{kLanguageCount});
            tableRows += static_cast<int>(field.table->size());
        }
    }
    EXPECT_EQ(entries, 171 + 8);
    EXPECT_EQ(tableRows, 68 + 160);
}

TEST(TextTables, PutsTheTitleAndTheInviteBonusIntoEveryLanguage) {
    // 450 instead of the shipped 300 shows that the number comes from the argument and isn't fixed
    // in the texts.
    BuildTextTables(ReadLanguageFiles(), 450);
    EXPECT_EQ(AllLanguages::gameName, "Quorvane");
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(AllLanguages::notifiTitle[i], "Quorvane");
        EXPECT_NE(AllLanguages::menuNoteInvite[i].find("450"), std::string::npos) << AllLanguages::menuNoteInvite[i];
        EXPECT_NE(AllLanguages::menuInforDetail[i].find("Quorvane"), std::string::npos);
        EXPECT_EQ((AllLanguages::menuInforStart[i] + AllLanguages::menuInforEnd[i]).find('{'), std::string::npos);
    }
    EXPECT_NE(AllLanguages::menuNoteInvite[kEnglish].find("(450 diamonds/ friend)"), std::string::npos);
}

TEST(TextTables, SetsTheLanguageSetAndLeavesResourcesToTheRegistry) {
    // A leftover value gives the emptiness check below its meaning: the build itself has to clear
    // this list.
    AllLanguages::listFontLangA = {"stale"};
    BuildShippedTexts();
    EXPECT_EQ(AllLanguages::listSupport, std::vector<bool>(kLanguageCount, true));
    EXPECT_EQ(AllLanguages::listLangShort,
              (std::vector<std::string>{"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"}));
    EXPECT_EQ(AllLanguages::listLanguage[6], "عربى");
    EXPECT_EQ(AllLanguages::listLanguage[10], "Tiếng Việt");
    EXPECT_TRUE(AllLanguages::listIconLang.empty());
    EXPECT_TRUE(AllLanguages::listFontLangA.empty());
    EXPECT_TRUE(AllLanguages::listFontLangB.empty());
}

TEST(TextTables, RejectsABrokenFileAndKeepsTheTablesItHad) {
    BuildShippedTexts();
    const TextEntry applyBefore = AllLanguages::menuApply;
    const LanguageFiles shipped = ReadLanguageFiles();
    const struct {
        int language;
        std::function<void(OrderedJson&)> breakIt;
        const char* message;
    } cases[] = {
        {3, [](OrderedJson& j) { j.erase("menuApply"); }, "texts/de.json: \"menuApply\" is missing"},
        {2, [](OrderedJson& j) { j["menuAplly"] = "Accepter"; }, "texts/fr.json: \"menuAplly\" is not a text"},
        {7, [](OrderedJson& j) { j["taskContent"].erase(159); }, "\"taskContent\" has 159 rows, not 160"},
        {1, [](OrderedJson& j) { j["menuOn"] = 1; }, "texts/ru.json: \"menuOn\" must be a text"},
        {9, [](OrderedJson& j) { j["shopPackage"] = "x"; }, "\"shopPackage\" must be a list"},
        {10, [](OrderedJson& j) { j["menuInforDetail"] = "{gamename}"; }, "unknown marker {gamename}"},
        {8, [](OrderedJson& j) { j["gameName"] = "Q"; }, "texts/kr.json: \"gameName\" belongs to the English file"},
        {0, [](OrderedJson& j) { j.erase("gameName"); }, "texts/en.json: \"gameName\" must be the game's title"},
    };
    // Each case starts from the shipped files and breaks one thing in one of them. Erasing index
    // 159 of taskContent, for example, leaves 159 of its 160 rows, which the message has to name.
    // An exception other than LoadError isn't caught here and fails the test.
    for (const auto& [language, breakIt, message] : cases) {
        LanguageFiles files = shipped;
        OrderedJson json = OrderedJson::parse(files[language], nullptr, true, true);
        breakIt(json);
        files[language] = json.dump();
        try {
            BuildTextTables(files, testing::kCoinBonusInvite);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_EQ(AllLanguages::menuApply, applyBefore);
    }
    LanguageFiles files = shipped;
    // This text isn't complete JSON, so it fails while being parsed, before any key can be
    // checked; that failure must reach the caller as a LoadError too.
    files[6] = "{ \"menuOn\": ";
    EXPECT_THROW(BuildTextTables(files, testing::kCoinBonusInvite), engine::LoadError);
}

TEST(TextTables, FindsTextsByKey) {
    // Addresses are compared, not texts, so no build is needed. Entries and tables are looked up
    // apart: a key of one kind gives null in the other, and gameName is not an entry.
    EXPECT_EQ(FindEntry("menuTapToPlay"), &AllLanguages::menuTapToPlay);
    EXPECT_EQ(FindEntry("taskSkipNote"), &LanguageTask::taskSkipNote);
    EXPECT_EQ(FindTable("taskContent"), &LanguageTask::taskContent);
    EXPECT_EQ(FindEntry("taskContent"), nullptr);
    EXPECT_EQ(FindTable("menuTapToPlay"), nullptr);
    EXPECT_EQ(FindEntry("gameName"), nullptr);
}

}  // namespace
}  // namespace quorvane
