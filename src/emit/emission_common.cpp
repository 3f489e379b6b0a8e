// The component reference, placing line and element renaming of emission.
#include "emit/emission_common.h"

#include "emit/java_names.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

std::string ComponentRef(const ConversionState& s) {
    std::string ref;
    AppendComponentRef(ref, s);
    return ref;
}

// The suffix belongs to the member name, so it goes before the bracket: g is a taken name, and its
// element 2 becomes g_[2].
void AppendComponentRef(std::string& out, const ConversionState& s) {
    AppendAll(out, s.ctlName, MemberNameSuffix(s, s.ctlName));
    if (s.ctlIsArray) AppendAll(out, "[", s.ctlIndex, "]");
}

void AppendPlacingLine(std::string& out, std::string_view ref, long long left, long long top, long long width,
                       long long height) {
    AppendAll(out, "    addPosition( ", ref, " , ", WholeText(left), ",", WholeText(top), ",", WholeText(width), ",",
              WholeText(height), ");\r\n");
}

void AppendPlacingLine(ConversionState& s) {
    std::string& out = s.layoutCode;
    out += "    addPosition( ";
    AppendComponentRef(out, s);
    AppendAll(out, " , ", WholeText(s.ctlLeft), ",", WholeText(s.ctlTop), ",", WholeText(s.ctlWidth), ",",
              WholeText(s.ctlHeight), ");\r\n");
}

// ctlIsArray stays set, so ComponentRef still adds the bracket until the caller clears the flag,
// and a second call would append the index again. Index 3 of Label1 gives Label1_3, or Label1_3_
// when a control already noted has that name.
void SuffixArrayElementName(ConversionState& s) {
    if (s.ctlIsArray) s.ctlName = JoinedName(s, s.ctlName, "_" + s.ctlIndex);
}

}  // namespace tarnwick
