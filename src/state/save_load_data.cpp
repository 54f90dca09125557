/*
 * Saves strings in the attached store, optionally with a second, shifted copy under a suffixed
 * key, and on loading accepts a value only if its copy decodes to the same text. The copy depends
 * on `khoaBiMat`, so the key in force when loading must be the one used when saving. Writes end in
 * `FlushStore`, which a living `SaveBatch` holds back so that a group of changes reaches the store
 * in one flush.
 */
#include "state/save_load_data.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace quorvane {
namespace {

constexpr int kAlphabetSize = static_cast<int>(SaveLoadData::banKyTu.size());
// The size is the modulus of the shift: with another one, copies saved earlier would no longer
// decode to their values.
static_assert(kAlphabetSize == 67);

/// Index of `c` in the alphabet, or -1.
int AlphabetIndex(char c) {
    const auto at = SaveLoadData::banKyTu.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// Moves each alphabet character of `text` forward (+1) or back (-1) round the alphabet by the key's shift at its
/// position; other characters are dropped.
std::string ShiftText(std::string_view text, std::string_view key, int direction) {
    const auto shifts = SaveLoadData::ViTriPhanTuKhoa(text, key);
    std::string out;
    out.reserve(text.size());
    for (size_t p = 0; p < text.size(); ++p) {
        const int at = AlphabetIndex(text[p]);
        if (at < 0) continue;
        // Adding the size keeps a backward move from going negative: index 60 shifted by 10 gives
        // 137 % 67 = 3, and back again 3 - 10 + 67 = 60.
        const int moved = (at + direction * shifts[p] + kAlphabetSize) % kAlphabetSize;
        out.push_back(SaveLoadData::banKyTu[static_cast<size_t>(moved)]);
    }
    return out;
}

// Built on first use and held in memory until `UseStore` attaches another; returned by reference
// so that it can be replaced.
std::shared_ptr<StoreBackend>& AttachedStore() {
    static std::shared_ptr<StoreBackend> store = std::make_shared<MemoryStore>();
    return store;
}

std::string CopyKey(const std::string& varName) { return varName + std::string(kCopySuffix); }

int openBatches = 0;
bool flushHeldBack = false;

bool FlushNow() {
    if (SaveLoadData::Store().Flush()) return true;
    engine::Log("Saved game: the store could not be written; the change is kept for the next write");
    return false;
}

}  // namespace

// Repeats the key along the text and packs the usable shifts to the front. For six characters and
// a three-character key whose middle one is outside the alphabet, the shifts are s0, s2, s0, s2,
// 0, 0. Encoding and decoding must both use this same sequence to cancel out.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    std::vector<int> shifts(chuoi.size(), 0);
    if (khoa.empty()) return shifts;
    size_t filled = 0;
    for (size_t i = 0; i < chuoi.size(); ++i) {
        const int at = AlphabetIndex(khoa[i % khoa.size()]);
        if (at >= 0) shifts[filled++] = at;
    }
    return shifts;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    return ShiftText(banro, khoa, +1);
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    return ShiftText(banma, khoa, -1);
}

std::string SaveLoadData::DefaultCipherKey() {
    const char* overridden = std::getenv(kCipherKeyVariable);
    if (overridden && *overridden) return overridden;
    return std::string(kDefaultCipherKey);
}

// Cuts a long id and pads a short one with the default key, read from its first character and
// repeated as needed.
std::string SaveLoadData::DeviceCipherKey(std::string_view deviceId) {
    std::string key(deviceId.substr(0, kDeviceKeyLength));
    const std::string filler = DefaultCipherKey();
    for (size_t i = 0; key.size() < kDeviceKeyLength; ++i) key.push_back(filler[i % filler.size()]);
    return key;
}

// With `MaHoa`, the data must consist of alphabet characters: others are dropped from the copy,
// and `LoadData` would then refuse the value. Load with the same flag as well, since a plain save
// leaves an older copy as it was.
void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    Store().SetString(varName, data);
    if (MaHoa) Store().SetString(CopyKey(varName), MaHoaVigenere(data, khoaBiMat));
    FlushStore();
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    std::string value = Store().GetString(varName, "");
    if (!MaHoa) return value;
    const std::string copy = Store().GetString(CopyKey(varName), "");
    // A missing value, a missing copy and a mismatch all come back as empty text, so the caller
    // cannot tell them apart.
    if (value.empty() || copy.empty() || GiaiMaVigenere(copy, khoaBiMat) != value) return "";
    return value;
}

void SaveLoadData::DeleteVar(const std::string& varName) {
    Store().Delete(varName);
    Store().Delete(CopyKey(varName));
    FlushStore();
}

void SaveLoadData::DeleteAllVar() {
    Store().DeleteAll();
    FlushStore();
}

// Null attaches a new, empty memory store. Nothing is carried over from the old store, which may
// be freed here, so don't keep a reference from `Store()` across this call.
void SaveLoadData::UseStore(std::shared_ptr<StoreBackend> store) {
    AttachedStore() = store ? std::move(store) : std::make_shared<MemoryStore>();
}

StoreBackend& SaveLoadData::Store() { return *AttachedStore(); }

bool SaveLoadData::FlushStore() {
    if (openBatches > 0) {
        // True here means postponed, not written; the outermost batch does the flush.
        flushHeldBack = true;
        return true;
    }
    return FlushNow();
}

void SaveLoadData::SavePlainInt(const std::string& key, int value) {
    Store().SetInt(key, value);
    FlushStore();
}

SaveBatch::SaveBatch() { ++openBatches; }

// With nested batches only the last one to end flushes, and only if a save asked for it. A failure
// here shows up in the log alone.
SaveBatch::~SaveBatch() {
    if (--openBatches > 0 || !flushHeldBack) return;
    flushHeldBack = false;
    FlushNow();
}

}  // namespace quorvane
