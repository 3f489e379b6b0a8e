// The versions of one form line that the reader and the statement
// translations look at (as read, trimmed, indented and squeezed), and what one
// pass over its bytes tells the reader about it.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

struct FormLine {
    std::string_view asRead;  // without its terminator, leading blanks kept
    std::string_view trimmed; // spaces removed at both ends
    std::string indented;     // four spaces and the line as read
    std::string squeezed;     // every space removed, upper case (ASCII)
};

FormLine MakeFormLine(std::string_view asRead);

// The facts of a line that the reader's steps test, found in one pass.
struct LineFacts {
    std::string_view trimmed;        // spaces removed at both ends
    std::size_t equals = std::string_view::npos;  // the first "=" in trimmed
    std::size_t nameLength = 0;      // the text before it without its trailing blanks
    bool holdsMenu = false;          // "Menu" anywhere
    // A "." followed, blanks aside, by T, C, A or S in either case: only
    // such a line can hold the statements the translations look for
    // (".TEXT=", ".CAPTION=", ".ADDITEM", ".SHOW" once squeezed).
    bool mayTranslate = false;
};

LineFacts ScanLine(std::string_view asRead);

// The two made versions on their own, for a reader that needs them only
// for some lines (both read line.asRead).
void MakeIndented(FormLine& line);
void MakeSqueezed(FormLine& line);

}  // namespace tarnwick
