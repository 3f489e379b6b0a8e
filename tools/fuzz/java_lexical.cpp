// A small Java lexer: code, line and block comments, string and char
// literals, and the bracket stack; and the shape of translated statements.
#include "fuzz/java_lexical.h"

#include <vector>

#include "platform/file_system.h"
#include "reader/names.h"
#include "reader/text.h"

namespace tarnwick::fuzz {

namespace {

std::string AtLine(const char* what, int line) { return std::string(what) + " at line " + std::to_string(line); }

// A backslash that Java would read as the start of a Unicode escape.
bool HasUnicodeEscape(std::string_view text) {
    // The number of backslashes directly before the current character. An odd run leaves the last
    // one unescaped: one or three backslashes before u start an escape, two do not.
    std::size_t run = 0;
    for (char c : text) {
        if (c == 'u' && run % 2 == 1) return true;
        run = c == '\\' ? run + 1 : 0;
    }
    return false;
}

// Anything but a round or square bracket gets the curly one, so callers may pass opening brackets
// only.
char Closing(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }

}  // namespace

std::string JavaLexicalProblem(std::string_view text) {
    // Checked over the whole text, comments and literals included, because Java replaces Unicode
    // escapes before it splits the text into tokens; one inside a comment could end the line.
    if (HasUnicodeEscape(text)) return "a Unicode escape";
    enum class Mode { Code, LineComment, BlockComment, Literal } mode = Mode::Code;
    char quote = 0;
    int line = 1;
    std::vector<char> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A carriage return followed by a line feed is left to the line feed, so the pair counts
        // as one line; a lone carriage return counts by itself.
        if (c == '\n' || (c == '\r' && next != '\n')) {
            // Only a block comment carries on over a line break: a literal is an error there and a
            // line comment ends.
            if (mode == Mode::Literal) return AtLine("a literal that does not close on its line", line);
            if (mode == Mode::LineComment) mode = Mode::Code;
            ++line;
            continue;
        }
        switch (mode) {
            case Mode::LineComment: break;
            case Mode::BlockComment:
                if (c == '*' && next == '/') {
                    mode = Mode::Code;
                    // Steps over the slash, which could otherwise open a new comment together with
                    // the character after it.
                    ++i;
                }
                break;
            case Mode::Literal:
                // Skips the escaped character, so an escaped quote does not close the literal. A
                // line break is not skipped, so that the check above still sees it.
                if (c == '\\' && next != '\r' && next != '\n') {
                    ++i;
                } else if (c == quote) {
                    mode = Mode::Code;
                }
                break;
            case Mode::Code:
                if (c == '/' && (next == '/' || next == '*')) {
                    mode = next == '/' ? Mode::LineComment : Mode::BlockComment;
                    // Steps over the second character, so that the star of an opening is not taken
                    // for the star of a closing.
                    ++i;
                } else if (c == '"' || c == '\'') {
                    mode = Mode::Literal;
                    quote = c;
                } else if (c == '(' || c == '[' || c == '{') {
                    open.push_back(c);
                } else if (c == ')' || c == ']' || c == '}') {
                    // The innermost open bracket must match: in "(]" the stack holds "(", whose
                    // partner is ")", so "]" is reported.
                    if (open.empty() || Closing(open.back()) != c) return AtLine("a bracket that closes nothing", line);
                    open.pop_back();
                }
                break;
        }
    }
    if (mode == Mode::BlockComment) return "a comment that never closes";
    if (mode == Mode::Literal) return AtLine("a literal that does not close", line);
    // Wrong closings have returned already, so what is left on the stack was opened and never
    // closed.
    if (!open.empty()) return std::to_string(open.size()) + " brackets that never close";
    return "";
}

