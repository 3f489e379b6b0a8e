// The identifier test of names that reach the generated class.
#include "reader/names.h"

#include <array>
#include <string>

#include "reader/conversion_failure.h"
#include "reader/property_interpretation.h"

namespace tarnwick {

namespace {

// The parameter is unsigned because a plain char may be signed: a byte above 127 would then be
// negative and fail the last test.
constexpr bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c > 127; }

// Which bytes may stand in a name after its first: one lookup per byte.
constexpr std::array<bool, 256> kNameBytes = [] {
    std::array<bool, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        bytes[c] = IsLetter(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9') || c == '_';
    }
    return bytes;
}();

}  // namespace

// The cast keeps the index within 0 to 255; a negative char would read outside the table.
bool IsNameByte(char c) { return kNameBytes[static_cast<unsigned char>(c)]; }

bool IsName(std::string_view text, std::size_t longest) {
    // The empty test stands before text[0] is read. A digit or "_" in first place fails here,
    // though the loop below would let it pass: "1a" is refused, "a1" is not.
    if (text.empty() || text.size() > longest || !IsLetter(static_cast<unsigned char>(text[0]))) return false;
    for (unsigned char c : text) {
        if (!kNameBytes[c]) return false;
    }
    return true;
}

void RequireFormName(std::string_view name) {
    constexpr std::size_t kLongestFormName = 200;
    // The limit counts bytes, so letters of several bytes reach it sooner.
    if (!IsName(name, kLongestFormName)) {
        throw ConversionFailure("the form name " + QuoteForMessage(name) + " cannot be used as a class and file name");
    }
}

void RequireName(std::string_view what, std::string_view name) {
    if (!IsName(name)) {
        throw ConversionFailure("the " + std::string(what) + " name " + QuoteForMessage(name) + " is not a name");
    }
}

}  // namespace tarnwick
