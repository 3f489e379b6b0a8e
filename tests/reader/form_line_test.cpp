// The one pass over a form line against the plain searches it stands for:
// trimmed text, first "=" and the name before it, "Menu", and the letters after a ".", on lines of
// every length around the sixteen-byte blocks the pass reads, with the marks
// at every position.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reader/form_line.h"
#include "reader/text.h"

namespace tarnwick {
namespace {

// What the reader's steps searched for before the pass.
LineFacts Expected(std::string_view line) {
    LineFacts facts;
    facts.trimmed = TrimSpaces(line);
    facts.equals = facts.trimmed.find('=');
    if (facts.equals != std::string_view::npos) facts.nameLength = TrimSpaces(facts.trimmed.substr(0, facts.equals)).size();
    facts.holdsMenu = Contains(line, "Menu");
    std::string squeezed;
    for (char c : line) {
        if (c != ' ') squeezed += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (std::size_t dot = squeezed.find('.'); dot != std::string::npos; dot = squeezed.find('.', dot + 1)) {
        const char next = dot + 1 < squeezed.size() ? squeezed[dot + 1] : '\0';
        facts.dotLetters |= next == 'T' ? kDotT : next == 'C' ? kDotC : next == 'A' ? kDotA : next == 'S' ? kDotS : 0;
    }
    return facts;
}

void ExpectSameFacts(const std::string& line) {
    const LineFacts got = ScanLine(line), want = Expected(line);
    const std::string shown = "[" + line + "]";
    EXPECT_EQ(want.trimmed, got.trimmed) << shown;
    EXPECT_EQ(want.trimmed.data(), got.trimmed.data()) << shown;
    EXPECT_EQ(want.equals, got.equals) << shown;
    EXPECT_EQ(want.nameLength, got.nameLength) << shown;
    EXPECT_EQ(want.holdsMenu, got.holdsMenu) << shown;
    EXPECT_EQ(want.dotLetters, got.dotLetters) << shown;
}

TEST(LineScan, FindsWhatThePlainSearchesFind) {
    for (const char* line : {"", " ", "                                        ", "End", "   End  ",
                             "      Height          =   375", "   Begin VB.Menu mnuFile ", "BeginProperty Font",
                             "    Text1.Text = \"a = b\"", "    Label1 . caption=\"x\"", "x = 8.25", "Size = 8.25 .",
                             "Men", "   Menu", "MMenu", "Menu                ", "a.\tText", "List1. AddItem \"x\"",
                             "\tBegin VB.Form Form1\t"}) {
        ExpectSameFacts(line);
    }
}

TEST(LineScan, MarksAtEveryPositionOfLinesOfEveryLength) {
    const std::vector<std::string> marks = {"=", "Menu", ".Text", ". s", ".x", "M", " "};
    for (std::size_t length = 0; length <= 50; ++length) {
        for (const std::string& mark : marks) {
            for (std::size_t at = 0; at + mark.size() <= length; ++at) {
                std::string line(length, 'x');
                for (std::size_t i = 0; i < at; ++i) line[i] = ' ';   // leading blanks up to the mark
                line.replace(at, mark.size(), mark);
                ExpectSameFacts(line);
                std::string trailing(line.rbegin(), line.rend());     // and the same trailing
                ExpectSameFacts(trailing);
            }
        }
    }
}

TEST(LineScan, RandomLinesOfTheBytesThatMatter) {
    std::mt19937 random(7);
    const std::string alphabet = "  =.MenuTtCcAaSsx\t\xC3";
    for (int n = 0; n < 20000; ++n) {
        std::string line(random() % 70, ' ');
        for (char& c : line) c = alphabet[random() % alphabet.size()];
        ExpectSameFacts(line);
    }
}

std::string Squeezed(std::string_view line) {
    std::string squeezed;
    for (char c : line) {
        if (c != ' ') squeezed += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return squeezed;
}

// The search in the squeezed version without making it, against the search
// in the made version, for the words the reader and the translations look for.
TEST(SqueezedSearch, FindsWhatTheSearchInTheSqueezedCopyFinds) {
    const std::vector<std::string> words = {".TEXT=", ".CAPTION=", ".ADDITEM", ".SHOW", "BEGIN", "BEGINPROPERTY"};
    std::vector<std::string> lines = {"", "   ", "Text1.Text = s", "  l . c Apt ion= 1", "x.text .TEXT=",
                                      "Begin VB.Form F", "  b e g i n", "BeginProperty Font", "Be\tgin",
                                      "a.AddItem", "a.ADDITE", ". S h o w", "\xC3\xA9.Show"};
    std::mt19937 random(11);
    const std::string alphabet = "  .=TtEeXxCcAaPpIiOoNnDdMmSsHhWwBbGgRrYy\t\xC3";
    for (int n = 0; n < 20000; ++n) {
        std::string line(random() % 40, ' ');
        for (char& c : line) c = alphabet[random() % alphabet.size()];
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        const std::string squeezed = Squeezed(line);
        for (const std::string& word : words) {
            EXPECT_EQ(squeezed.find(word), FindSqueezed(line, word)) << "[" << line << "] " << word;
            EXPECT_EQ(squeezed.starts_with(word), SqueezedStartsWith(line, word)) << "[" << line << "] " << word;
        }
    }
}

}  // namespace
}  // namespace tarnwick
