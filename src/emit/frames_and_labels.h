// Frames (a caption label plus a border drawn by the paint code) and labels.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitFrame(ConversionState& state);
void EmitLabel(ConversionState& state);

}  // namespace tarnwick
