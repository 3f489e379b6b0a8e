// Paint statements of lines, the six shape kinds and the placeholder of
// unrecognised kinds: colour line, drawing line, colour reset.
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Compares the paint statements that shapes, lines and placeholders leave in shapeCode. The
// Emitted helpers each build a fresh state, emit a single block and return the state, so that a
// test can look at the other buffers as well. A colour statement changes the graphics context for
// everything painted after it, which is why this reset line closes each coloured drawing; an
// uncoloured drawing is one line without it. Coordinates are written in pixels and multiplied by
// d_x and d_y in the generated code.
constexpr const char* kReset = "    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded";

// Outline and filled lines are both spelled out because they differ in more than the method name:
// the filled Round_s line has a blank before its parenthesis.
struct ShapeCase {
    const char* shape;
    const char* outline;
    const char* filled;
};

// A shape at 10,20, 60 wide and 40 high.
const ShapeCase kShapeCases[] = {
    {"Rectangle", "    g.drawRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape1",
     "    g.fillRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape1"},
    {"Square", "    g.drawRect((int)(10* d_x),(int)(20 * d_y),(int)(40 * d_y), (int)(40 * d_y));// Shape1",
     "    g.fillRect((int)(10* d_x),(int)(20 * d_y),(int)(40 * d_y), (int)(40 * d_y));// Shape1"},
    {"Oval", "    g.drawOval((int)(10 * d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape1",
     "    g.fillOval((int)(10 * d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape1"},
    {"Circle", "    g.drawOval((int)(10 * d_x),(int)(20 * d_y),(int)(40 * d_y), (int)(40 * d_y));// Shape1",
     "    g.fillOval((int)(10 * d_x),(int)(20 * d_y),(int)(40 * d_y), (int)(40 * d_y));// Shape1"},
    {"Round_r",
     "    g.drawRoundRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y),15,15);// Shape1",
     "    g.fillRoundRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y),15,15);// Shape1"},
    {"Round_s",
     "    g.drawRoundRect((int)(10* d_x),(int)(20 * d_y),(int)(40 * d_x), (int)(40 * d_y),15,15);// Shape1",
     "    g.fillRoundRect ((int)(10* d_x),(int)(20 * d_y),(int)(40 * d_x), (int)(40 * d_y),15,15);// Shape1"},
};

// An empty fill or border stands for a colour that the form does not set.
ConversionState EmittedShape(const char* shape, const std::string& fill, const std::string& border) {
    ConversionState s = StartedState();
    BeginBlock(s, "Shape", "Shape1");
    Place(s, 10, 20, 60, 40);
    s.ctlShape = shape;
    s.ctlFillColor = fill;
    s.ctlBorderColor = border;
    EmitControl(s);
    return s;
}

// Without colours a shape is its outline alone; a fill colour switches to the fill method and adds
// the colour and reset lines around it. Square and Circle use 40 for both sides of the 60 by 40
// block and scale both by d_y, so they keep equal sides even when d_x and d_y differ.
TEST(Shape, EveryKindOutlinedAndFilled) {
    for (const ShapeCase& c : kShapeCases) {
        EXPECT_TRUE(SameText(CrLfLines({c.outline}), EmittedShape(c.shape, "", "").shapeCode)) << c.shape;
        EXPECT_TRUE(SameText(CrLfLines({"    g.setColor( new Color (1, 2, 3));", c.filled, kReset}),
                             EmittedShape(c.shape, "1, 2, 3", "").shapeCode))
            << c.shape;
    }
}

// A border colour alone draws the outline in that colour. With both colours set there is just one
// drawing, the filled one, and the border colour appears nowhere.
TEST(Shape, BorderColourOutlinesAndFillColourWins) {
    // Entry 0 of the table has to remain the Rectangle, as its lines are used here by position.
    EXPECT_TRUE(SameText(CrLfLines({"    g.setColor( new Color (4, 5, 6));", kShapeCases[0].outline, kReset}),
                         EmittedShape("Rectangle", "", "4, 5, 6").shapeCode));
    EXPECT_TRUE(SameText(CrLfLines({"    g.setColor( new Color (1, 2, 3));", kShapeCases[0].filled, kReset}),
                         EmittedShape("Rectangle", "1, 2, 3", "4, 5, 6").shapeCode));
}

// A shape is only painted: it has no Java component that could be declared, placed or given a
// font.
TEST(Shape, NoComponentRowOrFont) {
    ConversionState s = EmittedShape("Oval", "1, 2, 3", "");
    EXPECT_EQ(s.fieldDecls + s.layoutCode + s.fontCode + s.imageCode, "");
    EXPECT_EQ(s.controlCount, 0);
}

