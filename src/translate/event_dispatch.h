// The dispatch branches that make action, handleEvent and mouseUp call one
// handler method for one component.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitEventDispatch(ConversionState& state);

}  // namespace tarnwick
