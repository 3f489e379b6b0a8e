// Emission of the form's own block. The form's name, moved aside where Java
// or the generated code takes it, names the class and its files.
#include "emit/form_block.h"

#include "emit/java_names.h"
#include "reader/numbers.h"

namespace tarnwick {

void EmitFormBlock(ConversionState& state) {
    state.javaClass = "Form";
    std::string ownName = state.ctlName;
    // The name is swapped only while the table row is added; ClassName below needs the form's own
    // name back.
    state.ctlName = "Form";
    AddControl(state);
    state.ctlName = ownName;

    const std::string width = FormatWhole(state.ctlWidth);
    const std::string height = FormatWhole(state.ctlHeight);
    if (state.optApplet) {
        state.formSetupCode = "    resize ((int)(" + width + " * d_x), (int)(" + height + " * d_y) );\r\n";
    } else {
        // A window's size includes its borders, so the insets are added, outside the scaling by
        // d_x and d_y, to keep the form's full area for its controls.
        state.formSetupCode = "    resize (insets().left + insets().right + (int)(" + width +
                              " * d_x),  insets().top + insets().bottom  + (int)(" + height + " * d_y) );\r\n";
    }
    state.formMoveCode = "   move((int)(" + FormatWhole(state.ctlLeft) + " * d_x), (int)(" +
                         FormatWhole(state.ctlTop) + " * d_y));";
    // The colours are appended, so they must follow the resize branch, which assigns formSetupCode
    // and drops what it held.
    if (!state.ctlForeColor.empty()) {
        state.formSetupCode += "    setForeground( new Color (" + state.ctlForeColor + "));\r\n";
    }
    if (!state.ctlBackColor.empty()) {
        state.formSetupCode += "    setBackground( new Color (" + state.ctlBackColor + "));\r\n";
    } else {
        state.formSetupCode += "    setBackground( new Color ( 192,192,192 ));\r\n";
    }
    // Copied into form fields because EmitControl resets the control properties once this emitter
    // returns.
    state.formHeight = state.ctlHeight;
    state.formWidth = state.ctlWidth;
    state.formTitle = state.ctlCaption;
    // A form named Menu gets the class name Menu_.
    state.formName = ClassName(state.ctlName);
    state.formBlockEmitted = true;
}

}  // namespace tarnwick
