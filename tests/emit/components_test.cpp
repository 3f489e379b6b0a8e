// The creation, placing and follow-up lines of buttons, text fields and
// areas, choices, check boxes, option buttons, lists and scroll bars, single
// and as control array elements.
#include <functional>

#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Feeds one control at a time through EmitControl and compares the three buffers it writes to. A
// case names the control, says whether it is an array element, sets its properties through a
// function and gives the expected text of each buffer. GoToTheirBuffers runs in a fixed order:
// start a state, begin the block, make it an element if asked, place it, set the properties, emit.
// A single control is created in fieldDecls and an array element in arrayElementInits; the placing
// and follow-up lines go to layoutCode for both. A last test covers the echo character alone.
struct ComponentCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    const char* type;
    const char* name;
    const char* index;  // nullptr: a single control
    // Called after Place and before EmitControl, so it can set the ctl fields the emitted lines
    // are made from.
    std::function<void(ConversionState&)> properties;
    // Empty for an array element, whose creation line is expected in arrayElementInits instead.
    std::string fieldDecls;
    std::string arrayElementInits;
    std::string layoutCode;
};

// Used where the defaults are wanted. An empty std::function would throw when called.
void NoProperties(ConversionState&) {}

class ComponentLines : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(ComponentLines, GoToTheirBuffers) {
    const ComponentCase& c = GetParam();
    ConversionState s = StartedState();
    BeginBlock(s, c.type, c.name);
    // The index arrives as text and is put in brackets after the name: "2" turns Command1 into
    // Command1[2].
    if (c.index) MakeElement(s, c.index);
    // Four different numbers, so a swapped pair would show in the expected addPosition line.
    Place(s, 10, 20, 81, 33);
    c.properties(s);
    EmitControl(s);
    // The three checks do not stop the test, so one run reports every buffer that differs.
    EXPECT_TRUE(SameText(c.fieldDecls, s.fieldDecls)) << "fieldDecls";
    EXPECT_TRUE(SameText(c.arrayElementInits, s.arrayElementInits)) << "arrayElementInits";
    EXPECT_TRUE(SameText(c.layoutCode, s.layoutCode)) << "layoutCode";
}

