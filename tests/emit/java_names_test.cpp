// Controls and forms whose names Java or the generated class takes: which
// names move aside, the emission places that write the member name while
// joined names, files, comments and texts keep the VB name, the members of
// forms where a moved-aside name meets another control's name, the Shows
// of forms and of control names, and the classes of such forms compiled by
// javac.
#include <cstdlib>

#include "driver/project_run.h"
#include "emit/java_names.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"

#include "emit_support.h"

namespace tarnwick::test {
namespace {

// MemberName and ClassName each have their own set of taken names, so a row can change in one
// column and stay in the other. As a member, d would meet a local of the generated class and
// becomes d_, but a class may be called d. Menu is the reverse: it stays as a member and becomes
// Menu_ as a class, because the generated code names the AWT class.
TEST(TakenNames, WhichNamesMoveAside) {
    const struct {
        const char* name;
        const char* member;
        const char* className;
    } cases[] = {
        {"new", "new_", "new_"},              // keywords and literals
        {"class", "class_", "class_"},
        {"true", "true_", "true_"},
        {"goto", "goto_", "goto_"},
        {"d", "d_", "d"},                     // locals, fields and parameters of the class
        {"Thread_current", "Thread_current_", "Thread_current"},
        {"topMenu", "topMenu_", "topMenu"},
        {"parent", "parent_", "parent"},
        {"System", "System_", "System_"},     // classes in expression position
        {"Label", "Label_", "Label_"},
        {"Menu", "Menu", "Menu_"},            // other classes the code names
        {"List", "List", "List_"},
        {"var", "var", "var_"},               // words refused as a class name only
        {"record", "record", "record_"},
        {"New", "New", "New"},                // Java tells capitals apart
        {"Command1", "Command1", "Command1"},
        {"new_", "new_", "new_"},
        {"news", "news", "news"},
        {"", "", ""},
    };
    // A state without controls: no other control can hold the name with the underscore, so a taken
    // name gets exactly one. The clashes that push a name further are tested with the forms of
    // kClashingForms.
    const ConversionState form;
    for (const auto& c : cases) {
        EXPECT_EQ(c.member, MemberName(form, c.name)) << c.name;
        EXPECT_EQ(c.className, ClassName(c.name)) << c.name;
    }
    const struct {
        const char* text;
        const char* written;
    } inText[] = {
        {"    new", "    new_"}, {"    new ", "    new_ "}, {"\tclass\t", "\tclass_\t"},
        {"new[2]", "new_[2]"},    {"Text1[2]", "Text1[2]"}, {"    newer", "    newer"},
        {"  ", "  "},
    };
    // The name is replaced inside its surroundings: blanks, tabs and an index in brackets come
    // through unchanged, so "new[2]" gives "new_[2]". The row with "newer" shows that a whole name
    // is compared and not its beginning, and the row of blanks shows that text without a name is
    // copied as it is.
    for (const auto& c : inText) {
        // The text already in out must survive, since the function appends; a call that assigned
        // to out would lose this mark.
        std::string out = ">";
        AppendMemberNameIn(out, form, c.text);
        EXPECT_EQ(std::string(">") + c.written, out) << c.text;
    }
}

// Emits one control whose caption is its VB name, so an expected line shows both spellings side by
// side, as in new_ = new MenuItem( "new"). With an index the block becomes an array element before
// it is emitted; a null index leaves a single control.
void EmitNamed(ConversionState& s, const char* type, const char* name, const char* index = nullptr) {
    BeginBlock(s, type, name);
    if (index) MakeElement(s, index);
    Place(s, 10, 20, 81, 33);
    s.ctlCaption = name;
    EmitControl(s);
}

// The emission order is part of the test: a MenuItem is added to the Menu emitted last before it,
// so new and d go into System_, and e[0] goes into f_[1].
TEST(TakenNames, MenusFontsAndColoursUseTheMemberName) {
    ConversionState s = StartedState(false);
    EmitNamed(s, "Menu", "System");
    EmitNamed(s, "MenuItem", "new");
    EmitNamed(s, "MenuItem", "d");
    EmitNamed(s, "Menu", "f", "1");
    EmitNamed(s, "MenuItem", "e", "0");
    // This button is built by hand because its colours must be in the state before EmitControl
    // runs. It gets no caption, which is why its constructor line below has an empty text.
    BeginBlock(s, "CommandButton", "x");
    MakeElement(s, "2");
    s.ctlForeColor = "255, 0, 0";
    s.ctlBackColor = "0, 0, 255";
    EmitControl(s);
    // Just the three controls without an index are declared with their constructor here. The
    // elements f, e and x are created by index in arrayElementInits instead, with the underscore
    // before the bracket.
    EXPECT_TRUE(SameText(CrLfLines({"Menu System_ = new Menu( \"System\");", "MenuItem new_ = new MenuItem( \"new\");",
                                    "MenuItem d_ = new MenuItem( \"d\");"}),
                         s.fieldDecls));
    EXPECT_TRUE(SameText(CrLfLines({"    f_[1] = new Menu( \"f\");", "    e_[0] = new MenuItem( \"e\");",
                                    "    x_[2] = new Button( \"\");"}),
                         s.arrayElementInits));
    EXPECT_TRUE(SameText(CrLfLines({"    topMenu.add(System_);", "    System_.add(new_);", "    System_.add(d_);",
                                    "    topMenu.add(f_[1]);", "    f_[1].add(e_[0]);"}),
                         s.menuCode));
    // The font code is compared whole, so this also shows that the five menus and items emitted
    // before the button wrote no font line.
    EXPECT_EQ("    x_[2] .setFont( new Font ( \"Dialog\", Font.PLAIN, 8));\r\n", s.fontCode);
    EXPECT_EQ("    x_[2] .setForeground( new Color (255, 0, 0));\r\n", s.foreColorCode);
    EXPECT_EQ("    x_[2] .setBackground( new Color (0, 0, 255));\r\n", s.backColorCode);
    // The control table keeps the VB names, so procedures find them.
    ASSERT_EQ(6, s.controlCount);
    // Entries stand in the order of emission, so the button emitted sixth is entry 5.
    EXPECT_EQ("System", s.controlTable[0].name);
    EXPECT_EQ("new", s.controlTable[1].name);
    EXPECT_EQ("x", s.controlTable[5].name);
}

// An element of these types is a member of its own, named by joining VB name and index. The joined
// name is what must be free in Java: Label with index 3 gives Label_3, and if with index 1 gives
// if_1, neither of which needs another underscore. The single controls this and Label do need one.
TEST(TakenNames, FramesAndLabelsUseTheMemberNameAndSuffixedElementsStayAsTheyAre) {
    ConversionState s = StartedState();
    EmitNamed(s, "Frame", "this");
    EmitNamed(s, "Label", "Label");
    EmitNamed(s, "Label", "Label", "3");
    EmitNamed(s, "Frame", "if", "1");
    EXPECT_TRUE(SameText(CrLfLines({"  Label this_ = new Label( \"this\", Label.LEFT );",
                                    "  Label Label_ = new Label( \"Label\", Label.LEFT );",
                                    "  Label Label_3 = new Label( \"Label\", Label.LEFT );",
                                    "  Label if_1 = new Label( \"if\", Label.LEFT );"}),
                         s.fieldDecls));
    // A frame is represented by a label for its title, set off from the frame's corner: x goes
    // from 10 to 14 and y from 20 to 16. Its width follows the caption, 28 for the four letters of
    // "this" and 14 for the two of "if". Labels keep the place they were given.
    EXPECT_TRUE(SameText(CrLfLines({"    addPosition( this_ , 14,16,28,12);", "    addPosition( Label_ , 10,20,81,33);",
                                    "    addPosition( Label_3 , 10,20,81,33);", "    addPosition( if_1 , 14,16,14,12);"}),
                         s.layoutCode));
    EXPECT_TRUE(SameText(CrLfLines({"    Label_.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));",
                                    "    Label_3.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));"}),
                         s.fontCode));
    // The border's comment names the VB control.
    EXPECT_NE(std::string::npos, s.shapeCode.find(" * d_y));// this\r\n"));
}

// The picture's member moves aside, but its rectangle and its file are named from the VB name,
// giving g_size and g.gif beside the member g_. The names g and Toolkit are chosen because the
// generated lines use both themselves: a member called Toolkit would hide the class in
// Toolkit.getDefaultToolkit(), and g is the object that drawImage is called on.
TEST(TakenNames, PicturesKeepTheirRectangleAndFileNames) {
    for (bool applet : {true, false}) {
        ConversionState s = StartedState(applet);
        EmitNamed(s, "Image", "g");
        EmitNamed(s, "PictureBox", "Toolkit");
        EXPECT_TRUE(SameText(CrLfLines({"  Image g_;", "  Rectangle g_size = new Rectangle(10,20,81,33) ;",
                                        "  Image Toolkit_;", "  Rectangle Toolkit_size = new Rectangle(10,20,81,33) ;"}),
                             s.fieldDecls));
        // The variants differ just in how the picture is fetched: an applet loads it relative to
        // its code base, an application through the default toolkit. The drawing line is the same
        // in both.
        const std::string load = applet ? " = getImage(getCodeBase(), " : " = Toolkit.getDefaultToolkit().getImage( ";
        EXPECT_TRUE(SameText(CrLfLines({"    g_" + load + "\"g.gif\");", "    g.drawImage (g_, 10,20, this);",
                                        "    Toolkit_" + load + "\"Toolkit.gif\");",
                                        "    g.drawImage (Toolkit_, 10,20, this);"}),
                             s.imageCode))
            << (applet ? "applet" : "application");
    }
}

// A timer called Thread puts the member beside the Java class in one statement: Thread_= new
// Thread (this) works because the member no longer has the class's name. The method is joined from
// the VB name, so it is Thread_run and not Thread__run.
TEST(TakenNames, TimerThreadHasTheMemberNameAndItsMethodTheVbName) {
    ConversionState s = StartedState();
    BeginBlock(s, "Timer", "Thread");
    s.ctlInterval = "250";
    EmitControl(s);
    EXPECT_EQ("  Thread Thread_ = null;\r\n", s.fieldDecls);
    EXPECT_EQ("    if (Thread_current ==Thread_) {\r\n        Thread_run();\r\n    }", s.runBody);
    EXPECT_TRUE(SameText(CrLfLines({"    if (Thread_== null) { ", "       Thread_= new Thread (this); ",
                                    "       Thread_.start();", "    } "}),
                         s.startBody));
    EXPECT_TRUE(SameText(CrLfLines({"    if (Thread_!= null && Thread_.isAlive())  { ", "       Thread_.stop(); ",
                                    "    } ", "       Thread_ = null;"}),
                         s.stopBody));
    // Position 0 means that the timer's method is the first text in methodsCode, with nothing
    // written ahead of it.
    EXPECT_EQ(0u, s.methodsCode.find("  protected void Thread_run(){\r\n"));
    EXPECT_NE(std::string::npos, s.methodsCode.find("\r\n           Thread_.sleep( 250);\r\n"));
    EXPECT_NE(std::string::npos, s.methodsCode.find("\r\n  } // end Thread_run\r\n"));
}

// The form's name goes through the class rule, not the member rule, so d stays d although a
// control of that name would become d_.
TEST(TakenNames, AFormNameJavaTakesBecomesTheClassNameWithAnUnderscore) {
    const struct {
        const char* form;
        const char* className;
    } cases[] = {{"package", "package_"}, {"Label", "Label_"}, {"Frame", "Frame_"}, {"d", "d"}, {"Form1", "Form1"}};
    for (const auto& c : cases) {
        ConversionState s = ReadFormText(FormText({}, c.form));
        EXPECT_EQ(c.className, s.formName) << c.form;
        // In a form that was read from a file, the first table entry is the form itself, under the
        // fixed name Form whatever the form is called. The states from StartedState above have
        // their first control there.
        EXPECT_EQ("Form", s.controlTable[0].name) << c.form;
    }
}

// The two fixtures converted by a real run (the form "package" shows up as
// package_.java), every option set, then compiled together.
class TakenNamesCompile : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

// Runs the whole conversion from a project file to files on disk, once for each combination of
// applet and translation, and lets javac judge the result. A name that was moved aside in one
// place but not in another shows up as a compile error.
TEST_P(TakenNamesCompile, WithJavac) {
    // The shell's exit status is 0 just when it finds the command. Without javac the test is
    // skipped and not failed, so a machine without a JDK can still run the suite.
    if (std::system("command -v javac > /dev/null 2>&1") != 0) GTEST_SKIP() << "javac is not installed";
    const auto [applet, translate] = GetParam();
    TempDir dir;
    // The project lists the fixtures by their full path while the destination is the temporary
    // directory, so the generated files do not land among the test data.
    WriteFileBytes(dir.file("names.vbp"), CrLfLines({"Form=" + TestDataPath("fixtures/emit/TakenNames.frm"),
                                                     "Form=" + TestDataPath("fixtures/emit/package.frm")}));
    FixedClock clock{kEmitDate, kEmitTime};
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{EmitDisplay(), clock, host, files};
    ConversionState state;
    RunRequest request;
    request.projectPath = dir.file("names.vbp");
    request.destination = dir.path();
    request.applet = applet;
    request.translateCode = translate ? 1 : 0;
    request.embedVbCode = translate ? 1 : 0;
    ASSERT_EQ(RunResult::Complete, ConvertProject(state, request, platform));
    // The message text is evaluated when the assertion fails, and it fails just when the list has
    // an entry, so reading messages[0] cannot go past the end.
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ASSERT_TRUE(FileExists(dir.file("package_.htm")));

    const std::string log = dir.file("javac.log");
    // Both classes go to javac in one call from inside the directory, so the bare file names are
    // found and the class files are written there. The compiler's output is kept in a log that the
    // next check prints on failure.
    const std::string command = "cd '" + dir.path() +
                                "' && javac -encoding UTF-8 -nowarn -Xlint:none TakenNames.java package_.java > '" +
                                log + "' 2>&1";
    EXPECT_EQ(0, std::system(command.c_str())) << ReadFileBytes(log);
    EXPECT_TRUE(FileExists(dir.file("package_.class")));
    // Translated statements exist just in the runs with translation. They must use the moved-aside
    // member names too, or the statement would not match its declaration.
    if (translate) {
        const std::string text = ReadFileBytes(dir.file("TakenNames.java"));
        EXPECT_NE(std::string::npos, text.find("\r\n        class_.setLabel( \"again\");\r\n        Label_.setText( \"new\");"));
        EXPECT_NE(std::string::npos, text.find("\r\n        index_.addItem( \"zero\");"));
    }
}

// The name generator turns each pair of options into a readable suffix such as AppletTranslated.
// The four suffixes must differ and hold no blanks or punctuation, as googletest requires of test
// names.
INSTANTIATE_TEST_SUITE_P(Options, TakenNamesCompile, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Applet" : "Application") +
                                    (std::get<1>(info.param) ? "Translated" : "Plain");
                         });

// Forms where a taken name's member would be another control's name: the
// control named so comes after the taken one, before it, beside an array,
// beside joined names (timers, pictures, menus), and in forms whose class
// name is the one a member gets.
std::string Block(const std::string& type, const std::string& name, const std::string& index = "") {
    // Writes one control as it stands in a form file. Timers and images get no Caption line; for
    // the others the caption is the VB name. An empty index leaves out the Index line, which makes
    // the control a single one and not an array element.
    std::string text = "   Begin VB." + type + " " + name + "\r\n";
    if (type != "Timer" && type != "Image") text += "      Caption         =   \"" + name + "\"\r\n";
    if (!index.empty()) text += "      Index           =   " + index + "\r\n";
    return text + "      Height          =   375\r\n      Width           =   1215\r\n   End\r\n";
}

// One form as text: name goes into its Begin line, blocks holds its controls and code the
// procedures that follow the form's End. ReadClashingForm puts the three together.
struct ClashingForm {
    const char* name;
    std::string blocks;
    std::string code;
};

// Tests below pick entries 0, 4 and 6 by position, so a new form belongs at the end. The empty
// Form2 has to stay: the form Shows creates an instance of it in the application variant, and the
// class must be there when all of them are compiled together.
const ClashingForm kClashingForms[] = {
    {"Buttons", Block("CommandButton", "new") + Block("CommandButton", "new_"),
     CrLfLines({"Private Sub new_Click()", "    new.Caption = \"a\"", "    new_.Caption = \"b\"", "End Sub",
                "Private Sub new__Click()", "    new_.Caption = \"c\"", "End Sub"})},
    {"Arrays", Block("TextBox", "int_") + Block("TextBox", "int", "0") + Block("TextBox", "int", "1") +
                   Block("ListBox", "int__"),
     CrLfLines({"Private Sub int_Change(Index As Integer)", "    int_.Text = \"x\"", "End Sub",
                "Private Sub int__Change()", "    int__.AddItem \"y\"", "End Sub"})},
    {"Label", Block("Label", "Label_") + Block("Label", "Label") + Block("Timer", "Thread") +
                  Block("Timer", "Thread_") + Block("Image", "g") + Block("Image", "g_") +
                  CrLfLines({"   Begin VB.Menu System", "      Caption         =   \"S\"",
                             "      Begin VB.Menu System_", "         Caption         =   \"T\"", "      End",
                             "   End"}),
     CrLfLines({"Private Sub System_Click()", "    Label.Caption = \"s\"", "End Sub", "Private Sub System__Click()",
                "    Label_.Caption = \"t\"", "End Sub"})},
    {"new_", Block("Frame", "this") + Block("Frame", "this_") + Block("CommandButton", "new"),
     CrLfLines({"Private Sub new_Click()", "    new.Caption = \"n\"", "End Sub"})},
    // Shows of one form from two procedures, and of names of this form's
    // controls (a button, a label, a timer, a picture's rectangle, a taken
    // name and its member, a label array's element) and of Me, which name no
    // other form, an assignment that the next line continues, and
    // assignments to the form itself.
    {"Shows", Block("CommandButton", "cmdGo") + Block("Label", "lblInfo") + Block("Timer", "tmrTick") +
                  Block("Image", "imgLogo") + Block("CommandButton", "new") + Block("Label", "lblCell", "2"),
     CrLfLines({"Private Sub cmdGo_Click()", "    Form2.Show", "    cmdGo.Show", "    lblInfo.Show", "End Sub",
                "Private Sub new_Click()", "    Form2.Show vbModal", "    tmrTick.Show", "    imgLogo_size.Show",
                "    new.Show", "    new_.Show", "    lblCell_2.Show", "    Me.Show", "    lblInfo.Caption = \"a\" & _",
                "        \"b\"", "    Shows.Caption = \"t\"", "    Me.Caption = \"u\"", "End Sub"})},
    {"Form2", "", ""},
    // Joined names (an element named by its index, a picture's rectangle, a
    // timer's thread) beside controls really named so, after and before them.
    {"Joined", Block("Label", "Label1", "2") + Block("Label", "Label1_2") + Block("CommandButton", "Frame1_0") +
                   Block("Frame", "Frame1", "0") + Block("Image", "Image1") + Block("TextBox", "Image1_size") +
                   Block("Timer", "Timer1", "1") + Block("Timer", "Timer1_1"),
     CrLfLines({"Private Sub Frame1_0_Click()", "    Label1_2.Caption = \"x\"", "    Image1_size.Text = \"t\"",
                "End Sub", "Private Sub Image1_Click()", "End Sub"})},
};

// Converts one of the forms through a real file, but stops at the filled state without writing the
// class.
ConversionState ReadClashingForm(const ClashingForm& form, bool applet) {
    TempDir dir;
    std::string text = CrLfLines({"VERSION 5.00", std::string("Begin VB.Form ") + form.name,
                                  "   ClientHeight    =   3000", "   ClientWidth     =   4000"});
    text += form.blocks + "End\r\n" + form.code;
    WriteFileBytes(dir.file("form.frm"), text);
    ConversionState s;
    // Both options have to be set before ReadForm, since the member lines and the translated
    // procedures are already in the state when it returns.
    s.optApplet = applet;
    s.optTranslateCode = true;
    ReadForm(s, dir.file("form.frm"), EmitDisplay(), DiskFileSystem());
    return s;
}

// The control new would become new_, but the form has a control of that name, so it moves on to
// new__ while new_ keeps its own name. The declaration of new comes first, so the clash is found
// although the other control stands later in the file.
TEST(TakenNames, ATakenNameMovesPastTheNamesOfTheFormsOtherControls) {
    const ConversionState s = ReadClashingForm(kClashingForms[0], false);
    EXPECT_TRUE(SameText(
        CrLfLines({"  Button new__ = new Button( \"new\");", "  Button new_ = new Button( \"new_\");"}), s.fieldDecls));
    // The branch compares with the member but calls the procedure by its VB name: member new__
    // leads to new_Click. The procedure new__Click belongs to the other control, new_.
    EXPECT_NE(std::string::npos, s.actionBody.find("(evt.target ==new__) {\r\n        new_Click(arg);"));
    EXPECT_NE(std::string::npos,
              s.methodsCode.find("\r\n        new__.setLabel( \"a\");\r\n        new_.setLabel( \"b\");"));
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The part must not be empty, as an empty one matches at each position.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The URL member of a shown form is declared once; a Show of a control's
// name is no Show of a form and translates nothing.
TEST(ShowTranslation, AShownFormIsDeclaredOnceAndAControlsNameShowsNoForm) {
    const ClashingForm& form = kClashingForms[4];
    // Guards the position used above: if the list of forms is reordered, the test stops here and
    // does not check the wrong form.
    ASSERT_STREQ("Shows", form.name);
    const ConversionState applet = ReadClashingForm(form, true);
    EXPECT_EQ(1u, Count(applet.fieldDecls, " URL ")) << applet.fieldDecls;
    EXPECT_NE(std::string::npos, applet.fieldDecls.find("\r\n  URL Form2;\r\n"));
    // Form2 is shown from two procedures, hence two calls. The next count leaves out the target
    // and is still two, so none of the Shows of controls, of joined names or of Me became a call.
    EXPECT_EQ(2u, Count(applet.methodsCode, "showDocument(Form2);"));
    EXPECT_EQ(2u, Count(applet.methodsCode, "showDocument("));
    EXPECT_EQ(0u, Count(applet.methodsCode, "setLabel(")) << applet.methodsCode;
    // An application has no URL member. Each of the two procedures creates its own instance, and
    // again no further show call may appear for a control's name.
    const ConversionState application = ReadClashingForm(form, false);
    EXPECT_EQ(2u, Count(application.methodsCode, " Form2 Form2Instance = new Form2();"));
    EXPECT_EQ(2u, Count(application.methodsCode, "Instance.show();"));
}

// A joined member moves aside from a control of its name, which keeps it.
TEST(TakenNames, AJoinedNameMovesPastTheNamesOfTheFormsControls) {
    // Here the clash comes from joining: element 2 of Label1 would be Label1_2, which is also a
    // real control. The joined name gets the underscore and the real control keeps its name,
    // whichever of the two comes first in the file.
    const ClashingForm& form = kClashingForms[6];
    ASSERT_STREQ("Joined", form.name);
    const ConversionState s = ReadClashingForm(form, true);
    // The text after each name is part of the check: "Label1_2 =" cannot match the line of
    // Label1_2_, so both declarations must be present.
    for (const char* declaration :
         {"  Label Label1_2_ = new Label( \"Label1\",", "  Label Label1_2 = new Label( \"Label1_2\",",
          "  Button Frame1_0 = new Button(", "  Label Frame1_0_ = new Label( \"Frame1\",", "  Image Image1;",
          "  Rectangle Image1_size_ = new Rectangle(", "  TextField Image1_size = new TextField(",
          "  Thread Timer1_1_ = null;", "  Thread Timer1_1 = null;"}) {
        EXPECT_NE(std::string::npos, s.fieldDecls.find(declaration)) << declaration << "\n" << s.fieldDecls;
    }
    // The moved rectangle must also be used where a click on the picture is tested, or the test
    // would ask the text field that owns the name Image1_size.
    EXPECT_NE(std::string::npos, s.mouseUpBody.find("inImage(Image1_size_,x,y)"));
    EXPECT_NE(std::string::npos, s.methodsCode.find("Label1_2.setText( \"x\");"));
    EXPECT_NE(std::string::npos, s.methodsCode.find("Image1_size.setText( \"t\");"));
}

class ClashingNamesCompile : public ::testing::TestWithParam<bool> {};

// All forms are compiled in one directory by one call, so the classes see each other. That adds
// clashes a single form would not have, such as the class Label_ beside a member Label_.
TEST_P(ClashingNamesCompile, WithJavac) {
    if (std::system("command -v javac > /dev/null 2>&1") != 0) GTEST_SKIP() << "javac is not installed";
    TempDir dir;
    std::string sources;
    for (const ClashingForm& form : kClashingForms) {
        const ConversionState s = ReadClashingForm(form, GetParam());
        // The file is named from the converted formName and not from the name in the list, because
        // a public Java class must stand in a file of its own name: the form Label is written to
        // Label_.java.
        WriteFileBytes(dir.file(s.formName + ".java"), ClassFileText(s, kEmitDate, kEmitTime));
        sources += " " + s.formName + ".java";
    }
    const std::string log = dir.file("javac.log");
    const std::string command =
        "cd '" + dir.path() + "' && javac -encoding UTF-8 -nowarn -Xlint:none" + sources + " > '" + log + "' 2>&1";
    EXPECT_EQ(0, std::system(command.c_str())) << ReadFileBytes(log);
    EXPECT_TRUE(FileExists(dir.file("Label_.class")));
}

INSTANTIATE_TEST_SUITE_P(Variants, ClashingNamesCompile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Applet" : "Application"); });

}  // namespace
}  // namespace tarnwick::test
