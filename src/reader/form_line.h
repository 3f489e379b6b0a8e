// The versions of one form line that the reader and the statement
// translations look at: as read, trimmed, indented and squeezed.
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

// The two made versions on their own, for a reader that needs them only
// for some lines (both read line.asRead).
void MakeIndented(FormLine& line);
void MakeSqueezed(FormLine& line);

}  // namespace tarnwick
