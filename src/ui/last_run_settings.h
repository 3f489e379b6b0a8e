// The paths and the three options of the last run, kept from one start of
// the program to the next in the user's settings of "Fenmoor Software",
// "Tarnwick".
#pragma once

#include <QString>

namespace tarnwick {

struct MainControls;

inline constexpr const char* kOrganisationName = "Fenmoor Software";
inline constexpr const char* kApplicationName = "Tarnwick";

// Puts the kept paths and options into the controls; a value never kept
// leaves the control's initial text or state.
void RestoreLastRun(const MainControls& controls);

// Keeps the controls' paths and options for the next start.
void RememberRun(const MainControls& controls);

}  // namespace tarnwick
