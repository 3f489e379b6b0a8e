// Timers as threads: a Thread member, its branch of run(), its start and
// stop code, and its sleeping loop method.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitTimer(ConversionState& state);

}  // namespace tarnwick