// Captions arrive with VB's doubled quotes. A doubled quote becomes one escaped quote, a lone
// quote is escaped as well, and a backslash is doubled: A\"" comes out as A\\\". A combo box
// ignores its caption and adds its own name as an item twice. A list is placed ten pixels taller
// than asked, 33 becoming 43.
const ComponentCase kComponentCases[] = {
    {"SingleButton", "CommandButton", "Command1", nullptr, [](ConversionState& s) { s.ctlCaption = "&OK"; },
     CrLfLines({"  Button Command1 = new Button( \"&OK\");"}), "",
     CrLfLines({"    addPosition( Command1 , 10,20,81,33);"})},
    {"ButtonElement", "CommandButton", "Command1", "2", [](ConversionState& s) { s.ctlCaption = "&OK"; }, "",
     CrLfLines({"    Command1[2] = new Button( \"&OK\");"}),
     CrLfLines({"    addPosition( Command1[2] , 10,20,81,33);"})},
    {"CaptionWithQuotesAndBackslashes", "CommandButton", "Command1", nullptr,
     [](ConversionState& s) { s.ctlCaption = "Say \"\"Hi\"\" to c:\\vb\\x and \"odd"; },
     CrLfLines({"  Button Command1 = new Button( \"Say \\\"Hi\\\" to c:\\\\vb\\\\x and \\\"odd\");"}), "",
     CrLfLines({"    addPosition( Command1 , 10,20,81,33);"})},
    {"TextField", "TextBox", "Text1", nullptr,
     [](ConversionState& s) {
         // The text is escaped like a caption, so c:\vb\x is written as c:\\vb\\x.
         s.ctlCaption = "c:\\vb\\x";
         s.ctlColumns = 10;
         // A text field takes its columns alone; the row count does not appear in the line.
         s.ctlRows = 1;
     },
     CrLfLines({"  TextField Text1 = new TextField( \"c:\\\\vb\\\\x\", 10);"}), "",
     CrLfLines({"    addPosition( Text1 , 10,20,81,33);"})},
    {"TextArea", "TextBox", "Text1", nullptr,
     [](ConversionState& s) {
         s.ctlCaption = "a";
         // This flag, not the row count, is what the area cases set and the field cases leave
         // alone.
         s.ctlMultiLine = true;
         s.ctlColumns = 10;
         // Java's TextArea takes rows before columns, so 2 and 10 come out in the opposite order
         // to how they are set here.
         s.ctlRows = 2;
     },
     CrLfLines({"  TextArea Text1 = new TextArea( \"a\", 2, 10);"}), "",
     CrLfLines({"    addPosition( Text1 , 10,20,81,33);"})},
    {"TextFieldElementHasTwoBlanksBeforeTheComma", "TextBox", "Text1", "3",
     [](ConversionState& s) { s.ctlColumns = 10; }, "",
     CrLfLines({"    Text1[3] = new TextField( \"\", 10);"}),
     CrLfLines({"    addPosition( Text1[3]  , 10,20,81,33);"})},
    {"TextAreaElement", "TextBox", "Text1", "0",
     [](ConversionState& s) {
         s.ctlMultiLine = true;
         s.ctlColumns = 7;
         // Differs from the 7 columns, so swapped arguments would be noticed for an element too.
         s.ctlRows = 3;
     },
     "", CrLfLines({"    Text1[0] = new TextArea( \"\", 3, 7);"}),
     CrLfLines({"    addPosition( Text1[0]  , 10,20,81,33);"})},
    {"PasswordField", "TextBox", "Text1", nullptr,
     [](ConversionState& s) {
         // The echo line comes after the placing line in layoutCode, because the field has to
         // exist first. It ends in a blank, which the comparison includes.
         s.ctlPasswordChar = "*";
         s.ctlColumns = 10;
     },
     CrLfLines({"  TextField Text1 = new TextField( \"\", 10);"}), "",
     CrLfLines({"    addPosition( Text1 , 10,20,81,33);", "    Text1.setEchoCharacter('*'); "})},
    {"PasswordFieldElement", "TextBox", "Text1", "1",
     [](ConversionState& s) {
         // For an element the echo line repeats the index, but without the two blanks that the
         // placing line has before its comma.
         s.ctlPasswordChar = "*";
         s.ctlColumns = 10;
     },
     "", CrLfLines({"    Text1[1] = new TextField( \"\", 10);"}),
     CrLfLines({"    addPosition( Text1[1]  , 10,20,81,33);", "    Text1[1].setEchoCharacter('*'); "})},
    {"PasswordAreaHasNoEchoCharacter", "TextBox", "Text1", nullptr,
     [](ConversionState& s) {
         s.ctlPasswordChar = "*";
         // Multi-line wins over the password character: Java's TextArea has no echo character, so
         // no such line may be written.
         s.ctlMultiLine = true;
         s.ctlColumns = 10;
         s.ctlRows = 2;
     },
     CrLfLines({"  TextArea Text1 = new TextArea( \"\", 2, 10);"}), "",
     CrLfLines({"    addPosition( Text1 , 10,20,81,33);"})},
    {"SingleChoice", "ComboBox", "Combo1", nullptr, [](ConversionState& s) { s.ctlCaption = "own text"; },
     CrLfLines({"  Choice Combo1 = new Choice( );"}), "",
     CrLfLines({"    addPosition( Combo1 , 10,20,81,33);",
                "    Combo1.addItem(\"Combo1\");  // will add Combo1 to this Choice ",
                "    Combo1.addItem(\"Combo1\");  // will add Combo1 to this Choice "})},
    {"ChoiceElement", "ComboBox", "Combo1", "4", NoProperties, "",
     CrLfLines({"    Combo1[4] = new Choice( );"}),
     CrLfLines({"    addPosition( Combo1[4] , 10,20,81,33);",
                "    Combo1[4].addItem(\"Combo1\");  // will add Combo1 to this Choice ",
                "    Combo1[4].addItem(\"Combo1\");  // will add Combo1 to this Choice "})},
    {"CheckBox", "CheckBox", "Check1", nullptr, [](ConversionState& s) { s.ctlCaption = "Bold \\ \"\"b\"\""; },
     CrLfLines({"  Checkbox Check1 = new Checkbox( \"Bold \\\\ \\\"b\\\"\");"}), "",
     CrLfLines({"    addPosition( Check1 , 10,20,81,33);"})},
    {"CheckBoxElement", "CheckBox", "Check1", "1", [](ConversionState& s) { s.ctlCaption = "Bold"; }, "",
     CrLfLines({"    Check1[1] = new Checkbox( \"Bold\");"}),
     CrLfLines({"    addPosition( Check1[1] , 10,20,81,33);"})},
    {"OptionButton", "OptionButton", "Option1", nullptr, [](ConversionState& s) { s.ctlCaption = "A"; },
     CrLfLines({"  Checkbox Option1 = new Checkbox( \"A\", group, false);"}), "",
     CrLfLines({"    addPosition( Option1 , 10,20,81,33);"})},
    {"OptionButtonElement", "OptionButton", "Option1", "0", [](ConversionState& s) { s.ctlCaption = "A\\\"\""; }, "",
     CrLfLines({"    Option1[0] = new Checkbox( \"A\\\\\\\"\", group, false);"}),
     CrLfLines({"    addPosition( Option1[0] , 10,20,81,33);"})},
    {"ListIsPlacedTenPixelsTaller", "ListBox", "List1", nullptr, [](ConversionState& s) { s.ctlRows = 5; },
     CrLfLines({"  List List1 = new List(5, false);"}), "",
     CrLfLines({"    addPosition( List1 , 10,20,81,43);"})},
    {"ListElement", "ListBox", "List1", "1", [](ConversionState& s) { s.ctlRows = 5; }, "",
     CrLfLines({"    List1[1] = new List(5, false);"}),
     CrLfLines({"    addPosition( List1[1] , 10,20,81,43);"})},
    {"VerticalScrollBarDefaults", "VScrollBar", "VScroll1", nullptr, NoProperties,
     CrLfLines({"  Scrollbar VScroll1 = new Scrollbar( Scrollbar.VERTICAL, 0,1,0,32767);"}), "",
     CrLfLines({"    addPosition( VScroll1 , 10,20,81,33);"})},
    {"HorizontalScrollBarValuesAsRead", "HScrollBar", "HScroll1", nullptr,
     [](ConversionState& s) {
         // The values are text and go into the line as they stand. Java's order is value, visible
         // amount, minimum, maximum, which gives 5,10,-50,50. Without any of them the line reads
         // 0,1,0,32767.
         s.ctlValue = "5";
         s.ctlLargeChange = "10";
         s.ctlMin = "-50";
         s.ctlMax = "50";
     },
     CrLfLines({"  Scrollbar HScroll1 = new Scrollbar( Scrollbar.HORIZONTAL, 5,10,-50,50);"}), "",
     CrLfLines({"    addPosition( HScroll1 , 10,20,81,33);"})},
    {"ScrollBarElement", "VScrollBar", "VScroll1", "2", NoProperties, "",
     CrLfLines({"    VScroll1[2] = new Scrollbar( Scrollbar.VERTICAL, 0,1,0,32767);"}),
     CrLfLines({"    addPosition( VScroll1[2] , 10,20,81,33);"})},
    // Names Java or the generated class takes: the member gets "_", texts
    // (the choice's item and comment) keep the VB name, and case matters.
    {"TakenNameButton", "CommandButton", "new", nullptr, [](ConversionState& s) { s.ctlCaption = "new"; },
     CrLfLines({"  Button new_ = new Button( \"new\");"}), "", CrLfLines({"    addPosition( new_ , 10,20,81,33);"})},
    {"TakenNameButtonElement", "CommandButton", "class", "2", NoProperties, "",
     CrLfLines({"    class_[2] = new Button( \"\");"}), CrLfLines({"    addPosition( class_[2] , 10,20,81,33);"})},
    {"TakenNameTextField", "TextBox", "d", nullptr, [](ConversionState& s) { s.ctlColumns = 10; },
     CrLfLines({"  TextField d_ = new TextField( \"\", 10);"}), "", CrLfLines({"    addPosition( d_ , 10,20,81,33);"})},
    {"TakenNamePasswordFieldElement", "TextBox", "int", "1",
     [](ConversionState& s) {
         // The underscore belongs to the member's name and so stands before the index: int becomes
         // int_[1]. The creation, placing and echo lines must agree on it, or the Java class would
         // not compile.
         s.ctlPasswordChar = "*";
         s.ctlColumns = 10;
     },
     "", CrLfLines({"    int_[1] = new TextField( \"\", 10);"}),
     CrLfLines({"    addPosition( int_[1]  , 10,20,81,33);", "    int_[1].setEchoCharacter('*'); "})},
    {"TakenNameTextArea", "TextBox", "width", nullptr,
     [](ConversionState& s) {
         // The field and area forms of a text box are renamed alike, width becoming width_ in both
         // lines. Case counts in this: new gets the underscore, New does not.
         s.ctlMultiLine = true;
         s.ctlColumns = 10;
         s.ctlRows = 2;
     },
     CrLfLines({"  TextArea width_ = new TextArea( \"\", 2, 10);"}), "",
     CrLfLines({"    addPosition( width_ , 10,20,81,33);"})},
    {"TakenNameChoiceKeepsItsItemText", "ComboBox", "Event", nullptr, NoProperties,
     CrLfLines({"  Choice Event_ = new Choice( );"}), "",
     CrLfLines({"    addPosition( Event_ , 10,20,81,33);",
                "    Event_.addItem(\"Event\");  // will add Event to this Choice ",
                "    Event_.addItem(\"Event\");  // will add Event to this Choice "})},
    {"TakenNameCheckBox", "CheckBox", "true", nullptr, NoProperties,
     CrLfLines({"  Checkbox true_ = new Checkbox( \"\");"}), "", CrLfLines({"    addPosition( true_ , 10,20,81,33);"})},
    {"TakenNameOptionButtonBesideTheGroup", "OptionButton", "group", nullptr, NoProperties,
     CrLfLines({"  Checkbox group_ = new Checkbox( \"\", group, false);"}), "",
     CrLfLines({"    addPosition( group_ , 10,20,81,33);"})},
    {"TakenNameListElement", "ListBox", "index", "0", [](ConversionState& s) { s.ctlRows = 5; }, "",
     CrLfLines({"    index_[0] = new List(5, false);"}), CrLfLines({"    addPosition( index_[0] , 10,20,81,43);"})},
    {"TakenNameScrollBar", "VScrollBar", "Scrollbar", nullptr, NoProperties,
     CrLfLines({"  Scrollbar Scrollbar_ = new Scrollbar( Scrollbar.VERTICAL, 0,1,0,32767);"}), "",
     CrLfLines({"    addPosition( Scrollbar_ , 10,20,81,33);"})},
    {"TakenNameScrollBarElement", "HScrollBar", "x", "3", NoProperties, "",
     CrLfLines({"    x_[3] = new Scrollbar( Scrollbar.HORIZONTAL, 0,1,0,32767);"}),
     CrLfLines({"    addPosition( x_[3] , 10,20,81,33);"})},
    {"JavaTellsCapitalsApart", "CommandButton", "New", nullptr, NoProperties,
     CrLfLines({"  Button New = new Button( \"\");"}), "", CrLfLines({"    addPosition( New , 10,20,81,33);"})},
};

