// Form text decoded from its code page into UTF-8, with ICU's Windows tables.
#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace tarnwick {

// True when no byte of text is above 127.
bool IsAscii(std::string_view text);

// The bytes in UTF-8. A byte sequence the page does not define keeps its
// first byte as the character of the same number (U+0080 to U+00FF) and
// decoding goes on at the next byte, so nothing is lost and nothing fails.
// A UTF-8 byte-order mark at the start is dropped. ASCII comes back as it is.
std::string DecodeToUtf8(std::string_view bytes, CodePage page);

}  // namespace tarnwick
