// The form line reader: decides for each line of a form file what it is and
// hands it on (properties, complete control blocks, procedure ends,
// statements to translate), collecting each procedure's lines as comments.
#pragma once

#include <string_view>

#include "reader/conversion_state.h"

namespace tarnwick {

void ParseFormLine(ConversionState& state, std::string_view line);

// A line that starts a procedure: begins with "Sub ", or holds "Sub " with
// "Private ", "Public " or "Friend ".
bool IsSubLine(std::string_view trimmedLine);

// The procedure name of a Sub line.
std::string ProcedureName(std::string_view trimmedLine);

// A VB line made safe inside a Java comment: a run of backslashes of odd
// length right before "u" gets one more (javac reads \u even in comments).
std::string CommentSafe(std::string_view text);
void AppendCommentSafe(std::string& out, std::string_view text);

}  // namespace tarnwick
