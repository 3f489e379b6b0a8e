// Simple statement translation (filled in with the events and code work).
#include "translate/statement_translation.h"

namespace tarnwick {

void TranslateTextAssignment(ConversionState&, const FormLine&) {}
void TranslateCaptionAssignment(ConversionState&, const FormLine&) {}
void TranslateAddItem(ConversionState&, const FormLine&) {}
void TranslateShow(ConversionState&, const FormLine&) {}

void TranslateStatements(ConversionState& state, const FormLine& line) {
    TranslateTextAssignment(state, line);
    TranslateCaptionAssignment(state, line);
    TranslateAddItem(state, line);
    TranslateShow(state, line);
}

}  // namespace tarnwick
