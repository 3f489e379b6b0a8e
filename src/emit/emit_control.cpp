// The dispatch of control emission on the block's type word.
#include "emit/emit_control.h"

#include "emit/form_block.h"

namespace tarnwick {

void EmitControl(ConversionState& state) {
    if (state.ctlType == "Form") {
        EmitFormBlock(state);
    }
    ResetControlProperties(state);
}

}  // namespace tarnwick
