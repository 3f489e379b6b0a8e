// The form line reader: decides for each line of a form file what it is and
// hands it on (properties, complete control blocks, procedure ends,
// statements to translate), collecting each procedure's lines as comments.
#pragma once

#include <string_view>

#include "reader/conversion_state.h"

namespace tarnwick {

void ParseFormLine(ConversionState& state, std::string_view line);

// A line that starts a procedure: after any of the words Private, Public,
// Friend and Static (each followed by blanks or tabs) it begins with "Sub ".
bool IsSubLine(std::string_view trimmedLine);

// A line that ends a procedure: "End Sub" at its start, followed by nothing,
// a blank, a tab, "'" or ":".
bool IsEndSubLine(std::string_view trimmedLine);

// The procedure name of a Sub line: the text after its "Sub " up to the
// first "(" (the whole rest, trimmed, when there is none).
std::string ProcedureName(std::string_view trimmedLine);

// A VB line made safe inside a Java comment: a run of backslashes of odd
// length right before "u" gets one more (javac reads \u even in comments).
std::string CommentSafe(std::string_view text);
void AppendCommentSafe(std::string& out, std::string_view text);

}  // namespace tarnwick
