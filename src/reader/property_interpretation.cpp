// The property table: positions and sizes from twips to pixels, fonts,
// colours, shapes, texts, scroll bar and timer values, the Index.
#include "reader/property_interpretation.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "reader/conversion_failure.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

// Colour texts of the system colours 0..24 in the standard Windows scheme.
constexpr std::array<const char*, 25> kSystemColours = {
    "192, 192, 192", "0, 128, 128",   "0, 0, 128",     "128, 128, 128", "192, 192, 192",
    "255, 255, 255", "0, 0, 0",       "0, 0, 0",       "0, 0, 0",       "255, 255, 255",
    "192, 192, 192", "192, 192, 192", "128, 128, 128", "0, 0, 128",     "255, 255, 255",
    "192, 192, 192", "128, 128, 128", "128, 128, 128", "0, 0, 0",       "192, 192, 192",
    "255, 255, 255", "0, 0, 0",       "223, 223, 223", "0, 0, 0",       "255, 255, 225"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The colour number at the start of value, wrapped to 32 bits.
std::uint32_t ColourNumber(std::string_view value) {
    std::uint32_t number = 0;
    if (value.size() >= 2 && value[0] == '&' && (value[1] == 'H' || value[1] == 'h')) {
        for (std::size_t i = 2; i < value.size() && HexDigit(value[i]) >= 0; ++i) {
            number = (number << 4) | static_cast<std::uint32_t>(HexDigit(value[i]));
        }
        return number;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = number * 10 + static_cast<std::uint32_t>(value[i] - '0');
    }
    return negative ? ~number + 1 : number;
}

std::string Unquoted(std::string_view name, std::string_view value) {
    if (value.size() < 2) {
        throw ConversionFailure("cannot take the quotes off the value of " + std::string(name) + " (" +
                                QuoteForMessage(value) + ")");
    }
    return std::string(value.substr(1, value.size() - 2));
}

long long Pixels(std::string_view name, double twips, double twipsPerPixel) {
    return FloorToWhole(twips / twipsPerPixel, name);
}

long long AtLeastOne(long long pixels) { return pixels == 0 ? 1 : pixels; }

const char* ShapeWord(std::string_view value) {
    if (Contains(value, "Rounded Square")) return "Round_s";
    if (Contains(value, "Rounded Rectangle")) return "Round_r";
    if (Contains(value, "Square")) return "Square";
    if (Contains(value, "Rectangle")) return "Rectangle";
    if (Contains(value, "Circle")) return "Circle";
    if (Contains(value, "Oval")) return "Oval";
    return nullptr;
}

// The name as the table knows it: inside a font group the designer's
// capitalised names stand for the lower-case ones.
std::string_view TableName(const ConversionState& state, std::string_view name) {
    if (!state.inFontGroup) return name;
    if (name == "Name") return "name";
    if (name == "Size") return "size";
    if (name == "Weight") return "weight";
    if (name == "Italic") return "italic";
    return name;
}

void ApplySize(ConversionState& s, std::string_view name, std::string_view value) {
    double v = RequireDecimal(name, value);
    if (name == "Height") {
        s.ctlRows = FloorToWhole(v / 196, name);
        s.ctlHeight = AtLeastOne(Pixels(name, v, TwipsPerPixelY(s)));
    } else if (name == "Width") {
        s.ctlColumns = FloorToWhole(v / 115, name);
        s.ctlWidth = AtLeastOne(Pixels(name, v, TwipsPerPixelX(s)));
    } else if (name == "ClientHeight") {
        s.ctlHeight = AtLeastOne(Pixels(name, v, TwipsPerPixelY(s)));
    } else if (name == "ClientWidth") {
        s.ctlWidth = AtLeastOne(Pixels(name, v, TwipsPerPixelX(s)));
    } else if (name == "Top") {
        s.ctlTop = Pixels(name, v + s.containerTop, TwipsPerPixelY(s));
    } else if (name == "Left") {
        s.ctlLeft = Pixels(name, v + s.containerLeft, TwipsPerPixelX(s));
    } else if (name == "X1") {
        s.ctlX1 = Pixels(name, v, TwipsPerPixelX(s));
    } else if (name == "X2") {
        s.ctlX2 = Pixels(name, v, TwipsPerPixelX(s));
    } else if (name == "Y1") {
        s.ctlY1 = Pixels(name, v, TwipsPerPixelY(s));
    } else if (name == "Y2") {
        s.ctlY2 = Pixels(name, v, TwipsPerPixelY(s));
    }
}

bool IsSizeName(const ConversionState& s, std::string_view name) {
    if (name == "ClientWidth" || name == "ClientHeight") return s.ctlType == "Form";
    return name == "Height" || name == "Width" || name == "Top" || name == "Left" || name == "X1" ||
           name == "X2" || name == "Y1" || name == "Y2";
}

bool ApplyFont(ConversionState& s, std::string_view name, std::string_view value) {
    if (name == "name" || name == "FontName") {
        s.ctlFontName = JavaFontFamily(Unquoted(name, value));
    } else if (name == "weight") {
        s.ctlFontStyle = RequireDecimal(name, value) == 400 ? "PLAIN" : "BOLD";
    } else if (name == "size") {
        s.ctlFontSize = FloorToWhole(RequireDecimal(name, value), name);
    } else if (name == "FontSize") {
        s.ctlFontSize = FloorToWhole(RequireDecimal(name, value) * 1.75, name);
    } else if (name == "italic" || name == "FontItalic") {
        if (Contains(value, "True")) s.ctlFontStyle = "ITALIC";
    } else if (name == "FontBold") {
        if (Contains(value, "True")) s.ctlFontStyle = "BOLD";
    } else {
        return false;
    }
    return true;
}

bool ApplyColour(ConversionState& s, std::string_view name, std::string_view value) {
    std::string* field = name == "ForeColor"     ? &s.ctlForeColor
                         : name == "BackColor"   ? &s.ctlBackColor
                         : name == "FillColor"   ? &s.ctlFillColor
                         : name == "BorderColor" ? &s.ctlBorderColor
                                                 : nullptr;
    if (field) *field = ColourText(value);
    return field != nullptr;
}

// A value written into the class as a number: the number it begins with
// (the designer's comment after it dropped).
std::string_view LeadingNumber(std::string_view name, std::string_view value) {
    std::string_view number = LeadingDecimal(value);
    if (number.empty()) {
        throw ConversionFailure("the value of " + std::string(name) + " is not a number: " + CutForMessage(value));
    }
    return number;
}

// The Index as the whole number it rounds to; it becomes part of names.
std::string WholeIndex(std::string_view value) {
    std::optional<double> number = ParseDecimal(value);
    double rounded = number ? std::nearbyint(*number) : 0;
    if (!number || rounded < -32768.0 || rounded > 32767.0) {
        throw ConversionFailure("Index " + QuoteForMessage(value) + " is not a number from -32768 to 32767");
    }
    return FormatWhole(static_cast<long long>(rounded));
}

bool ApplyNumber(ConversionState& s, std::string_view name, std::string_view value) {
    std::string* field = name == "Max"           ? &s.ctlMax
                         : name == "Min"         ? &s.ctlMin
                         : name == "Value"       ? &s.ctlValue
                         : name == "LargeChange" ? &s.ctlLargeChange
                         : name == "Interval"    ? &s.ctlInterval
                                                 : nullptr;
    if (field) *field = LeadingNumber(name, value);
    return field != nullptr;
}

void ApplyText(ConversionState& s, std::string_view name, std::string_view value) {
    std::size_t frx = value.find(".frx");
    if (frx != std::string_view::npos) {
        std::string_view stem = frx >= 1 ? value.substr(1, frx - 1) : std::string_view{};
        s.ctlCaption = std::string(stem) + " suggest cut & paste text";
    } else {
        s.ctlCaption = Unquoted(name, value);
    }
}

}  // namespace

