// setFont, setForeground and setBackground of one component; an array
// element is addressed with a blank between its bracket and the dot.
#include "emit/font_and_colors.h"

#include "reader/numbers.h"

namespace tarnwick {

void EmitFontAndColors(ConversionState& s) {
    const std::string target = s.ctlIsArray ? s.ctlName + "[" + s.ctlIndex + "] " : s.ctlName;
    if (s.ctlFontSize != 0) {
        s.fontCode += "    " + target + ".setFont( new Font ( " + s.quote + s.ctlFontName + s.quote + ", Font." +
                      s.ctlFontStyle + ", " + FormatWhole(s.ctlFontSize) + "));\r\n";
    }
    if (!s.ctlForeColor.empty()) {
        s.foreColorCode += "    " + target + ".setForeground( new Color (" + s.ctlForeColor + "));\r\n";
    }
    if (!s.ctlBackColor.empty()) {
        s.backColorCode += "    " + target + ".setBackground( new Color (" + s.ctlBackColor + "));\r\n";
    }
}

}  // namespace tarnwick
