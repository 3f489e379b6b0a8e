// The form's own block: its resize, move and background statements, the
// form fields and the control table row named "Form".
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitFormBlock(ConversionState& state);

}  // namespace tarnwick
