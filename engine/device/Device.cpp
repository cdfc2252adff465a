/*
 * Keeps the device's identifier and language and guards the way out to the browser. The identifier
 * is settled on first request: from memory, else from the file in the data directory, else freshly
 * drawn and written there. The language comes from the environment at construction until a setter
 * replaces it. OpenURL hands an address on only after IsWebAddress has accepted it.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/BrowserLaunch.h"
#include "engine/device/LocaleLanguage.h"

namespace vantrek {

namespace {

constexpr std::size_t minimumIdentifierLength = 16;

// Also turns down the empty string left by a missing or unreadable file, so that case leads to a
// new identifier. A trailing carriage return fails as well, because isgraph accepts no control
// characters.
bool IsUsableIdentifier(const std::string& text) {
    return text.size() >= minimumIdentifierLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isgraph(c); });
}

std::string RandomIdentifier() {
    std::random_device entropy;
    std::string result;
    constexpr char digits[] = "0123456789abcdef";
    // Each word yields eight digits, lowest nibble first: 0x1234abcd becomes "dcba4321".
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = entropy();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4)
            result += digits[bits & 0xf];
    }
    return result;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char c) {
               return wanted == std::tolower(static_cast<unsigned char>(c));
           });
}

}  // namespace

Device::Device(std::filesystem::path directory)
    : dataDirectory(std::move(directory)), language(LocaleLanguage::FromEnvironment()) {}

Device* Device::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<Device>() : nullptr;
}

const std::string& Device::uniqueIdentifier() {
    // Once filled, the disk is not consulted again, so an identifier that could not be saved still
    // stays the same for the session.
    if (!storedIdentifier) storedIdentifier = LoadOrCreateIdentifier();
    return *storedIdentifier;
}

void Device::SetSystemLanguage(std::string_view locale) {
    language = LocaleLanguage::FromLocale(locale);
}

bool Device::IsWebAddress(std::string_view url) {
    std::size_t schemeEnd = StartsWithIgnoringCase(url, "https://")  ? 8
                            : StartsWithIgnoringCase(url, "http://") ? 7
                                                                     : 0;
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isgraph(c) || c >= 0x80; });
    return schemeEnd > 0 && url.size() > schemeEnd && printable;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Device: refusing to open \"", url, "\": only http and https addresses are opened");
        return false;
    }
    return BrowserLaunch::Open(browserCommand, url);
}

std::string Device::LoadOrCreateIdentifier() const {
    std::filesystem::path file = dataDirectory / identifierFileName;
    std::string kept;
    if (std::ifstream in{file}; in) std::getline(in, kept);
    if (IsUsableIdentifier(kept)) return kept;

    std::string fresh = RandomIdentifier();
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    // Written beside and renamed into place, so a crash never leaves half an identifier behind.
    std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out{partial, std::ios::trunc};
        out << fresh << '\n';
        // Flushed here because the destructor would swallow a write error. A file that failed to
        // open is caught too, and the block closes the stream before the rename.
        if (!out.flush()) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(partial, file, error);
    if (error)
        Log::Error("Device: cannot keep the identifier in ", file, " (", error.message(),
                   "); it lasts this session only");
    return fresh;
}

}  // namespace vantrek
