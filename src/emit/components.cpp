// Creation and placing lines of the AWT components. A single control is
// declared and created in one member line; an array element is created by
// an assignment in arrayElementInits.
#include "emit/components.h"

#include "emit/emission_common.h"
#include "emit/java_names.h"
#include "emit/java_text.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// "  " {javaClass} " " {member name} " = new " {creation} for a single control,
// "    " {componentRef} " = new " {creation} for an element (the creation
// given in pieces).
template <typename... Pieces>
void AppendCreation(ConversionState& s, const Pieces&... creation) {
    if (s.ctlIsArray) {
        s.arrayElementInits += "    ";
        AppendComponentRef(s.arrayElementInits, s);
        AppendAll(s.arrayElementInits, " = new ", creation..., "\r\n");
    } else {
        AppendAll(s.fieldDecls, "  ", s.javaClass, " ", s.ctlName, MemberNameSuffix(s, s.ctlName), " = new ",
                  creation..., "\r\n");
    }
}

void EmitScrollBar(ConversionState& s, const char* orientation) {
    s.javaClass = "Scrollbar";
    AppendPlacingLine(s);
    std::string* out = &s.fieldDecls;
    if (s.ctlIsArray) {
        out = &s.arrayElementInits;
        *out += "    ";
        AppendComponentRef(*out, s);
    } else {
        AppendAll(*out, "  Scrollbar ", s.ctlName, MemberNameSuffix(s, s.ctlName));
    }
    AppendAll(*out, orientation, s.ctlValue, ",", s.ctlLargeChange, ",", s.ctlMin, ",", s.ctlMax, ");\r\n");
}

}  // namespace

void EmitCommandButton(ConversionState& s) {
    s.javaClass = "Button";
    AppendPlacingLine(s);
    AppendCreation(s, "Button( ", s.quote, JavaStringText(s.ctlCaption), s.quote, ");");
}

void EmitTextBox(ConversionState& s) {
    const std::string text = JavaStringText(s.ctlCaption);
    if (s.ctlMultiLine) {
        s.javaClass = "TextArea";
        AppendCreation(s, "TextArea( ", s.quote, text, s.quote, ", ", WholeText(s.ctlRows), ", ",
                       WholeText(s.ctlColumns), ");");
    } else {
        s.javaClass = "TextField";
        AppendCreation(s, "TextField( ", s.quote, text, s.quote, ", ", WholeText(s.ctlColumns), ");");
    }
    // An element's placing line has two blanks between its bracket and the comma.
    AppendPlacingLine(s.layoutCode, ComponentRef(s) + (s.ctlIsArray ? " " : ""), s.ctlLeft, s.ctlTop, s.ctlWidth,
                      s.ctlHeight);
    // A TextArea has no echo character.
    if (!s.ctlPasswordChar.empty() && !s.ctlMultiLine) {
        s.layoutCode += "    " + ComponentRef(s) + ".setEchoCharacter('" + JavaCharText(s.ctlPasswordChar) + "'); \r\n";
    }
}

void EmitComboBox(ConversionState& s) {
    s.javaClass = "Choice";
    AppendPlacingLine(s);
    AppendCreation(s, "Choice( );");
    // The same line twice: written once, then copied from where it stands.
    const std::size_t start = s.layoutCode.size();
    s.layoutCode += "    ";
    AppendComponentRef(s.layoutCode, s);
    AppendAll(s.layoutCode, ".addItem(", s.quote, s.ctlName, s.quote, ");  // will add ", s.ctlName,
              " to this Choice \r\n");
    s.layoutCode.append(s.layoutCode, start, std::string::npos);
}

void EmitCheckBox(ConversionState& s) {
    s.javaClass = "Checkbox";
    AppendPlacingLine(s);
    AppendCreation(s, "Checkbox( ", s.quote, JavaStringText(s.ctlCaption), s.quote, ");");
}

void EmitOptionButton(ConversionState& s) {
    s.javaClass = "Checkbox";
    AppendPlacingLine(s);
    AppendCreation(s, "Checkbox( ", s.quote, JavaStringText(s.ctlCaption), s.quote, ", group, false);");
}

void EmitListBox(ConversionState& s) {
    s.javaClass = "List";
    AppendPlacingLine(s.layoutCode, ComponentRef(s), s.ctlLeft, s.ctlTop, s.ctlWidth, s.ctlHeight + 10);
    AppendCreation(s, "List(", WholeText(s.ctlRows), ", false);");
}

void EmitVScrollBar(ConversionState& s) { EmitScrollBar(s, " = new Scrollbar( Scrollbar.VERTICAL, "); }

void EmitHScrollBar(ConversionState& s) { EmitScrollBar(s, " = new Scrollbar( Scrollbar.HORIZONTAL, "); }

}  // namespace tarnwick
