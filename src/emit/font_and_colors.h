// The font, foreground and background statements of the current component,
// appended to fontCode, foreColorCode and backColorCode.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitFontAndColors(ConversionState& state);

}  // namespace tarnwick
