// Names of the code pages.
#include "text/code_page.h"

#include <array>
#include <charconv>

#include "reader/text.h"

namespace tarnwick {

namespace {

// One list decides both which numbers CodePageNamed accepts and what KnownCodePageNames tells the
// user, in this order. UTF-8 is handled apart, by name.
constexpr std::array<int, 14> kWindowsPages = {874, 932, 936, 949, 950, 1250, 1251,
                                               1252, 1253, 1254, 1255, 1256, 1257, 1258};

bool IsKnownWindowsPage(int number) {
    for (int page : kWindowsPages) {
        if (page == number) return true;
    }
    return false;
}

std::string Decimal(int number) {
    // An int of 32 bits needs at most 11 characters with its sign, so the conversion cannot run
    // out of room.
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    (void)error;
    return std::string(digits, end);
}

bool NamesUtf8(std::string_view name) { return EqualIgnoringCase(name, "utf-8") || EqualIgnoringCase(name, "utf8"); }

}  // namespace

std::optional<CodePage> CodePageNamed(std::string_view name) {
    if (NamesUtf8(name)) return CodePage{kUtf8Page};
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be the number: "1252x" stops before its end and "01252" is refused for
    // its leading zero, so each page has one spelling.
    if (name.empty() || name[0] == '0' || error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    if (!IsKnownWindowsPage(number)) return std::nullopt;
    return CodePage{number};
}

// CodePageNamed reads this name back to the same page for every page it returns.
std::string CodePageName(CodePage page) {
    return page.number == kUtf8Page ? std::string("utf-8") : Decimal(page.number);
}

std::string CodePageSourceName(CodePageSource source) {
    switch (source) {
        case CodePageSource::Option: return "option";
        case CodePageSource::Charset: return "charset";
        case CodePageSource::Utf8: return "utf-8";
        case CodePageSource::Detected: return "detected";
        case CodePageSource::Default: break;
    }
    // Default leaves the switch by its break to arrive here, so the function returns a text on
    // every path.
    return "default";
}

std::string ConverterName(CodePage page) {
    return page.number == kUtf8Page ? std::string("UTF-8") : "windows-" + Decimal(page.number);
}

std::string KnownCodePageNames() {
    std::string names;
    // Each number brings its own comma, so "utf-8" closes the list without a special case for the
    // last one.
    for (int page : kWindowsPages) names += Decimal(page) + ", ";
    return names + "utf-8";
}

}  // namespace tarnwick
