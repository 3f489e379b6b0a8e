// VB texts made safe for the generated Java source: string literal bodies
// and char literal bodies.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// The body of a Java string literal for a VB text: "\" becomes "\\", a pair
// of double quotes (VB's stored quote) becomes \", any other quote \".
std::string JavaStringText(std::string_view text);

// The body of a Java char literal for a VB echo character: a pair of double
// quotes counts as one quote, then ' becomes \' and \ becomes \\.
std::string JavaCharText(std::string_view text);

}  // namespace tarnwick
