// Event dispatch generation (filled in with the events and code work).
#include "translate/event_dispatch.h"

namespace tarnwick {

void EmitEventDispatch(ConversionState&) {}

}  // namespace tarnwick
