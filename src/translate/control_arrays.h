// Declarations and allocations of the control arrays that no event
// procedure has covered, once per form after the file has been read.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitControlArrays(ConversionState& state);

}  // namespace tarnwick
