// Simple statement translation. Each translation recognises its statement on
// the squeezed line (no blanks, upper case) and cuts the line, indented by four
// blanks, at fixed marks, copying the right-hand side as written. A line whose target
// cannot be cut (no "." before the first "=", or ".AddItem" in other
// capitals) translates nothing: the translations run on every line, also when
// the user did not ask for translated code, so they must never stop a form.
// Nor may the copied text reach beyond its statement: a line whose object
// name is no name, or whose copied text would not stay inside the Java
// statement, translates nothing either. The object of a statement is written
// under its member name, a form shown under its class name. Show is the
// method Show itself (ShowOpen is another); a Show of Me or of a name that
// is one of the form's controls translates nothing, and so does a line that
// the next line continues, and so does a statement on the form itself.
#include "translate/statement_translation.h"

#include "emit/java_names.h"
#include "reader/names.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// The four blanks that indent the line the translations cut. The line is
// never made: each cut of it is this and the same cut of the line as read.
constexpr std::string_view kIndent = "    ";

struct AssignmentCut {
    std::string_view target;     // before the first "=", cut before its first "."; leading blanks kept
    std::string_view rightSide;  // after the first "=", not trimmed
};

// Cuts an assignment "target.Property = right side" (views into the line as
// read, the target without kIndent); false when the part before the first
// "=" holds no ".", when the target is no name, or when the right side would
// not stay inside the statement.
bool CutAssignment(std::string_view asRead, AssignmentCut& cut) {
    std::size_t equals = asRead.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view leftPart = asRead.substr(0, equals);
    std::size_t dot = leftPart.find('.');
    if (dot == std::string_view::npos) return false;
    cut.target = leftPart.substr(0, dot);
    cut.rightSide = asRead.substr(equals + 1);
    return IsName(TrimSpaces(cut.target)) && StaysInStatement(cut.rightSide);
}

// Appends the indented target to translatedCode, with the member name of its object.
void AppendTarget(ConversionState& state, std::string_view target) {
    state.translatedCode += kIndent;
    AppendMemberNameIn(state.translatedCode, state, target);
}

// The literal that starts at text[i] (a double or single quote) read as Java
// reads it, a backslash escaping the next character; the position after its
// closing quote, or npos when it does not close.
std::size_t AfterJavaLiteral(std::string_view text, std::size_t i) {
    const char quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Whether a statement goes on in the next line: its line ends in a blank
// or tab and "_". Its text here is no whole statement to copy.
bool ContinuesOnNextLine(std::string_view trimmed) {
    return trimmed.size() >= 2 && trimmed.back() == '_' && (trimmed[trimmed.size() - 2] == ' ' ||
                                                            trimmed[trimmed.size() - 2] == '\t');
}

// Whether the "SHOW" of the squeezed version of text that follows its "."
// at squeezedDot ends a word in text itself: ".Show vbModal" calls Show,
// ".ShowOpen" of a dialog control another method.
bool EndsTheWordShow(std::string_view text, std::size_t squeezedDot) {
    std::size_t left = squeezedDot + 4;  // the squeezed position of its "W"
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (left-- > 0) continue;
        return i + 1 == text.size() || !IsNameByte(text[i + 1]);
    }
    return false;
}

// Whether name is Me, in any capitals: the form whose code this is, shown
// already, and no other form to show.
bool IsMe(std::string_view name) { return EqualIgnoringCase(name, "Me"); }

// Whether the object of a statement is this form itself (Me, or the form's
// name where no control of the form has that member): the class has no
// member of that name, so the statement is not translated.
bool NamesThisForm(const ConversionState& state, std::string_view target) {
    const std::string_view name = TrimSpaces(target);
    return IsMe(name) || (ClassName(name) == state.formName && !IsControlMember(state, MemberName(state, name)));
}

}  // namespace

bool StaysInStatement(std::string_view copied) {
    // One loop instead of find_first_of, which would search the three
    // characters once for every byte.
    for (std::size_t i = 0; i < copied.size(); ++i) {
        const char c = copied[i];
        if (c == ';' || c == '{' || c == '}') return false;
        if (c == '\\' && i + 1 < copied.size() && copied[i + 1] == 'u') return false;
    }
    std::string open;  // the parentheses and square brackets not yet closed
    for (std::size_t i = 0; i < copied.size();) {
        const char c = copied[i];
        if (c == '"' || c == '\'') {
            i = AfterJavaLiteral(copied, i);
            if (i == std::string_view::npos) return false;
            continue;
        }
        if (c == '/' && i + 1 < copied.size() && (copied[i + 1] == '/' || copied[i + 1] == '*')) return false;
        if (c == '(' || c == '[') open += c;
        if (c == ')' || c == ']') {
            if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
            open.pop_back();
        }
        ++i;
    }
    return open.empty();
}

