// The dispatch branches of action, handleEvent and mouseUp: every row of the
// dispatch table, the openings of first and continuing branches, and the
// chains of several calls.
#include <gtest/gtest.h>

#include <string>

#include "reader/conversion_state.h"
#include "support/test_support.h"
#include "translate/event_dispatch.h"

namespace tarnwick {
namespace {

using test::SameText;

// Sets the fields that event procedure emission sets for a single control.
void Dispatch(ConversionState& s, const std::string& name, const std::string& type, const std::string& suffix) {
    s.ctlName = name;
    s.ctlType = type;
    s.eventSuffix = suffix;
    // Command1 with _Click gives Command1_Click; the pair mnuFile and Open_Click gives
    // mnuFileOpen_Click, a procedure whose name merely begins with a control's name.
    s.subName = (type == "Form" ? std::string("Form") : name) + suffix;
    // Two different words, so that the expected texts show which list a branch passes: action
    // calls carry arg, handleEvent calls carry evt, and mouse-up calls pass null and use neither.
    s.dispatchArgs = "arg";
    s.eventArgs = "evt";
    // Appends to the buffers in s, so calling Dispatch again on the same state builds a chain.
    EmitEventDispatch(s);
}

// The tests compare whole buffers and the absolute value of eventSerial, so each needs a state in
// which nothing has been dispatched yet.
ConversionState FreshState() {
    ConversionState s;
    ResetFormState(s);
    return s;
}

// The last three fields are the full expected buffers; an empty one asserts that the event writes
// nothing there.
struct DispatchCase {
    const char* name;
    const char* type;
    const char* suffix;
    std::string action;
    std::string handleEvent;
    std::string mouseUp;
};

// The missing space after == is part of the expected text. There is no line break after the
// closing brace, because a later branch goes on from that same line.
std::string ActionBranch(const std::string& target, const std::string& call) {
    return "    if (evt.target ==" + target + ") {\r\n        " + call + "(arg);\r\n    }";
}

// Unlike ActionBranch this has a space on both sides of ==. The list box and scroll bar branches
// of handleEvent lack the second space, so their rows spell the text out instead of calling this.
std::string EventBranch(const std::string& target, const std::string& id, const std::string& call) {
    return "    if (evt.target == " + target + " && evt.id == " + id + ") {\r\n        " + call + "(evt);\r\n    }";
}

// Each row runs as a test of its own on a fresh state, so it sees only the opening form of a
// branch, the plain if.
class DispatchTable : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTable, FirstBranchOfEachBuffer) {
    const DispatchCase& c = GetParam();
    ConversionState s = FreshState();
    Dispatch(s, c.name, c.type, c.suffix);
    EXPECT_TRUE(SameText(c.action, s.actionBody)) << c.name << c.suffix;
    EXPECT_TRUE(SameText(c.handleEvent, s.handleEventBody)) << c.name << c.suffix;
    EXPECT_TRUE(SameText(c.mouseUp, s.mouseUpBody)) << c.name << c.suffix;
    // The serial counts mouse-up branches only: 1 after a click on an Image, 0 for the rows that
    // leave that buffer empty.
    EXPECT_EQ(c.mouseUp.empty() ? 0 : 1, s.eventSerial);
}

// Starts in the middle of a condition: the row supplies the SCROLL_ABSOLUTE branch and the text up
// to the second VScroll1, and this adds the rest, which makes five branches for one _Change.
const std::string kScrollTail =
    " && evt.id == Event.SCROLL_PAGE_UP) {\r\n        VScroll1_Change(evt);\r\n    }"
    " else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_PAGE_DOWN) {\r\n        VScroll1_Change(evt);\r\n    }"
    " else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_LINE_UP) {\r\n        VScroll1_Change(evt);\r\n    }"
    " else if (evt.target ==VScroll1 && evt.id == Event.SCROLL_LINE_DOWN) {\r\n        VScroll1_Change(evt);\r\n    }";

// One event may fill two buffers: a list box click goes to action and handleEvent, an image click
// to action and mouseUp. The rows with three empty texts matter as much, since they pin down that
// the suffix is matched whole and with its case: _click, d1_Click and Open_Click give nothing. The
// control type decides too, as _Change is dispatched for a combo box but not for a text box or
// list box.
INSTANTIATE_TEST_SUITE_P(
    Rows, DispatchTable,
    ::testing::Values(
        DispatchCase{"Command1", "CommandButton", "_Click", ActionBranch("Command1", "Command1_Click"), "", ""},
        DispatchCase{"Form", "Form", "_Click", ActionBranch("this", "Form_Click"), "", ""},
        DispatchCase{"List1", "ListBox", "_Click", ActionBranch("List1", "List1_Click"),
                     "    if (evt.target ==List1 && evt.id == Event.LIST_SELECT) {\r\n        List1_Click(evt);\r\n    }",
                     ""},
        DispatchCase{"Combo1", "ComboBox", "_Click", ActionBranch("Combo1", "Combo1_Click"), "", ""},
        DispatchCase{"Image1", "Image", "_Click", ActionBranch("Image1", "Image1_Click"), "",
                     "    if (inImage(Image1_size,x,y)){ \r\n        Image1_Click(null);\r\n    }"},
        DispatchCase{"Picture1", "PictureBox", "_Click", ActionBranch("Picture1", "Picture1_Click"), "", ""},
        DispatchCase{"Combo1", "ComboBox", "_Change", ActionBranch("Combo1", "Combo1_Change"), "", ""},
        DispatchCase{"Text1", "TextBox", "_Change", "", "", ""},
        DispatchCase{"List1", "ListBox", "_Change", "", "", ""},
        DispatchCase{"VScroll1", "VScrollBar", "_Change", "",
                     "    if (evt.target ==VScroll1 && evt.id == Event.SCROLL_ABSOLUTE) {\r\n"
                     "        VScroll1_Change(evt);\r\n    } else if (evt.target ==VScroll1" + kScrollTail,
                     ""},
        DispatchCase{"Text1", "TextBox", "_GotFocus", "", EventBranch("Text1", "Event.GOT_FOCUS", "Text1_GotFocus"), ""},
        DispatchCase{"Text1", "TextBox", "_KeyDown", "", EventBranch("Text1", "Event.KEY_ACTION", "Text1_KeyDown"), ""},
        DispatchCase{"Text1", "TextBox", "_KeyPress", "", EventBranch("Text1", "Event.KEY_PRESS", "Text1_KeyPress"), ""},
        DispatchCase{"Text1", "TextBox", "_KeyUp", "",
                     EventBranch("Text1", "Event.KEY_ACTION_RELEASE", "Text1_KeyUp"), ""},
        DispatchCase{"Check1", "CheckBox", "_LostFocus", "",
                     EventBranch("Check1", "Event.LOST_FOCUS", "Check1_LostFocus"), ""},
        DispatchCase{"Picture1", "PictureBox", "_MouseDown", "",
                     EventBranch("Picture1", "Event.MOUSE_DOWN", "Picture1_MouseDown"), ""},
        DispatchCase{"Command1", "CommandButton", "_MouseMove", "",
                     EventBranch("Command1", "Event.MOUSE_MOVE", "Command1_MouseMove"), ""},
        DispatchCase{"Form", "Form", "_MouseUp", "", EventBranch("this", "Event.MOUSE_UP", "Form_MouseUp"), ""},
        DispatchCase{"Form", "Form", "_Load", "", "", ""},
        DispatchCase{"Form", "Form", "_Unload", "", "", ""},
        DispatchCase{"Command1", "CommandButton", "_DblClick", "", "", ""},
        DispatchCase{"Command1", "CommandButton", "_click", "", "", ""},
        DispatchCase{"Command1", "CommandButton", "d1_Click", "", "", ""},
        DispatchCase{"mnuFile", "Menu", "Open_Click", "", "", ""},
        // A taken name is tested under its member name; the handler and the
        // picture's rectangle keep the VB name.
        DispatchCase{"new", "MenuItem", "_Click", ActionBranch("new_", "new_Click"), "", ""},
        DispatchCase{"index", "ListBox", "_Click", ActionBranch("index_", "index_Click"),
                     "    if (evt.target ==index_ && evt.id == Event.LIST_SELECT) {\r\n        index_Click(evt);\r\n    }",
                     ""},
        DispatchCase{"g", "Image", "_Click", ActionBranch("g_", "g_Click"), "",
                     "    if (inImage(g_size,x,y)){ \r\n        g_Click(null);\r\n    }"},
        DispatchCase{"evt", "TextBox", "_GotFocus", "", EventBranch("evt_", "Event.GOT_FOCUS", "evt_GotFocus"), ""}));

// The nine calls are interleaved on purpose, because each buffer keeps its own chain. List1 is the
// third call and continues the action chain with else if, yet it opens the handleEvent chain with
// a plain if.
TEST(DispatchChains, LaterBranchesContinueOnTheClosingBraceLine) {
    ConversionState s = FreshState();
    Dispatch(s, "Command1", "CommandButton", "_Click");
    Dispatch(s, "Command2", "CommandButton", "_Click");
    Dispatch(s, "List1", "ListBox", "_Click");
    Dispatch(s, "Text1", "TextBox", "_GotFocus");
    Dispatch(s, "HScroll1", "HScrollBar", "_Change");
    Dispatch(s, "Image1", "Image", "_Click");
    Dispatch(s, "Combo1", "ComboBox", "_Change");
    Dispatch(s, "Image2", "Image", "_Click");
    Dispatch(s, "Form", "Form", "_KeyPress");

    EXPECT_TRUE(SameText("    if (evt.target ==Command1) {\r\n        Command1_Click(arg);\r\n    }"
                         " else if (evt.target ==Command2) {\r\n        Command2_Click(arg);\r\n    }"
                         " else if (evt.target ==List1) {\r\n        List1_Click(arg);\r\n    }"
                         " else if (evt.target ==Image1) {\r\n        Image1_Click(arg);\r\n    }"
                         " else if (evt.target ==Combo1) {\r\n        Combo1_Change(arg);\r\n    }"
                         " else if (evt.target ==Image2) {\r\n        Image2_Click(arg);\r\n    }",
                         s.actionBody));
    // Here the scroll bar is not the first in its buffer, so all five branches have the same else
    // if form and a loop can build them; in the table row the first one differs.
    std::string scroll;
    for (const char* id : {"SCROLL_ABSOLUTE", "SCROLL_PAGE_UP", "SCROLL_PAGE_DOWN", "SCROLL_LINE_UP",
                           "SCROLL_LINE_DOWN"}) {
        scroll += std::string(" else if (evt.target ==HScroll1 && evt.id == Event.") + id +
                  ") {\r\n        HScroll1_Change(evt);\r\n    }";
    }
    // A continuing branch of the focus and key kind has two spaces before its brace, where the
    // first branch that EventBranch builds has one. List and scroll branches have one space in
    // either place.
    EXPECT_TRUE(SameText(
        "    if (evt.target ==List1 && evt.id == Event.LIST_SELECT) {\r\n        List1_Click(evt);\r\n    }"
        " else if (evt.target == Text1 && evt.id == Event.GOT_FOCUS)  {\r\n        Text1_GotFocus(evt);\r\n    }" +
            scroll +
            " else if (evt.target == this && evt.id == Event.KEY_PRESS)  {\r\n        Form_KeyPress(evt);\r\n    }",
        s.handleEventBody));
    EXPECT_TRUE(SameText("    if (inImage(Image1_size,x,y)){ \r\n        Image1_Click(null);\r\n    }"
                         " else if (inImage(Image2_size,x,y)){ \r\n        Image2_Click(null);\r\n    }",
                         s.mouseUpBody));
    // Two image clicks, two mouse-up branches; the other seven calls leave the serial alone.
    EXPECT_EQ(2, s.eventSerial);
}

TEST(DispatchChains, ArrayElementPassesItsIndex) {
    ConversionState s = FreshState();
    // Set by hand because Dispatch would derive Option1[0]_GotFocus from the element's name. The
    // elements share one procedure, so the name stays the same while the loop changes the element
    // and its index.
    s.subName = "Option1_GotFocus";
    s.eventSuffix = "_GotFocus";
    s.ctlType = "OptionButton";
    for (const char* k : {"0", "1"}) {
        s.ctlName = std::string("Option1[") + k + "]";
        // Both lists get the index, as event emission would supply it, but a _GotFocus branch uses
        // only eventArgs: element 1 is called with (evt,1).
        s.dispatchArgs = std::string("arg,") + k;
        s.eventArgs = std::string("evt,") + k;
        EmitEventDispatch(s);
    }
    EXPECT_TRUE(SameText(
        "    if (evt.target == Option1[0] && evt.id == Event.GOT_FOCUS) {\r\n        Option1_GotFocus(evt,0);\r\n    }"
        " else if (evt.target == Option1[1] && evt.id == Event.GOT_FOCUS)  {\r\n        Option1_GotFocus(evt,1);\r\n    }",
        s.handleEventBody));
}

// The underscore goes before the index, so class[1] is tested as class_[1], while the call keeps
// the VB name class_Click. eventArgs stays unset because a button's click writes only the action
// branch.
TEST(DispatchChains, ElementOfATakenNameIsTestedUnderItsMemberName) {
    ConversionState s = FreshState();
    s.subName = "class_Click";
    s.eventSuffix = "_Click";
    s.ctlType = "CommandButton";
    s.ctlName = "class[1]";
    s.dispatchArgs = "arg,1";
    EmitEventDispatch(s);
    EXPECT_TRUE(SameText("    if (evt.target ==class_[1]) {\r\n        class_Click(arg,1);\r\n    }", s.actionBody));
}

}  // namespace
}  // namespace tarnwick
