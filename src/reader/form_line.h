// One form line as the reader and the statement translations look at it (as
// read and trimmed), the search in its squeezed version, and what one pass
// over its bytes tells the reader about it.
#pragma once

#include <string_view>

namespace tarnwick {

// The letters that can follow a "." (blanks aside, either case) and start a
// statement the translations look for: ".TEXT=", ".CAPTION=", ".ADDITEM"
// and ".SHOW" once squeezed. A line's letters are one bit each, so that a
// translation whose letter no "." of the line is followed by has nothing to search.
inline constexpr unsigned kDotT = 1, kDotC = 2, kDotA = 4, kDotS = 8;
inline constexpr unsigned kEveryDotLetter = kDotT | kDotC | kDotA | kDotS;

struct FormLine {
    std::string_view asRead;  // without its terminator, leading blanks kept
    std::string_view trimmed; // spaces removed at both ends
    unsigned dotLetters = 0;  // kDot... bits
};

FormLine MakeFormLine(std::string_view asRead);

// The squeezed version of a text is the text with every space removed and
// its ASCII letters in upper case. The steps that test it search it without
// making it: the bytes are compared as they stand, spaces passed over.

// Where word (upper case, no spaces, not empty) first occurs in the squeezed
// version of text, as a position in that version; npos when it does not.
std::size_t FindSqueezed(std::string_view text, std::string_view word);

// Whether the squeezed version of text begins with word.
bool SqueezedStartsWith(std::string_view text, std::string_view word);

// The facts of a line that the reader's steps test, found in one pass.
struct LineFacts {
    std::string_view trimmed;        // spaces removed at both ends
    std::size_t equals = std::string_view::npos;  // the first "=" in trimmed
    std::size_t nameLength = 0;      // the text before it without its trailing blanks
    bool holdsMenu = false;          // "Menu" anywhere
    // The kDot... bits of the letters that follow a "." of the line: only
    // a line with one can hold a statement the translations look for.
    unsigned dotLetters = 0;
};

LineFacts ScanLine(std::string_view asRead);

}  // namespace tarnwick
