// Event procedure emission (filled in with the events and code work).
#include "translate/event_procedure.h"

namespace tarnwick {

void EmitEventProcedure(ConversionState& state) {
    state.vbCommentLines.clear();
    state.translatedCode.clear();
}

}  // namespace tarnwick
