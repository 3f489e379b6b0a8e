// Picture boxes and images: an Image member, its click rectangle, and the
// paint statements that load and draw {name}.gif.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitImage(ConversionState& state);

}  // namespace tarnwick
