// The component reference, placing line and element renaming of emission.
#include "emit/emission_common.h"

#include "emit/java_text.h"
#include "reader/numbers.h"

namespace tarnwick {

std::string ComponentRef(const ConversionState& s) {
    if (!s.ctlIsArray) return s.ctlName;
    return s.ctlName + "[" + s.ctlIndex + "]";
}

std::string PlacingLine(const std::string& ref, long long left, long long top, long long width,
                        long long height) {
    return "    addPosition( " + ref + " , " + FormatWhole(left) + "," + FormatWhole(top) + "," +
           FormatWhole(width) + "," + FormatWhole(height) + ");\r\n";
}

std::string PlacingLine(const ConversionState& s) {
    return PlacingLine(ComponentRef(s), s.ctlLeft, s.ctlTop, s.ctlWidth, s.ctlHeight);
}

void SuffixArrayElementName(ConversionState& s) {
    if (s.ctlIsArray) s.ctlName = s.ctlName + "_" + s.ctlIndex;
}

std::string QuotedJavaText(const ConversionState& s, const std::string& text) {
    return s.quote + JavaStringText(text) + s.quote;
}

}  // namespace tarnwick
