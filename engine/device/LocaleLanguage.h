#pragma once

#include <string>
#include <string_view>

namespace vantrek {

// Turns a locale ("ru_RU.UTF-8", "pt-BR", or a bare code such as "ru") into the system-language name the
// game's country table is keyed by: "English", "Russian", "Chinese (simplified)" … or "Unknown".
class LocaleLanguage {
  public:
    static constexpr const char* unknown = "Unknown";

    static std::string FromLocale(std::string_view locale);
    // The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, the order gettext reads them in.
    static std::string FromEnvironment();
};

}  // namespace vantrek
