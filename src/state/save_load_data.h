#pragma once
/// The one gate through which the game writes and reads its saved values.
///
/// Almost every value is saved *verified*: beside the value itself, under its key, the store keeps an
/// enciphered copy under the key followed by "mh". A verified value reads back only while its copy deciphers to
/// it exactly; a value edited by hand, or a store carried to another device (the cipher key comes from the
/// device), reads as the empty string and the caller's default applies. A value holding a character outside the
/// cipher's alphabet (a space, "+", ":", an accented letter) loses that character in its copy, so it is stored but
/// never reads back. A handful of plain counters bypass the copy.
///
/// Static state: the cipher key and the attached store. The application attaches the platform store once at
/// start-up; until then the values live in an in-memory store. Main thread only. Nothing here raises: a failed
/// flush is logged and the values stay staged for the next one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/store_backend.h"

namespace quorvane {

/// The cipher key used until the device's is set: six letters and digits. The environment variable below
/// replaces it when it is set and not empty.
inline constexpr std::string_view kDefaultCipherKey = "Qv7rN2";
inline constexpr const char* kCipherKeyVariable = "QUORVANE_CIPHER_KEY";
/// How many leading characters of the device identifier make the cipher key.
inline constexpr size_t kDeviceKeyLength = 5;
/// The suffix of the key that holds a verified value's enciphered copy.
inline constexpr std::string_view kCopySuffix = "mh";

class SaveLoadData {
public:
    /// The 67 characters the cipher knows, each once: the ten digits, the Latin letters in both cases and ";-.,/".
    static constexpr std::string_view banKyTu = "au1Mctom,TGgY0DxWbXk.JLls9vKhNSi8R/CpHIVEe7AUPzZf;qr52dw3Bn-yQ46OjF";
    /// The default key, or its replacement from the environment.
    static std::string DefaultCipherKey();
    /// The cipher key: the default until the saved game is loaded, then the device's (`SetDeviceKey`). Never empty.
    static inline std::string khoaBiMat = DefaultCipherKey();

    /// Stores `data` under `varName` and, when `MaHoa` is set, its enciphered copy under `varName` + "mh", then
    /// flushes once: the value and its copy land together or not at all.
    static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    /// The string under `varName` (empty when missing). With `MaHoa`, the value only when it is not empty and its
    /// copy deciphers to it exactly; otherwise the empty string. Never writes.
    static std::string LoadData(const std::string& varName, bool MaHoa);
    /// Removes the value and its copy, then flushes.
    static void DeleteVar(const std::string& varName);
    /// Removes every key of the store, then flushes.
    static void DeleteAllVar();

    /// Shifts each alphabet character of `banro` forward by the key's shift at its position; other characters
    /// are dropped (the next character keeps its own position's shift).
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    /// The inverse of MaHoaVigenere for text made of alphabet characters.
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    /// The key's shifts stretched (repeated or cut) to the length of `chuoi`. A key character outside the
    /// alphabet gives no shift, so the later shifts move up one place and the last places stay 0.
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);

    /// The key for a device: the first five characters of its identifier, a shorter identifier filled up from
    /// the default key so that the key is never empty.
    static std::string DeviceCipherKey(std::string_view deviceId);
    static void SetDeviceKey(std::string_view deviceId) { khoaBiMat = DeviceCipherKey(deviceId); }

    /// Attaches the store that every read and write goes to (null: back to a fresh in-memory store).
    static void UseStore(std::shared_ptr<StoreBackend> store);
    static StoreBackend& Store();
    /// Commits the staged writes (inside a `SaveBatch`: when the batch closes); logs and returns false when the
    /// store could not be written.
    static bool FlushStore();

    /// Plain integers (launch counter, version, dates): no copy.
    static int LoadPlainInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
    static void SavePlainInt(const std::string& key, int value);
};

/// Holds back the flush of every write made while it is open; the last batch to close flushes them all in one
/// transaction. For values that must agree with one another, such as the parts of the resume position.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace quorvane
