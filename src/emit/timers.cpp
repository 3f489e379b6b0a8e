// The thread of one timer. runBody ends with the closing brace of its last
// branch; the next timer's branch continues on that line with " else ". The
// thread member has the timer's member name, its method the VB name + "_run".
#include "emit/timers.h"

#include "emit/java_names.h"
#include "reader/text.h"

namespace tarnwick {

void EmitTimer(ConversionState& s) {
    const std::string& name = s.ctlName;
    const std::string member = MemberName(s, name);
    AppendAll(s.fieldDecls, "  Thread ", member, " = null;\r\n");
    s.runBody += s.runBody.empty() ? "    if (Thread_current ==" : " else if (Thread_current ==";
    AppendAll(s.runBody, member, ") {\r\n        ", name, "_run();\r\n    }");
    AppendAll(s.startBody, "    if (", member, "== null) { \r\n");
    AppendAll(s.startBody, "       ", member, "= new Thread (this); \r\n");
    AppendAll(s.startBody, "       ", member, ".start();\r\n");
    s.startBody += "    } \r\n";
    AppendAll(s.stopBody, "    if (", member, "!= null && ", member, ".isAlive())  { \r\n");
    AppendAll(s.stopBody, "       ", member, ".stop(); \r\n");
    s.stopBody += "    } \r\n";
    AppendAll(s.stopBody, "       ", member, " = null;\r\n");
    AppendAll(s.methodsCode, "  protected void ", name, "_run(){\r\n");
    s.methodsCode += "    while (true){\r\n";
    s.methodsCode += "      // your thread code goes here  \r\n";
    s.methodsCode += "      try {\r\n";
    AppendAll(s.methodsCode, "           ", member, ".sleep( ", s.ctlInterval, ");\r\n");
    s.methodsCode += "      } catch (InterruptedException e) {\r\n";
    s.methodsCode += "           // do something ???\r\n";
    s.methodsCode += "      } // end exception\r\n";
    s.methodsCode += "    } // end while\r\n";
    AppendAll(s.methodsCode, "  } // end ", name, "_run\r\n");
    s.methodsCode += "\r\n";
}

}  // namespace tarnwick
