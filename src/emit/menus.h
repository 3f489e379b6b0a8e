// Menus and menu items: their members (or array element creations) and the
// menuCode lines that build the menu bar.
#pragma once

#include "reader/conversion_state.h"

namespace tarnwick {

// A top-level menu; it becomes currentMenu, to which later items are added.
void EmitMenu(ConversionState& state);

// A menu block at any depth inside a top-level menu.
void EmitMenuItem(ConversionState& state);

}  // namespace tarnwick
