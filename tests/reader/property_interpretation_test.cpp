// The property table: twips to pixels (rounded toward negative infinity),
// container offsets, fonts, colours (system colours included), shapes, texts
// and side-file texts, copied values, the Index, the form's client size, and
// the values that end a form's conversion.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "reader/conversion_failure.h"
#include "reader/numbers.h"
#include "reader/property_interpretation.h"
#include "reader_support.h"

namespace tarnwick {
namespace {

using test::ControlSnapshot;
using test::StartForm;

// A fresh control block of the given type, its properties at their defaults.
ConversionState Block(const std::string& type = "CommandButton", const Display& display = test::StandardDisplay()) {
    // StartForm stores the address of the display in the state, so a display passed in here has to
    // outlive the returned state. The default one is a static and does. The per-form reset runs
    // before the per-control one, and type and name are filled in last, so that neither reset can
    // clear them.
    ConversionState s;
    StartForm(s, display);
    ResetControlProperties(s);
    s.ctlType = type;
    s.ctlName = "Control1";
    return s;
}

// One row of the whole number table. The pointer to member says which field to look at, so a
// single test body serves them all, and a property that sets two fields, such as Height with its
// pixels and its rows, simply gets two rows.
struct WholeCase {
    const char* name;
    const char* value;
    long long ConversionState::*field;
    long long expected;
};

// The fixture holds nothing of its own; it only ties the parameter type to the test body and the
// value list below.
class WholeNumberProperty : public ::testing::TestWithParam<WholeCase> {};

// A fresh block is built for each row, so no row sees what an earlier one set. The field is read
// through the row's member pointer, and the message names the property and value, since the row
// number alone would say little.
TEST_P(WholeNumberProperty, SetsThePixelOrSizeValue) {
    const WholeCase& c = GetParam();
    ConversionState s = Block();
    ApplyProperty(s, c.name, c.value);
    EXPECT_EQ(c.expected, s.*(c.field)) << c.name << " = " << c.value;
}

// Flooring shows below zero: -31 / 15 is -2.07 and gives -3, where cutting off the fraction would
// give -2. A Height of 10 or 0 floors to 0 and is raised to 1, yet -1 stays -1, so the raise
// applies to zero and not to negatives. Rows count 196 twips and columns 115: 495 / 196 gives 2,
// 1215 / 115 gives 10, and neither is raised from 0. The same 8.25 yields 8 under size but 14
// under FontSize.
INSTANTIATE_TEST_SUITE_P(
    At15TwipsPerPixel, WholeNumberProperty,
    ::testing::Values(
        WholeCase{"Left", "1200", &ConversionState::ctlLeft, 80},
        WholeCase{"Left", "-31", &ConversionState::ctlLeft, -3},
        WholeCase{"Left", "-0.5", &ConversionState::ctlLeft, -1},
        WholeCase{"Left", "29.99", &ConversionState::ctlLeft, 1},
        WholeCase{"Top", "240", &ConversionState::ctlTop, 16},
        WholeCase{"Top", "-15", &ConversionState::ctlTop, -1},
        WholeCase{"Height", "10", &ConversionState::ctlHeight, 1},
        WholeCase{"Height", "0", &ConversionState::ctlHeight, 1},
        WholeCase{"Height", "-1", &ConversionState::ctlHeight, -1},
        WholeCase{"Height", "495", &ConversionState::ctlHeight, 33},
        WholeCase{"Height", "495", &ConversionState::ctlRows, 2},
        WholeCase{"Height", "195", &ConversionState::ctlRows, 0},
        WholeCase{"Height", "-1", &ConversionState::ctlRows, -1},
        WholeCase{"Width", "1215", &ConversionState::ctlWidth, 81},
        WholeCase{"Width", "1215", &ConversionState::ctlColumns, 10},
        WholeCase{"Width", "14", &ConversionState::ctlWidth, 1},
        WholeCase{"Width", "114", &ConversionState::ctlColumns, 0},
        WholeCase{"X1", "-31", &ConversionState::ctlX1, -3},
        WholeCase{"X2", "1200", &ConversionState::ctlX2, 80},
        WholeCase{"Y1", "44", &ConversionState::ctlY1, 2},
        WholeCase{"Y2", "-1", &ConversionState::ctlY2, -1},
        WholeCase{"size", "8.25", &ConversionState::ctlFontSize, 8},
        WholeCase{"size", "12", &ConversionState::ctlFontSize, 12},
        WholeCase{"FontSize", "8.25", &ConversionState::ctlFontSize, 14},
        WholeCase{"FontSize", "12", &ConversionState::ctlFontSize, 21}));

// The display has 12 twips per pixel across and 10 down. The single value 120 therefore becomes 10
// on the horizontal properties and 12 on the vertical ones, and a property that used the wrong
// axis would show the other number.
TEST(PixelConversion, EachAxisUsesItsOwnTwipsPerPixel) {
    FixedDisplay display(1280, 1024, 12, 10);
    ConversionState s = Block("CommandButton", display);
    // ApplyProperty takes the display from the state, so the eight calls need no display argument.
    // They write different fields and can share one block.
    for (const char* name : {"Left", "Top", "Width", "Height", "X1", "Y1", "X2", "Y2"}) ApplyProperty(s, name, "120");
    EXPECT_EQ(10, s.ctlLeft);
    EXPECT_EQ(12, s.ctlTop);
    EXPECT_EQ(10, s.ctlWidth);
    EXPECT_EQ(12, s.ctlHeight);
    EXPECT_EQ(10, s.ctlX1);
    EXPECT_EQ(10, s.ctlX2);
    EXPECT_EQ(12, s.ctlY1);
    EXPECT_EQ(12, s.ctlY2);
    EXPECT_EQ(1, s.ctlColumns);  // 120 / 115, whatever the display
    EXPECT_EQ(0, s.ctlRows);     // 120 / 196
}

// The offsets are in twips, like the values: Top is (1440 + 240) / 15 = 112 and Left is (150 + 0)
// / 15 = 10. Width and Height of 150 still give 10, and the line ends stay at 0, which shows that
// sizes and line coordinates ignore the container.
TEST(PixelConversion, ContainerOffsetsMoveTopAndLeftOnly) {
    ConversionState s = Block("CheckBox");
    s.containerTop = 1440;
    s.containerLeft = 150;
    ApplyProperty(s, "Top", "240");
    ApplyProperty(s, "Left", "0");
    ApplyProperty(s, "Width", "150");
    ApplyProperty(s, "Height", "150");
    ApplyProperty(s, "X1", "0");
    ApplyProperty(s, "Y1", "0");
    EXPECT_EQ(112, s.ctlTop);
    EXPECT_EQ(10, s.ctlLeft);
    EXPECT_EQ(10, s.ctlWidth);
    EXPECT_EQ(10, s.ctlHeight);
    EXPECT_EQ(0, s.ctlX1);
    EXPECT_EQ(0, s.ctlY1);
}

// The counterpart of WholeCase for fields that hold text. Values are written as they stand after
// the equals sign in a form, with their quotes and trailing remarks.
struct TextCase {
    const char* name;
    const char* value;
    std::string ConversionState::*field;
    const char* expected;
};

// Shared by the value lists below; each list has its own prefix, so a failing row can be found by
// its group.
class TextProperty : public ::testing::TestWithParam<TextCase> {};

// The expected text is compared with a std::string field, so the comparison is by content and not
// by pointer.
TEST_P(TextProperty, SetsTheField) {
    const TextCase& c = GetParam();
    ConversionState s = Block();
    ApplyProperty(s, c.name, c.value);
    EXPECT_EQ(c.expected, s.*(c.field)) << c.name << " = " << c.value;
}

// Font names are matched with their case: "Arial" becomes Helvetica, while "arial" falls back to
// Dialog just as the unlisted "Tahoma" does. Weight is compared as a number, which is why 400.0 is
// PLAIN like 400, and 401 is already BOLD. The flags are given with the remark that follows them
// in a form.
INSTANTIATE_TEST_SUITE_P(
    Fonts, TextProperty,
    ::testing::Values(TextCase{"name", "\"MS Sans Serif\"", &ConversionState::ctlFontName, "Dialog"},
                      TextCase{"name", "\"Arial\"", &ConversionState::ctlFontName, "Helvetica"},
                      TextCase{"FontName", "\"Times New Roman\"", &ConversionState::ctlFontName, "TimesRoman"},
                      TextCase{"name", "\"Wingdings\"", &ConversionState::ctlFontName, "ZapfDingbats"},
                      TextCase{"FontName", "\"Courier New\"", &ConversionState::ctlFontName, "Courier"},
                      TextCase{"name", "\"Tahoma\"", &ConversionState::ctlFontName, "Dialog"},
                      TextCase{"name", "\"arial\"", &ConversionState::ctlFontName, "Dialog"},
                      TextCase{"weight", "700", &ConversionState::ctlFontStyle, "BOLD"},
                      TextCase{"weight", "400", &ConversionState::ctlFontStyle, "PLAIN"},
                      TextCase{"weight", "400.0", &ConversionState::ctlFontStyle, "PLAIN"},
                      TextCase{"weight", "401", &ConversionState::ctlFontStyle, "BOLD"},
                      TextCase{"italic", "-1  'True", &ConversionState::ctlFontStyle, "ITALIC"},
                      TextCase{"italic", "0   'False", &ConversionState::ctlFontStyle, "PLAIN"},
                      TextCase{"FontItalic", "-1  'True", &ConversionState::ctlFontStyle, "ITALIC"},
                      TextCase{"FontBold", "-1  'True", &ConversionState::ctlFontStyle, "BOLD"},
                      TextCase{"FontBold", "0   'False", &ConversionState::ctlFontStyle, "PLAIN"}));

// The lowest byte is red, then green, then blue: &H000080FF& has FF, 80 and 00 and gives 255, 128,
// 0. A decimal works the same way, 65280 being FF00 in hexadecimal and so pure green. Text that is
// no number, or no text, gives black instead of a failure. In the last two rows the high byte 80
// makes the rest an index into the system colours; read as bytes, &H80000005& would be 5, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Colours, TextProperty,
    ::testing::Values(TextCase{"ForeColor", "&H00FF0000&", &ConversionState::ctlForeColor, "0, 0, 255"},
                      TextCase{"BackColor", "&H00C0C0C0&", &ConversionState::ctlBackColor, "192, 192, 192"},
                      TextCase{"FillColor", "&H000080FF&", &ConversionState::ctlFillColor, "255, 128, 0"},
                      TextCase{"BorderColor", "&H0000FF00&", &ConversionState::ctlBorderColor, "0, 255, 0"},
                      TextCase{"BackColor", "&HFFFFFFFF&", &ConversionState::ctlBackColor, "255, 255, 255"},
                      TextCase{"BackColor", "&HFF&", &ConversionState::ctlBackColor, "255, 0, 0"},
                      TextCase{"BackColor", "65280", &ConversionState::ctlBackColor, "0, 255, 0"},
                      TextCase{"BackColor", "-1", &ConversionState::ctlBackColor, "255, 255, 255"},
                      TextCase{"BackColor", "vbRed", &ConversionState::ctlBackColor, "0, 0, 0"},
                      TextCase{"BackColor", "", &ConversionState::ctlBackColor, "0, 0, 0"},
                      TextCase{"BackColor", "&H80000005&", &ConversionState::ctlBackColor, "255, 255, 255"},
                      TextCase{"ForeColor", "&H80000012&", &ConversionState::ctlForeColor, "0, 0, 0"}));

// The two rounded names contain the words Rectangle and Square themselves, so these rows also
// check that a rounded shape is not taken for the plain one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TextProperty,
    ::testing::Values(TextCase{"Shape", "4  'Rounded Rectangle", &ConversionState::ctlShape, "Round_r"},
                      TextCase{"Shape", "5  'Rounded Square", &ConversionState::ctlShape, "Round_s"},
                      TextCase{"Shape", "1  'Square", &ConversionState::ctlShape, "Square"},
                      TextCase{"Shape", "0  'Rectangle", &ConversionState::ctlShape, "Rectangle"},
                      TextCase{"Shape", "3  'Circle", &ConversionState::ctlShape, "Circle"},
                      TextCase{"Shape", "2  'Oval", &ConversionState::ctlShape, "Oval"}));

