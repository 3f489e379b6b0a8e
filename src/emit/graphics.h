// Drawing statements of the paint code: lines, shapes of the six kinds, and
// the placeholder rectangle of every control kind that has no AWT form.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitLine(ConversionState& state);
void EmitShape(ConversionState& state);
void EmitPlaceholder(ConversionState& state);

}  // namespace tarnwick
