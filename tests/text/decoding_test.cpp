// Code page names and decoding: each Windows table through ICU, and the rule
// that an undefined sequence keeps its first byte and decoding goes on; the
// ASCII test at every length and place.
#include <gtest/gtest.h>

#include "text/code_page.h"
#include "text/decoding.h"

namespace tarnwick {
namespace {

TEST(CodePageNames, NumbersAndUtf8AreKnownAndNothingElse) {
    struct Row {
        const char* name;
        int expected;  // 0: not a name of ours
    };
    const Row rows[] = {{"1251", 1251},   {"932", 932},    {"874", 874},   {"1258", 1258}, {"utf-8", kUtf8Page},
                        {"UTF-8", kUtf8Page}, {"utf8", kUtf8Page}, {"", 0},   {"437", 0},     {"01251", 0},
                        {"1251x", 0},     {" 1251", 0},    {"windows-1251", 0}, {"65001", 0}, {"1259", 0}};
    for (const Row& row : rows) {
        auto page = CodePageNamed(row.name);
        if (row.expected == 0) {
            EXPECT_FALSE(page.has_value()) << row.name;
        } else {
            ASSERT_TRUE(page.has_value()) << row.name;
            EXPECT_EQ(row.expected, page->number) << row.name;
            EXPECT_EQ(page, CodePageNamed(CodePageName(*page))) << row.name;
        }
    }
    EXPECT_EQ("utf-8", CodePageName(CodePage{kUtf8Page}));
    EXPECT_EQ("windows-949", ConverterName(CodePage{949}));
}

TEST(Decoding, EveryPageThroughItsWindowsTable) {
    struct Row {
        int page;
        const char* bytes;
        const char* utf8;
    };
    const Row rows[] = {
        // Shift-JIS: ソ and 表 end in the backslash byte; they are one letter each.
        {932, "\x83\x5C\x95\x5C\\", "\xE3\x82\xBD\xE8\xA1\xA8\\"},
        {932, "\xB1\xB2", "\xEF\xBD\xB1\xEF\xBD\xB2"},  // half-width katakana
        {936, "\xC8\xA1\xCF\xFB", "\xE5\x8F\x96\xE6\xB6\x88"},
        {936, "\x80", "\xE2\x82\xAC"},  // the euro sign of the Windows table
        {949, "\xB0\xA1", "\xEA\xB0\x80"},
        {950, "\xA4\x40", "\xE4\xB8\x80"},
        {874, "\xA1", "\xE0\xB8\x81"},
        {1250, "\x8A\xB9", "\xC5\xA0\xC4\x85"},
        {1251, "\xC8\xEC\xFF", "\xD0\x98\xD0\xBC\xD1\x8F"},
        {1252, "\x80\x92\x93\x94\xF1", "\xE2\x82\xAC\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xC3\xB1"},
        {1253, "\xC1", "\xCE\x91"},
        {1254, "\xF0", "\xC4\x9F"},
        {1255, "\xE0", "\xD7\x90"},
        {1256, "\x81\xC7", "\xD9\xBE\xD8\xA7"},
        {1257, "\xE0", "\xC4\x85"},
        {1258, "\xD2", "\xCC\x89"},
        {kUtf8Page, "\xE2\x82\xAC", "\xE2\x82\xAC"},
        // Undefined sequences: the first byte stands for itself, the next
        // byte starts afresh.
        {932, "\x81\x20", "\xC2\x81 "},           // a lead byte before a byte that cannot follow it
        {932, "\x85\x40", "\xC2\x85@"},           // a pair the table leaves empty
        {932, "a\x83", "a\xC2\x83"},              // a lead byte at the very end
        {932, "\x85\x83\x5C", "\xC2\x85\xE3\x82\xBD"},  // ... whose second byte begins a letter
        {1252, "\x81\x8D", "\xC2\x81\xC2\x8D"},
        {kUtf8Page, "\xE2\x82x\xFF", "\xC3\xA2\xC2\x82x\xC3\xBF"},
        {kUtf8Page, "\xEF\xBB\xBF\xC3\xA9", "\xC3\xA9"},  // the byte-order mark goes
        {1251, "plain ASCII \\ text", "plain ASCII \\ text"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.utf8, DecodeToUtf8(row.bytes, CodePage{row.page})) << row.page << " " << row.bytes;
    }
}

// Any bytes at all, more than the converter takes in one round: valid UTF-8
// comes out, at least one byte of it for every byte that went in.
TEST(Decoding, AnyBytesGiveValidUtf8InEveryPage) {
    std::string bytes(200 * 1024, '\0');
    unsigned state = 2024;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 16);
    }
    for (int page : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, kUtf8Page}) {
        const std::string text = DecodeToUtf8(bytes, CodePage{page});
        EXPECT_TRUE(IsValidUtf8(text)) << page;
        EXPECT_GE(text.size(), bytes.size()) << page << ": no byte is lost";
    }
}

// Every length around the sixty-four and eight byte rounds of the test, a
// byte above 127 at every place in turn (0x80 and 0xFF), and plain ASCII.
TEST(Decoding, AByteAbove127IsSeenAtEveryPlace) {
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string text(length, '\x7F');
        EXPECT_TRUE(IsAscii(text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (char high : {'\x80', '\xFF'}) {
                text[at] = high;
                EXPECT_FALSE(IsAscii(text)) << length << " " << at;
                EXPECT_FALSE(IsAscii(std::string_view(text).substr(at))) << length << " " << at;
            }
            text[at] = '\x7F';
        }
    }
}

}  // namespace
}  // namespace tarnwick
