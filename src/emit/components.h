// The AWT components of ordinary VB controls: buttons, text fields and
// areas, choices, check boxes, option buttons, lists and scroll bars. Each
// sets javaClass and appends its creation and placing lines.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitCommandButton(ConversionState& state);
void EmitTextBox(ConversionState& state);
void EmitComboBox(ConversionState& state);
void EmitCheckBox(ConversionState& state);
void EmitOptionButton(ConversionState& state);
void EmitListBox(ConversionState& state);
void EmitVScrollBar(ConversionState& state);
void EmitHScrollBar(ConversionState& state);

}  // namespace tarnwick
