// Event procedure emission. A procedure belongs to the first table row whose
// name occurs anywhere in the procedure's name (so "mnuFileOpen_Click" goes
// to a menu "mnuFile" listed before it); the rest of the name is the event.
// A control array's procedure is dispatched once per element row, passing the
// element's Index, and declares and allocates the array.
#include "translate/event_procedure.h"

#include "reader/numbers.h"
#include "reader/text.h"
#include "translate/array_elements.h"
#include "translate/event_dispatch.h"

namespace tarnwick {

namespace {

// Row position (0-based) of the first row whose name occurs in subName, or -1.
int MatchingRow(const ConversionState& s) { return s.controlNames.FirstRowOccurringIn(s.subName); }

void DispatchArrayElements(ConversionState& s, const ControlRecord& matched) {
    ArrayElements elements = FindArrayElements(s, matched.name);
    s.handlerParams = "Object arg, int index";
    for (int row : elements.rows) {
        const std::string k = FormatWhole(s.controlTable[static_cast<std::size_t>(row)].index);
        s.dispatchArgs = "arg," + k;
        s.eventArgs = "evt," + k;
        s.ctlName = matched.name + "[" + k + "]";
        EmitEventDispatch(s);
    }
    DeclareControlArray(s, matched.name, elements.javaClass, elements.allocationCount);
}

void DispatchSingleControl(ConversionState& s, const ControlRecord& matched) {
    s.handlerParams = "Object arg";
    s.dispatchArgs = "arg";
    s.eventArgs = "evt";
    s.ctlName = matched.name;
    EmitEventDispatch(s);
}

// Each optional piece ends with four blanks that open the next line, so the
// closing brace then stands at six blanks.
void AppendMatchedMethod(ConversionState& s) {
    std::string& out = s.methodsCode;
    if (s.subName == "Form_Load" || s.subName == "MDIForm_Load") {
        AppendAll(out, "  public void ", s.subName, "(){   \r\n");
        s.formLoadProcedure = s.subName;
    } else {
        AppendAll(out, "  public void ", s.subName, "(", s.handlerParams, "){   \r\n");
    }
    if (s.optEmbedVbCode) {
        AppendAll(out, "    // Begin your VB code ", s.vbCommentLines, "\r\n    // end your VB code \r\n\r\n    ");
    }
    if (s.optTranslateCode) AppendAll(out, "    ", s.translatedCode, "\r\n    ");
    out += "  }\r\n\r\n";
}

void AppendUnmatchedMethod(ConversionState& s) {
    std::string& out = s.methodsCode;
    out += "  public void " + s.subName + "(Object arg){   \r\n";
    if (s.optEmbedVbCode) {
        out += "\r\n    //    Your VB Sub \r\n    //    public void " + s.subName + "()\r\n" + s.vbCommentLines +
               "\r\n    // End Your VB SUB \r\n";
    }
    if (s.optTranslateCode) out += "    " + s.translatedCode + "\r\n";
    out += "  }\r\n\r\n";
}

}  // namespace

void EmitEventProcedure(ConversionState& s) {
    const int row = MatchingRow(s);
    if (row < 0) {
        AppendUnmatchedMethod(s);
    } else {
        ControlRecord& matched = s.controlTable[static_cast<std::size_t>(row)];
        matched.handled = true;
        // The event part is subName less as many leading characters as the
        // name has, also when the name does not stand at the start.
        s.eventSuffix = s.subName.substr(matched.name.size());
        s.ctlType = matched.vbType;
        if (matched.isArray) {
            DispatchArrayElements(s, matched);
        } else {
            DispatchSingleControl(s, matched);
        }
        AppendMatchedMethod(s);
    }
    s.vbCommentLines.clear();
    s.translatedCode.clear();
}

}  // namespace tarnwick
