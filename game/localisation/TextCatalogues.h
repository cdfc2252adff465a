#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace vantrek {

// Every text lives in a gettext catalogue per language (content/texts/<name>.po, English being the
// template vantrek.pot), compiled at build time to <name>.mo, which AllLanguages reads at start.
struct TextCatalogue {
    std::string_view language;  // as the log names it
    std::string_view name;      // the file's name without its extension
};

// One per interface language, in the order of AllLanguages::listLangShort.
std::span<const TextCatalogue> TextCatalogues();

// Where the compiled catalogues are: VANTREK_TEXTS_DIR in the environment (an installed game, a test),
// else the folder the build wrote them to.
std::filesystem::path TextCataloguesFolder();

// The compiled catalogue of a language, by its index.
std::filesystem::path TextCatalogueFile(std::size_t language);

}  // namespace vantrek
