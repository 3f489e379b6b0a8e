// The code pages a form file may have been saved in: Windows code pages by
// number, and UTF-8; their names as a user gives them and as ICU knows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// A Windows code page number (874, 932, 936, 949, 950, 1250 ... 1258), or
// kUtf8Page for UTF-8.
struct CodePage {
    int number = 0;
    friend bool operator==(CodePage, CodePage) = default;
};

inline constexpr int kUtf8Page = 65001;

// How a run came to its code page.
enum class CodePageSource { Option, Charset, Utf8, Detected, Default };

struct CodePageChoice {
    CodePage page;
    CodePageSource source = CodePageSource::Default;
    friend bool operator==(const CodePageChoice&, const CodePageChoice&) = default;
};

// The page a user names: its number ("1251", "932") or "utf-8" (any letter
// case, "utf8" too); nothing for any other name.
std::optional<CodePage> CodePageNamed(std::string_view name);

// "1251", "932", "utf-8".
std::string CodePageName(CodePage page);

// "option", "charset", "utf-8", "detected", "default".
std::string CodePageSourceName(CodePageSource source);

// ICU's name of the table: "windows-1251", "windows-932", "UTF-8".
std::string ConverterName(CodePage page);

// The names every option accepts, for a usage text: "874, 932, ... 1258, utf-8".
std::string KnownCodePageNames();

}  // namespace tarnwick
