// setFont, setForeground and setBackground of one component; an array
// element is addressed with a blank between its bracket and the dot.
#include "emit/font_and_colors.h"

#include "emit/emission_common.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

void EmitFontAndColors(ConversionState& s) {
    std::string target = ComponentRef(s);
    if (s.ctlIsArray) target += " ";
    if (s.ctlFontSize != 0) {
        AppendAll(s.fontCode, "    ", target, ".setFont( new Font ( ", s.quote, s.ctlFontName, s.quote, ", Font.",
                  s.ctlFontStyle, ", ", WholeText(s.ctlFontSize), "));\r\n");
    }
    if (!s.ctlForeColor.empty()) {
        AppendAll(s.foreColorCode, "    ", target, ".setForeground( new Color (", s.ctlForeColor, "));\r\n");
    }
    if (!s.ctlBackColor.empty()) {
        AppendAll(s.backColorCode, "    ", target, ".setBackground( new Color (", s.ctlBackColor, "));\r\n");
    }
}

}  // namespace tarnwick
