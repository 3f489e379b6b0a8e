// The font, foreground and background statements of one component.
#include "emit/font_and_colors.h"

#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Checks the text of the setFont, setForeground and setBackground statements, each of which goes
// to a buffer of its own. The table cases call EmitFontAndColors directly on a prepared block,
// while the two tests at the end go through EmitControl to show which kinds get there and how the
// lines of several controls add up in one state.
struct FontCase {
    const char* label;
    const char* index;  // nullptr: single
    const char* fontName;
    const char* fontStyle;
    long long fontSize;
    const char* fore;
    const char* back;
    std::string fontCode, foreColorCode, backColorCode;
};

// Each statement has its own condition. Size 0 drops only the font line and leaves the colours,
// and an empty colour drops only its own line. An element is addressed as Command1[2] followed by
// a blank, which Java accepts before the dot; the blank is part of the expected text.
const FontCase kFontCases[] = {
    {"Defaults", nullptr, "Dialog", "PLAIN", 8, "", "",
     CrLfLines({"    Command1.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));"}), "", ""},
    {"ElementHasABlankBeforeTheDot", "2", "Helvetica", "BOLD", 12, "", "",
     CrLfLines({"    Command1[2] .setFont( new Font ( \"Helvetica\", Font.BOLD, 12));"}), "", ""},
    {"SizeZeroHasNoFontButColours", nullptr, "Dialog", "PLAIN", 0, "0, 0, 0", "255, 255, 255", "",
     CrLfLines({"    Command1.setForeground( new Color (0, 0, 0));"}),
     CrLfLines({"    Command1.setBackground( new Color (255, 255, 255));"})},
    {"ElementColours", "0", "Courier", "ITALIC", 10, "1, 2, 3", "4, 5, 6",
     CrLfLines({"    Command1[0] .setFont( new Font ( \"Courier\", Font.ITALIC, 10));"}),
     CrLfLines({"    Command1[0] .setForeground( new Color (1, 2, 3));"}),
     CrLfLines({"    Command1[0] .setBackground( new Color (4, 5, 6));"})},
};

class FontStatements : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontStatements, FollowTheControlsFont) {
    const FontCase& c = GetParam();
    ConversionState s = StartedState();
    BeginBlock(s, "CommandButton", "Command1");
    // This and the property settings below have to follow BeginBlock, which resets the control
    // properties.
    if (c.index) MakeElement(s, c.index);
    s.ctlFontName = c.fontName;
    s.ctlFontStyle = c.fontStyle;
    s.ctlFontSize = c.fontSize;
    s.ctlForeColor = c.fore;
    s.ctlBackColor = c.back;
    EmitFontAndColors(s);
    EXPECT_TRUE(SameText(c.fontCode, s.fontCode));
    EXPECT_TRUE(SameText(c.foreColorCode, s.foreColorCode));
    EXPECT_TRUE(SameText(c.backColorCode, s.backColorCode));
}

// The prefix lists these cases as Cases/FontStatements, apart from the plain tests below that use
// the same suite name.
INSTANTIATE_TEST_SUITE_P(Cases, FontStatements, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Only the vertical scroll bar of the two gets font and colour statements.
TEST(FontStatements, VerticalScrollBarOnly) {
    // Both bars write into one state, and each is named after its type, so a line from the
    // horizontal bar would show up under its own name.
    ConversionState s = StartedState();
    for (const char* type : {"HScrollBar", "VScrollBar"}) {
        BeginBlock(s, type, type);
        s.ctlForeColor = "1, 2, 3";
        s.ctlBackColor = "4, 5, 6";
        EmitControl(s);
    }
    EXPECT_TRUE(SameText(CrLfLines({"    VScrollBar.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));"}), s.fontCode));
    EXPECT_TRUE(SameText(CrLfLines({"    VScrollBar.setForeground( new Color (1, 2, 3));"}), s.foreColorCode));
    EXPECT_TRUE(SameText(CrLfLines({"    VScrollBar.setBackground( new Color (4, 5, 6));"}), s.backColorCode));
}

// Three controls share the buffers, and a control that lacks a property leaves no gap. List1 has
// size 0 and is missing from the fonts; Check1 sets no background and must not take over the "1,
// 1, 1" of List1. Its font size is 8 again, not 0, because the properties are reset between
// blocks.
TEST(FontStatements, OneLinePerControlInEmissionOrder) {
    ConversionState s = StartedState();
    BeginBlock(s, "TextBox", "Text1");
    s.ctlBackColor = "255, 255, 255";
    EmitControl(s);
    BeginBlock(s, "ListBox", "List1");
    s.ctlFontSize = 0;
    s.ctlBackColor = "1, 1, 1";
    EmitControl(s);
    BeginBlock(s, "CheckBox", "Check1");
    s.ctlFontStyle = "BOLD";
    EmitControl(s);
    EXPECT_TRUE(SameText(CrLfLines({"    Text1.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));",
                                    "    Check1.setFont( new Font ( \"Dialog\", Font.BOLD, 8));"}),
                         s.fontCode));
    EXPECT_TRUE(SameText(CrLfLines({"    Text1.setBackground( new Color (255, 255, 255));",
                                    "    List1.setBackground( new Color (1, 1, 1));"}),
                         s.backColorCode));
    // No block sets a foreground, and there is no default line for it, unlike the font.
    EXPECT_EQ(s.foreColorCode, "");
}

}  // namespace
}  // namespace tarnwick::test
