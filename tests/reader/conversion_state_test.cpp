// The control table and the reset points of the conversion state.
#include <gtest/gtest.h>

#include <string>

#include "reader/conversion_failure.h"
#include "reader/conversion_state.h"
#include "reader_support.h"

namespace tarnwick {
namespace {

using test::StartForm;

// AddControl takes no name of its own; it copies the current control's fields from the state, so
// they have to be set first.
void AddNamed(ConversionState& s, const std::string& name) {
    s.ctlName = name;
    s.ctlType = "CommandButton";
    s.javaClass = "Button";
    AddControl(s);
}

TEST(ControlTable, ARowTakesTheCurrentControl) {
    ConversionState s;
    // Must come before AddControl, since starting a form is what gives the table its empty rows.
    StartForm(s);
    s.ctlName = "Option1";
    s.ctlType = "OptionButton";
    s.ctlIsArray = true;
    // The state keeps the index as the text of the form file; AddControl turns it into the number
    // checked below.
    s.ctlIndex = "3";
    s.javaClass = "Checkbox";
    AddControl(s);
    ASSERT_EQ(1, s.controlCount);
    const ControlRecord& row = s.controlTable[0];
    EXPECT_EQ("Option1", row.name);
    EXPECT_EQ("OptionButton", row.vbType);
    EXPECT_TRUE(row.isArray);
    EXPECT_EQ(3, row.index);
    // A fresh row is unhandled, although nothing set this before the call.
    EXPECT_FALSE(row.handled);
    EXPECT_EQ("Checkbox", row.javaClass);
}

TEST(ControlTable, The101stControlEnlargesTheTableBy100Rows) {
    ConversionState s;
    StartForm(s);
    EXPECT_EQ(100, s.controlCapacity);
    // The vector holds blank rows ahead of use, so its size is the capacity and not the number of
    // controls. Code that walks the table has to stop at controlCount.
    EXPECT_EQ(100u, s.controlTable.size());
    // The first 100 controls fill the rows at 0 to 99. The 101st finds no free row, so the
    // capacity goes from 100 to 200 and the control lands at 100.
    for (int i = 1; i <= 101; ++i) AddNamed(s, "C" + std::to_string(i));
    EXPECT_EQ(101, s.controlCount);
    EXPECT_EQ(200, s.controlCapacity);
    ASSERT_EQ(200u, s.controlTable.size());
    EXPECT_EQ("C1", s.controlTable[0].name);
    EXPECT_EQ("C100", s.controlTable[99].name);
    EXPECT_EQ("C101", s.controlTable[100].name);
    // The added rows are blank, and the earlier ones kept their contents through the growth.
    EXPECT_EQ("", s.controlTable[101].name);
    EXPECT_FALSE(s.controlTable[199].isArray);
}

TEST(ControlTable, ANewFormStartsWithAnEmptyTableOf100Rows) {
    ConversionState s;
    StartForm(s);
    // 150 controls force one enlargement to 200, so the test can see that the next form goes back
    // to 100 and does not keep the larger table.
    for (int i = 1; i <= 150; ++i) AddNamed(s, "C" + std::to_string(i));
    // Marks a row so that a value carried over from the previous form would be noticed.
    s.controlTable[0].handled = true;
    StartForm(s);
    EXPECT_EQ(0, s.controlCount);
    EXPECT_EQ(100, s.controlCapacity);
    ASSERT_EQ(100u, s.controlTable.size());
    EXPECT_EQ("", s.controlTable[0].name);
    EXPECT_FALSE(s.controlTable[0].handled);
}

TEST(ControlTable, TheIndexBecomesA16BitWholeNumber) {
    struct Case {
        const char* text;
        bool fits;
        int index;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 1.6 gives
    // 2. The range is tested before rounding, as 32767.4 fails though it would round to 32767.
    // Exponents, empty text and anything after the number are refused.
    for (const Case& c : {Case{"0", true, 0}, Case{"7", true, 7}, Case{"-32768", true, -32768},
                          Case{"32767", true, 32767}, Case{"2.5", true, 2}, Case{"3.5", true, 4},
                          Case{"-2.5", true, -2}, Case{"1.6", true, 2}, Case{"32768", false, 0},
                          Case{"-32769", false, 0}, Case{"32767.4", false, 0}, Case{"1e2", false, 0},
                          Case{"x", false, 0}, Case{"", false, 0}, Case{"1  'one", false, 0}}) {
        // A new state for each case keeps the row at 0 and lets a failed conversion leave nothing
        // for the next one.
        ConversionState s;
        StartForm(s);
        s.ctlName = "Command1";
        s.ctlIsArray = true;
        s.ctlIndex = c.text;
        if (c.fits) {
            ASSERT_NO_THROW(AddControl(s)) << c.text;
            EXPECT_EQ(c.index, s.controlTable[0].index) << c.text;
        } else {
            EXPECT_THROW(AddControl(s), ConversionFailure) << c.text;
        }
    }
}

TEST(ResetControlProperties, GivesTheDefaultsAndKeepsNameClassColumnsAndRows) {
    ConversionState s;
    StartForm(s);
    // Each field gets a value other than its default, so one that the reset forgot would show in
    // the snapshot.
    s.ctlIsArray = true;
    s.ctlIndex = "4";
    s.ctlCaption = "c";
    s.ctlX1 = s.ctlX2 = s.ctlY1 = s.ctlY2 = 5;
    s.ctlInterval = "10";
    s.ctlMin = "1";
    s.ctlMax = "2";
    s.ctlValue = "3";
    s.ctlLargeChange = "4";
    s.ctlLeft = s.ctlTop = s.ctlWidth = s.ctlHeight = 9;
    s.ctlType = "TextBox";
    s.ctlFontName = "Courier";
    s.ctlFontStyle = "BOLD";
    s.ctlFontSize = 20;
    s.ctlAlignment = "2";
    s.ctlForeColor = s.ctlBackColor = s.ctlBorderColor = s.ctlFillColor = "1, 2, 3";
    s.ctlMultiLine = true;
    s.ctlPasswordChar = "*";
    s.ctlShape = "Oval";
    s.ctlName = "Text1";
    s.javaClass = "TextArea";
    s.ctlColumns = 11;
    s.ctlRows = 12;

    ResetControlProperties(s);
    // The whole snapshot is compared as one text. The name, columns and rows keep the values set
    // above, but the type is emptied. Some defaults are not zero, such as max 32767, largeChange
    // 1, interval 1000 and font size 8.
    EXPECT_EQ("type=;name=Text1;isArray=0;index=0;left=0;top=0;width=0;height=0;columns=11;rows=12;"
              "x1=0;y1=0;x2=0;y2=0;caption=;password=;multiLine=0;alignment=0;min=0;max=32767;value=0;"
              "largeChange=1;interval=1000;fontName=Dialog;fontSize=8;fontStyle=PLAIN;fore=;back=;border=;"
              "fill=;shape=Rectangle;",
              test::ControlSnapshot(s));
    // The snapshot does not contain the Java class, so it needs its own check.
    EXPECT_EQ("TextArea", s.javaClass);
}

TEST(ResetFormState, ClearsEveryFormFieldAndKeepsTheRunsOwn) {
    ConversionState s;
    // The options, the overwrite answer, the batch text and the index page text belong to the
    // whole run. They are set before the reset and must come through it, since later forms still
    // need them.
    s.optApplet = false;
    s.optTranslateCode = true;
    s.optEmbedVbCode = true;
    s.overwriteConfirmed = true;
    s.batchText = "rem generated batch file\r\njavac out/A.java\r\n";
    s.indexPageText = "<a href=\"A.htm\">A </a><br>\r\n";
    s.formName = "A";
    s.formMoveCode = "   move((int)(1 * d_x), (int)(2 * d_y));";
    s.formTitle = "t";
    s.formWidth = s.formHeight = 3;
    s.inCodeSection = s.controlsFlushed = s.inMenu = s.ctlIsArray = true;
    s.formLoadProcedure = "Form_Load";
    s.containerTop = s.containerLeft = 4;
    s.eventSerial = 5;
    s.subName = s.vbCommentLines = s.translatedCode = s.currentMenu = "x";
    // The buffers that gather the form's Java text. One added to ResetFormState should be added
    // here and to the sum below, or nothing would test that it is cleared.
    for (std::string* buffer :
         {&s.fieldDecls, &s.arrayDecls, &s.formSetupCode, &s.arrayAllocs, &s.arrayElementInits, &s.layoutCode,
          &s.menuCode, &s.fontCode, &s.foreColorCode, &s.backColorCode, &s.shapeCode, &s.imageCode,
          &s.methodsCode, &s.actionBody, &s.runBody, &s.startBody, &s.stopBody, &s.mouseUpBody,
          &s.handleEventBody}) {
        *buffer = "text\r\n";
    }
    s.ctlType = "Label";

    ResetFormState(s);
    EXPECT_EQ("", s.formName);
    EXPECT_EQ("", s.formMoveCode);
    EXPECT_EQ("", s.formTitle);
    EXPECT_EQ(0, s.formWidth);
    EXPECT_EQ(0, s.formHeight);
    // The type is not emptied but set to "First", which marks that no block has been begun yet.
    EXPECT_EQ("First", s.ctlType);
    EXPECT_FALSE(s.inCodeSection || s.controlsFlushed || s.inMenu || s.ctlIsArray);
    EXPECT_EQ("", s.formLoadProcedure);
    EXPECT_EQ(0, s.containerTop);
    EXPECT_EQ(0, s.containerLeft);
    EXPECT_EQ(0, s.eventSerial);
    EXPECT_EQ("", s.subName + s.vbCommentLines + s.translatedCode + s.currentMenu);
    // The sum is empty only when each of its parts is, so one comparison covers all the buffers.
    EXPECT_EQ("", s.fieldDecls + s.arrayDecls + s.formSetupCode + s.arrayAllocs + s.arrayElementInits +
                      s.layoutCode + s.menuCode + s.fontCode + s.foreColorCode + s.backColorCode + s.shapeCode +
                      s.imageCode + s.methodsCode + s.actionBody + s.runBody + s.startBody + s.stopBody +
                      s.mouseUpBody + s.handleEventBody);

    EXPECT_FALSE(s.optApplet);
    EXPECT_TRUE(s.optTranslateCode);
    EXPECT_TRUE(s.optEmbedVbCode);
    EXPECT_TRUE(s.overwriteConfirmed);
    EXPECT_EQ("rem generated batch file\r\njavac out/A.java\r\n", s.batchText);
    EXPECT_EQ("<a href=\"A.htm\">A </a><br>\r\n", s.indexPageText);
}

}  // namespace
}  // namespace tarnwick
