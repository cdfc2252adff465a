/*
 * Tests the reader of compiled gettext catalogues without needing files from disk for its content.
 * Compiled builds the bytes in memory from a list of message pairs, in either byte order, and
 * Parse turns them into texts keyed by context or into a fault. The broken inputs are made by
 * cutting or altering one good catalogue, so the positions used there depend on the layout
 * Compiled writes.
 */
#include "engine/core/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrek {
namespace {

using Message = std::pair<std::string, std::string>;

// A catalogue laid out as msgfmt lays it out: header, the two string tables, then the strings.
std::string Compiled(const std::vector<Message>& messages, bool bigEndian = false) {
    std::string bytes;
    // Appends four bytes, lowest first or, for big-endian, highest first: 28 becomes 1C 00 00 00
    // or 00 00 00 1C.
    auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    const auto count = static_cast<std::uint32_t>(messages.size());
    // Seven words of four bytes come before the tables. Each table entry is a length and an
    // offset, 8 bytes, so five messages put the translations at 68 and the strings at 108.
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(originals);
    word(translations);
    word(0);
    word(translations + 8 * count);  // the hash table, empty
    std::uint32_t offset = translations + 8 * count;
    std::string strings;
    // One pass per table, originals first. The offset runs on across both passes, matching the
    // order in which the strings are collected.
    for (const bool original : {true, false}) {
        for (const auto& [from, to] : messages) {
            const std::string& text = original ? from : to;
            word(static_cast<std::uint32_t>(text.size()));
            word(offset);
            strings += text + '\0';
            // The extra 1 skips the closing null byte, which the stored length leaves out.
            offset += static_cast<std::uint32_t>(text.size()) + 1;
        }
    }
    return bytes + strings;
}

// Byte \x04 parts the context from the original. The plural entry needs explicit lengths, 20 and
// 25 bytes, because its null byte would end a plain literal. Its literal is split after \x04 since
// the "c" of "coin" would otherwise be read as another hex digit.
const std::vector<Message> kMessages = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"menuOn\x04On", "Вкл."},
    {"heroInfoHero.0\x04Name: Max\nMale", "Имя: Макс\nМужчина"},
    {std::string("playCoins\x04"
                 "coin\0coins",
                 20),
     std::string("монета\0монеты", 25)},
    {"No context", "Sans contexte"},
};

TEST(MessageCatalogueTest, ReadsTheTranslationsByContextInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const MessageCatalogue catalogue = MessageCatalogue::Parse(Compiled(kMessages, bigEndian));
        EXPECT_EQ(catalogue.fault, "");
        // The header and the message without a context are no texts of the game; of a plural, the first form.
        const std::map<std::string, std::string, std::less<>> expected = {
            {"heroInfoHero.0", "Имя: Макс\nМужчина"}, {"menuOn", "Вкл."}, {"playCoins", "монета"}};
        EXPECT_EQ(catalogue.textsByContext, expected) << (bigEndian ? "big-endian" : "little-endian");
    }
}

TEST(MessageCatalogueTest, NamesWhatIsWrongWithABrokenFile) {
    const std::string whole = Compiled(kMessages);
    std::string badOffset = whole;
    // Skips the header, the first entry and the second entry's length, then hits the highest byte
    // of a little-endian offset.
    badOffset[28 + 8 + 4 + 3] = '\x7f';  // the second original's offset, far past the end
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not a gettext catalogue"},
        {"<html>not found</html>", "not a gettext catalogue"},
        {whole.substr(0, 12), "truncated header"},
        {whole.substr(0, whole.size() - 5), "message 4 lies outside the file"},
        {badOffset, "message 1 lies outside the file"},
    };
    for (const auto& [bytes, fault] : cases) {
        const MessageCatalogue catalogue = MessageCatalogue::Parse(bytes);
        EXPECT_EQ(catalogue.fault, fault);
        // A fault discards everything, even when only the last message is cut off and the earlier
        // ones were readable.
        EXPECT_TRUE(catalogue.textsByContext.empty()) << fault;
    }
}

TEST(MessageCatalogueTest, SaysWhichFileItCouldNotOpen) {
    const MessageCatalogue catalogue = MessageCatalogue::Read("/nonexistent/ru.mo");
    EXPECT_EQ(catalogue.fault, "cannot open /nonexistent/ru.mo");
}

}  // namespace
}  // namespace vantrek
