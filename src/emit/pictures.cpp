// The members and paint statements of a picture. The rectangle and the
// picture file are named after the VB name.
#include "emit/pictures.h"

#include "emit/emission_common.h"
#include "emit/java_names.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

void EmitImage(ConversionState& s) {
    s.javaClass = "Image";
    const std::string& name = s.ctlName;
    const std::string member = MemberName(s, name);
    const std::string& q = s.quote;
    AppendAll(s.fieldDecls, "  Image ", member, ";\r\n");
    AppendAll(s.fieldDecls, "  Rectangle ", JoinedName(s, name, "_size"), " = new Rectangle(", WholeText(s.ctlLeft), ",",
              WholeText(s.ctlTop), ",", WholeText(s.ctlWidth), ",", WholeText(s.ctlHeight), ") ;\r\n");
    if (s.optApplet) {
        AppendAll(s.imageCode, "    ", member, " = getImage(getCodeBase(), ", q, name, ".gif", q, ");\r\n");
    } else {
        AppendAll(s.imageCode, "    ", member, " = Toolkit.getDefaultToolkit().getImage( ", q, name, ".gif", q,
                  ");\r\n");
    }
    AppendAll(s.imageCode, "    g.drawImage (", member, ", ", WholeText(s.ctlLeft), ",", WholeText(s.ctlTop),
              ", this);\r\n");
}

}  // namespace tarnwick
