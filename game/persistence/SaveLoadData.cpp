/*
 * Writes values as a plain and a scrambled copy and accepts a protected value only if the two
 * match. Saving shifts each symbol forward through the alphabet by an amount taken from the key;
 * loading shifts it back and compares the result with the plain copy. Both directions get their
 * shifts from the same function and share one key, so changing either on one side alone makes
 * stored values unreadable.
 */
#include "game/persistence/SaveLoadData.h"

#include "engine/core/Settings.h"
#include "engine/storage/Prefs.h"

namespace vantrek {

VANTREK_REGISTER_STATIC(SaveLoadData);

namespace {
const std::string kTwinSuffix = "mh";
}

void SaveLoadData::Reflect(ClassBuilder<SaveLoadData>& t) {
    t.Field("khoaBiMat", &SaveLoadData::khoaBiMat).Field("banKyTu", &SaveLoadData::banKyTu);
    t.Method("SaveData", &SaveLoadData::SaveData)
        .Method("LoadData", &SaveLoadData::LoadData)
        .Method("DeleteVar", &SaveLoadData::DeleteVar)
        .Method("MaHoaVigenere", &SaveLoadData::MaHoaVigenere)
        .Method("GiaiMaVigenere", &SaveLoadData::GiaiMaVigenere)
        .Method("ViTriPhanTuKhoa", &SaveLoadData::ViTriPhanTuKhoa);
}

const std::string& SaveLoadData::Key() {
    // The setting is read while no key is held, then kept in `khoaBiMat` for later calls.
    if (khoaBiMat.empty()) khoaBiMat = Settings::GetString("prefsInitialKey");
    return khoaBiMat;
}

int SaveLoadData::IndexOf(char c) {
    for (size_t i = 0; i < banKyTu.size(); ++i)
        if (banKyTu[i].size() == 1 && banKyTu[i][0] == c) return static_cast<int>(i);
    return -1;
}

// Gives one shift for each byte of `chuoi`. With key symbols at positions 4, none and 9 and a text
// of five bytes, the shifts are 4, 9, 4, 0, 0.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa) {
    std::vector<int> shifts(chuoi.size(), 0);
    // Without this return, the `%` below would divide by zero; zero shifts leave the alphabet's
    // symbols as they are.
    if (khoa.empty()) return shifts;
    // The key, cut or repeated to the text's length; its symbols outside the alphabet are skipped, so
    // later shifts move forward and the sequence ends in zeros.
    size_t next = 0;
    for (size_t i = 0; i < chuoi.size(); ++i) {
        const int index = IndexOf(khoa[i % khoa.size()]);
        if (index >= 0) shifts[next++] = index;
    }
    return shifts;
}

std::string SaveLoadData::MaHoaVigenere(const std::string& banro, const std::string& khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banro, khoa);
    const int n = static_cast<int>(banKyTu.size());
    std::string result;
    for (size_t i = 0; i < banro.size(); ++i) {
        const int index = IndexOf(banro[i]);
        // The sum wraps round the alphabet: index 65 with shift 4 gives 69 % 67 = 2. A byte
        // outside the alphabet is dropped but still uses up its shift, as `i` counts input
        // positions.
        if (index >= 0) result += banKyTu[(shifts[i] + index) % n];
    }
    return result;
}

std::string SaveLoadData::GiaiMaVigenere(const std::string& banma, const std::string& khoa) {
    const std::vector<int> shifts = ViTriPhanTuKhoa(banma, khoa);
    const int n = static_cast<int>(banKyTu.size());
    std::string result;
    for (size_t i = 0; i < banma.size(); ++i) {
        const int index = IndexOf(banma[i]);
        // Adding `n` keeps the left side of `%` from going negative: index 2 with shift 4 gives
        // 65, undoing the example above.
        if (index >= 0) result += banKyTu[(index - shifts[i] + n) % n];
    }
    return result;
}

// A key must be saved and loaded with the same `MaHoa`: an unprotected save leaves an earlier twin
// as it was.
void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    Prefs::SetString(varName, data);
    if (MaHoa) Prefs::SetString(varName + kTwinSuffix, MaHoaVigenere(data, Key()));
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    const std::string plain = Prefs::GetString(varName);
    if (!MaHoa) return plain;
    const std::string scrambled = Prefs::GetString(varName + kTwinSuffix);
    // An empty copy counts as absent, so a protected value saved as "" looks the same as one never
    // saved.
    if (plain.empty() || scrambled.empty()) return "";
    return GiaiMaVigenere(scrambled, Key()) == plain ? plain : "";
}

void SaveLoadData::DeleteVar(const std::string& varName) {
    Prefs::DeleteKey(varName);
    Prefs::DeleteKey(varName + kTwinSuffix);
}

}  // namespace vantrek
