// Whole class files of the event fixtures, converted as a run would convert
// them on the tests' fixed screen and clock.
#pragma once

#include <string>

#include "platform/disk_file_system.h"
#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "platform/display.h"
#include "reader/conversion_state.h"
#include "support/test_support.h"

namespace tarnwick::test {

struct ClassOptions {
    bool applet = false;
    bool translate = false;
    bool embed = false;
};

inline constexpr const char* kFixtureDate = "Sunday, December 20, 2026";
inline constexpr const char* kFixtureTime = "09:15:00";

// The state after reading tests/fixtures/translate/<form>.frm.
inline void ReadFixture(ConversionState& s, const std::string& form, ClassOptions options) {
    s.optApplet = options.applet;
    s.optTranslateCode = options.translate;
    s.optEmbedVbCode = options.embed;
    static const FixedDisplay display;
    ReadForm(s, TestDataPath("fixtures/translate/" + form + ".frm"), display, DiskFileSystem());
}

// The class text of that form; formName receives the converted form's name.
inline std::string ConvertedClass(const std::string& form, ClassOptions options, std::string* formName = nullptr) {
    ConversionState s;
    ReadFixture(s, form, options);
    if (formName) *formName = s.formName;
    return ClassFileText(s, kFixtureDate, kFixtureTime);
}

}  // namespace tarnwick::test
