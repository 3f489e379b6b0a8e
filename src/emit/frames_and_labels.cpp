// A frame's border and caption label; a label's creation
// with its alignment and its placing line.
#include "emit/frames_and_labels.h"

#include "emit/emission_common.h"
#include "emit/java_names.h"
#include "emit/java_text.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

const char* LabelAlignment(const std::string& alignment) {
    if (alignment == "1") return "Label.RIGHT";
    if (alignment == "2") return "Label.CENTER";
    // "0", and any value a designer never writes.
    return "Label.LEFT";
}

void AppendLabelMember(ConversionState& s, const char* alignment) {
    AppendAll(s.fieldDecls, "  Label ", s.ctlName, MemberNameSuffix(s, s.ctlName), " = new Label( ", s.quote,
              JavaStringText(s.ctlCaption), s.quote, ", ", alignment, " );\r\n");
}

}  // namespace

void EmitFrame(ConversionState& s) {
    AppendAll(s.shapeCode, "    g.drawRect((int)(", WholeText(s.ctlLeft), " * d_x), (int)(", WholeText(s.ctlTop),
              " * d_y), (int)(", WholeText(s.ctlWidth), " * d_x),(int)(", WholeText(s.ctlHeight), " * d_y));// ",
              s.ctlName, "\r\n");
    // The caption width counts the caption's characters as the form file holds them.
    const long long captionWidth = 7 * static_cast<long long>(s.ctlCaption.size());
    AppendPlacingLine(s.layoutCode, MemberName(s, s.ctlName), s.ctlLeft + 4, s.ctlTop - 4, captionWidth, 12);
    AppendLabelMember(s, "Label.LEFT");
}

void EmitLabel(ConversionState& s) {
    AppendPlacingLine(s);
    AppendLabelMember(s, LabelAlignment(s.ctlAlignment));
}

}  // namespace tarnwick
