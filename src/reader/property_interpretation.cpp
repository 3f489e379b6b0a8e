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

// The -1 for any other byte doubles as the end mark of the loop in ColourNumber.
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
        // The first byte that is no hex digit ends the number, so the closing "&" needs no test of
        // its own: "&H00FF0000&" gives 0xFF0000. Past eight digits the earliest ones are shifted
        // out at the top.
        for (std::size_t i = 2; i < value.size() && HexDigit(value[i]) >= 0; ++i) {
            number = (number << 4) | static_cast<std::uint32_t>(HexDigit(value[i]));
        }
        return number;
    }
    // A text without digits, with or without a sign, leaves number at 0, which becomes black
    // instead of a failure.
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = number * 10 + static_cast<std::uint32_t>(value[i] - '0');
    }
    // The two's complement is built on the unsigned number, where wrapping is well defined: "-1"
    // gives 0xFFFFFFFF, which AppendColourText writes as "255, 255, 255".
    return negative ? ~number + 1 : number;
}

// Takes off the first and the last byte whatever they are, so value must end right at its closing
// quote. A bare pair of quotes gives an empty text, and a shorter value fails because it cannot
// hold both. The result is a view into value and lives no longer than the text behind it.
std::string_view Unquoted(std::string_view name, std::string_view value) {
    if (value.size() < 2) {
        throw ConversionFailure("cannot take the quotes off the value of " + std::string(name) + " (" +
                                QuoteForMessage(value) + ")");
    }
    return value.substr(1, value.size() - 2);
}

// Rounds down, also below zero: at 15 twips per pixel, 20 twips give 1 and -10 give -1. A quotient
// outside the 32-bit range fails in FloorToWhole with the property's name.
long long Pixels(std::string_view name, double twips, double twipsPerPixel) {
    return FloorToWhole(twips / twipsPerPixel, name);
}

// Used for heights and widths only: 10 twips at 15 per pixel floor to 0, and the control would
// have no extent. Positions may be 0 and do not pass through here.
long long AtLeastOne(long long pixels) { return pixels == 0 ? 1 : pixels; }

// The order matters: "Rounded Square" also contains "Square", so the rounded shapes must be asked
// first. The value is searched, not compared, so text around the word does no harm. With nullptr
// the caller leaves the shape as it was.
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
    // Outside a font group "Name", "Size", "Weight" and "Italic" stay capitalised. PropertyNamed
    // compares case exactly and knows only the lower-case forms, so they end as Unknown there and
    // cannot change the font.
    if (!state.inFontGroup) return name;
    if (name == "Name") return "name";
    if (name == "Size") return "size";
    if (name == "Weight") return "weight";
    if (name == "Italic") return "italic";
    return name;
}

// The properties the table knows, by their names as it knows them.
enum class Property {
    // Names with the same effect share an entry: "name" and "FontName", "italic" and "FontItalic".
    // Size and FontSize stay apart because ApplyFont scales only the second.
    Unknown, Height, Width, ClientHeight, ClientWidth, Top, Left, X1, X2, Y1, Y2,
    FontName, Weight, Size, FontSize, Italic, FontBold,
    ForeColor, BackColor, FillColor, BorderColor,
    Max, Min, Value, LargeChange, Interval,
    Shape, Text, Caption, PasswordChar, MultiLine, Alignment, Index,
};