INSTANTIATE_TEST_SUITE_P(
    TextsAndCopiedValues, TextProperty,
    ::testing::Values(
        TextCase{"Caption", "\"&OK\"", &ConversionState::ctlCaption, "&OK"},
        TextCase{"Caption", "\"\"", &ConversionState::ctlCaption, ""},
        TextCase{"Caption", "\"Say \"\"hi\"\"\"", &ConversionState::ctlCaption, "Say \"\"hi\"\""},
        TextCase{"Caption", "\"notes.frx\"", &ConversionState::ctlCaption, "notes.frx"},
        TextCase{"Text", "\"c:\\vb\\x\"", &ConversionState::ctlCaption, "c:\\vb\\x"},
        TextCase{"Text", "\"Form1.frx\":0000", &ConversionState::ctlCaption, "Form1 suggest cut & paste text"},
        TextCase{"Text", "\"frmMain.frx\":01A4", &ConversionState::ctlCaption, "frmMain suggest cut & paste text"},
        TextCase{"PasswordChar", "\"*\"", &ConversionState::ctlPasswordChar, "*"},
        TextCase{"Alignment", "2  'Center", &ConversionState::ctlAlignment, "2"}));

// Scroll bar and timer values are the number they begin with; the Index is
// the whole number it rounds to.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TextProperty,
    ::testing::Values(TextCase{"Value", "1  'Checked", &ConversionState::ctlValue, "1"},
                      TextCase{"Value", "-1  'True", &ConversionState::ctlValue, "-1"},
                      TextCase{"Max", "100", &ConversionState::ctlMax, "100"},
                      TextCase{"Min", "-5", &ConversionState::ctlMin, "-5"},
                      TextCase{"Min", "+5", &ConversionState::ctlMin, "+5"},
                      TextCase{"LargeChange", "10.25x", &ConversionState::ctlLargeChange, "10.25"},
                      TextCase{"Interval", "500", &ConversionState::ctlInterval, "500"},
                      TextCase{"Interval", "5.", &ConversionState::ctlInterval, "5"},
                      TextCase{"Interval", "5); new java.io.File(\"victim.txt\").delete(); Timer1.sleep(1",
                               &ConversionState::ctlInterval, "5"},
                      TextCase{"Index", "3", &ConversionState::ctlIndex, "3"},
                      TextCase{"Index", "007", &ConversionState::ctlIndex, "7"},
                      TextCase{"Index", "-2.5", &ConversionState::ctlIndex, "-2"},
                      TextCase{"Index", "32767.4", &ConversionState::ctlIndex, "32767"},
                      TextCase{"Index", "-32768", &ConversionState::ctlIndex, "-32768"}));

