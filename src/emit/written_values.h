// Every value of a form file that reaches a generated class: where the class
// writes it and what keeps it data there. A new value that reaches the class
// gets its row here, and the injection test gets a probe for it.
#pragma once

#include <string_view>

namespace tarnwick {

enum class WrittenAs {
    Name,       // checked to be an identifier before anything is written (reader/names.h)
    Literal,    // escaped into a Java string or char literal (emit/java_text.h)
    Number,     // a number the reader made or checked (reader/numbers.h)
    Table,      // a word chosen from a fixed table; the value itself is never written
    Comment,    // a line comment, Unicode escapes broken up (form line reader)
    Statement,  // translated only when it stays inside its statement (statement translation)
};

struct WrittenValue {
    std::string_view source;  // the property, or the part of a line
    std::string_view where;   // where the class writes it
    WrittenAs as;
};

inline constexpr WrittenValue kWrittenValues[] = {
    {"form name (Begin line of the form)", "class name, constructor, main, file names, makejava lines, pages",
     WrittenAs::Name},
    {"control name (Begin line)",
     "members, creation, placing, font and colour lines, menus, dispatch, arrays, timer threads, picture files",
     WrittenAs::Name},
    {"procedure name (Sub line)", "handler method names and the calls of the dispatch", WrittenAs::Name},
    {"Caption", "component, label, menu and window title string literals", WrittenAs::Literal},
    {"Text", "text field, text area and label string literals", WrittenAs::Literal},
    {"PasswordChar", "the char literal of setEchoCharacter", WrittenAs::Literal},
    {"Left, Top, Width, Height, ClientWidth, ClientHeight", "placing, sizes, resize", WrittenAs::Number},
    {"X1, Y1, X2, Y2", "line drawing", WrittenAs::Number},
    {"Max, Min, Value, LargeChange", "scroll bar creation", WrittenAs::Number},
    {"Interval", "the timer thread's sleep", WrittenAs::Number},
    {"Index", "element subscripts, suffixed names, dispatch arguments", WrittenAs::Number},
    {"size, FontSize", "setFont", WrittenAs::Number},
    {"ForeColor, BackColor, FillColor, BorderColor", "Color constructors", WrittenAs::Number},
    {"name, FontName", "the family of setFont", WrittenAs::Table},
    {"weight, italic, FontBold, FontItalic", "the style of setFont", WrittenAs::Table},
    {"Shape", "the drawing call of a shape", WrittenAs::Table},
    {"Alignment", "the label's alignment constant", WrittenAs::Table},
    {"MultiLine", "TextArea or TextField", WrittenAs::Table},
    {"procedure lines", "comments of the handler (Embed VB Code)", WrittenAs::Comment},
    {"text, caption, list item and Show statements", "handler bodies, URL members (Simple Code Translation)",
     WrittenAs::Statement},
};

}  // namespace tarnwick
