// The dispatch on the type word: which kinds get a control table row (and
// with which AWT class) and which get font and colour statements.
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Runs EmitControl on one block at a time and checks which buffers of the state it fills. Every
// test starts from StartedState, opens a block with BeginBlock, sets properties and then emits, in
// that order, because BeginBlock resets the control properties. The table test covers the kinds
// one by one; the others cover the index of an array element, unrecognised kinds, a failing index
// and the reset that follows an emission.
struct DispatchCase {
    const char* type;
    const char* rowClass;  // nullptr: no control table row
    bool fontAndColours;
};

// A table row and font statements are independent of each other: Label has fonts without a row,
// PictureBox a row without fonts. The last entry shows that the type word is matched with its
// case, since "commandbutton" gets neither.
const DispatchCase kDispatchCases[] = {
    {"CommandButton", "Button", true},
    {"MenuItem", "MenuItem", false},
    {"Menu", "Menu", false},
    {"TextBox", "TextField", true},
    {"ComboBox", "Choice", true},
    {"CheckBox", "Checkbox", true},
    {"OptionButton", "Checkbox", true},
    {"Frame", nullptr, false},
    {"Label", nullptr, true},
    {"ListBox", "List", true},
    {"PictureBox", "Image", false},
    {"Image", "Image", false},
    {"Line", nullptr, false},
    {"Shape", nullptr, false},
    {"VScrollBar", "Scrollbar", true},
    {"HScrollBar", "Scrollbar", false},
    {"Timer", nullptr, false},
    {"MSComDlg.CommonDialog", nullptr, false},
    {"DriveListBox", nullptr, false},
    {"commandbutton", nullptr, false},
};

TEST(EmitControl, RowsAndFontStatementsFollowTheKind) {
    for (const DispatchCase& c : kDispatchCases) {
        ConversionState s = StartedState();
        s.currentMenu = "mnuFile";
        // No entry expects this class, so a row showing "Stale" would mean that the class had not
        // been set from the type.
        s.javaClass = "Stale";
        BeginBlock(s, c.type, "Ctl1");
        Place(s, 1, 2, 3, 4);
        // Both colours are set for every kind, so a missing colour statement can only come from
        // the kind and not from a missing colour.
        s.ctlForeColor = "1, 2, 3";
        s.ctlBackColor = "4, 5, 6";
        EmitControl(s);
        if (c.rowClass) {
            // Row 0 is read next, so a wrong count has to end the test here; the kinds after it
            // are then not tried.
            ASSERT_EQ(s.controlCount, 1) << c.type;
            const ControlRecord& row = s.controlTable[0];
            EXPECT_EQ(row.name, "Ctl1") << c.type;
            EXPECT_EQ(row.vbType, c.type);
            EXPECT_EQ(row.javaClass, c.rowClass) << c.type;
            EXPECT_FALSE(row.isArray) << c.type;
        } else {
            EXPECT_EQ(s.controlCount, 0) << c.type;
        }
        if (c.fontAndColours) {
            EXPECT_EQ(s.fontCode, "    Ctl1.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));\r\n") << c.type;
            EXPECT_EQ(s.foreColorCode, "    Ctl1.setForeground( new Color (1, 2, 3));\r\n") << c.type;
            EXPECT_EQ(s.backColorCode, "    Ctl1.setBackground( new Color (4, 5, 6));\r\n") << c.type;
        } else {
            EXPECT_EQ(s.fontCode + s.foreColorCode + s.backColorCode, "") << c.type;
        }
    }
}

// The index is kept as a number in a field of its own. EmitControlArrays finds the elements of an
// array by equal names, so a name with a suffix would split the array into separate ones.
TEST(EmitControl, IndexedElementRowKeepsThePlainName) {
    ConversionState s = StartedState();
    BeginBlock(s, "OptionButton", "Option1");
    MakeElement(s, "3");
    EmitControl(s);
    ASSERT_EQ(s.controlCount, 1);
    EXPECT_EQ(s.controlTable[0].name, "Option1");
    EXPECT_TRUE(s.controlTable[0].isArray);
    EXPECT_EQ(s.controlTable[0].index, 3);
}

TEST(EmitControl, UnrecognisedKindIsOnlyAPlaceholderDrawing) {
    ConversionState s = StartedState();
    BeginBlock(s, "MSFlexGridLib.MSFlexGrid", "Grid1");
    Place(s, 1, 2, 3, 4);
    s.ctlCaption = "x";
    EmitControl(s);
    // Only the presence of a drawing matters here; its exact lines are checked by the Placeholder
    // test in graphics_test.cpp.
    EXPECT_NE(s.shapeCode, "");
    for (const std::string* buffer : {&s.fieldDecls, &s.arrayElementInits, &s.layoutCode, &s.menuCode, &s.fontCode,
                                      &s.imageCode, &s.methodsCode, &s.runBody}) {
        EXPECT_EQ(*buffer, "");
    }
    EXPECT_EQ(s.controlCount, 0);
}

// MakeElement stores the index as text, so its conversion to a number happens inside EmitControl,
// and "x" raises ConversionFailure instead of becoming some default index.
TEST(EmitControl, IndexThatIsNoNumberFailsTheForm) {
    ConversionState s = StartedState();
    BeginBlock(s, "CommandButton", "Command1");
    MakeElement(s, "x");
    EXPECT_THROW(EmitControl(s), ConversionFailure);
}

// EmitControl resets the properties once it has written the block; otherwise a following single
// control would inherit the index and become an array element. Tests must therefore look at the
// output buffers after an emission, not at the ctl fields.
TEST(EmitControl, LeavesTheNextBlockDefaultProperties) {
    ConversionState s = StartedState();
    BeginBlock(s, "Label", "Label1");
    MakeElement(s, "1");
    s.ctlCaption = "x";
    s.ctlFontSize = 12;
    EmitControl(s);
    EXPECT_FALSE(s.ctlIsArray);
    EXPECT_EQ(s.ctlIndex, "0");
    EXPECT_EQ(s.ctlCaption, "");
    EXPECT_EQ(s.ctlFontSize, 8);
}

}  // namespace
}  // namespace tarnwick::test
