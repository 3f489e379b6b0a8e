// ParseFormLine and its steps: menu marker, code section, comment collection,
// procedure ends and starts, statement translation, properties, Begin lines.
#include "reader/form_line_reader.h"

#include "emit/emit_control.h"
#include "reader/conversion_failure.h"
#include "reader/form_line.h"
#include "reader/names.h"
#include "reader/property_interpretation.h"
#include "reader/text.h"
#include "translate/event_procedure.h"
#include "translate/statement_translation.h"

namespace tarnwick {

namespace {

void TrackMenuMarker(ConversionState& s, std::string_view asRead, bool holdsMenu) {
    if (StartsWith(asRead, "   Begin ")) {
        s.inMenu = false;
    } else if (holdsMenu) {
        s.inMenu = true;
    }
}

void TrackFontGroup(ConversionState& s, std::string_view trimmed) {
    if (trimmed == "BeginProperty Font" || StartsWith(trimmed, "BeginProperty Font ")) {
        s.inFontGroup = true;
    } else if (trimmed == "EndProperty") {
        s.inFontGroup = false;
    }
}

bool IsBeginLine(const FormLine& line) {
    return SqueezedStartsWith(line.trimmed, "BEGIN") &&
           FindSqueezed(line.trimmed, "BEGINPROPERTY") == std::string_view::npos && Contains(line.trimmed, "Begin ");
}

// The containers of the block that a Begin line of this indentation opens:
// a Begin line deeper than the pending block's makes that block (unless it
// is the form) the container of the blocks at that depth; a Begin line at a
// container's indentation or shallower ends it. Reads the pending block's
// position, so it runs before that block is emitted.
void TrackContainers(ConversionState& s, std::size_t indentation) {
    while (!s.containers.empty() && s.containers.back().indentation >= indentation) s.containers.pop_back();
    if (indentation > s.pendingIndentation && s.ctlType != "Form" && s.ctlType != "First") {
        s.containers.push_back({s.pendingIndentation, static_cast<double>(s.ctlTop) * TwipsPerPixelY(s),
                                static_cast<double>(s.ctlLeft) * TwipsPerPixelX(s)});
    }
    s.pendingIndentation = indentation;
    s.containerTop = s.containers.empty() ? 0 : s.containers.back().top;
    s.containerLeft = s.containers.empty() ? 0 : s.containers.back().left;
}

void StartControlBlock(ConversionState& s, const FormLine& line) {
    // An emission ends with the properties reset; only the form's first
    // block needs its own.
    const bool emitted = s.ctlType != "First";
    if (s.formBlockPhase == FormBlockPhase::Before) s.formBlockPhase = FormBlockPhase::Inside;
    TrackContainers(s, static_cast<std::size_t>(line.trimmed.data() - line.asRead.data()));
    if (emitted) EmitControl(s);
    s.inFontGroup = false;
    if (!emitted) ResetControlProperties(s);

    std::string_view text = line.trimmed;
    std::size_t s1 = text.find(' ');
    std::size_t s2 = s1 == std::string_view::npos ? s1 : text.find(' ', s1 + 1);
    if (s2 == std::string_view::npos) {
        throw ConversionFailure("Begin line without a control name: " + QuoteForMessage(text));
    }
    std::string_view typeText = text.substr(s1, s2 - s1);
    if (Contains(typeText, "VB.")) typeText.remove_prefix(4);
    s.ctlType = std::string(TrimSpaces(typeText));
    // An MDI parent form is a form of its own, with menus and aligned boxes.
    if (s.ctlType == "MDIForm") s.ctlType = "Form";
    if (s.ctlType == "Menu" && s.inMenu) s.ctlType = "MenuItem";
    s.ctlName = std::string(TrimSpaces(text.substr(s2 + 1)));
    // The form's own name has the stricter rule of a file name.
    if (s.ctlType == "Form") {
        RequireFormName(s.ctlName);
    } else {
        RequireName("control", s.ctlName);
    }
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The text after the leading words Private, Public, Friend and Static, each
// with the blanks or tabs that follow it, in any order.
std::string_view AfterProcedureModifiers(std::string_view t) {
    for (;;) {
        // The first two letters tell which of the words alone can stand there.
        std::string_view word;
        switch (t.empty() ? '\0' : t[0]) {
            case 'P': word = t.size() > 1 && t[1] == 'r' ? "Private" : "Public"; break;
            case 'F': word = "Friend"; break;
            case 'S': word = "Static"; break;
            default: return t;
        }
        if (t.size() <= word.size() || !StartsWith(t, word) || !IsBlankOrTab(t[word.size()])) return t;
        t.remove_prefix(word.size());
        while (!t.empty() && IsBlankOrTab(t.front())) t.remove_prefix(1);
    }
}

}  // namespace

bool IsSubLine(std::string_view t) { return StartsWith(AfterProcedureModifiers(t), "Sub "); }

bool IsEndSubLine(std::string_view t) {
    if (!StartsWith(t, "End Sub")) return false;
    std::string_view rest = t.substr(7);
    return rest.empty() || IsBlankOrTab(rest[0]) || rest[0] == '\'' || rest[0] == ':';
}

std::string ProcedureName(std::string_view t) {
    std::string_view rest = AfterProcedureModifiers(t).substr(4);
    std::size_t paren = rest.find('(');
    if (paren == std::string_view::npos) return std::string(TrimSpaces(rest));
    return std::string(rest.substr(0, paren));
}

void AppendCommentSafe(std::string& out, std::string_view text) {
    if (text.find('\\') == std::string_view::npos) {
        out.append(text);
        return;
    }
    std::size_t run = 0;
    for (char c : text) {
        if (c == 'u' && run % 2 == 1) out += '\\';
        run = c == '\\' ? run + 1 : 0;
        out += c;
    }
}

std::string CommentSafe(std::string_view text) {
    std::string out;
    AppendCommentSafe(out, text);
    return out;
}

void ParseFormLine(ConversionState& s, std::string_view asRead) {
    const LineFacts facts = ScanLine(asRead);
    TrackMenuMarker(s, asRead, facts.holdsMenu);
    FormLine& line = s.currentLine;
    line.asRead = asRead;
    line.trimmed = facts.trimmed;
    line.dotLetters = facts.dotLetters;
    // The first letter already tells most steps that they have nothing to
    // do: Begin lines start with "B", Sub lines with "Sub" or one of the
    // words before it, "End Sub" and the form block's "End" with "E".
    const char first = line.trimmed.empty() ? '\0' : line.trimmed[0];
    const bool mayBegin = first == 'B' || first == 'b';
    if (first == 'B' || first == 'E') TrackFontGroup(s, line.trimmed);

    const bool maySub = first == 'S' || first == 'P' || first == 'F';
    const bool subLine = maySub && IsSubLine(line.trimmed);
    if (!s.inCodeSection && subLine) {
        s.controlsFlushed = true;
        s.inCodeSection = true;
        EmitControl(s);
    }
    // The procedure's lines as comments serve only Embed VB Code.
    if (s.inCodeSection && s.optEmbedVbCode) {
        s.vbCommentLines += "\r\n    //     ";
        AppendCommentSafe(s.vbCommentLines, asRead);
    }
    if (first == 'E' && IsEndSubLine(line.trimmed)) {
        EmitEventProcedure(s);
        return;
    }
    if (subLine) {
        s.vbCommentLines.clear();
        s.subName = ProcedureName(line.trimmed);
        RequireName("procedure", TrimSpaces(s.subName));
    }
    if (facts.dotLetters != 0) TranslateStatements(s, line);

    // Only the form's own block holds properties and control blocks; what
    // follows the "End" that closes it is code, whatever it looks like.
    if (s.formBlockPhase == FormBlockPhase::After) return;
    const std::size_t equals = facts.equals;
    if (equals != std::string_view::npos && s.formBlockPhase == FormBlockPhase::Inside && !s.inCodeSection) {
        ApplyProperty(s, line.trimmed.substr(0, facts.nameLength), TrimSpaces(line.trimmed.substr(equals + 1)));
    }
    if (mayBegin && IsBeginLine(line)) StartControlBlock(s, line);
    if (first == 'E' && line.trimmed == "End" && StartsWith(asRead, "End")) s.formBlockPhase = FormBlockPhase::After;
}

}  // namespace tarnwick
