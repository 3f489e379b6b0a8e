// Helpers of the reader tests: a state as the form conversion leaves it before
// the first line of a form, lines fed to the reader, and a snapshot of the
// current control's fields for "nothing changed" checks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "reader/conversion_state.h"
#include "reader/form_line_reader.h"
#include "reader/numbers.h"

namespace tarnwick::test {

// 1024 x 768 pixels at 15 twips per pixel on both axes.
inline const Display& StandardDisplay() {
    static const FixedDisplay display;
    return display;
}

// The per-form reset, the display and the quote, as before the form's first line.
inline void StartForm(ConversionState& s, const Display& display = StandardDisplay()) {
    s.display = &display;
    ResetFormState(s);
    s.quote = "\"";
}

inline void Feed(ConversionState& s, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) ParseFormLine(s, line);
}

// Every property of the current control, one text, so that two moments can be compared.
inline std::string ControlSnapshot(const ConversionState& s) {
    std::string out;
    auto add = [&out](std::string_view label, const std::string& value) {
        out.append(label).append("=").append(value).append(";");
    };
    auto num = [&add](std::string_view label, long long value) { add(label, FormatWhole(value)); };
    add("type", s.ctlType);
    add("name", s.ctlName);
    add("isArray", s.ctlIsArray ? "1" : "0");
    add("index", s.ctlIndex);
    num("left", s.ctlLeft);
    num("top", s.ctlTop);
    num("width", s.ctlWidth);
    num("height", s.ctlHeight);
    num("columns", s.ctlColumns);
    num("rows", s.ctlRows);
    num("x1", s.ctlX1);
    num("y1", s.ctlY1);
    num("x2", s.ctlX2);
    num("y2", s.ctlY2);
    add("caption", s.ctlCaption);
    add("password", s.ctlPasswordChar);
    add("multiLine", s.ctlMultiLine ? "1" : "0");
    add("alignment", s.ctlAlignment);
    add("min", s.ctlMin);
    add("max", s.ctlMax);
    add("value", s.ctlValue);
    add("largeChange", s.ctlLargeChange);
    add("interval", s.ctlInterval);
    add("fontName", s.ctlFontName);
    num("fontSize", s.ctlFontSize);
    add("fontStyle", s.ctlFontStyle);
    add("fore", s.ctlForeColor);
    add("back", s.ctlBackColor);
    add("border", s.ctlBorderColor);
    add("fill", s.ctlFillColor);
    add("shape", s.ctlShape);
    return out;
}

}  // namespace tarnwick::test
