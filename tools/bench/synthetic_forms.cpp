// The benchmark's made-up forms, written the way the designer writes them.
#include "bench/synthetic_forms.h"

#include <array>
#include <string>
#include <vector>

namespace tarnwick::bench {

namespace {

// A small deterministic generator, so every run converts the same bytes.
class Random {
public:
    // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on each run.
    // Multiplying sets the starting states of neighbouring seeds far apart.
    explicit Random(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    unsigned Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps, so the lowest eight are
        // dropped.
        return state_ >> 8;
    }
    // A number from 0 to n - 1; n must be above 0, as it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned>(n)); }

private:
    // Each draw moves this on, so adding or removing one draw in the form code changes every later
    // choice made with the same generator, and with it the bytes being measured.
    unsigned state_;
};

// Builds the text of a form; every line ends with CR LF.
class FormWriter {
public:
    // Indents by three spaces a level, so level 2 starts at column 7.
    void Line(int level, const std::string& text) {
        text_.append(static_cast<std::size_t>(3 * level), ' ');
        text_ += text;
        text_ += "\r\n";
    }
    // "Name            =   value" as the designer aligns it.
    void Prop(int level, const std::string& name, const std::string& value) {
        // Short names are filled up to 16 characters: "Left" gets twelve blanks before the equals
        // sign. A longer name is left whole and just moves the sign to the right.
        std::string padded = name;
        if (padded.size() < 16) padded.resize(16, ' ');
        Line(level, padded + "=   " + value);
    }
    // The value goes in unchanged, so it must not contain a double quote, which would end the
    // string early.
    void Quoted(int level, const std::string& name, const std::string& value) {
        Prop(level, name, "\"" + value + "\"");
    }
    // The blank after the name is part of the format as the designer writes it. Each Begin needs
    // an End at the same level; the writer does not keep track of open blocks.
    void Begin(int level, const std::string& type, const std::string& name) { Line(level, "Begin " + type + " " + name + " "); }
    void End(int level) { Line(level, "End"); }
    // Writes the position in alphabetical order with TabIndex in its place. Each call uses up one
    // tab number, also inside containers, so call it once per control.
    void Place(int level, int left, int top, int width, int height) {
        Prop(level, "Height", std::to_string(height));
        Prop(level, "Left", std::to_string(left));
        Prop(level, "TabIndex", std::to_string(tab_++));
        Prop(level, "Top", std::to_string(top));
        Prop(level, "Width", std::to_string(width));
    }
    // The block's lines go one level deeper than its BeginProperty and EndProperty. size is passed
    // as text so that "9.75" is written exactly so.
    void Font(int level, const char* name, const char* size, bool bold, bool italic) {
        Line(level, "BeginProperty Font ");
        Quoted(level + 1, "Name", name);
        Prop(level + 1, "Size", size);
        Prop(level + 1, "Charset", "0");
        Prop(level + 1, "Weight", bold ? "700" : "400");
        Prop(level + 1, "Underline", "0   'False");
        Prop(level + 1, "Italic", italic ? "-1  'True" : "0   'False");
        Prop(level + 1, "Strikethrough", "0   'False");
        Line(level, "EndProperty");
    }
    // Gives out the string itself, so that callers can reserve room in it first and move it out at
    // the end; the writer is not used after that move.
    std::string& text() { return text_; }

private:
    std::string text_;
    int tab_ = 0;
};

// Opens the form and leaves it open: controls follow at level 1, and Attributes writes the
// matching End.
void Header(FormWriter& w, const std::string& name, const std::string& caption, int width, int height) {
    w.Line(0, "VERSION 5.00");
    // Declares the control library that the MSComDlg.CommonDialog controls come from.
    w.Line(0, "Object = \"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0\"; \"COMDLG32.OCX\"");
    w.Begin(0, "VB.Form", name);
    w.Prop(1, "BackColor", "&H8000000F&");
    w.Quoted(1, "Caption", caption);
    w.Prop(1, "ClientHeight", std::to_string(height));
    w.Prop(1, "ClientLeft", "60");
    w.Prop(1, "ClientTop", "345");
    w.Prop(1, "ClientWidth", std::to_string(width));
    w.Quoted(1, "LinkTopic", "Form1");
    w.Prop(1, "ScaleHeight", std::to_string(height));
    w.Prop(1, "ScaleWidth", std::to_string(width));
    w.Prop(1, "StartUpPosition", "3  'Windows Default");
}

// Closes the form block opened by Header, then starts the code section. It has to come after the
// last control or menu and before the first Procedure.
void Attributes(FormWriter& w, const std::string& name) {
    w.Line(0, "End");
    w.Line(0, "Attribute VB_Name = \"" + name + "\"");
    w.Line(0, "Attribute VB_GlobalNameSpace = False");
    w.Line(0, "Attribute VB_Creatable = False");
    w.Line(0, "Attribute VB_PredeclaredId = True");
    w.Line(0, "Attribute VB_Exposed = False");
    w.Line(0, "Option Explicit");
    w.Line(0, "");
}

// header is the whole first line of the procedure, and the closing line is fixed, so only a Sub
// fits here. An empty body gives a procedure with no statements.
void Procedure(FormWriter& w, const std::string& header, const std::vector<std::string>& body) {
    w.Line(0, header);
    for (const auto& line : body) w.Line(1, line);
    w.Line(0, "End Sub");
    w.Line(0, "");
}

// Kinds of control that the realistic and scaling forms mix.
enum Kind { kButton, kText, kLabel, kCheck, kOption, kCombo, kList, kHScroll, kVScroll, kPicture, kImage,
            kLine, kShape, kTimer, kDialog, kKinds };

const char* TypeWord(Kind k) {
    static constexpr std::array<const char*, kKinds> words = {
        "VB.CommandButton", "VB.TextBox", "VB.Label",     "VB.CheckBox", "VB.OptionButton",
        "VB.ComboBox",      "VB.ListBox", "VB.HScrollBar", "VB.VScrollBar", "VB.PictureBox",
        "VB.Image",         "VB.Line",    "VB.Shape",     "VB.Timer",    "MSComDlg.CommonDialog"};
    return words[k];
}

// The designer's default names without their number; RealisticForm adds it, as in Command1.
const char* DesignerName(Kind k) {
    static constexpr std::array<const char*, kKinds> names = {
        "Command", "Text", "Label", "Check", "Option", "Combo", "List", "HScroll",
        "VScroll", "Picture", "Image", "Line", "Shape", "Timer", "CommonDialog"};
    return names[k];
}

// Three-letter prefixes for the names in ScalingForm. Being equally long, they help to keep those
// names at one length.
const char* Hungarian(Kind k) {
    static constexpr std::array<const char*, kKinds> names = {
        "cmd", "txt", "lbl", "chk", "opt", "cbo", "lst", "hsb", "vsb", "pic", "img", "lin", "shp", "tmr", "dlg"};
    return names[k];
}

// The properties of one control of kind k after its Begin line.
void Body(FormWriter& w, int level, Kind k, const std::string& name, int left, int top, Random& r) {
    // Some kinds draw from r and others do not, so the kinds that came before also decide what a
    // later control looks like.
    switch (k) {
        case kButton:
            w.Quoted(level, "Caption", "&" + name);
            // About one button in four gets its own bold font, which adds a nested property block
            // to the form.
            if (r.Below(4) == 0) w.Font(level, "Arial", "9.75", true, false);
            w.Place(level, left, top, 1215, 495);
            break;
        case kText:
            // One text box in five has several lines. Only the others can become password boxes,
            // one in six of them, so that is about two in fifteen of all.
            if (r.Below(5) == 0) {
                w.Prop(level, "MultiLine", "-1  'True");
                w.Prop(level, "ScrollBars", "2  'Vertical");
            } else if (r.Below(6) == 0) {
                w.Quoted(level, "PasswordChar", "*");
            }
            w.Prop(level, "ForeColor", "&H00800000&");
            w.Place(level, left, top, 2055, 285);
            // About a third of the texts contain backslashes, so the conversion also meets
            // characters that need care inside string literals.
            w.Quoted(level, "Text", r.Below(3) == 0 ? "c:\\data\\" + name : name);
            break;
        case kLabel:
            w.Prop(level, "Alignment", std::to_string(r.Below(3)) + "  'Left Justify");
            w.Prop(level, "BackColor", "&H00C0C0C0&");
            w.Quoted(level, "Caption", name + ":");
            w.Place(level, left, top, 975, 255);
            break;
        case kCheck:
            w.Quoted(level, "Caption", "Check " + name);
            w.Place(level, left, top, 1455, 255);
            w.Prop(level, "Value", "1  'Checked");
            break;
        case kOption:
            w.Quoted(level, "Caption", "Option " + name);
            w.Place(level, left, top, 1215, 255);
            break;
        case kCombo:
            w.Place(level, left, top, 2055, 315);
            w.Quoted(level, "Text", name);
            break;
        case kList:
            w.Place(level, left, top, 1455, 840);
            break;
        case kHScroll:
        case kVScroll:
            // The two scroll bars share their code and swap long and short side: 2055 by 255
            // lying, 255 by 1215 standing.
            w.Place(level, left, top, k == kHScroll ? 2055 : 255, k == kHScroll ? 255 : 1215);
            w.Prop(level, "LargeChange", "10");
            w.Prop(level, "Max", "100");
            w.Prop(level, "Min", "1");
            w.Prop(level, "Value", "5");
            break;
        case kPicture:
            w.Prop(level, "BackColor", "&H80000005&");
            w.Place(level, left, top, 1095, 615);
            w.Prop(level, "ScaleHeight", "555");
            w.Prop(level, "ScaleWidth", "1035");
            break;
        // From here down the kinds have no TabIndex, so they write their position with Prop
        // instead of Place and leave the tab counter alone.
        case kImage:
            w.Prop(level, "Height", "480");
            w.Prop(level, "Left", std::to_string(left));
            w.Prop(level, "Picture", "\"Form1.frx\":0000");
            w.Prop(level, "Top", std::to_string(top));
            w.Prop(level, "Width", "480");
            break;
        case kLine:
            w.Prop(level, "BorderColor", "&H00008000&");
            // A line has two end points in place of a position and size; this one runs 1200 to the
            // right and 600 down.
            w.Prop(level, "X1", std::to_string(left));
            w.Prop(level, "X2", std::to_string(left + 1200));
            w.Prop(level, "Y1", std::to_string(top));
            w.Prop(level, "Y2", std::to_string(top + 600));
            break;
        case kShape: {
            // The number in each text is also its index in the table, so a draw of 3 writes a
            // circle.
            static constexpr std::array<const char*, 6> shapes = {
                "0  'Rectangle", "1  'Square", "2  'Oval", "3  'Circle", "4  'Rounded Rectangle", "5  'Rounded Square"};
            w.Prop(level, "BorderColor", "&H00FF0000&");
            w.Prop(level, "FillColor", "&H0000FFFF&");
            w.Prop(level, "Height", "495");
            w.Prop(level, "Left", std::to_string(left));
            w.Prop(level, "Shape", shapes[static_cast<std::size_t>(r.Below(6))]);
            w.Prop(level, "Top", std::to_string(top));
            w.Prop(level, "Width", "975");
            break;
        }
        case kTimer:
            // Draws 0 to 19 give 100 to 2000 in steps of 100.
            w.Prop(level, "Interval", std::to_string(100 * (1 + r.Below(20))));
            w.Prop(level, "Left", std::to_string(left));
            w.Prop(level, "Top", std::to_string(top));
            break;
        case kDialog:
            w.Prop(level, "Left", std::to_string(left));
            w.Prop(level, "Top", std::to_string(top));
            w.Prop(level, "_ExtentX", "847");
            w.Prop(level, "_ExtentY", "847");
            w.Prop(level, "_Version", "393216");
            break;
        // Not a control. Naming it, with no default, lets the compiler warn when a new kind is
        // missing from this switch.
        case kKinds:
            break;
    }
}

// A realistic mix: mostly labels, text boxes and buttons.
Kind PickKind(Random& r) {
    // The weight of a kind is how often it stands in the table: 8 of 40 places are labels, 6 text
    // boxes and 6 buttons, which is half of all, while a timer has one place.
    static constexpr std::array<Kind, 40> mix = {
        kLabel,  kLabel,  kLabel,  kLabel,  kLabel,   kLabel,   kLabel,  kLabel,  kText,   kText,
        kText,   kText,   kText,   kText,   kButton,  kButton,  kButton, kButton, kButton,  kButton,
        kCheck,  kCheck,  kCheck,  kOption, kOption,  kOption,  kCombo,  kCombo,  kList,    kList,
        kHScroll, kVScroll, kPicture, kImage, kImage, kLine,    kShape,  kShape,  kTimer,   kDialog};
    return mix[static_cast<std::size_t>(r.Below(static_cast<int>(mix.size())))];
}

// Makes a body of a declaration and two to seven statements. The declaration comes first because
// some of the statements use answer.
std::vector<std::string> ClickCode(Random& r, const std::string& self) {
    std::vector<std::string> lines = {"Dim answer As Integer"};
    int statements = 2 + r.Below(6);
    for (int i = 0; i < statements; ++i) {
        switch (r.Below(6)) {
            case 0: lines.push_back("Text" + std::to_string(1 + r.Below(9)) + ".Text = \"" + self + "\""); break;
            case 1: lines.push_back("Label" + std::to_string(1 + r.Below(9)) + ".Caption = \"Done\""); break;
            case 2: lines.push_back("List1.AddItem \"entry " + std::to_string(i) + "\""); break;
            case 3: lines.push_back("If answer = 1 Then Form2.Show"); break;
            case 4: lines.push_back("answer = MsgBox(\"Continue?\", vbYesNo)"); break;
            default: lines.push_back("' " + self + " was clicked"); break;
        }
    }
    return lines;
}

// The kinds for which RealisticForm may write a Click procedure; its other branches handle text
// boxes, timers and scroll bars, so a control falls under one branch at most.
bool Clickable(Kind k) { return k == kButton || k == kCheck || k == kOption || k == kPicture || k == kImage || k == kList; }

}  // namespace

// The same arguments give the same text. seed decides the mix of controls and the code, while
// number only goes into the form's name and captions. Controls come first, then menus, then
// Attributes, then the procedures.
std::string RealisticForm(int number, int controls, unsigned seed) {
    Random r(seed);
    const std::string form = "Form" + std::to_string(number);
    FormWriter w;
    // A rough size, 420 bytes a control, to spare regrowing the string; a longer form still fits,
    // as it grows when needed.
    w.text().reserve(static_cast<std::size_t>(controls) * 420 + 4096);
    Header(w, form, "Order entry " + std::to_string(number), 9600, 7200);
    w.Font(1, "MS Sans Serif", "8.25", false, false);

    // One counter per kind, raised before use, so the first label is Label1 whatever else was
    // placed before it.
    std::array<int, kKinds> serial{};
    // Remembers the drawn controls, because their procedures can be written only after Attributes
    // has closed the form.
    std::vector<std::pair<Kind, std::string>> made;
    // A grid of 6 columns and 20 rows: i = 7 is column 1, row 1, so left 1620 and top 480. From i
    // = 120 the rows start again at the top, over the earlier controls.
    auto place = [&](int i) { return std::make_pair(120 + (i % 6) * 1500, 120 + (i / 6 % 20) * 360); };

    int emitted = 0;
    // A frame with an option button array inside, and a picture box holding a button.
    w.Begin(1, "VB.Frame", "Frame1");
    w.Quoted(2, "Caption", "Delivery");
    w.Place(2, 120, 5400, 3000, 1500);
    // Four controls of one name, told apart by Index, form a control array. Their positions are
    // relative to the frame.
    for (int i = 0; i < 4; ++i) {
        w.Begin(2, "VB.OptionButton", "optDelivery");
        w.Quoted(3, "Caption", "Choice " + std::to_string(i));
        w.Place(3, 120, 240 + 300 * i, 2000, 255);
        w.Prop(3, "Index", std::to_string(i));
        w.End(2);
    }
    w.End(1);
    w.Begin(1, "VB.PictureBox", "picLogo");
    w.Place(2, 3300, 5400, 1500, 1500);
    w.Begin(2, "VB.CommandButton", "cmdLogo");
    w.Quoted(3, "Caption", "Logo");
    w.Place(3, 120, 120, 975, 375);
    w.End(2);
    w.End(1);
    // The frame, its four option buttons, the picture box and the button inside it.
    emitted += 7;

    // A label array numbered from 1.
    for (int i = 1; i <= 3; ++i) {
        w.Begin(1, "VB.Label", "lblField");
        w.Quoted(2, "Caption", "Field " + std::to_string(i));
        w.Prop(2, "Index", std::to_string(i));
        w.Place(2, 4900, 5400 + 300 * i, 1200, 255);
        w.End(1);
    }
    emitted += 3;

    // Ten controls are already counted. For controls = 400 the loop runs until 388, drawing 378;
    // for 20 it does not run, as 10 is not below 8. The nine menu entries are written later and
    // not counted in emitted.
    for (int i = 0; emitted < controls - 12; ++i, ++emitted) {
        Kind k = PickKind(r);
        std::string name = DesignerName(k) + std::to_string(++serial[k]);
        w.Begin(1, TypeWord(k), name);
        auto [left, top] = place(i);
        Body(w, 2, k, name, left, top, r);
        w.End(1);
        made.push_back({k, name});
    }

    // Menus: File with a recent-file array and a separator, Edit, Help.
    const char* fileItems[] = {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSep"};
    w.Begin(1, "VB.Menu", "mnuFile");
    w.Quoted(2, "Caption", "&File");
    for (const char* item : fileItems) {
        w.Begin(2, "VB.Menu", item);
        // The first seven characters, "mnuFile", are skipped, so mnuFileNew gets the caption
        // "&New". A single dash as caption makes a separator.
        w.Quoted(3, "Caption", std::string(item) == "mnuFileSep" ? "-" : std::string("&") + (item + 7));
        w.End(2);
    }
    // A menu array: the indexes run from 0 while the captions count from 1.
    for (int i = 0; i < 2; ++i) {
        w.Begin(2, "VB.Menu", "mnuRecent");
        w.Quoted(3, "Caption", "Recent " + std::to_string(i + 1));
        w.Prop(3, "Index", std::to_string(i));
        w.End(2);
    }
    w.End(1);
    w.Begin(1, "VB.Menu", "mnuHelp");
    w.Quoted(2, "Caption", "&Help");
    w.Begin(2, "VB.Menu", "mnuHelpAbout");
    w.Quoted(3, "Caption", "&About...");
    w.End(2);
    w.End(1);
    Attributes(w, form);

    Procedure(w, "Private Sub Form_Load()", {"Left = (Screen.Width - Width) / 2", "Top = (Screen.Height - Height) / 2",
                                             "Caption = \"" + form + "\"", "List1.AddItem \"first\""});
    Procedure(w, "Private Sub optDelivery_Click(Index As Integer)", {"Label1.Caption = \"Choice \" & Index"});
    Procedure(w, "Private Sub mnuFileOpen_Click()", {"CommonDialog1.ShowOpen", "Text1.Text = CommonDialog1.FileName"});
    Procedure(w, "Private Sub mnuRecent_Click(Index As Integer)", {"Caption = mnuRecent(Index).Caption"});
    Procedure(w, "Private Sub mnuHelpAbout_Click()", {"frmAbout.Show vbModal"});
    Procedure(w, "Private Sub cmdLogo_Click()", {"picLogo.Cls"});
    // Goes through the drawn controls in their order. Two clickable ones in three get a Click
    // procedure, one text box in three and one scroll bar in two a Change procedure, and every
    // timer its Timer procedure. The kind is tested first, so other kinds use up no draw.
    for (const auto& [kind, name] : made) {
        if (Clickable(kind) && r.Below(3) != 0) {
            Procedure(w, "Private Sub " + name + "_Click()", ClickCode(r, name));
        } else if (kind == kText && r.Below(3) == 0) {
            Procedure(w, "Private Sub " + name + "_Change()", {"Label1.Caption = " + name + ".Text"});
        } else if (kind == kTimer) {
            Procedure(w, "Private Sub " + name + "_Timer()", {"Label1.Caption = Time$"});
        } else if ((kind == kHScroll || kind == kVScroll) && r.Below(2) == 0) {
            Procedure(w, "Private Sub " + name + "_Change()", {"Text1.Text = Str$(" + name + ".Value)"});
        }
    }
    // text() returns a reference, so without the move the whole form would be copied.
    return std::move(w.text());
}

// Each form depends only on its place in the row, so the first 50 of 500 forms are the same as
// those of a run with 50.
std::vector<std::string> BenchmarkProjectForms(int count) {
    std::vector<std::string> forms;
    unsigned pick = 1;
    for (int i = 1; i <= count; ++i) {
        pick = pick * 1103515245u + 12345u;
        // The low bits are dropped as in Random. The first pick is 1103527590; shifted by 8 it is
        // 4310654, which leaves 20 when divided by 381, so Form1 is asked for 40 controls.
        int controls = 20 + static_cast<int>((pick >> 8) % 381);  // 20 to 400
        forms.push_back(RealisticForm(i, controls, static_cast<unsigned>(i)));
    }
    return forms;
}

// Kinds are taken in turn, not drawn, so the mix is the same at each size and the time per control
// can be compared. The draws inside Body still vary the details, from a fixed seed.
std::string ScalingForm(int singles) {
    static constexpr std::array<Kind, 10> kinds = {kButton, kText,  kLabel,   kCheck,   kOption,
                                                   kList,   kCombo, kHScroll, kPicture, kImage};
    Random r(7);
    FormWriter w;
    w.text().reserve(static_cast<std::size_t>(singles) * 420 + 4096);
    Header(w, "Scale", "Scaling", 9600, 7200);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(singles));
    for (int i = 0; i < singles; ++i) {
        Kind k = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // Adding a million and cutting off the leading 1 pads the number to six digits: i = 42
        // gives "000042" and the name lbl000042. Equal name lengths keep the text per control from
        // growing with N.
        std::string number = std::to_string(1000000 + i).substr(1);
        std::string name = Hungarian(k) + number;
        w.Begin(1, TypeWord(k), name);
        Body(w, 2, k, name, 120 + (i % 6) * 1500, 120 + (i / 6 % 20) * 360, r);
        w.End(1);
        names.push_back(name);
    }
    // One array grows with the form: 4000 singles bring 400 elements more, all handled by the one
    // procedure at the end.
    const int elements = singles / 10;
    for (int i = 0; i < elements; ++i) {
        w.Begin(1, "VB.CommandButton", "cmdKey");
        w.Quoted(2, "Caption", std::to_string(i));
        w.Prop(2, "Index", std::to_string(i));
        w.Place(2, 120 + (i % 10) * 600, 6000, 495, 495);
        w.End(1);
    }
    Attributes(w, "Scale");
    // Every single control gets a Click procedure, including the text boxes and combo boxes that
    // Clickable leaves out, so the code grows in step with the controls.
    for (const auto& name : names) {
        Procedure(w, "Private Sub " + name + "_Click()", {"Label1.Caption = \"" + name + "\""});
    }
    Procedure(w, "Private Sub cmdKey_Click(Index As Integer)", {"Text1.Text = Text1.Text & Index"});
    return std::move(w.text());
}

std::string ArraysForm(int arrays) {
    Random r(13);
    FormWriter w;
    w.text().reserve(static_cast<std::size_t>(arrays) * 640 + 4096);
    Header(w, "Arrays", "Arrays", 9600, 7200);
    for (int a = 0; a < arrays; ++a) {
        // Starting at 100000 keeps the names equally long; the loop that writes the procedures
        // builds the same names again and must stay in step.
        std::string name = "cmd" + std::to_string(100000 + a);
        // Two elements with one name and the indexes 0 and 1 make the smallest real array.
        for (int i = 0; i < 2; ++i) {
            w.Begin(1, "VB.CommandButton", name);
            w.Quoted(2, "Caption", std::to_string(i));
            w.Prop(2, "Index", std::to_string(i));
            w.Place(2, 120 + i * 600, 120 + (a % 20) * 360, 495, 375);
            w.End(1);
        }
    }
    Attributes(w, "Arrays");
    // Steps by two, so arrays with and without a procedure alternate: of three arrays, cmd100000
    // and cmd100002 get one.
    for (int a = 0; a < arrays; a += 2) {
        Procedure(w, "Private Sub cmd" + std::to_string(100000 + a) + "_Click(Index As Integer)", {"x = Index"});
    }
    return std::move(w.text());
}

// Many buttons of one kind, each with its own short procedure. The generator only decides which
// buttons get a font block in Body.
std::string ButtonsForm(int count) {
    Random r(11);
    FormWriter w;
    w.text().reserve(static_cast<std::size_t>(count) * 330 + 4096);
    Header(w, "Wide", "Wide", 9600, 7200);
    for (int i = 0; i < count; ++i) {
        std::string name = "Cmd" + std::to_string(100000 + i);
        w.Begin(1, "VB.CommandButton", name);
        Body(w, 2, kButton, name, 120 + (i % 6) * 1500, 120 + (i / 6 % 20) * 360, r);
        w.End(1);
    }
    Attributes(w, "Wide");
    for (int i = 0; i < count; ++i) {
        // The name must be built as in the loop above, or the procedure would belong to no button.
        // For 40000 buttons the names run from Cmd100000 to Cmd139999.
        Procedure(w, "Private Sub Cmd" + std::to_string(100000 + i) + "_Click()", {"x = 1"});
    }
    return std::move(w.text());
}

}  // namespace tarnwick::bench
