// Control array declarations (filled in with the control emission work).
#include "translate/control_arrays.h"

namespace tarnwick {

void EmitControlArrays(ConversionState&) {}

}  // namespace tarnwick
