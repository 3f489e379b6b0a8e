// The one code page of a run, chosen from the bytes of all its forms before
// the first form is converted: the page asked for, else the Charset of the
// first non-Western font group, else UTF-8 when the text is valid UTF-8, else
// what ICU's detector makes of the non-ASCII stretches, else 1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace tarnwick {

// Nothing when no page was asked for and no form has a byte above 127.
std::optional<CodePageChoice> ChooseCodePage(const std::vector<std::string_view>& formTexts,
                                             std::optional<CodePage> asked);

// The page of the first font group, in form order, whose Charset names a
// non-Western character set (128 gives 932, 204 gives 1251, ...).
std::optional<CodePage> FontCharsetPage(const std::vector<std::string_view>& formTexts);

// Of every line, the bytes from its first to its last byte above 127 (and
// the byte after it when that may be the trail byte of a double-byte
// letter, 0x40 to 0x7E); the stretches of all forms joined with blanks.
std::string NonAsciiStretches(const std::vector<std::string_view>& formTexts);

// The best-rated answer of ICU's detector that names a page of ours, when
// the detector rates it above 10 (at 10 and below it had too little text).
std::optional<CodePage> DetectedPage(std::string_view stretches);

}  // namespace tarnwick
