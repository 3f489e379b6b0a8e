// Helpers of the emission tests: a state as the form conversion leaves it
// before a form's first line, one control block set up field by field and
// emitted, small form texts read through the whole reader, and the class
// files of this folder's fixtures.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/disk_file_system.h"
#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "emit/emit_control.h"
#include "platform/display.h"
#include "reader/conversion_failure.h"
#include "reader/conversion_state.h"
#include "reader/text.h"
#include "support/test_support.h"

namespace tarnwick::test {

inline constexpr const char* kEmitDate = "Monday, January 6, 2025";
inline constexpr const char* kEmitTime = "10:30:00";

// 1024 x 768 pixels at 15 twips per pixel.
inline const Display& EmitDisplay() {
    static const FixedDisplay display;
    return display;
}

// A state ready for a form's first control block.
inline ConversionState StartedState(bool applet = true) {
    ConversionState s;
    s.optApplet = applet;
    s.display = &EmitDisplay();
    ResetFormState(s);
    s.quote = "\"";
    return s;
}

// The current control becomes a fresh block of the given type and name, as
// at its Begin line; the caller then sets its properties and emits it.
inline void BeginBlock(ConversionState& s, const std::string& type, const std::string& name) {
    ResetControlProperties(s);
    s.ctlType = type;
    s.ctlName = name;
}

// Marks the current block as element index of a control array.
inline void MakeElement(ConversionState& s, const std::string& index) {
    s.ctlIndex = index;
    s.ctlIsArray = true;
}

// Sets the current block's place and size in pixels.
inline void Place(ConversionState& s, long long left, long long top, long long width, long long height) {
    s.ctlLeft = left;
    s.ctlTop = top;
    s.ctlWidth = width;
    s.ctlHeight = height;
}

// The form text (CR LF lines) read as a conversion reads a form file.
inline ConversionState ReadFormText(const std::string& text, bool applet = true) {
    TempDir dir;
    WriteFileBytes(dir.file("form.frm"), text);
    ConversionState s;
    s.optApplet = applet;
    ReadForm(s, dir.file("form.frm"), EmitDisplay(), DiskFileSystem());
    return s;
}

// A form block of the given name followed by the given lines (control
// blocks at the first level start with three spaces), CR LF ended.
inline std::string FormText(std::initializer_list<std::string> controlLines, const std::string& name = "Form1") {
    std::string text = CrLfLines({"VERSION 5.00", "Begin VB.Form " + name + " ", "   Caption         =   \"F\"",
                                  "   ClientHeight    =   3000", "   ClientWidth     =   4000"});
    for (const std::string& line : controlLines) text += line + "\r\n";
    text += CrLfLines({"End", "Attribute VB_Name = \"" + name + "\""});
    return text;
}

// The class text of tests/fixtures/emit/<fixture>.frm as a run converts it.
inline std::string FixtureClass(const std::string& fixture, bool applet, std::string* formName = nullptr) {
    ConversionState s;
    s.optApplet = applet;
    ReadForm(s, TestDataPath("fixtures/emit/" + fixture + ".frm"), EmitDisplay(), DiskFileSystem());
    if (formName) *formName = s.formName;
    return ClassFileText(s, kEmitDate, kEmitTime);
}

}  // namespace tarnwick::test
