// A single menu or item is a member line without indentation; an element
// of a menu array is created in arrayElementInits and addressed by its
// index everywhere else.
#include "emit/menus.h"

#include "emit/emission_common.h"

namespace tarnwick {

namespace {

void AppendMenuCreation(ConversionState& s, const std::string& javaClass) {
    const std::string creation = " = new " + javaClass + "( " + QuotedJavaText(s, s.ctlCaption) + ");\r\n";
    if (s.ctlIsArray) {
        s.arrayElementInits += "    " + ComponentRef(s) + creation;
    } else {
        s.fieldDecls += javaClass + " " + s.ctlName + creation;
    }
}

}  // namespace

void EmitMenu(ConversionState& s) {
    s.javaClass = "Menu";
    s.currentMenu = ComponentRef(s);
    AppendMenuCreation(s, "Menu");
    s.menuCode += "    topMenu.add(" + s.currentMenu + ");\r\n";
}

void EmitMenuItem(ConversionState& s) {
    s.javaClass = "MenuItem";
    AppendMenuCreation(s, "MenuItem");
    s.menuCode += "    " + s.currentMenu + ".add(" + ComponentRef(s) + ");\r\n";
}

}  // namespace tarnwick