// The shape is taken from the name in the remark, not from the number. A bare 3 carries no name,
// so the Oval set just before must survive.
TEST(ShapeProperty, AValueWithoutAKnownNameChangesNothing) {
    ConversionState s = Block("Shape");
    ApplyProperty(s, "Shape", "2  'Oval");
    ApplyProperty(s, "Shape", "3");
    EXPECT_EQ("Oval", s.ctlShape);
}

// Setting the flags runs one way. The first False meets a flag that is still off, and the second
// one comes after True and must not switch it back.
TEST(FlagProperty, MultiLineAndIndexSetTheirFlags) {
    ConversionState s = Block("TextBox");
    ApplyProperty(s, "MultiLine", "0   'False");
    EXPECT_FALSE(s.ctlMultiLine);
    ApplyProperty(s, "MultiLine", "-1  'True");
    EXPECT_TRUE(s.ctlMultiLine);
    ApplyProperty(s, "MultiLine", "0   'False");
    EXPECT_TRUE(s.ctlMultiLine);  // only True changes it

    // Checked first, so that the flag is known to come from the Index line. Index 0 is the
    // important value here: it is a real array element and must not be mistaken for no index.
    EXPECT_FALSE(s.ctlIsArray);
    ApplyProperty(s, "Index", "0");
    EXPECT_TRUE(s.ctlIsArray);
    EXPECT_EQ("0", s.ctlIndex);
}