// Most lines of a form hold properties, many of them ones the table does
// not know (TabIndex, ScaleHeight): the length picks the few names to
// compare with, so that no name is compared with all of them.
Property PropertyNamed(std::string_view name) {
    auto is = [&](std::string_view known) { return name == known; };
    // A new name must go under the case of its own length; under any other it would never match.
    switch (name.size()) {
        case 2:
            if (is("X1")) return Property::X1;
            if (is("X2")) return Property::X2;
            if (is("Y1")) return Property::Y1;
            if (is("Y2")) return Property::Y2;
            break;
        case 3:
            if (is("Top")) return Property::Top;
            if (is("Max")) return Property::Max;
            if (is("Min")) return Property::Min;
            break;
        case 4:
            if (is("Left")) return Property::Left;
            if (is("Text")) return Property::Text;
            if (is("name")) return Property::FontName;
            if (is("size")) return Property::Size;
            break;
        case 5:
            if (is("Width")) return Property::Width;
            if (is("Index")) return Property::Index;
            if (is("Value")) return Property::Value;
            if (is("Shape")) return Property::Shape;
            break;
        case 6:
            if (is("Height")) return Property::Height;
            if (is("weight")) return Property::Weight;
            if (is("italic")) return Property::Italic;
            break;
        case 7:
            if (is("Caption")) return Property::Caption;
            break;
        case 8:
            if (is("FontName")) return Property::FontName;
            if (is("FontSize")) return Property::FontSize;
            if (is("FontBold")) return Property::FontBold;
            if (is("Interval")) return Property::Interval;
            break;
        case 9:
            if (is("ForeColor")) return Property::ForeColor;
            if (is("BackColor")) return Property::BackColor;
            if (is("FillColor")) return Property::FillColor;
            if (is("MultiLine")) return Property::MultiLine;
            if (is("Alignment")) return Property::Alignment;
            break;
        case 10:
            if (is("FontItalic")) return Property::Italic;
            break;
        case 11:
            if (is("ClientWidth")) return Property::ClientWidth;
            if (is("BorderColor")) return Property::BorderColor;
            if (is("LargeChange")) return Property::LargeChange;
            break;
        case 12:
            if (is("ClientHeight")) return Property::ClientHeight;
            if (is("PasswordChar")) return Property::PasswordChar;
            break;
        default:
            break;
    }
    // A length without a case and a name that matches nothing in its case both end here, and
    // ApplyProperty then skips the line.
    return Property::Unknown;
}

void ApplySize(ConversionState& s, Property property, std::string_view name, std::string_view value) {
    // The whole value must be a number. The check runs before the switch, so a bad value fails
    // with no field changed.
    double v = RequireDecimal(name, value);
    switch (property) {
        case Property::Height:
            // The rows come from the twips, not from the rounded pixels, and may be 0. A Height of
            // 495 gives 2 rows (495 / 196 = 2.5) and, at 15 twips per pixel, 33 pixels.
            s.ctlRows = FloorToWhole(v / 196, name);
            s.ctlHeight = AtLeastOne(Pixels(name, v, TwipsPerPixelY(s)));
            break;
        case Property::Width:
            // As with the rows: a Width of 1215 gives 10 columns (1215 / 115 = 10.6) and, at 15
            // twips per pixel, 81 pixels.
            s.ctlColumns = FloorToWhole(v / 115, name);
            s.ctlWidth = AtLeastOne(Pixels(name, v, TwipsPerPixelX(s)));
            break;
        // Writes the same field as Height, so the later of the two lines decides; the rows stay as
        // Height left them. ClientWidth and Width share ctlWidth in the same way.
        case Property::ClientHeight: s.ctlHeight = AtLeastOne(Pixels(name, v, TwipsPerPixelY(s))); break;
        case Property::ClientWidth: s.ctlWidth = AtLeastOne(Pixels(name, v, TwipsPerPixelX(s))); break;
        // The container's offset is added in twips, before the division, so that only one rounding
        // takes place: 25 + 25 twips at 15 per pixel give 3, while rounding each part first would
        // give 1 + 1 = 2.
        case Property::Top: s.ctlTop = Pixels(name, v + s.containerTop, TwipsPerPixelY(s)); break;
        case Property::Left: s.ctlLeft = Pixels(name, v + s.containerLeft, TwipsPerPixelX(s)); break;
        case Property::X1: s.ctlX1 = Pixels(name, v, TwipsPerPixelX(s)); break;
        case Property::X2: s.ctlX2 = Pixels(name, v, TwipsPerPixelX(s)); break;
        case Property::Y1: s.ctlY1 = Pixels(name, v, TwipsPerPixelY(s)); break;
        case Property::Y2: s.ctlY2 = Pixels(name, v, TwipsPerPixelY(s)); break;
        default: break;
    }
}

