// The identifier test of names that reach the generated class.
#include "reader/names.h"

#include <string>

#include "reader/conversion_failure.h"
#include "reader/property_interpretation.h"

namespace tarnwick {

namespace {

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c > 127; }

}  // namespace

bool IsName(std::string_view text, std::size_t longest) {
    if (text.empty() || text.size() > longest || !IsLetter(static_cast<unsigned char>(text[0]))) return false;
    for (unsigned char c : text) {
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

void RequireFormName(std::string_view name) {
    constexpr std::size_t kLongestFormName = 200;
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