// Runs the test once per row and names each run after its label, so a failure shows the kind of
// control instead of a number.
INSTANTIATE_TEST_SUITE_P(Kinds, ComponentLines, ::testing::ValuesIn(kComponentCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The echo character becomes the body of a Java char literal.
TEST(EchoCharacter, IsMadeACharLiteral) {
    const struct {
        const char* passwordChar;
        // The whole Java literal with its single quotes. A single quote and a backslash need an
        // escape there, while a double quote does not, so VB's doubled quote becomes '"'.
        const char* literal;
    } cases[] = {{"*", "'*'"}, {"'", "'\\''"}, {"\\", "'\\\\'"}, {"\"\"", "'\"'"}, {"#", "'#'"}};
    for (const auto& c : cases) {
        // A new state per round keeps the previous character's lines out of layoutCode.
        ConversionState s = StartedState();
        BeginBlock(s, "TextBox", "Text1");
        // The box is not multi-line, which is what lets the echo line be written.
        s.ctlPasswordChar = c.passwordChar;
        Place(s, 1, 2, 3, 4);
        EmitControl(s);
        // Only layoutCode is compared, so the columns can stay unset: they belong to the creation
        // line in fieldDecls.
        EXPECT_TRUE(SameText(CrLfLines({"    addPosition( Text1 , 1,2,3,4);",
                                        std::string("    Text1.setEchoCharacter(") + c.literal + "); "}),
                             s.layoutCode))
            << "PasswordChar " << c.passwordChar;
    }
}

}  // namespace
}  // namespace tarnwick::test
