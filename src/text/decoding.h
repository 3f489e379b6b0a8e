// Form text decoded from its code page into UTF-8, with ICU's Windows tables,
// and the tests for text that is ASCII or already UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace tarnwick {

// True when no byte of text is above 127.
bool IsAscii(std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The bytes in UTF-8. A byte sequence the page does not define keeps its
// first byte as the character of the same number (U+0080 to U+00FF) and
// decoding goes on at the next byte, so nothing is lost and nothing fails.
// A UTF-8 byte-order mark at the start is dropped. ASCII comes back as it is.
std::string DecodeToUtf8(std::string_view bytes, CodePage page);

}  // namespace tarnwick