// Weight and italic write the same style field, so they cannot add up to bold italic. After 700,
// an italic True replaces BOLD with ITALIC, but an italic False writes nothing and BOLD remains.
TEST(FontProperty, TheLastLineThatSetsTheStyleWins) {
    struct Group {
        const char* weight;
        const char* italic;
        const char* style;
    };
    // The order of the calls inside the loop matters: weight comes before italic, and swapping
    // them would give BOLD for the first group.
    for (const Group& g : {Group{"700", "-1  'True", "ITALIC"}, Group{"700", "0   'False", "BOLD"},
                           Group{"400", "0   'False", "PLAIN"}}) {
        ConversionState s = Block("Label");
        ApplyProperty(s, "name", "\"Arial\"");
        ApplyProperty(s, "weight", g.weight);
        ApplyProperty(s, "size", "9.75");
        ApplyProperty(s, "italic", g.italic);
        EXPECT_EQ(g.style, s.ctlFontStyle) << g.weight << " " << g.italic;
        EXPECT_EQ("Helvetica", s.ctlFontName);
        EXPECT_EQ(9, s.ctlFontSize);
    }
}

// Windows system colours &H800000nn& by their index, in the standard scheme.
TEST(ColourText, SystemColoursUseTheStandardScheme) {
    // The position in this list is the colour index, so an entry inserted or dropped would shift
    // the ones after it. It has to keep 25 entries, because the loop below reads indexes 0 to 24.
    const char* scheme[] = {"192, 192, 192", "0, 128, 128",   "0, 0, 128",     "128, 128, 128", "192, 192, 192",
                            "255, 255, 255", "0, 0, 0",       "0, 0, 0",       "0, 0, 0",       "255, 255, 255",
                            "192, 192, 192", "192, 192, 192", "128, 128, 128", "0, 0, 128",     "255, 255, 255",
                            "192, 192, 192", "128, 128, 128", "128, 128, 128", "0, 0, 0",       "192, 192, 192",
                            "255, 255, 255", "0, 0, 0",       "223, 223, 223", "0, 0, 0",       "255, 255, 225"};
    const char* hex = "0123456789ABCDEF";
    for (int index = 0; index <= 24; ++index) {
        // Builds the index as two hexadecimal digits. For 24, 24 / 16 is 1 and 24 % 16 is 8, which
        // gives &H80000018&.
        std::string value = std::string("&H800000") + hex[index / 16] + hex[index % 16] + "&";
        EXPECT_EQ(scheme[index], ColourText(value)) << value;
    }
}

