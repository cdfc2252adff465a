#include "game/localisation/TextCatalogues.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/device/GameData.h"

namespace vantrek {

std::span<const TextCatalogue> TextCatalogues() {
    static constexpr auto catalogues = std::to_array<TextCatalogue>({
        {"English", "en"},
        {"Russian", "ru"},
        {"French", "fr"},
        {"German", "de"},
        {"Spanish", "es"},
        {"Portuguese", "pt"},
        {"Arabic", "ar"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Chinese", "zh_CN"},
        {"Vietnamese", "vi"},
    });
    return catalogues;
}

std::filesystem::path TextCataloguesFolder() {
    if (const char* env = std::getenv("VANTREK_TEXTS_DIR")) return env;
#ifdef VANTREK_TEXTS_DIR
    return VANTREK_TEXTS_DIR;
#else
    // Read while the statics are built: a folder found nowhere is reported by the catalogue that
    // cannot open its file, naming the path, rather than by an exception before main.
    try {
        return GameData::Folder("texts");
    } catch (const std::runtime_error&) {
        return "texts";
    }
#endif
}

std::filesystem::path TextCatalogueFile(std::size_t language) {
    return TextCataloguesFolder() / (std::string(TextCatalogues()[language].name) + ".mo");
}

}  // namespace vantrek
