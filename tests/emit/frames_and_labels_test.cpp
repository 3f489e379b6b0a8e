// Frames (caption label, border) and labels (alignment,
// label arrays folded into single labels).
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Follows frames and labels from their properties to the generated Java lines. A frame is split
// over three buffers: a Label member in fieldDecls, its place in layoutCode and a drawn border in
// shapeCode. A label needs only the first two, plus font and colour statements. Most tests emit
// single blocks set up by hand, whereas the container test reads a whole form text, because the
// offsets of nested blocks come from the way blocks follow one another.
TEST(Frame, BecomesCaptionLabelAndBorder) {
    ConversionState s = StartedState();
    BeginBlock(s, "Frame", "Frame1");
    Place(s, 10, 20, 81, 33);
    s.ctlCaption = "Options";
    EmitControl(s);
    EXPECT_TRUE(SameText(CrLfLines({"  Label Frame1 = new Label( \"Options\", Label.LEFT );"}), s.fieldDecls));
    // The caption label sits 4 pixels right of the frame's left edge and 4 above its top, 12 high
    // and 7 wide for each character: 10 + 4 = 14, 20 - 4 = 16, and "Options" gives 7 * 7 = 49.
    EXPECT_TRUE(SameText(CrLfLines({"    addPosition( Frame1 , 14,16,49,12);"}), s.layoutCode));
    // The border keeps the frame's own rectangle; only the caption label is shifted.
    EXPECT_TRUE(SameText(
        CrLfLines({"    g.drawRect((int)(10 * d_x), (int)(20 * d_y), (int)(81 * d_x),(int)(33 * d_y));// Frame1"}),
        s.shapeCode));
    EXPECT_EQ(s.fontCode, "");
}

// The width is taken from the caption before its quotes and backslashes are converted. The text
// a""b has 4 characters and gives 28, although only 3 are displayed; c:\x also has 4, although its
// Java literal needs 5. An empty caption still gets a label, of width 0. No place is set, so the
// position is 0 + 4 and 0 - 4.
TEST(Frame, CaptionWidthCountsTheCharactersAsRead) {
    const struct {
        const char* caption;
        const char* member;
        const char* placing;
    } cases[] = {
        {"", "  Label Frame1 = new Label( \"\", Label.LEFT );", "    addPosition( Frame1 , 4,-4,0,12);"},
        {"a\"\"b", "  Label Frame1 = new Label( \"a\\\"b\", Label.LEFT );", "    addPosition( Frame1 , 4,-4,28,12);"},
        {"c:\\x", "  Label Frame1 = new Label( \"c:\\\\x\", Label.LEFT );", "    addPosition( Frame1 , 4,-4,28,12);"},
    };
    for (const auto& c : cases) {
        ConversionState s = StartedState();
        BeginBlock(s, "Frame", "Frame1");
        s.ctlCaption = c.caption;
        EmitControl(s);
        EXPECT_TRUE(SameText(CrLfLines({c.member}), s.fieldDecls)) << c.caption;
        EXPECT_TRUE(SameText(CrLfLines({c.placing}), s.layoutCode)) << c.caption;
    }
}

// The elements of a frame array become separate members with the index in the name, here Frame2_1,
// and no table row is added, so EmitControlArrays has no array to declare for them.
TEST(Frame, ArrayElementIsSuffixed) {
    ConversionState s = StartedState();
    BeginBlock(s, "Frame", "Frame2");
    MakeElement(s, "1");
    Place(s, 10, 20, 81, 33);
    s.ctlCaption = "G";
    EmitControl(s);
    EXPECT_TRUE(SameText(CrLfLines({"  Label Frame2_1 = new Label( \"G\", Label.LEFT );"}), s.fieldDecls));
    EXPECT_TRUE(SameText(CrLfLines({"    addPosition( Frame2_1 , 14,16,7,12);"}), s.layoutCode));
    EXPECT_TRUE(SameText(
        CrLfLines({"    g.drawRect((int)(10 * d_x), (int)(20 * d_y), (int)(81 * d_x),(int)(33 * d_y));// Frame2_1"}),
        s.shapeCode));
    EXPECT_EQ(s.controlCount, 0);
}

