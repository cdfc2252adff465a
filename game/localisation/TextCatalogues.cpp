#include "game/localisation/TextCatalogues.h"

#include <array>
#include <cstdlib>
#include <string>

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
    return "texts";
#endif
}

std::filesystem::path TextCatalogueFile(std::size_t language) {
    return TextCataloguesFolder() / (std::string(TextCatalogues()[language].name) + ".mo");
}

}  // namespace vantrek