// A colour is looked up in the scheme only if the high byte is exactly 80 and the other three
// bytes together are at most 24. Otherwise the bytes are read as red, green and blue: &H80010005&
// has 05, 00 and 01 and gives 5, 0, 1. The last line shows that a small h in the prefix is
// accepted too.
TEST(ColourText, OtherHighBytesAndLargeIndexesKeepTheByteRule) {
    EXPECT_EQ("25, 0, 0", ColourText("&H80000019&"));  // index 25: no system colour of that number
    EXPECT_EQ("5, 0, 1", ColourText("&H80010005&"));   // the index spans three bytes: 0x010005
    EXPECT_EQ("5, 0, 0", ColourText("&H81000005&"));
    EXPECT_EQ("5, 0, 0", ColourText("&H00000005&"));
    EXPECT_EQ("255, 255, 225", ColourText("&h80000018&"));
}

// The client lines fill the same width and height fields as Width and Height do, 4680 / 15 being
// 312 and 3195 / 15 being 213, but leave columns and rows alone.
TEST(ClientSize, TheFormsClientLinesSetItsSizeOnly) {
    ConversionState s = Block("Form");
    // Marker values that no client line here would produce: 4680 / 115 is 40 and 3195 / 196 is 16.
    // A write to either field would therefore be seen.
    s.ctlColumns = 7;
    s.ctlRows = 3;
    ApplyProperty(s, "ClientWidth", "4680");
    ApplyProperty(s, "ClientHeight", "3195");
    EXPECT_EQ(312, s.ctlWidth);
    EXPECT_EQ(213, s.ctlHeight);
    EXPECT_EQ(7, s.ctlColumns);
    EXPECT_EQ(3, s.ctlRows);

    // 5 / 15 floors to 0, which is raised to 1 as for a plain Height.
    ApplyProperty(s, "ClientHeight", "5");
    EXPECT_EQ(1, s.ctlHeight);

    // Older designers write Width and Height after the client lines.
    ApplyProperty(s, "Height", "3600");
    // These come later and so replace the client size: 3600 / 15 is 240 and 4800 / 15 is 320.
    ApplyProperty(s, "Width", "4800");
    EXPECT_EQ(240, s.ctlHeight);
    EXPECT_EQ(320, s.ctlWidth);

    // On a form the name is known, so its value must be a number.
    EXPECT_THROW(ApplyProperty(s, "ClientWidth", "wide"), ConversionFailure);
}

