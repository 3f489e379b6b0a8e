// Locale-free reading and writing of numbers: every number of a form file and
// of the generated text goes through here, never through the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// A decimal number: optional sign, digits, optionally "." and digits.
// Anything else (blanks, exponents, "5.", ".5") is not a number.
std::optional<double> ParseDecimal(std::string_view text);

// The decimal number that text begins with (optional sign, digits,
// optionally "." and digits), empty when text does not begin with one.
std::string_view LeadingDecimal(std::string_view text);

// Like ParseDecimal, but a failure naming the property when text is not a number.
double RequireDecimal(std::string_view name, std::string_view text);

// Rounds value toward negative infinity; fails when the result lies outside
// the range of a 32-bit integer.
long long FloorToWhole(double value, std::string_view name);

// Plain decimal, minus sign when negative.
std::string FormatWhole(long long value);

// The same text without an allocation, for building lines piece by piece.
class WholeText {
public:
    explicit WholeText(long long value);
    operator std::string_view() const { return std::string_view(digits_, size_); }

private:
    char digits_[24];
    std::size_t size_;
};

// Shortest plain decimal of a single-precision number (1024, 1366.6666).
std::string FormatSingle(float value);

}  // namespace tarnwick
