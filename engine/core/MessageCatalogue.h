#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vantrek {

// A compiled gettext catalogue (.mo, as msgfmt writes it), read by message context: the game names each
// text by its context ("menuOn", "heroInfoHero.0") and takes the translation, so it never needs the
// English source string. Messages without a context (the header) are left out; of a plural message only
// the first form is kept.
struct MessageCatalogue {
    std::map<std::string, std::string, std::less<>> textsByContext;
    // Empty when the catalogue was read whole, else what is wrong with it (and the texts are empty).
    std::string fault;

    static MessageCatalogue Parse(std::string_view bytes);
    static MessageCatalogue Read(const std::filesystem::path& file);
};

}  // namespace vantrek