// For a type other than Form the name is passed over before its value is read. That is why the x
// does not fail here, though a word in the same place does on a form.
TEST(ClientSize, IsNoPropertyOfOtherControls) {
    ConversionState s = Block("PictureBox");
    const std::string before = ControlSnapshot(s);
    ApplyProperty(s, "ClientWidth", "4680");
    ApplyProperty(s, "ClientHeight", "x");
    EXPECT_EQ(before, ControlSnapshot(s));
}

// Property names are matched with their case. Size, left and caption carry values that would fail
// under size, Left and Caption, so a match that ignored case would throw, and Name would change
// the font.
TEST(UnlistedName, ChangesNothing) {
    ConversionState s = Block();
    const std::string before = ControlSnapshot(s);
    // Only the first element spells out std::pair; the list takes its type from it, and the other
    // braces convert to that type.
    for (auto [name, value] : {std::pair{"TabIndex", "3"}, {"Attribute VB_Name", "\"Form1\""}, {"Name", "\"Arial\""},
                               {"Size", "x"}, {"left", "x"}, {"caption", "s"}, {"Tag", ""}}) {
        EXPECT_NO_THROW(ApplyProperty(s, name, value)) << name;
    }
    EXPECT_EQ(before, ControlSnapshot(s));
}

// A row needs no expected field, because the outcome is the same throughout: a ConversionFailure
// and an unchanged control.
struct FailCase {
    const char* name;
    const char* value;
};

class FailingValue : public ::testing::TestWithParam<FailCase> {};

// A value has to be checked completely before anything is written. Height, for one, sets both
// pixels and rows, and a failure between the two would leave a half-changed control.
TEST_P(FailingValue, FailsAndLeavesTheFieldsAsTheyWere) {
    const FailCase& c = GetParam();
    ConversionState s = Block();
    // Moves two fields off their defaults, so that a failure that reset them would differ from the
    // snapshot as well. Left is then 80, and the failing Left rows must not disturb it.
    ApplyProperty(s, "Left", "1200");
    ApplyProperty(s, "Caption", "\"OK\"");
    const std::string before = ControlSnapshot(s);
    EXPECT_THROW(ApplyProperty(s, c.name, c.value), ConversionFailure) << c.name << " = " << c.value;
    EXPECT_EQ(before, ControlSnapshot(s)) << c.name << " = " << c.value;
}

// These properties need the complete value to be a number, so a trailing remark as in 12 'twelve
// fails, and so do an exponent, a bare point or a comma. 99999999999999 is a proper number, but
// divided by 15 it is still far beyond 32 bits. Quoted texts must have at least two characters,
// one for each quote; a single letter is too short.
INSTANTIATE_TEST_SUITE_P(
    NotANumberOrTooShort, FailingValue,
    ::testing::Values(FailCase{"Height", ""}, FailCase{"Height", "abc"}, FailCase{"Width", "5."},
                      FailCase{"Left", ".5"}, FailCase{"Top", "1e3"}, FailCase{"X1", "12 'twelve"},
                      FailCase{"Y1", "0x10"}, FailCase{"X2", "+-1"}, FailCase{"Y2", "1,5"},
                      FailCase{"Left", "(Screen.Width - Width) / 2"}, FailCase{"Left", "99999999999999"},
                      FailCase{"weight", "bold"}, FailCase{"size", "8,25"}, FailCase{"FontSize", "big"},
                      FailCase{"Caption", "s"}, FailCase{"Caption", ""}, FailCase{"Text", "t"},
                      FailCase{"PasswordChar", "*"}, FailCase{"name", "x"}, FailCase{"FontName", ""}));

