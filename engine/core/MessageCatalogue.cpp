/*
 * Turns the bytes of a compiled gettext catalogue into a map from message context to translated
 * text. Read loads the file and passes it to Parse, which settles the byte order from the magic
 * number, checks the header and then walks two parallel string tables. Every word and string is
 * fetched with a bounds check, and the first failure gives a catalogue that holds only the fault.
 */
#include "engine/core/MessageCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace vantrek {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The same four bytes read in the opposite order.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// Gettext joins context and source text with this byte in the original string.
constexpr char kContextEnd = '\x04';

// The file's words, in the byte order its magic number shows.
class Words {
  public:
    Words(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> At(std::uint64_t offset) const {
        if (offset + 4 > bytes_.size()) return std::nullopt;
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            // Takes the most significant byte first. The little-endian bytes de 12 04 95 are read
            // from the last to the first and give 0x950412de.
            const auto byte = static_cast<unsigned char>(bytes_[offset + (bigEndian_ ? i : 3 - i)]);
            word = (word << 8) | byte;
        }
        return word;
    }

    // The string described by the (length, offset) pair at `entry` of a string table.
    std::optional<std::string_view> String(std::uint64_t entry) const {
        const auto length = At(entry);
        const auto offset = At(entry + 4);
        // Widened to 64 bits, since a 32-bit sum of a huge offset and length could wrap round and
        // pass the check.
        if (!length || !offset || std::uint64_t{*offset} + *length > bytes_.size()) return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

  private:
    std::string_view bytes_;
    bool bigEndian_;
};

MessageCatalogue Faulty(std::string fault) {
    MessageCatalogue catalogue;
    catalogue.fault = std::move(fault);
    return catalogue;
}

}  // namespace

MessageCatalogue MessageCatalogue::Parse(std::string_view bytes) {
    // Read as little-endian first; finding the swapped number means the file is big-endian.
    const std::optional<std::uint32_t> magic = Words(bytes, false).At(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return Faulty("not a gettext catalogue");
    const Words words(bytes, *magic == kSwappedMagic);
    const auto revision = words.At(4);
    const auto count = words.At(8);
    const auto originals = words.At(12);
    const auto translations = words.At(16);
    if (!revision || !count || !originals || !translations) return Faulty("truncated header");
    // The upper 16 bits are the major revision, so 1 passes and 65536 is refused.
    if (*revision >> 16 != 0) return Faulty("unknown revision " + std::to_string(*revision));

    MessageCatalogue catalogue;
    for (std::uint64_t i = 0; i < *count; ++i) {
        // Entries are 8 bytes, a length and an offset, so message 3 starts 24 bytes into each
        // table.
        const auto original = words.String(*originals + 8 * i);
        const auto translation = words.String(*translations + 8 * i);
        if (!original || !translation)
            return Faulty("message " + std::to_string(i) + " lies outside the file");
        const std::size_t contextEnd = original->find(kContextEnd);
        if (contextEnd == std::string_view::npos) continue;
        // Plural forms are separated by NUL; without one, the whole translation is taken.
        const std::string_view firstForm = translation->substr(0, translation->find('\0'));
        // Copies both strings, so the result outlives `bytes`. When a context repeats, the first
        // message stays.
        catalogue.textsByContext.emplace(original->substr(0, contextEnd), firstForm);
    }
    return catalogue;
}

MessageCatalogue MessageCatalogue::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Faulty("cannot open " + file.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    MessageCatalogue catalogue = Parse(bytes);
    if (!catalogue.fault.empty()) catalogue.fault = file.string() + ": " + catalogue.fault;
    return catalogue;
}

}  // namespace vantrek
