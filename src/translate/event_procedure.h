// Turns the VB procedure that has just ended into a handler method in
// methodsCode, with its dispatch branches and, for a control array, the
// array's declaration and allocation.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitEventProcedure(ConversionState& state);

}  // namespace tarnwick