// Max, Min, Value, LargeChange and Interval accept anything that begins with a number, so the rows
// here begin with something else, be it only a blank. Index is stricter: the whole value must be a
// number, which rules out 1 'one, and it must lie between -32768 and 32767.
INSTANTIATE_TEST_SUITE_P(
    NumbersThatAreNone, FailingValue,
    ::testing::Values(FailCase{"Max", ""}, FailCase{"Min", "x"}, FailCase{"Value", ".5"},
                      FailCase{"LargeChange", "-"}, FailCase{"Interval", "); evil(); (5"},
                      FailCase{"Interval", " 5"}, FailCase{"Index", ""}, FailCase{"Index", "1 'one"},
                      FailCase{"Index", "3); evil(); x(1"}, FailCase{"Index", "32768"},
                      FailCase{"Index", "-32769"}, FailCase{"Index", "1e3"}));

// Pins the wording of the message, which repeats the value as it was given.
TEST(NumberProperty, FailsNamingThePropertyAndTheValue) {
    ConversionState s = Block("Timer");
    try {
        ApplyProperty(s, "Interval", "x); evil(");
        // Reached only if ApplyProperty returned normally; without it the test would pass with no
        // check made.
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        EXPECT_STREQ("the value of Interval is not a number: x); evil(", failure.what());
    }
}

// The opposite of the failing values: for these names a value that cannot be understood is
// tolerated. Only the absence of an exception is checked, not what the fields hold afterwards.
TEST(NeverFailingValue, ColoursShapesAndFlags) {
    for (const char* name : {"ForeColor", "BackColor", "FillColor", "BorderColor", "Shape", "MultiLine",
                             "Alignment", "italic", "FontItalic", "FontBold"}) {
        for (const char* value : {"", "?", "x y z"}) {
            ConversionState s = Block();
            EXPECT_NO_THROW(ApplyProperty(s, name, value)) << name << " = " << value;
        }
    }
}

// The value counts only when isNumber is true; the rows for rejected texts carry 0 as a filler.
struct NumberCase {
    const char* text;
    bool isNumber;
    double value;
};

// The accepted form is an optional sign, digits, and optionally a point with digits after it. A
// point needs digits on both sides, so 5. and .5 are both refused, and blanks at either end are
// not skipped.
TEST(DecimalNumber, OnlyAWholeSignedDecimalIsANumber) {
    for (const NumberCase& c :
         {NumberCase{"5", true, 5}, NumberCase{"-31", true, -31}, NumberCase{"+7", true, 7},
          NumberCase{"8.25", true, 8.25}, NumberCase{"-0.5", true, -0.5}, NumberCase{"007", true, 7},
          NumberCase{"5.", false, 0}, NumberCase{".5", false, 0}, NumberCase{"1e3", false, 0},
          NumberCase{" 5", false, 0}, NumberCase{"5 ", false, 0}, NumberCase{"", false, 0},
          NumberCase{"-", false, 0}, NumberCase{"1,5", false, 0}, NumberCase{"0x1", false, 0},
          NumberCase{"inf", false, 0}, NumberCase{"nan", false, 0}, NumberCase{"1.2.3", false, 0}}) {
        auto parsed = ParseDecimal(c.text);
        EXPECT_EQ(c.isNumber, parsed.has_value()) << '"' << c.text << '"';
        // EXPECT_EQ does not stop the test, so the optional is tested again before it is read; a
        // wrongly refused number would otherwise be dereferenced while empty.
        if (c.isNumber && parsed) {
            EXPECT_EQ(c.value, *parsed) << c.text;
        }
    }
}