std::string CutForMessage(std::string_view text) {
    constexpr std::size_t kLimit = 80;
    if (text.size() <= kLimit) return std::string(text);
    // Form text is UTF-8: the cut goes before a letter, never inside one.
    std::size_t cut = kLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string QuoteForMessage(std::string_view text) { return "\"" + CutForMessage(text) + "\""; }

std::string ColourText(std::string_view value) {
    std::uint32_t number = ColourNumber(value);
    if ((number >> 24) == 0x80 && (number & 0xFFFFFF) < kSystemColours.size()) {
        return kSystemColours[number & 0xFFFFFF];
    }
    std::string text;
    AppendAll(text, WholeText(number & 0xFF), ", ", WholeText((number >> 8) & 0xFF), ", ",
              WholeText((number >> 16) & 0xFF));
    return text;
}

std::string JavaFontFamily(std::string_view vbFontName) {
    if (vbFontName == "Arial") return "Helvetica";
    if (vbFontName == "Times New Roman") return "TimesRoman";
    if (vbFontName == "Wingdings") return "ZapfDingbats";
    if (vbFontName == "Courier New") return "Courier";
    return "Dialog";
}

void ApplyProperty(ConversionState& s, std::string_view rawName, std::string_view value) {
    std::string_view name = TableName(s, rawName);
    if (IsSizeName(s, name)) {
        ApplySize(s, name, value);
    } else if (ApplyFont(s, name, value) || ApplyColour(s, name, value) || ApplyNumber(s, name, value)) {
    } else if (name == "Shape") {
        if (const char* word = ShapeWord(value)) s.ctlShape = word;
    } else if (name == "Text") {
        ApplyText(s, name, value);
    } else if (name == "Caption") {
        s.ctlCaption = Unquoted(name, value);
    } else if (name == "PasswordChar") {
        s.ctlPasswordChar = Unquoted(name, value);
    } else if (name == "MultiLine") {
        if (Contains(value, "True")) s.ctlMultiLine = true;
    } else if (name == "Alignment") {
        s.ctlAlignment = std::string(value.substr(0, 1));
    } else if (name == "Index") {
        s.ctlIndex = WholeIndex(value);
        s.ctlIsArray = true;
    }
}

}  // namespace tarnwick