void ApplyFont(ConversionState& s, Property property, std::string_view name, std::string_view value) {
    switch (property) {
        case Property::FontName: s.ctlFontName = JavaFontFamily(Unquoted(name, value)); break;
        // Exactly 400 is plain and every other weight bold. Weight, Italic and FontBold share
        // ctlFontStyle, which holds one word, so the last line that writes it decides: 700
        // followed by a true Italic leaves "ITALIC".
        case Property::Weight: s.ctlFontStyle = RequireDecimal(name, value) == 400 ? "PLAIN" : "BOLD"; break;
        case Property::Size: s.ctlFontSize = FloorToWhole(RequireDecimal(name, value), name); break;
        // Only FontSize is scaled: 8.25 becomes 14 (8.25 * 1.75 = 14.4), while a Size of 8.25
        // becomes 8.
        case Property::FontSize: s.ctlFontSize = FloorToWhole(RequireDecimal(name, value) * 1.75, name); break;
        case Property::Italic:
            // The word may stand in a comment after the number, hence the search. Without it the
            // style keeps what an earlier line set.
            if (Contains(value, "True")) s.ctlFontStyle = "ITALIC";
            break;
        case Property::FontBold:
            if (Contains(value, "True")) s.ctlFontStyle = "BOLD";
            break;
        default: break;
    }
}

// A value written into the class as a number: the number it begins with
// (the designer's comment after it dropped).
std::string_view LeadingNumber(std::string_view name, std::string_view value) {
    // The number stays text, exactly as the form writes it: "1.50" is not shortened, and "0
    // 'False" gives "0". The result is a view into value.
    std::string_view number = LeadingDecimal(value);
    if (number.empty()) {
        throw ConversionFailure("the value of " + std::string(name) + " is not a number: " + CutForMessage(value));
    }
    return number;
}

// The Index as the whole number it rounds to; it becomes part of names.
std::string WholeIndex(std::string_view value) {
    std::optional<double> number = ParseDecimal(value);
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The range is tested after rounding, so 32767.4 passes as 32767 and 32767.5 fails as
    // 32768. The 0 for a missing number is never used, since the test below fails on !number
    // first.
    double rounded = number ? std::nearbyint(*number) : 0;
    if (!number || rounded < -32768.0 || rounded > 32767.0) {
        throw ConversionFailure("Index " + QuoteForMessage(value) + " is not a number from -32768 to 32767");
    }
    // The cast also turns a negative zero, as from -0.3, into a plain "0".
    return FormatWhole(static_cast<long long>(rounded));
}

void ApplyText(ConversionState& s, std::string_view name, std::string_view value) {
    std::size_t frx = value.find(".frx");
    if (frx != std::string_view::npos) {
        // Byte 0 is the opening quote, so the stem runs from byte 1 up to the dot:
        // "Form1.frx":0000 has ".frx" at 6 and gives Form1. With ".frx" at 0 the length frx - 1
        // would wrap around and take the rest of the value, hence the test.
        std::string_view stem = frx >= 1 ? value.substr(1, frx - 1) : std::string_view{};
        s.ctlCaption = std::string(stem) + " suggest cut & paste text";
    } else {
        // Text and Caption fill the same field, so the later line decides.
        s.ctlCaption = Unquoted(name, value);
    }
}

}  // namespace

std::string CutForMessage(std::string_view text) {
    constexpr std::size_t kLimit = 80;
    // Past this line text has more than 80 bytes, so text[cut] below can be read even at cut = 80.
    if (text.size() <= kLimit) return std::string(text);
    // Form text is UTF-8: the cut goes before a letter, never inside one.
    std::size_t cut = kLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // The dots come on top of the limit, so the result may have 83 bytes. With a two-byte letter
    // at bytes 79 and 80 the cut falls back to 79.
    return std::string(text.substr(0, cut)) + "...";
}

std::string QuoteForMessage(std::string_view text) { return "\"" + CutForMessage(text) + "\""; }