// Every reading, short or long, whole or with a fraction, is the nearest
// double to the decimal, bit for bit (the sign of zero too).
TEST(DecimalNumber, ReadingIsTheNearestDouble) {
    // 9007199254740993 is 2^53 + 1 and has no double of its own, so it must round to
    // 9007199254740992. No text here has a leading plus, because std::from_chars, which supplies
    // the expected value, does not accept one.
    for (const char* text :
         {"0", "-0", "-0.0", "1", "120", "-2147483648", "999999999999999", "9999999999999999",
          "123456789012345", "1234567890123456789", "0.1", "0.3", "8.25", "-1366.6666", "1.23456789012345",
          "0.000000000000001", "12345678.9012345", "1234567.89012345678", "9007199254740993",
          "0.1234567890123456789", "2.675", "-99999.99999"}) {
        const std::string_view view(text);
        double expected = 0;
        std::from_chars(view.data(), view.data() + view.size(), expected);
        auto parsed = ParseDecimal(view);
        // An assertion, not an expectation, because the next line reads the optional.
        ASSERT_TRUE(parsed.has_value()) << text;
        // Compared as bits because -0.0 == 0.0 is true for doubles, and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(*parsed)) << text;
    }
}

// Rounding toward negative infinity up to both ends of the 32-bit range,
// and the values beyond them (or no number at all) that end a conversion.
TEST(DecimalNumber, FlooringStaysInsideTheWholeRange) {
    struct FloorCase {
        double value;
        long long floored;
    };
    // The range applies to the floored result: 2147483647.9 is above the largest 32-bit number but
    // floors to it and is accepted.
    for (const FloorCase& c : {FloorCase{0.5, 0}, FloorCase{-0.5, -1}, FloorCase{-0.0, 0}, FloorCase{-1.0, -1},
                               FloorCase{-7.25, -8}, FloorCase{1366.9999, 1366}, FloorCase{2147483647.9, 2147483647},
                               FloorCase{-2147483648.0, -2147483648LL}, FloorCase{-2147483647.5, -2147483648LL}}) {
        EXPECT_EQ(c.floored, FloorToWhole(c.value, "Left")) << c.value;
    }
    // -2147483648.5 lies half below the smallest number and floors to -2147483649, which is
    // outside. NaN compares false with any bound, so a check that only asks whether a value is too
    // small or too large would let it pass.
    for (double outside : {2147483648.0, -2147483648.5, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(FloorToWhole(outside, "Left"), ConversionFailure) << outside;
    }
}

// Whole values are written without a point, and a float gets just the digits that identify it:
// 1366.6666f is not exactly that decimal, and widening it to double first would bring out further
// digits.
TEST(DecimalNumber, WritingIsPlain) {
    EXPECT_EQ("-3", FormatWhole(-3));
    EXPECT_EQ("0", FormatWhole(0));
    EXPECT_EQ("1024", FormatSingle(1024.0f));
    EXPECT_EQ("768", FormatSingle(768.0f));
    EXPECT_EQ("1366.6666", FormatSingle(1366.6666f));
    EXPECT_EQ("0.5", FormatSingle(0.5f));
}

// Texts in failure messages are cut at 80 bytes, before a UTF-8 letter that
// would straddle the cut.
TEST(MessageText, LongTextsAreCutBetweenLetters) {
    // 79 letters leave room for exactly one more byte before the limit of 80.
    const std::string ascii(79, 'a');
    EXPECT_EQ(ascii + "b...", CutForMessage(ascii + "bcd"));
    // The letter takes bytes 80 and 81, so it is dropped whole. The cd stands in a literal of its
    // own because c and d are hexadecimal digits and would be read as part of the escape before
    // them.
    EXPECT_EQ(ascii + "...", CutForMessage(ascii + "\xC3\xB1" + "cd"));
    // 78 + 2 is exactly 80 bytes, so nothing is cut and no dots are added.
    EXPECT_EQ(std::string(78, 'a') + "\xC3\xB1", CutForMessage(std::string(78, 'a') + "\xC3\xB1"));
    // A letter of three bytes would end at byte 81, so the cut moves back two bytes to 78.
    EXPECT_EQ(std::string(78, 'a') + "...", CutForMessage(std::string(78, 'a') + "\xE8\xA1\xA8" + "x"));
}

}  // namespace
}  // namespace tarnwick
