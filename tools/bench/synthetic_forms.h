// Designer-style form texts made up for the benchmark: realistic forms of
// every control kind, and one-form projects that grow with a control count.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::bench {

// A form as the designer saves it (CR LF, three blanks per level): controls
// of every kind, frames and picture boxes holding controls, menus with a menu
// array, an option button array, timers, an unrecognised control, and click,
// change and timer procedures with statements that the translations handle.
// The form is named "Form" {number}; about `controls` controls.
std::string RealisticForm(int number, int controls, unsigned seed);

// The forms of the benchmark's project, Form1 to Form{count}: realistic forms
// of 20 to 400 controls, the same texts at every call.
std::vector<std::string> BenchmarkProjectForms(int count);

// One form "Scale" with `singles` controls of mixed kinds, each with a click
// procedure, plus one button array of singles / 10 elements with one procedure.
// No control's name occurs inside another's, as with descriptive names.
std::string ScalingForm(int singles);

// One form "Arrays" with `arrays` button arrays of two elements each; every
// second array has a click procedure, the others are declared at the end.
std::string ArraysForm(int arrays);

// One form "Wide" with `count` buttons and a click procedure for each.
std::string ButtonsForm(int count);

}  // namespace tarnwick::bench
