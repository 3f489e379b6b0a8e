// A single menu or item is a member line without indentation; an element
// of a menu array is created in arrayElementInits and addressed by its
// index everywhere else.
#include "emit/menus.h"

#include "emit/emission_common.h"
#include "emit/java_names.h"
#include "emit/java_text.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

void AppendMenuCreation(ConversionState& s, const char* javaClass) {
    const std::string text = JavaStringText(s.ctlCaption);
    if (s.ctlIsArray) {
        s.arrayElementInits += "    ";
        AppendComponentRef(s.arrayElementInits, s);
        AppendAll(s.arrayElementInits, " = new ", javaClass, "( ", s.quote, text, s.quote, ");\r\n");
    } else {
        AppendAll(s.fieldDecls, javaClass, " ", s.ctlName, MemberNameSuffix(s, s.ctlName), " = new ", javaClass, "( ",
                  s.quote, text, s.quote, ");\r\n");
    }
}

}  // namespace

void EmitMenu(ConversionState& s) {
    s.javaClass = "Menu";
    s.currentMenu = ComponentRef(s);
    AppendMenuCreation(s, "Menu");
    AppendAll(s.menuCode, "    topMenu.add(", s.currentMenu, ");\r\n");
}

void EmitMenuItem(ConversionState& s) {
    s.javaClass = "MenuItem";
    AppendMenuCreation(s, "MenuItem");
    AppendAll(s.menuCode, "    ", s.currentMenu, ".add(");
    AppendComponentRef(s.menuCode, s);
    s.menuCode += ");\r\n";
}

}  // namespace tarnwick
