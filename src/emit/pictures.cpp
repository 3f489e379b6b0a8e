// The members and paint statements of a picture; a picture box also sets
// the container offsets for the controls nested in it.
#include "emit/pictures.h"

#include "reader/numbers.h"

namespace tarnwick {

void EmitImage(ConversionState& s) {
    s.javaClass = "Image";
    const std::string& name = s.ctlName;
    s.fieldDecls += "  Image " + name + ";\r\n";
    s.fieldDecls += "  Rectangle " + name + "_size = new Rectangle(" + FormatWhole(s.ctlLeft) + "," +
                    FormatWhole(s.ctlTop) + "," + FormatWhole(s.ctlWidth) + "," + FormatWhole(s.ctlHeight) +
                    ") ;\r\n";
    const std::string file = s.quote + name + ".gif" + s.quote;
    if (s.optApplet) {
        s.imageCode += "    " + name + " = getImage(getCodeBase(), " + file + ");\r\n";
    } else {
        s.imageCode += "    " + name + " = Toolkit.getDefaultToolkit().getImage( " + file + ");\r\n";
    }
    s.imageCode += "    g.drawImage (" + name + ", " + FormatWhole(s.ctlLeft) + "," + FormatWhole(s.ctlTop) +
                   ", this);\r\n";
}

void EmitPictureBox(ConversionState& s) {
    s.containerTop = static_cast<double>(s.ctlTop) * TwipsPerPixelY(s);
    s.containerLeft = static_cast<double>(s.ctlLeft) * TwipsPerPixelX(s);
    EmitImage(s);
}

}  // namespace tarnwick
