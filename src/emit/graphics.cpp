// shapeCode lines of lines, shapes and placeholders, with the colour set
// before a drawing and reset after it.
#include "emit/graphics.h"

#include "reader/numbers.h"

namespace tarnwick {

namespace {

constexpr const char* kColourReset = "    g.setColor( new Color (0,0,0)); // reset to default color remove if unneeded\r\n";

std::string SetColour(const std::string& colour) { return "    g.setColor( new Color (" + colour + "));\r\n"; }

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

// The argument list of a drawing statement from its "(" to the comment with
// the control's name.
std::string ShapeArgs(const ConversionState& s, const std::string& shape) {
    const std::string left = FormatWhole(s.ctlLeft), top = FormatWhole(s.ctlTop);
    const std::string width = FormatWhole(s.ctlWidth), height = FormatWhole(s.ctlHeight);
    const std::string tail = ";// " + s.ctlName;
    if (shape == "Round_s") {
        return "((int)(" + left + "* d_x),(int)(" + top + " * d_y),(int)(" + height + " * d_x), (int)(" + height +
               " * d_y),15,15)" + tail;
    }
    if (shape == "Round_r") {
        return "((int)(" + left + "* d_x),(int)(" + top + " * d_y),(int)(" + width + " * d_x), (int)(" + height +
               " * d_y),15,15)" + tail;
    }
    if (shape == "Circle") {
        return "((int)(" + left + " * d_x),(int)(" + top + " * d_y),(int)(" + height + " * d_y), (int)(" + height +
               " * d_y))" + tail;
    }
    if (shape == "Oval") {
        return "((int)(" + left + " * d_x),(int)(" + top + " * d_y),(int)(" + width + " * d_x), (int)(" + height +
               " * d_y))" + tail;
    }
    if (shape == "Square") {
        return "((int)(" + left + "* d_x),(int)(" + top + " * d_y),(int)(" + height + " * d_y), (int)(" + height +
               " * d_y))" + tail;
    }
    return "((int)(" + left + "* d_x),(int)(" + top + " * d_y),(int)(" + width + " * d_x), (int)(" + height +
           " * d_y))" + tail;
}

const ShapeKind& KindOf(const std::string& shape) {
    for (const ShapeKind& kind : kShapeKinds) {
        if (shape == kind.word) return kind;
    }
    return kShapeKinds[2];
}

}  // namespace

void EmitLine(ConversionState& s) {
    if (!s.ctlBorderColor.empty()) s.shapeCode += SetColour(s.ctlBorderColor);
    s.shapeCode += "    g.drawLine ((int)(" + FormatWhole(s.ctlX1) + "* d_x),(int)(" + FormatWhole(s.ctlY1) +
                   "* d_y) , (int)(" + FormatWhole(s.ctlX2) + " * d_x),(int)(" + FormatWhole(s.ctlY2) +
                   " * d_y)); // " + s.ctlName + "\r\n";
    if (!s.ctlBorderColor.empty() || !s.ctlFillColor.empty()) s.shapeCode += kColourReset;
}

void EmitShape(ConversionState& s) {
    const bool filled = !s.ctlFillColor.empty();
    if (filled) {
        s.shapeCode += SetColour(s.ctlFillColor);
    } else if (!s.ctlBorderColor.empty()) {
        s.shapeCode += SetColour(s.ctlBorderColor);
    }
    const ShapeKind& kind = KindOf(s.ctlShape);
    s.shapeCode += std::string(filled ? kind.filled : kind.outline) + ShapeArgs(s, kind.word) + "\r\n";
    if (filled || !s.ctlBorderColor.empty()) s.shapeCode += kColourReset;
}

void EmitPlaceholder(ConversionState& s) {
    const std::string fill = !s.ctlFillColor.empty()   ? s.ctlFillColor
                             : !s.ctlBackColor.empty() ? s.ctlBackColor
                                                       : std::string("71, 226, 226");
    const std::string args = ShapeArgs(s, "Rectangle");
    s.shapeCode += SetColour(fill);
    s.shapeCode += "    g.fillRect" + args + "\r\n";
    s.shapeCode += "    g.setColor( new Color (0,0,0)); // draw_outline\r\n";
    s.shapeCode += "    g.drawRect" + args + "\r\n";
    s.shapeCode += kColourReset;
}

}  // namespace tarnwick
