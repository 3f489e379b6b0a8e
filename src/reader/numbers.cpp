// Locale-free number reading and writing with from_chars/to_chars.
#include "reader/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "reader/conversion_failure.h"

namespace tarnwick {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    // The digits are gathered into an integer while they are checked (it
    // wraps harmlessly past 15 digits, where it is not used).
    std::uint64_t whole = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digitsStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
    if (i == digitsStart) return std::nullopt;
    std::size_t fracStart = 0;  // where the digits after "." start, 0 when there is no "."
    if (i < text.size() && text[i] == '.') {
        fracStart = ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
        if (i == fracStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // Up to 15 digits in all, the digits make an integer that a double holds
    // exactly, and so does the power of ten below it; one division of the
    // two rounds the true quotient once, the same value from_chars gives.
    std::size_t digitCount = text.size() - digitsStart - (fracStart > 0 ? 1 : 0);
    if (digitCount <= 15) {
        double value = static_cast<double>(whole);
        if (fracStart > 0) value /= kPowersOfTen[text.size() - fracStart];
        return text[0] == '-' ? -value : value;
    }
    std::string_view body = text;
    if (!body.empty() && body[0] == '+') body.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
    return value;
}

std::string_view LeadingDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == digitsStart) return {};
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        i += 2;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return text.substr(0, i);
}

double RequireDecimal(std::string_view name, std::string_view text) {
    auto value = ParseDecimal(text);
    if (!value) {
        throw ConversionFailure("\"" + std::string(text) + "\" is not a number (" + std::string(name) + ")");
    }
    return *value;
}

long long FloorToWhole(double value, std::string_view name) {
    // Inside the range, truncation and one less for a cut negative fraction
    // is the floor, without a library call.
    if (value >= -2147483648.0 && value < 2147483648.0) {
        long long whole = static_cast<long long>(value);
        if (static_cast<double>(whole) > value) --whole;
        return whole;
    }
    double floored = std::floor(value);
    if (!(floored >= -2147483648.0 && floored <= 2147483647.0)) {
        throw ConversionFailure("value of " + std::string(name) + " is out of range");
    }
    return static_cast<long long>(floored);
}

WholeText::WholeText(long long value) {
    auto [ptr, ec] = std::to_chars(digits_, digits_ + sizeof digits_, value);
    (void)ec;
    size_ = static_cast<std::size_t>(ptr - digits_);
}

std::string FormatWhole(long long value) { return std::string(WholeText(value)); }

std::string FormatSingle(float value) {
    std::array<char, 64> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    (void)ec;
    return std::string(buf.data(), ptr);
}

}  // namespace tarnwick