void AppendColourText(std::string& out, std::string_view value) {
    std::uint32_t number = ColourNumber(value);
    // The top byte 0x80 marks a system colour and the lower three bytes are its place in the
    // table: &H80000005& gives entry 5, "255, 255, 255". The size test guards the array; a number
    // past its end is split into bytes below like an ordinary colour.
    if ((number >> 24) == 0x80 && (number & 0xFFFFFF) < kSystemColours.size()) {
        out += kSystemColours[number & 0xFFFFFF];
        return;
    }
    // Red is the lowest byte and blue the third, so &H00FF0000& becomes "0, 0, 255". The top byte
    // is dropped. The text is added to what out already holds, so a caller that reuses a field
    // must empty it first.
    AppendAll(out, WholeText(number & 0xFF), ", ", WholeText((number >> 8) & 0xFF), ", ",
              WholeText((number >> 16) & 0xFF));
}

std::string ColourText(std::string_view value) {
    std::string text;
    AppendColourText(text, value);
    return text;
}

// The comparison is exact, letter case included; any other name, an empty one too, gives "Dialog".
std::string JavaFontFamily(std::string_view vbFontName) {
    if (vbFontName == "Arial") return "Helvetica";
    if (vbFontName == "Times New Roman") return "TimesRoman";
    if (vbFontName == "Wingdings") return "ZapfDingbats";
    if (vbFontName == "Courier New") return "Courier";
    return "Dialog";
}

void ApplyProperty(ConversionState& s, std::string_view rawName, std::string_view value) {
    const std::string_view name = TableName(s, rawName);
    // There is no default case, so a compiler can warn when a new Property is not handled here.
    switch (const Property property = PropertyNamed(name)) {
        // The value is not looked at, so an unknown property can never make the conversion fail.
        case Property::Unknown: break;
        case Property::ClientHeight: case Property::ClientWidth:
            // Only a form has a client area; in any other block the names mean nothing.
            if (s.ctlType == "Form") ApplySize(s, property, name, value);
            break;
        case Property::Height: case Property::Width: case Property::Top: case Property::Left:
        case Property::X1: case Property::X2: case Property::Y1: case Property::Y2:
            ApplySize(s, property, name, value);
            break;
        case Property::FontName: case Property::Weight: case Property::Size: case Property::FontSize:
        case Property::Italic: case Property::FontBold:
            ApplyFont(s, property, name, value);
            break;
        // The colour texts are written over the field's own text, which keeps its storage.
        case Property::ForeColor: AppendColourText(s.ctlForeColor.erase(), value); break;
        case Property::BackColor: AppendColourText(s.ctlBackColor.erase(), value); break;
        case Property::FillColor: AppendColourText(s.ctlFillColor.erase(), value); break;
        case Property::BorderColor: AppendColourText(s.ctlBorderColor.erase(), value); break;
        case Property::Max: s.ctlMax = LeadingNumber(name, value); break;
        case Property::Min: s.ctlMin = LeadingNumber(name, value); break;
        case Property::Value: s.ctlValue = LeadingNumber(name, value); break;
        case Property::LargeChange: s.ctlLargeChange = LeadingNumber(name, value); break;
        case Property::Interval: s.ctlInterval = LeadingNumber(name, value); break;
        case Property::Shape:
            // A value without a known shape word keeps the shape set before.
            if (const char* word = ShapeWord(value)) s.ctlShape = word;
            break;
        case Property::Text: ApplyText(s, name, value); break;
        case Property::Caption: s.ctlCaption = Unquoted(name, value); break;
        case Property::PasswordChar: s.ctlPasswordChar = Unquoted(name, value); break;
        case Property::MultiLine:
            // Nothing here sets the flag back to false; any other value leaves it alone.
            if (Contains(value, "True")) s.ctlMultiLine = true;
            break;
        // Keeps the leading digit and drops the comment after it: "2  'Center" gives "2". An empty
        // value gives an empty text.
        case Property::Alignment: s.ctlAlignment = value.substr(0, 1); break;
        case Property::Index:
            // WholeIndex may throw, so it runs before the control is marked as an array member.
            // The separate flag also lets an Index of 0 count as one.
            s.ctlIndex = WholeIndex(value);
            s.ctlIsArray = true;
            break;
    }
}

}  // namespace tarnwick
