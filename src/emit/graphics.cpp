// shapeCode lines of lines, shapes and placeholders, with the colour set
// before a drawing and reset after it.
#include "emit/graphics.h"

#include <string_view>

#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// Later drawings without a colour of their own would otherwise inherit the one set before them.
constexpr const char* kColourReset = "    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded\r\n";

void AppendSetColour(std::string& out, std::string_view colour) {
    AppendAll(out, "    g.setColor( new Color (", colour, "));\r\n");
}

// filled and outline are statement heads without their bracket; AppendShapeArgs supplies
// everything from the "(" on, so a head and its arguments must be chosen by the same word.
struct ShapeKind {
    const char* word;
    const char* filled;
    const char* outline;
};

// Tested in this order; the last row is the rectangle of any other word.
constexpr ShapeKind kShapeKinds[] = {
    {"Round_s", "    g.fillRoundRect ", "    g.drawRoundRect"},
    {"Round_r", "    g.fillRoundRect", "    g.drawRoundRect"},
    {"Rectangle", "    g.fillRect", "    g.drawRect"},
    {"Circle", "    g.fillOval", "    g.drawOval"},
    {"Oval", "    g.fillOval", "    g.drawOval"},
    {"Square", "    g.fillRect", "    g.drawRect"},
};

// Appends the argument list of a drawing statement from its "(" to the
// comment with the control's name.
void AppendShapeArgs(std::string& out, const ConversionState& s, std::string_view shape) {
    const WholeText left(s.ctlLeft), top(s.ctlTop), width(s.ctlWidth), height(s.ctlHeight);
    if (shape == "Round_s") {
        AppendAll(out, "((int)(", left, "* d_x),(int)(", top, " * d_y),(int)(", height, " * d_x), (int)(", height,
                  " * d_y),15,15)");
    } else if (shape == "Round_r") {
        // The closing 15,15 is the width and height of the corner arcs; unlike the position and
        // size, it is not scaled.
        AppendAll(out, "((int)(", left, "* d_x),(int)(", top, " * d_y),(int)(", width, " * d_x), (int)(", height,
                  " * d_y),15,15)");
    } else if (shape == "Circle") {
        // The height serves for both extents and both are scaled by d_y, so the circle stays round
        // when d_x and d_y differ. A control 60 wide and 40 high is drawn 40 by 40 before scaling.
        AppendAll(out, "((int)(", left, " * d_x),(int)(", top, " * d_y),(int)(", height, " * d_y), (int)(", height,
                  " * d_y))");
    } else if (shape == "Oval") {
        AppendAll(out, "((int)(", left, " * d_x),(int)(", top, " * d_y),(int)(", width, " * d_x), (int)(", height,
                  " * d_y))");
    } else if (shape == "Square") {
        AppendAll(out, "((int)(", left, "* d_x),(int)(", top, " * d_y),(int)(", height, " * d_y), (int)(", height,
                  " * d_y))");
    } else {
        AppendAll(out, "((int)(", left, "* d_x),(int)(", top, " * d_y),(int)(", width, " * d_x), (int)(", height,
                  " * d_y))");
    }
    // The name ends up in a line comment, so the caller must add the line end before anything
    // else, or the next statement would become part of the comment.
    AppendAll(out, ";// ", s.ctlName);
}

const ShapeKind& KindOf(const std::string& shape) {
    for (const ShapeKind& kind : kShapeKinds) {
        if (shape == kind.word) return kind;
    }
    // Any unknown or empty word falls back to the row at index 2, Rectangle; moving rows in the
    // table means changing this index too.
    return kShapeKinds[2];
}

}  // namespace

void EmitLine(ConversionState& s) {
    if (!s.ctlBorderColor.empty()) AppendSetColour(s.shapeCode, s.ctlBorderColor);
    AppendAll(s.shapeCode, "    g.drawLine ((int)(", WholeText(s.ctlX1), "* d_x),(int)(", WholeText(s.ctlY1),
              "* d_y) , (int)(", WholeText(s.ctlX2), " * d_x),(int)(", WholeText(s.ctlY2), " * d_y)); // ", s.ctlName,
              "\r\n");
    if (!s.ctlBorderColor.empty() || !s.ctlFillColor.empty()) s.shapeCode += kColourReset;
}

void EmitShape(ConversionState& s) {
    // A fill colour wins over a border colour: the shape is then drawn once, filled, and its
    // border colour is not used. With neither, the outline is drawn in the current colour and no
    // reset is needed.
    const bool filled = !s.ctlFillColor.empty();
    if (filled) {
        AppendSetColour(s.shapeCode, s.ctlFillColor);
    } else if (!s.ctlBorderColor.empty()) {
        AppendSetColour(s.shapeCode, s.ctlBorderColor);
    }
    const ShapeKind& kind = KindOf(s.ctlShape);
    s.shapeCode += filled ? kind.filled : kind.outline;
    // The row's word is passed rather than ctlShape, so that an unknown shape gets rectangle
    // arguments to go with its rectangle call.
    AppendShapeArgs(s.shapeCode, s, kind.word);
    s.shapeCode += "\r\n";
    if (filled || !s.ctlBorderColor.empty()) s.shapeCode += kColourReset;
}

void EmitPlaceholder(ConversionState& s) {
    // The first colour present is taken: fill, then background, then the fixed default. The views
    // point into the control's own strings, which stay unchanged while the statements are written.
    const std::string_view fill = !s.ctlFillColor.empty()   ? std::string_view(s.ctlFillColor)
                                  : !s.ctlBackColor.empty() ? std::string_view(s.ctlBackColor)
                                                            : std::string_view("71, 226, 226");
    // Built once and used for both calls, so the outline lies exactly on the edge of the filled
    // area.
    std::string args;
    AppendShapeArgs(args, s, "Rectangle");
    AppendSetColour(s.shapeCode, fill);
    AppendAll(s.shapeCode, "    g.fillRect", args, "\r\n");
    // Black must be set between the two calls, or the outline would take the fill colour and
    // vanish into it.
    s.shapeCode += "    g.setColor( new Color (0,0,0)); // draw_outline\r\n";
    AppendAll(s.shapeCode, "    g.drawRect", args, "\r\n");
    s.shapeCode += kColourReset;
}

}  // namespace tarnwick
