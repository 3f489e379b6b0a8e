// One whole conversion run of arbitrary bytes on the in-memory file system,
// checked for the promises the core makes whatever it is fed: the fuzz
// target and the regression replay share it.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// The bytes are a header and one to three forms (see fuzz_input.h). Each form
// is read in memory and its class checked (lexically well-formed Java,
// translated statements that end where they began); then a project listing
// the forms runs into a destination that already holds some outputs. Returns
// what went wrong that must never go wrong (an exception other than the
// conversion's own failure, a message in the wrong box, a question that
// should not be asked or one missing, an output that is missing, stray or not
// what the form converts to, a file touched that was no output), or "".
std::string ConvertAndCheck(std::string_view bytes);

}  // namespace tarnwick::fuzz
