// Control emission: turns the complete control block described by the
// current-control fields into Java text in the section buffers, by its type.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitControl(ConversionState& state);

}  // namespace tarnwick
