// Menus and menu items: member lines, the menu bar construction, nesting
// flattened into the top-level menu, and menu arrays created by element.
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Menus have no place on the form, so a caption and an optional index are enough. The type is
// given directly as Menu or MenuItem, a choice that reading a form file makes from the nesting.
void EmitMenuBlock(ConversionState& s, const char* type, const char* name, const char* caption,
                   const char* index = nullptr) {
    BeginBlock(s, type, name);
    if (index) MakeElement(s, index);
    s.ctlCaption = caption;
    EmitControl(s);
}

// The quotes arrive doubled, as a VB text writes them, and leave as one escaped Java quote each:
// ""x"" becomes \"x\". The ampersand of the access key stays in the label, and the caption "-" is
// passed on as it is, which AWT shows as a separator.
TEST(Menu, TopLevelMenuWithItems) {
    ConversionState s = StartedState(false);
    EmitMenuBlock(s, "Menu", "mnuFile", "&File");
    EmitMenuBlock(s, "MenuItem", "mnuOpen", "&Open \"\"x\"\"");
    EmitMenuBlock(s, "MenuItem", "mnuSep", "-");
    EmitMenuBlock(s, "MenuItem", "mnuExit", "E&xit");
    EXPECT_TRUE(SameText(CrLfLines({"Menu mnuFile = new Menu( \"&File\");",
                                    "MenuItem mnuOpen = new MenuItem( \"&Open \\\"x\\\"\");",
                                    "MenuItem mnuSep = new MenuItem( \"-\");",
                                    "MenuItem mnuExit = new MenuItem( \"E&xit\");"}),
                         s.fieldDecls));
    EXPECT_TRUE(SameText(CrLfLines({"    topMenu.add(mnuFile);", "    mnuFile.add(mnuOpen);",
                                    "    mnuFile.add(mnuSep);", "    mnuFile.add(mnuExit);"}),
                         s.menuCode));
    // Items do not replace the current menu, so after three of them it is still the one the next
    // item would be added to.
    EXPECT_EQ(s.currentMenu, "mnuFile");
    ASSERT_EQ(s.controlCount, 4);
    EXPECT_EQ(s.controlTable[0].javaClass, "Menu");
    EXPECT_EQ(s.controlTable[3].javaClass, "MenuItem");
    EXPECT_EQ(s.fontCode, "");
}

// Elements are created by index and leave no declaration in fieldDecls. The current menu keeps its
// index as well, so items are added to mnuWin[0] until mnuHelp takes its place.
TEST(Menu, ArrayElementsAreIndexed) {
    ConversionState s = StartedState(false);
    EmitMenuBlock(s, "Menu", "mnuWin", "&Window", "0");
    EmitMenuBlock(s, "MenuItem", "mnuRecent", "&1 a.txt", "1");
    EmitMenuBlock(s, "MenuItem", "mnuRecent", "&2 c:\\b.txt", "2");
    EmitMenuBlock(s, "Menu", "mnuHelp", "&Help");
    EmitMenuBlock(s, "MenuItem", "mnuAbout", "&About");
    EXPECT_TRUE(SameText(CrLfLines({"Menu mnuHelp = new Menu( \"&Help\");",
                                    "MenuItem mnuAbout = new MenuItem( \"&About\");"}),
                         s.fieldDecls));
    // The caption in the third line holds one backslash, which has to be doubled in the Java text,
    // or javac would read it together with the b as an escape.
    EXPECT_TRUE(SameText(CrLfLines({"    mnuWin[0] = new Menu( \"&Window\");",
                                    "    mnuRecent[1] = new MenuItem( \"&1 a.txt\");",
                                    "    mnuRecent[2] = new MenuItem( \"&2 c:\\\\b.txt\");"}),
                         s.arrayElementInits));
    EXPECT_TRUE(SameText(CrLfLines({"    topMenu.add(mnuWin[0]);", "    mnuWin[0].add(mnuRecent[1]);",
                                    "    mnuWin[0].add(mnuRecent[2]);", "    topMenu.add(mnuHelp);",
                                    "    mnuHelp.add(mnuAbout);"}),
                         s.menuCode));
    // Each element has an entry of its own in the table. The entry holds the bare name and the
    // index apart, so two entries share the name mnuRecent.
    ASSERT_EQ(s.controlCount, 5);
    EXPECT_EQ(s.controlTable[1].name, "mnuRecent");
    EXPECT_TRUE(s.controlTable[1].isArray);
    EXPECT_EQ(s.controlTable[1].index, 1);
}

// Read from a form file: nested levels become items of their top-level menu,
// the menu bar is declared and set, and a menu array is declared and allocated.
TEST(Menu, MenuBarOfAFormFile) {
    ConversionState s = ReadFormText(FormText({
        "   Begin VB.Menu mnuFile ",
        "      Caption         =   \"&File\"",
        "      Begin VB.Menu mnuMru ",
        "         Caption         =   \"1\"",
        "         Index           =   1",
        "      End",
        "      Begin VB.Menu mnuMru ",
        "         Caption         =   \"2\"",
        "         Index           =   2",
        "      End",
        "      Begin VB.Menu mnuMore ",
        "         Caption         =   \"&More\"",
        "         Begin VB.Menu mnuDeep ",
        "            Caption         =   \"&Deep\"",
        "         End",
        "      End",
        "   End",
    }), false);
    // The menu bar is declared after the menus, when the form has been read to its end. The two
    // mnuMru elements are missing here because their array is declared separately.
    EXPECT_TRUE(SameText(CrLfLines({"Menu mnuFile = new Menu( \"&File\");", "MenuItem mnuMore = new MenuItem( \"&More\");",
                                    "MenuItem mnuDeep = new MenuItem( \"&Deep\");", "MenuBar topMenu = new MenuBar();"}),
                         s.fieldDecls));
    // mnuDeep lies inside mnuMore in the file but is added to mnuFile, since mnuMore is itself a
    // plain item here and cannot hold others. The bar is set on the frame last, once it is filled.
    EXPECT_TRUE(SameText(CrLfLines({"    topMenu.add(mnuFile);", "    mnuFile.add(mnuMru[1]);",
                                    "    mnuFile.add(mnuMru[2]);", "    mnuFile.add(mnuMore);",
                                    "    mnuFile.add(mnuDeep);", "setMenuBar(topMenu);"}),
                         s.menuCode));
    EXPECT_TRUE(SameText(CrLfLines({"  MenuItem[] mnuMru;"}), s.arrayDecls));
    // The array is sized by the highest index plus one and not by the number of elements: indexes
    // 1 and 2 give length 3, so that mnuMru[2] is valid. Slot 0 stays null.
    EXPECT_TRUE(SameText(CrLfLines({"    mnuMru = new MenuItem[3];"}), s.arrayAllocs));
}

}  // namespace
}  // namespace tarnwick::test
