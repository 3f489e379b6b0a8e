// Event dispatch generation: the branches of action, handleEvent and mouseUp
// that call one handler for one component. Each branch chain has no line end:
// a branch ends with "    }" and the next one continues on that line.
#include "translate/event_dispatch.h"

#include <string_view>

#include "emit/java_names.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// The AWT event id of a focus, key or mouse procedure; empty for any other.
std::string_view FocusKeyMouseEventId(std::string_view suffix) {
    struct Row {
        std::string_view suffix, eventId;
    };
    static constexpr Row kRows[] = {
        {"_GotFocus", "Event.GOT_FOCUS"},   {"_KeyDown", "Event.KEY_ACTION"},
        {"_KeyPress", "Event.KEY_PRESS"},   {"_KeyUp", "Event.KEY_ACTION_RELEASE"},
        {"_LostFocus", "Event.LOST_FOCUS"}, {"_MouseDown", "Event.MOUSE_DOWN"},
        {"_MouseMove", "Event.MOUSE_MOVE"}, {"_MouseUp", "Event.MOUSE_UP"},
    };
    for (const Row& row : kRows) {
        if (row.suffix == suffix) return row.eventId;
    }
    return {};
}

// Appends the call of the handler from a handleEvent branch, with its closing brace.
void AppendHandleEventCall(ConversionState& s) {
    AppendAll(s.handleEventBody, "\r\n        ", s.subName, "(", s.eventArgs, ");\r\n    }");
}

// The component as the generated code names it: "this" for the form, else
// the control's member name with the element's index.
void AppendTarget(std::string& out, const ConversionState& s) {
    if (s.ctlType == "Form") {
        out += "this";
    } else {
        AppendMemberNameIn(out, s, s.ctlName);
    }
}

void AppendActionBranch(ConversionState& s) {
    s.actionBody += s.actionBody.empty() ? "    if (evt.target ==" : " else if (evt.target ==";
    AppendTarget(s.actionBody, s);
    AppendAll(s.actionBody, ") {\r\n        ", s.subName, "(", s.dispatchArgs, ");\r\n    }");
}

// A list or scroll branch: no blank after "==".
void AppendTargetIdBranch(ConversionState& s, std::string_view idTest) {
    s.handleEventBody += s.handleEventBody.empty() ? "    if (evt.target ==" : " else if (evt.target ==";
    AppendTarget(s.handleEventBody, s);
    s.handleEventBody += idTest;
    AppendHandleEventCall(s);
}

void AppendImageClickBranch(ConversionState& s) {
    s.mouseUpBody += s.eventSerial == 0 ? "    if (inImage(" : " else if (inImage(";
    s.mouseUpBody += JoinedName(s, s.ctlName, "_size") + ",x,y)){ \r\n        " + s.ctlName + "_Click(null);\r\n    }";
    s.eventSerial += 1;
}

void AppendScrollBranches(ConversionState& s) {
    static constexpr std::string_view kTests[] = {
        " && evt.id == Event.SCROLL_ABSOLUTE) {",  " && evt.id == Event.SCROLL_PAGE_UP) {",
        " && evt.id == Event.SCROLL_PAGE_DOWN) {", " && evt.id == Event.SCROLL_LINE_UP) {",
        " && evt.id == Event.SCROLL_LINE_DOWN) {",
    };
    for (std::string_view test : kTests) AppendTargetIdBranch(s, test);
}

// A focus, key or mouse branch: one blank after "==", and two blanks before
// the brace when it continues the chain.
void AppendEventBranch(ConversionState& s, std::string_view eventId) {
    const bool first = s.handleEventBody.empty();
    s.handleEventBody += first ? "    if (evt.target == " : " else if (evt.target == ";
    AppendTarget(s.handleEventBody, s);
    AppendAll(s.handleEventBody, " && evt.id == ", eventId, first ? ") {" : ")  {");
    AppendHandleEventCall(s);
}

}  // namespace

void EmitEventDispatch(ConversionState& s) {
    const std::string& suffix = s.eventSuffix;
    const std::string& type = s.ctlType;

    if (suffix == "_Click") {
        AppendActionBranch(s);
        if (type == "ListBox") AppendTargetIdBranch(s, " && evt.id == Event.LIST_SELECT) {");
        if (type == "Image") AppendImageClickBranch(s);
    } else if (suffix == "_Change") {
        if (type == "ComboBox") AppendActionBranch(s);
        if (type == "HScrollBar" || type == "VScrollBar") AppendScrollBranches(s);
    } else if (std::string_view eventId = FocusKeyMouseEventId(suffix); !eventId.empty()) {
        AppendEventBranch(s, eventId);
    }
}

}  // namespace tarnwick
