// Names from a form file that the generated class writes as Java names:
// control names, procedure names and the object names of translated
// statements. Only a VB identifier passes, so a name cannot carry code.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarnwick {

inline constexpr std::size_t kLongestName = 255;

// A letter or a byte above 127 first, then letters, digits, "_" or bytes
// above 127; at most longest bytes.
bool IsName(std::string_view text, std::size_t longest = kLongestName);

// Whether c may stand in a name after its first byte.
bool IsNameByte(char c);

// A form name becomes a class name, a file name and a word of makejava.bat:
// a name of at most 200 bytes, else "the form name "<name>" cannot be used as
// a class and file name".
void RequireFormName(std::string_view name);

// Fails with "the <what> name "<name>" is not a name" unless IsName(name).
void RequireName(std::string_view what, std::string_view name);

}  // namespace tarnwick
