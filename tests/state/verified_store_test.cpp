/*
 * Checks the cipher behind verified saves and the store rules built on it. A verified save writes
 * the value as it is under its key and an enciphered copy under the key with "mh" appended; a
 * verified read gives the value only if the two agree, and otherwise an empty string. Writes are
 * staged first and reach the committed data in a flush, which a SaveBatch holds back until the
 * outermost one closes. The cipher tests call SaveLoadData's functions directly, while the store
 * tests use StateTest's fresh MemoryStore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/core/log.h"
#include "state/save_load_data.h"
#include "state_fixture.h"

namespace quorvane::test {
namespace {

using VerifiedStoreTest = StateTest;

TEST(Cipher, AlphabetHoldsDigitsLettersAndFivePunctuationMarksOnce) {
    const std::string_view alphabet = SaveLoadData::banKyTu;
    const std::set<char> distinct(alphabet.begin(), alphabet.end());
    // 10 digits, 52 letters and 5 punctuation marks make 67. With 67 distinct characters and each
    // expected one found, the alphabet can hold nothing else.
    EXPECT_EQ(alphabet.size(), 67u);
    EXPECT_EQ(distinct.size(), 67u);
    for (char c : std::string_view("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;-.,/"))
        EXPECT_TRUE(distinct.count(c)) << c;
}

TEST(Cipher, DeciphersEveryAlphabetTextBackUnderAnyKey) {
    const std::string text(SaveLoadData::banKyTu);
    // A key of one character, two made of alphabet characters, and one whose space and plus sign
    // lie outside the alphabet. Such a key must still decipher what it enciphered.
    for (const std::string key : {"u", "Qv7rN2", "zz/9.", "a b+c"}) {
        const std::string cipher = SaveLoadData::MaHoaVigenere(text, key);
        EXPECT_NE(cipher, text) << key;
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(cipher, key), text) << key;
    }
}

TEST(Cipher, KeyRepeatsOverLongValuesAndForeignKeyCharactersShiftLaterOnes) {
    // Seven characters under a key of five: places 5 and 6 use the key's first two characters
    // again.
    const auto shifts = SaveLoadData::ViTriPhanTuKhoa("aaaaaaa", "Qv7rN");
    ASSERT_EQ(shifts.size(), 7u);
    EXPECT_EQ(shifts[0], shifts[5]);
    EXPECT_EQ(shifts[1], shifts[6]);
    const std::string cipher = SaveLoadData::MaHoaVigenere("aaaaaa", "Qv7rN");
    EXPECT_EQ(cipher[0], cipher[5]);

    // A space in the key gives no shift: the later ones move up a place and the last place stays 0.
    const auto gapped = SaveLoadData::ViTriPhanTuKhoa("abc", "x y");
    const auto plain = SaveLoadData::ViTriPhanTuKhoa("ab", "xy");
    EXPECT_EQ(gapped[0], plain[0]);
    EXPECT_EQ(gapped[1], plain[1]);
    EXPECT_EQ(gapped[2], 0);
}

TEST(Cipher, DeviceKeyIsFiveCharactersAndNeverEmpty) {
    EXPECT_EQ(SaveLoadData::DeviceCipherKey("8f3a91c0-77"), "8f3a9");
    // Identifiers shorter than the key are kept whole at its start and padded to full length, so
    // even a missing identifier gives a usable key.
    for (const std::string id : {"", "ab", "abcd"}) {
        const std::string key = SaveLoadData::DeviceCipherKey(id);
        EXPECT_EQ(key.size(), kDeviceKeyLength) << id;
        EXPECT_TRUE(key.starts_with(id)) << id;
    }
    EXPECT_NE(SaveLoadData::DeviceCipherKey(""), SaveLoadData::DeviceCipherKey("ab"));
}

TEST(Cipher, DefaultKeyIsASettingTheEnvironmentCanReplace) {
    EXPECT_EQ(SaveLoadData::DefaultCipherKey(), kDefaultCipherKey);
    setenv(kCipherKeyVariable, "K3y9Zx", 1);
    EXPECT_EQ(SaveLoadData::DefaultCipherKey(), "K3y9Zx");
    // A variable that is set but empty counts as not set, so the cipher never gets an empty key
    // from it.
    setenv(kCipherKeyVariable, "", 1);
    EXPECT_EQ(SaveLoadData::DefaultCipherKey(), kDefaultCipherKey);
    // The environment is shared by the whole test process, and StateTest::SetUp reads the default
    // key from it before each test.
    unsetenv(kCipherKeyVariable);
}

// Characters outside the alphabet are dropped when the copy is enciphered: "12 34" gets the copy
// of "1234", which no longer agrees with the value. Semicolons belong to the alphabet, so lists
// survive.
TEST_F(VerifiedStoreTest, VerifiedReadsGiveTheValueOnlyWhileItsCopyAgrees) {
    const struct {
        const char* what;
        std::string saved;
        std::function<void(MemoryStore&)> meddle;
        std::string read;
    } cases[] = {
        {"four digits read back", "1234", nullptr, "1234"},
        {"a list reads back", "xxx;002;003", nullptr, "xxx;002;003"},
        {"the value edited", "1234", [](MemoryStore& s) { s.SetString("K", "9999"); }, ""},
        {"the copy edited", "1234", [](MemoryStore& s) { s.SetString("Kmh", "abcd"); }, ""},
        {"the copy deleted", "1234", [](MemoryStore& s) { s.Delete("Kmh"); }, ""},
        {"a space is lost from the copy", "12 34", nullptr, ""},
        {"a plus sign is lost from the copy", "+5", nullptr, ""},
        {"the empty string never verifies", "", nullptr, ""},
        {"deleted with its copy", "1234", [](MemoryStore&) { SaveLoadData::DeleteVar("K"); }, ""},
    };
    for (const auto& c : cases) {
        // Without this, a copy left by the row before could take part in the next row's check.
        store->DeleteAll();
        SaveLoadData::SaveData("K", c.saved, true);
        if (c.meddle) c.meddle(*store);
        EXPECT_EQ(SaveLoadData::LoadData("K", true), c.read) << c.what;
    }
    // A key that was never written reads the same as one whose check failed, so a caller can't
    // tell the two apart by the result.
    EXPECT_EQ(SaveLoadData::LoadData("NeverWritten", true), "");
}

TEST_F(VerifiedStoreTest, PlainReadIgnoresTheCopy) {
    // The space makes this value fail a verified read, yet the plain read returns it whole, even
    // with the copy gone.
    SaveLoadData::SaveData("K", "12 34", true);
    store->Delete("Kmh");
    EXPECT_EQ(SaveLoadData::LoadData("K", false), "12 34");
    SaveLoadData::SaveData("P", "plain", false);
    EXPECT_FALSE(store->Has("Pmh"));
}

/// What a verified read gives after the program restarts on the same device: only committed data survives.
std::string ReadAfterRestart(const MemoryStore& store, const std::string& key) {
    auto restarted = std::make_shared<MemoryStore>(store.Committed());
    // SaveLoadData stays on the restarted store after the return. A test that goes on saving to
    // its own store must select that one again.
    SaveLoadData::UseStore(restarted);
    return SaveLoadData::LoadData(key, true);
}

TEST_F(VerifiedStoreTest, AValueAndItsCopyLandInOneFlush) {
    SaveLoadData::SaveData("SaveCoin", "250", true);
    // Two entries were written, the value and its copy, but they share one flush, so a stop
    // between them can't leave a value without its copy.
    EXPECT_EQ(store->FlushCount(), 1);
    EXPECT_EQ(ReadAfterRestart(*store, "SaveCoin"), "250");
    SaveLoadData::UseStore(store);

    // A flush that fails leaves neither half on disk, says so in the log, and the next flush carries both.
    engine::SetLogQuiet(true);
    store->SetFlushFails(true);
    SaveLoadData::SaveData("SaveCoin", "900", true);
    engine::SetLogQuiet(false);
    // Quiet mode doesn't keep lines out of the recent log, which is where the failure is looked
    // up.
    const auto log = engine::RecentLogLines();
    EXPECT_TRUE(!log.empty() && log.back().find("could not be written") != std::string::npos);
    EXPECT_EQ(ReadAfterRestart(*store, "SaveCoin"), "250");
    SaveLoadData::UseStore(store);

    store->SetFlushFails(false);
    // Only SaveKey is saved here. The 900 from the failed flush is still staged and is committed
    // along with it.
    SaveLoadData::SaveData("SaveKey", "3", true);
    EXPECT_EQ(ReadAfterRestart(*store, "SaveCoin"), "900");
    EXPECT_EQ(ReadAfterRestart(*store, "SaveKey"), "3");
}

TEST_F(VerifiedStoreTest, ABatchFlushesOnceWhenItCloses) {
    {
        SaveBatch outer;
        SaveLoadData::SaveData("A", "1", true);
        {
            SaveBatch inner;
            SaveLoadData::SaveData("B", "2", true);
        }
        SaveLoadData::DeleteVar("C");
        // The inner batch has already closed, but the outer one is open, so neither the two saves
        // nor the deletion has caused a flush.
        EXPECT_EQ(store->FlushCount(), 0);
        store->DropStaged();  // the power goes: nothing of the batch is on disk
        EXPECT_TRUE(store->Committed().empty());
        // Saved again because the drop discarded the first write; the outer batch then has
        // something to commit when it closes.
        SaveLoadData::SaveData("A", "1", true);
    }
    EXPECT_EQ(store->FlushCount(), 1);
    EXPECT_TRUE(store->Committed().contains("Amh"));
}

TEST_F(VerifiedStoreTest, ValuesEncipheredUnderAnotherKeyReadAsEmpty) {
    SaveLoadData::SetDeviceKey("device-one");
    SaveLoadData::SaveData("SaveCoin", "1234", true);
    // The two identifiers already differ in their first five characters, the part DeviceCipherKey
    // keeps. The copy therefore no longer deciphers to the value, while the value itself is stored
    // unenciphered and still reads plainly.
    SaveLoadData::SetDeviceKey("other-device");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "1234");
}

}  // namespace
}  // namespace quorvane::test
