// Simple statement translation: text and caption assignments, AddItem and
// Show become Java statements in translatedCode (and, for an applet's Show,
// a URL member). Each translation searches the squeezed line itself.
#pragma once

#include "reader/conversion_state.h"
#include "reader/form_line.h"

namespace tarnwick {

void TranslateTextAssignment(ConversionState& state, const FormLine& line);
void TranslateCaptionAssignment(ConversionState& state, const FormLine& line);
void TranslateAddItem(ConversionState& state, const FormLine& line);
void TranslateShow(ConversionState& state, const FormLine& line);

// Whether VB text copied into a Java statement stays inside it: read as Java
// reads it, every string and char literal closes and the parentheses and
// square brackets outside them nest and balance; no comment starts, and no ";", "{", "}" or "\u" anywhere.
bool StaysInStatement(std::string_view copied);

// The four translations in their order, each applied independently.
void TranslateStatements(ConversionState& state, const FormLine& line);

}  // namespace tarnwick
