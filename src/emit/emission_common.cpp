// The component reference, placing line and element renaming of emission.
#include "emit/emission_common.h"

#include "emit/java_text.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

std::string ComponentRef(const ConversionState& s) {
    if (!s.ctlIsArray) return s.ctlName;
    return s.ctlName + "[" + s.ctlIndex + "]";
}

void AppendPlacingLine(std::string& out, std::string_view ref, long long left, long long top, long long width,
                       long long height) {
    AppendAll(out, "    addPosition( ", ref, " , ", WholeText(left), ",", WholeText(top), ",", WholeText(width), ",",
              WholeText(height), ");\r\n");
}

void AppendPlacingLine(ConversionState& s) {
    AppendPlacingLine(s.layoutCode, ComponentRef(s), s.ctlLeft, s.ctlTop, s.ctlWidth, s.ctlHeight);
}

void SuffixArrayElementName(ConversionState& s) {
    if (s.ctlIsArray) s.ctlName = s.ctlName + "_" + s.ctlIndex;
}

std::string QuotedJavaText(const ConversionState& s, const std::string& text) {
    return s.quote + JavaStringText(text) + s.quote;
}

}  // namespace tarnwick