void TranslateTextAssignment(ConversionState& state, const FormLine& line) {
    if (!(line.dotLetters & kDotT) || FindSqueezed(line.asRead, ".TEXT=") == std::string_view::npos) return;
    AssignmentCut cut;
    if (!CutAssignment(line.asRead, cut) || NamesThisForm(state, cut.target)) return;
    state.translatedCode += kCrLf;
    AppendTarget(state, cut.target);
    AppendAll(state.translatedCode, ".setText(", cut.rightSide, ");");
}

void TranslateCaptionAssignment(ConversionState& state, const FormLine& line) {
    if (!(line.dotLetters & kDotC) || FindSqueezed(line.asRead, ".CAPTION=") == std::string_view::npos) return;
    AssignmentCut cut;
    if (!CutAssignment(line.asRead, cut) || NamesThisForm(state, cut.target)) return;
    // Labels (and frame captions) are AWT Labels, set with setText; buttons
    // and check boxes take setLabel.
    const bool isLabel = state.labelMembers.ContainsLabel(state.fieldDecls, MemberName(state, TrimSpaces(cut.target)));
    const char* method = isLabel ? ".setText" : ".setLabel";
    state.translatedCode += kCrLf;
    AppendTarget(state, cut.target);
    AppendAll(state.translatedCode, method, "(", cut.rightSide, ");");
}

void TranslateAddItem(ConversionState& state, const FormLine& line) {
    if (!(line.dotLetters & kDotA) || FindSqueezed(line.asRead, ".ADDITEM") == std::string_view::npos) return;
    constexpr std::string_view kAddItem = ".AddItem";
    std::size_t at = line.asRead.find(kAddItem);
    if (at == std::string::npos) return;
    const std::string_view target = line.asRead.substr(0, at);
    const std::string_view arguments = line.asRead.substr(at + kAddItem.size());
    if (!IsName(TrimSpaces(target)) || !StaysInStatement(arguments) || NamesThisForm(state, target)) return;
    state.translatedCode += kCrLf;
    AppendTarget(state, target);
    AppendAll(state.translatedCode, ".addItem(", arguments, ");");
}

void TranslateShow(ConversionState& state, const FormLine& line) {
    if (!(line.dotLetters & kDotS)) return;
    std::size_t at = FindSqueezed(line.asRead, ".SHOW");
    if (at == std::string::npos || !EndsTheWordShow(line.asRead, at)) return;
    // The position counts characters of the squeezed copy, so blanks before
    // the dot cut the name short; the name is taken from the trimmed line.
    const std::string_view name = TrimSpaces(line.trimmed.substr(0, at));
    if (!IsName(name) || IsMe(name)) return;
    // A name of one of this form's controls names that control there, not a
    // form: nothing is translated (nor declared beside the control's member).
    const std::string member = MemberName(state, name);
    const std::string urlLine = "  URL " + member + ";\r\n";
    const bool urlDeclared = state.optApplet && state.optTranslateCode &&
                             state.fieldDeclLines.Contains(state.fieldDecls, urlLine);
    if (!urlDeclared && IsControlMember(state, member)) return;
    // The other form's class and page; the URL member and the local
    // instance are members and locals of this class.
    const std::string className = ClassName(name);
    const std::string& q = state.quote;
    std::string& code = state.translatedCode;
    if (state.optApplet) {
        AppendAll(code, "try { \r\n           ", member, "  = new URL(getDocumentBase(), ", q, className, ".htm", q,
                  ");\r\n");
        AppendAll(code, "           this.getAppletContext().showDocument(", member, ");");
        code += "\r\n        }";
        code += "\r\n        catch (MalformedURLException e)  {e.printStackTrace();}";
        // The member serves only the translated statements, and every Show
        // of that form: it is declared once.
        if (state.optTranslateCode && !urlDeclared) state.fieldDecls += urlLine;
    } else {
        AppendAll(code, " ", className, " ", name, "Instance = new ", className, "();");
        AppendAll(code, "\r\n    ", name, "Instance.show();");
        code += "\r\n    // For Dialog comment previous line and try the following";
        AppendAll(code, "\r\n    // ", className, " ", name, "Instance = new ", className, "(f, ", q, "test", q,
                  ", true);");
        AppendAll(code, "\r\n    // where f is a frame, maybe ", q, "this", q, "\r\n");
    }
}

void TranslateStatements(ConversionState& state, const FormLine& line) {
    if (ContinuesOnNextLine(line.trimmed)) return;
    TranslateTextAssignment(state, line);
    TranslateCaptionAssignment(state, line);
    TranslateAddItem(state, line);
    TranslateShow(state, line);
}

}  // namespace tarnwick
