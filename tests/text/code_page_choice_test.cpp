// The run's code page from its forms' bytes: each step of the order, which
// lines count as a font group's Charset, and what the detector is fed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/code_page_choice.h"

namespace tarnwick {

// Feeds ChooseCodePage small hand-written forms and compares both the page and the step that chose
// it, then checks separately which bytes NonAsciiStretches passes on. PrintTo lets GoogleTest show
// a choice as a page name and its source; it stands outside the unnamed namespace because
// argument-dependent lookup searches the namespace of CodePageChoice itself.
void PrintTo(const CodePageChoice& choice, std::ostream* os) {
    *os << CodePageName(choice.page) << " (" << CodePageSourceName(choice.source) << ")";
}

namespace {

// The group is pure ASCII, so a row that is to get as far as the Charset step must add a byte
// above 127 of its own, such as the \xE9 line.
std::string FontGroup(int charset) {
    return "   BeginProperty Font \r\n      Name = \"Arial\"\r\n      Charset = " + std::to_string(charset) +
           "\r\n      Weight = 400\r\n   EndProperty\r\n";
}

// Not valid UTF-8, since \xCD is not followed by a continuation byte, and without a Charset line,
// so a form of this text alone gets as far as the detector.
const std::string kRussian = "   Caption = \"\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 \xF1\xEE\xE5\xE4\xE8\xED\xE5\xED\xE8\xFF\"\r\n"
                             "   Caption = \"\xC8\xEC\xFF \xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF:\"\r\n"
                             "   Caption = \"\xCE\xF2\xEC\xE5\xED\xE0\"\r\n";

TEST(CodePageChoice, FollowsTheOrderOfItsSteps) {
    // An empty asked means that no page was requested; an empty expected means that the forms need
    // none.
    struct Row {
        const char* what;
        std::vector<std::string> forms;
        std::optional<CodePage> asked;
        std::optional<CodePageChoice> expected;
    };
    const CodePageSource kCharset = CodePageSource::Charset;
    // The rows set one step against another. Charset 204 in an all-ASCII form gives no page, but
    // the same group after a \xE9 gives 1251, and the 128 behind it is not reached. A page asked
    // for comes before even the ASCII test.
    const Row rows[] = {
        {"plain ASCII needs no page", {"Caption = \"OK\"\r\n" + FontGroup(204)}, std::nullopt, std::nullopt},
        {"no forms at all", {}, std::nullopt, std::nullopt},
        {"the page asked for wins", {kRussian + FontGroup(128)}, CodePage{1250},
         CodePageChoice{{1250}, CodePageSource::Option}},
        {"asked for, even for ASCII", {"x\r\n"}, CodePage{kUtf8Page},
         CodePageChoice{{kUtf8Page}, CodePageSource::Option}},
        {"Western and symbol groups are passed over for the first non-Western one, in form order",
         {FontGroup(0) + FontGroup(2), "\xE9\r\n" + FontGroup(204) + FontGroup(128)}, std::nullopt,
         CodePageChoice{{1251}, kCharset}},
        {"a Charset the table lacks is passed over", {"\xE9\r\n" + FontGroup(77) + FontGroup(238)}, std::nullopt,
         CodePageChoice{{1250}, kCharset}},
        {"a group of another font property counts",
         {"\xE9\r\n   BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851} \r\n   Charset = 129\r\n"
          "   EndProperty\r\n"},
         std::nullopt, CodePageChoice{{949}, kCharset}},
        {"the Charset of the font group beats valid UTF-8", {"\xC3\xA9\r\n" + FontGroup(161)}, std::nullopt,
         CodePageChoice{{1253}, kCharset}},
        {"valid UTF-8 in every form", {"\xC3\xA9t\xC3\xA9\r\n", "plain\r\n", "\xE2\x82\xAC\r\n"}, std::nullopt,
         CodePageChoice{{kUtf8Page}, CodePageSource::Utf8}},
        {"a Charset line outside a font group is not one",
         {"Private Sub Form_Load()\r\n    Charset = 204\r\nEnd Sub\r\n" + kRussian}, std::nullopt,
         CodePageChoice{{1251}, CodePageSource::Detected}},
        {"one form not UTF-8 makes the project not UTF-8", {"\xC3\xA9\r\n", kRussian}, std::nullopt,
         CodePageChoice{{1251}, CodePageSource::Detected}},
        {"Shift-JIS detected",
         {"Caption = \"\x83^\x83" "C\x83}\x81[\x90\xDD\x92\xE8 \x95\x5C\x8E\xA6\x83\x5C\x83t\x83g \x8AJ\x8En "
          "\x8FI\x97\xB9(&X)\"\r\n"},
         std::nullopt,
         CodePageChoice{{932}, CodePageSource::Detected}},
        {"short Shift-JIS whose letters end in trail bytes of the ASCII range",
         {"   Caption = \"\x90\xda\x91\xb1\x90\xdd\x92\xe8\"\r\n   Caption = \"\xb7\xac\xdd\xbe\xd9\"\r\n"
          "' \x90\xda\x91\xb1\x90\xdd\x92\xe8\x83_\x83" "C\x83" "A\x83\x8d\x83O\r\n"},
         std::nullopt, CodePageChoice{{932}, CodePageSource::Detected}},
        {"nothing the detector names is ours: 1252", {"\xFF\r\n"}, std::nullopt,
         CodePageChoice{{1252}, CodePageSource::Default}},
        {"a lone accented word is too little to tell (the detector would guess Shift-JIS)",
         {"   Caption = \"Gr\xF6\xDF" "e\"\r\n", "   Caption = \"A\xF1o\"\r\n"}, std::nullopt,
         CodePageChoice{{1252}, CodePageSource::Default}},
    };
    for (const Row& row : rows) {
        std::vector<std::string_view> texts(row.forms.begin(), row.forms.end());
        EXPECT_EQ(row.expected, ChooseCodePage(texts, row.asked)) << row.what;
    }
}

// From the first to the last byte above 127 of each line, and the byte after
// that when it may end a double-byte letter (0x40 to 0x7E).
TEST(CodePageChoice, TheDetectorSeesOnlyTheNonAsciiStretchOfEachLine) {
    // In the first line the stretch runs from \xE9 to \xE8 and takes the m (0x6D) along. In the
    // second form \x7F and the 3 (0x33) lie outside the range and are dropped, while the \x5C
    // after \x95 is kept. CR LF, a lone LF, a lone CR and the end of a form each end a line. The
    // literal is split before the 3 because a hex escape would swallow it as another digit.
    std::vector<std::string> forms = {"   Caption = \"caf\xE9 cr\xE8me\"\r\nplain line\r\n\xFF",
                                      "x = \"\xE9\" ' \xE8\x7F\na\x83\x5C\x95\x5Cz\rb\xB2" "3 \rc"};
    std::vector<std::string_view> texts(forms.begin(), forms.end());
    // One space joins the stretches; lines without a high byte add neither text nor space.
    EXPECT_EQ("\xE9 cr\xE8m \xFF \xE9\" ' \xE8 \x83\x5C\x95\x5C \xB2", NonAsciiStretches(texts));
}

}  // namespace
}  // namespace tarnwick
