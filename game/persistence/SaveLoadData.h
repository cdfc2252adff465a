#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"

namespace vantrek {

// Protected values in the preference store. Each one is written twice: in plain text under its key and
// scrambled with a key of this device under the key followed by "mh". A value reads back only when
// both copies are there and agree, so an edited value, one copied from another device or one holding a
// character outside the alphabet reads as absent ("").
class SaveLoadData {
  public:
    // The scrambling key: the setting "prefsInitialKey" until the loader puts the first five characters
    // of the device identifier here. Empty means "not chosen yet" and takes the setting on first use.
    static inline std::string khoaBiMat;
    // The 67 symbols that survive scrambling, in their fixed order. Stored values depend on this order
    // and on the initial key: neither may ever change.
    static inline std::vector<std::string> banKyTu = [] {
        std::vector<std::string> symbols;
        for (char c : std::string("Gf;-oW5uZnBDmYpqK3,9/tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8."))
            symbols.emplace_back(1, c);
        return symbols;
    }();

    static void Reflect(ClassBuilder<SaveLoadData>& t);

    static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    static std::string LoadData(const std::string& varName, bool MaHoa);
    static void DeleteVar(const std::string& varName);

    static std::string MaHoaVigenere(const std::string& banro, const std::string& khoa);
    static std::string GiaiMaVigenere(const std::string& banma, const std::string& khoa);
    static std::vector<int> ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa);

  private:
    static const std::string& Key();
    // Position of the symbol in the alphabet, or -1.
    static int IndexOf(char c);
};

}  // namespace vantrek