// Shape1 has no Shape property and becomes a rectangle; the value 3 selects the circle. The twips
// are divided by 15, so 900 by 600 becomes 60 by 40, and the circle takes 40 for both sides.
TEST(Shape, ShapePropertyOfAFormFileSelectsTheKind) {
    ConversionState s = ReadFormText(FormText({
        "   Begin VB.Shape Shape1 ",
        "      Height          =   600",
        "      Left            =   150",
        "      Top             =   300",
        "      Width           =   900",
        "   End",
        "   Begin VB.Shape Shape2 ",
        "      Height          =   600",
        "      Left            =   150",
        "      Shape           =   3  'Circle",
        "      Top             =   300",
        "      Width           =   900",
        "   End",
    }));
    EXPECT_TRUE(SameText(
        CrLfLines({"    g.drawRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape1",
                   "    g.drawOval((int)(10 * d_x),(int)(20 * d_y),(int)(40 * d_y), (int)(40 * d_y));// Shape2"}),
        s.shapeCode));
}

// The suffix appears only in the trailing remark, as the drawing itself refers to no variable.
TEST(Shape, ArrayElementsAreSuffixed) {
    ConversionState s = StartedState();
    for (const char* index : {"0", "1"}) {
        BeginBlock(s, "Shape", "Shape3");
        MakeElement(s, index);
        Place(s, 10, 20, 60, 40);
        EmitControl(s);
    }
    EXPECT_TRUE(SameText(
        CrLfLines({"    g.drawRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape3_0",
                   "    g.drawRect((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// Shape3_1"}),
        s.shapeCode));
}

// A line is set by its two end points, not by Place. The last one lies at -2, to show that a
// negative coordinate is written unchanged.
ConversionState EmittedLine(const std::string& border, const std::string& fill, const char* index = nullptr) {
    ConversionState s = StartedState();
    BeginBlock(s, "Line", "Line1");
    if (index) MakeElement(s, index);
    s.ctlX1 = 8;
    s.ctlY1 = 16;
    s.ctlX2 = 88;
    s.ctlY2 = -2;
    s.ctlBorderColor = border;
    s.ctlFillColor = fill;
    EmitControl(s);
    return s;
}

// Only the border colour colours a line. A fill colour gives no colour statement, yet the reset
// line still follows the drawing. For an element the index is added to the name in the remark.
TEST(Line, DrawnBetweenItsEndPoints) {
    const std::string draw = "    g.drawLine ((int)(8* d_x),(int)(16* d_y) , (int)(88 * d_x),(int)(-2 * d_y)); // Line1";
    EXPECT_TRUE(SameText(CrLfLines({draw}), EmittedLine("", "").shapeCode));
    EXPECT_TRUE(SameText(CrLfLines({"    g.setColor( new Color (255, 0, 0));", draw, kReset}),
                         EmittedLine("255, 0, 0", "").shapeCode));
    EXPECT_TRUE(SameText(CrLfLines({draw, kReset}), EmittedLine("", "1, 2, 3").shapeCode));
    EXPECT_TRUE(SameText(
        CrLfLines({"    g.drawLine ((int)(8* d_x),(int)(16* d_y) , (int)(88 * d_x),(int)(-2 * d_y)); // Line1_3"}),
        EmittedLine("", "", "3").shapeCode));
}

// The dialog type stands for the kinds without a drawing of their own.
ConversionState EmittedPlaceholder(const std::string& fill, const std::string& back, const char* index = nullptr) {
    ConversionState s = StartedState();
    BeginBlock(s, "MSComDlg.CommonDialog", "Dialog1");
    if (index) MakeElement(s, index);
    Place(s, 10, 20, 60, 40);
    s.ctlFillColor = fill;
    s.ctlBackColor = back;
    EmitControl(s);
    return s;
}

// The same rectangle is filled first and then outlined, so both calls share one argument text. The
// outline needs its own change to black, or it would vanish in the fill colour.
std::string PlaceholderLines(const std::string& colour, const std::string& name) {
    const std::string args = "((int)(10* d_x),(int)(20 * d_y),(int)(60 * d_x), (int)(40 * d_y));// " + name;
    return CrLfLines({"    g.setColor( new Color (" + colour + "));", "    g.fillRect" + args,
                      "    g.setColor( new Color (0,0,0)); // draw_outline", "    g.drawRect" + args, kReset});
}

// The fill colour comes first, then the background colour, and 71, 226, 226 serves when neither is
// set. With "1, 2, 3" as fill and "4, 5, 6" as background the rectangle gets 1, 2, 3.
TEST(Placeholder, FilledRectangleWithBlackOutline) {
    EXPECT_TRUE(SameText(PlaceholderLines("71, 226, 226", "Dialog1"), EmittedPlaceholder("", "").shapeCode));
    EXPECT_TRUE(SameText(PlaceholderLines("4, 5, 6", "Dialog1"), EmittedPlaceholder("", "4, 5, 6").shapeCode));
    EXPECT_TRUE(SameText(PlaceholderLines("1, 2, 3", "Dialog1"), EmittedPlaceholder("1, 2, 3", "4, 5, 6").shapeCode));
    EXPECT_TRUE(SameText(PlaceholderLines("71, 226, 226", "Dialog1_2"), EmittedPlaceholder("", "", "2").shapeCode));
}

}  // namespace
}  // namespace tarnwick::test