// Offsets of a frame or picture box reach the blocks nested in it, never a
// later block of the first level.
TEST(Containers, OffsetsReachOnlyNestedBlocks) {
    // At 15 twips per pixel Frame1 lies at 20,40 and Check1 at 10,20 within it, which gives 30,60.
    // Command1 has the same Left and Top as Check1 but follows the frame's End, so it stays at
    // 10,20. Picture1 at 40,80 moves Label1 from 2,3 to 42,83, and Label2 with equal values shows
    // that this offset has ended too.
    ConversionState s = ReadFormText(FormText({
        "   Begin VB.Frame Frame1 ",
        "      Caption         =   \"Group\"",
        "      Height          =   1500",
        "      Left            =   300",
        "      Top             =   600",
        "      Width           =   2000",
        "      Begin VB.CheckBox Check1 ",
        "         Caption         =   \"In\"",
        "         Height          =   255",
        "         Left            =   150",
        "         Top             =   300",
        "         Width           =   900",
        "      End",
        "   End",
        "   Begin VB.CommandButton Command1 ",
        "      Caption         =   \"Out\"",
        "      Height          =   375",
        "      Left            =   150",
        "      Top             =   300",
        "      Width           =   900",
        "   End",
        "   Begin VB.PictureBox Picture1 ",
        "      Height          =   1500",
        "      Left            =   600",
        "      Top             =   1200",
        "      Width           =   2000",
        "      Begin VB.Label Label1 ",
        "         Caption         =   \"Deep\"",
        "         Height          =   255",
        "         Left            =   30",
        "         Top             =   45",
        "         Width           =   900",
        "      End",
        "   End",
        "   Begin VB.Label Label2 ",
        "      Caption         =   \"Flat\"",
        "      Height          =   255",
        "      Left            =   30",
        "      Top             =   45",
        "      Width           =   900",
        "   End",
    }));
    // A container is written ahead of the blocks nested in it. Picture1 has no line of its own
    // here and still passes on its offset.
    EXPECT_TRUE(SameText(CrLfLines({
                             "    addPosition( Frame1 , 24,36,35,12);",
                             "    addPosition( Check1 , 30,60,60,17);",
                             "    addPosition( Command1 , 10,20,60,25);",
                             "    addPosition( Label1 , 42,83,60,17);",
                             "    addPosition( Label2 , 2,3,60,17);",
                         }),
                         s.layoutCode));
}

// Values 1 and 2 choose right and centre; everything else, an unknown "3" or an empty value
// included, falls back to left.
TEST(Label, AlignmentChoosesTheLabelConstant) {
    const struct {
        const char* alignment;
        const char* constant;
    } cases[] = {{"0", "Label.LEFT"}, {"1", "Label.RIGHT"}, {"2", "Label.CENTER"}, {"3", "Label.LEFT"}, {"", "Label.LEFT"}};
    for (const auto& c : cases) {
        ConversionState s = StartedState();
        BeginBlock(s, "Label", "Label1");
        Place(s, 10, 20, 81, 33);
        s.ctlCaption = "Name: \"\"x\"\"";
        s.ctlAlignment = c.alignment;
        EmitControl(s);
        EXPECT_TRUE(SameText(
            CrLfLines({std::string("  Label Label1 = new Label( \"Name: \\\"x\\\"\", ") + c.constant + " );"}),
            s.fieldDecls))
            << "Alignment " << c.alignment;
        // A label keeps its own width of 81; only the caption of a frame is measured by its
        // characters.
        EXPECT_TRUE(SameText(CrLfLines({"    addPosition( Label1 , 10,20,81,33);"}), s.layoutCode));
    }
}

// Both elements go through one state, so the lines gather in index order. The suffixed name has to
// be the same in the member, position, font and colour lines, since each element is a variable of
// its own; other kinds are addressed as Command1[2] instead.
TEST(Label, ArrayElementsBecomeSingleLabels) {
    ConversionState s = StartedState();
    for (const char* index : {"0", "1"}) {
        BeginBlock(s, "Label", "Label2");
        MakeElement(s, index);
        Place(s, 10, 20, 81, 33);
        s.ctlCaption = index;
        s.ctlForeColor = "0, 0, 0";
        EmitControl(s);
    }
    EXPECT_TRUE(SameText(CrLfLines({"  Label Label2_0 = new Label( \"0\", Label.LEFT );",
                                    "  Label Label2_1 = new Label( \"1\", Label.LEFT );"}),
                         s.fieldDecls));
    EXPECT_TRUE(SameText(CrLfLines({"    addPosition( Label2_0 , 10,20,81,33);",
                                    "    addPosition( Label2_1 , 10,20,81,33);"}),
                         s.layoutCode));
    EXPECT_TRUE(SameText(CrLfLines({"    Label2_0.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));",
                                    "    Label2_1.setFont( new Font ( \"Dialog\", Font.PLAIN, 8));"}),
                         s.fontCode));
    EXPECT_TRUE(SameText(CrLfLines({"    Label2_0.setForeground( new Color (0, 0, 0));",
                                    "    Label2_1.setForeground( new Color (0, 0, 0));"}),
                         s.foreColorCode));
    // Without element initialisations and table rows nothing is left that would ask for an array
    // named Label2.
    EXPECT_EQ(s.arrayElementInits, "");
    EXPECT_EQ(s.controlCount, 0);
}

}  // namespace
}  // namespace tarnwick::test