// Works on a copy of the same length and keeps line breaks, so positions and line numbers still
// fit the original. For example, f("ab") becomes f("  "), with the quotes kept.
std::string CodeOnly(std::string_view text) {
    std::string code(text);
    enum class Mode { Code, LineComment, BlockComment, Literal } mode = Mode::Code;
    char quote = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '\n' || c == '\r') {
            // A literal or line comment ends with its line, so an unclosed quote cannot blank out
            // the code on the lines after it.
            if (mode != Mode::BlockComment) mode = Mode::Code;
            continue;
        }
        if (mode == Mode::Code) {
            if (c == '/' && (next == '/' || next == '*')) {
                mode = next == '/' ? Mode::LineComment : Mode::BlockComment;
            } else if (c == '"' || c == '\'') {
                mode = Mode::Literal;
                quote = c;
            }
            continue;
        }
        if (mode == Mode::BlockComment && c == '*' && next == '/') {
            code[i] = code[i + 1] = ' ';
            ++i;
            mode = Mode::Code;
            continue;
        }
        if (mode == Mode::Literal && c == '\\' && next != '\r' && next != '\n') {
            code[i] = code[i + 1] = ' ';
            ++i;
            continue;
        }
        if (mode == Mode::Literal && c == quote) {
            mode = Mode::Code;
            continue;
        }
        code[i] = ' ';
    }
    return code;
}

namespace {

// The position after the ")" that closes the "(" just before from, read as
// Java reads it; npos when it does not close.
std::size_t AfterCall(std::string_view line, std::size_t from) {
    // Starts at one for the bracket that the caller has already passed. For f(g(1)); it goes 1, 2,
    // 1, 0, and the result is the position of the semicolon.
    int depth = 1;
    for (std::size_t i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' || c == '\'') {
            // Brackets inside a literal do not count. The loop stops on the closing quote, which
            // the outer loop then steps over; an unclosed literal runs to the end of the line and
            // gives npos.
            for (++i; i < line.size() && line[i] != c; ++i) {
                if (line[i] == '\\') ++i;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// What may follow a translated statement on its line: nothing, the beginning
// of a Show ("try { ", or " F GInstance = new F();", where F is the Java
// name of the form and G its VB name), or (after the item lines that
// emission writes) a line comment.
bool IsShowOpening(std::string_view rest) {
    if (rest.empty() || rest == "try { " || StartsWith(TrimSpaces(rest), "//")) return true;
    if (rest[0] != ' ') return false;
    rest.remove_prefix(1);
    const std::size_t blank = rest.find(' ');
    constexpr std::string_view kInstance = "Instance = new ";
    const std::size_t instance = rest.find(kInstance);
    // An instance position before the blank would make the length of the second name, an unsigned
    // difference, wrap around.
    if (blank == std::string_view::npos || instance == std::string_view::npos || instance < blank) return false;
    const std::string_view javaName = rest.substr(0, blank);
    // With "Form1 MainInstance = new Form1();" left, blank is 5 and instance is 10, so the names
    // are "Form1" and "Main", and the text after the 15 characters of kInstance must be exactly
    // "Form1();".
    return IsName(javaName) && IsName(rest.substr(blank + 1, instance - blank - 1)) &&
           rest.substr(instance + kInstance.size()) == std::string(javaName) + "();";
}

}  // namespace

std::string TranslatedStatementProblem(std::string_view classText) {
    std::string problem;
    int number = 0;
    ForEachTextLine(classText, [&](std::string_view line) {
        ++number;
        // Keeps the first problem; later lines are passed over.
        if (!problem.empty()) return;
        // A line of blanks alone becomes an empty view; handing npos to substr would throw.
        std::string_view code = line.substr(line.find_first_not_of(' ') == std::string_view::npos
                                                ? line.size()
                                                : line.find_first_not_of(' '));
        const std::size_t dot = code.find('.');
        if (dot == std::string_view::npos || !IsName(code.substr(0, dot))) return;
        std::string_view call = code.substr(dot);
        // Zero means that no method matched, as a real match lies beyond the dot. Otherwise open
        // is the position just after the opening bracket, where AfterCall must start.
        std::size_t open = 0;
        for (std::string_view method : {".setText(", ".setLabel(", ".addItem("}) {
            if (StartsWith(call, method)) open = dot + method.size();
        }
        if (open == 0) return;
        const std::size_t end = AfterCall(code, open);
        // The npos test has to come before code[end] is read. Label1.setText("a)"); passes because
        // the bracket lies in a literal, while Label1.setText("a"); x(); fails because x(); opens
        // no Show.
        if (end == std::string_view::npos || end >= code.size() || code[end] != ';' ||
            !IsShowOpening(code.substr(end + 1))) {
            problem = "a translated statement that goes beyond itself at line " + std::to_string(number) + ": " +
                      std::string(line.substr(0, 200));
        }
    });
    return problem;
}

}  // namespace tarnwick::fuzz
