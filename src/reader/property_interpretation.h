// Property interpretation: one "name = value" line of a control block becomes
// fields of the current control, in pixels and Java terms.
#pragma once

#include <string>
#include <string_view>

#include "reader/conversion_state.h"

namespace tarnwick {

void ApplyProperty(ConversionState& state, std::string_view name, std::string_view value);

// "r, g, b" of a VB colour value ("&H00FF0000&", a decimal number, or
// anything else as 0); system colours (&H800000nn&) by the standard scheme.
std::string ColourText(std::string_view value);
void AppendColourText(std::string& out, std::string_view value);

// The Java font family of a VB font name.
std::string JavaFontFamily(std::string_view vbFontName);

// A text that a failure message quotes, cut short when it is long.
std::string QuoteForMessage(std::string_view text);

// The same without the quotes.
std::string CutForMessage(std::string_view text);

}  // namespace tarnwick
