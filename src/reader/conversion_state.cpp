// The control table operations and the reset points of the conversion state.
#include "reader/conversion_state.h"

#include <cmath>
#include <cstring>

#include "platform/display.h"
#include "reader/conversion_failure.h"
#include "reader/numbers.h"

namespace tarnwick {

namespace {

std::int16_t IndexValue(const std::string& text) {
    auto value = ParseDecimal(text);
    if (!value || *value < -32768.0 || *value > 32767.0) {
        throw ConversionFailure("Index \"" + text + "\" is not a number from -32768 to 32767");
    }
    return static_cast<std::int16_t>(std::nearbyint(*value));
}

// Most controls leave most defaults as they were: those are only compared.
// (The length is known here, so the comparison needs no library call.)
template <std::size_t N>
inline void ResetText(std::string& field, const char (&value)[N]) {
    constexpr std::size_t size = N - 1;
    if (field.size() != size || std::memcmp(field.data(), value, size) != 0) field.assign(value, size);
}

}  // namespace

void AddControl(ConversionState& state) {
    const std::int16_t index = IndexValue(state.ctlIndex);
    state.controlCount += 1;
    if (state.controlCount > state.controlCapacity) {
        state.controlCapacity += 100;
        state.controlTable.resize(static_cast<std::size_t>(state.controlCapacity));
    }
    // The row is written in place: its texts are copied once.
    ControlRecord& row = state.controlTable[static_cast<std::size_t>(state.controlCount - 1)];
    row.name = state.ctlName;
    row.vbType = state.ctlType;
    row.isArray = state.ctlIsArray;
    row.index = index;
    row.handled = false;
    row.javaClass = state.javaClass;
    state.controlNames.Add(row.name, state.controlCount - 1);
}

void ResetControlProperties(ConversionState& s) {
    s.ctlIsArray = false;
    ResetText(s.ctlIndex, "0");
    s.ctlCaption.clear();
    s.ctlX1 = s.ctlX2 = s.ctlY1 = s.ctlY2 = 0;
    ResetText(s.ctlInterval, "1000");
    ResetText(s.ctlMin, "0");
    ResetText(s.ctlMax, "32767");
    ResetText(s.ctlValue, "0");
    ResetText(s.ctlLargeChange, "1");
    s.ctlLeft = s.ctlTop = s.ctlWidth = s.ctlHeight = 0;
    s.ctlType.clear();
    ResetText(s.ctlFontName, "Dialog");
    ResetText(s.ctlFontStyle, "PLAIN");
    s.ctlFontSize = 8;
    ResetText(s.ctlAlignment, "0");
    s.ctlForeColor.clear();
    s.ctlBackColor.clear();
    s.ctlMultiLine = false;
    s.ctlPasswordChar.clear();
    s.ctlBorderColor.clear();
    s.ctlFillColor.clear();
    ResetText(s.ctlShape, "Rectangle");
}

void ResetFormState(ConversionState& s) {
    // Nothing of an earlier form may reach this one: the current control's
    // fields, those that no Begin line resets included, start afresh too.
    ResetControlProperties(s);
    s.ctlColumns = s.ctlRows = 0;
    s.ctlName.clear();
    s.javaClass.clear();
    s.eventSuffix.clear();
    s.dispatchArgs.clear();
    s.handlerParams.clear();
    s.eventArgs.clear();
    s.currentLine = FormLine{};
    s.formBlockPhase = FormBlockPhase::Before;
    s.controlsFlushed = false;
    s.controlCount = 0;
    s.controlCapacity = 100;
    s.controlTable.assign(100, ControlRecord{});
    s.controlNames.Clear();
    s.controlNamesAfterTakenNames.clear();
    s.controlNamesLikeJoinedNames.clear();
    s.joinedNameWritten = false;
    s.controlNamesKnown = false;
    s.arrayAllocLines.Clear();
    s.arrayDeclLines.Clear();
    s.fieldDeclLines.Clear();
    s.labelMembers.Clear();
    s.ctlIsArray = false;
    s.eventSerial = 0;
    s.inCodeSection = false;
    s.inFontGroup = false;
    s.formBlockEmitted = false;
    s.vbCommentLines.clear();
    s.subName.clear();
    s.translatedCode.clear();
    s.containerTop = s.containerLeft = 0;
    s.containers.clear();
    s.pendingIndentation = 0;
    s.inMenu = false;
    s.menuCode.clear();
    s.currentMenu.clear();
    s.formLoadProcedure.clear();
    s.ctlType = "First";
    for (std::string* buffer :
         {&s.fieldDecls, &s.layoutCode, &s.arrayElementInits, &s.arrayDecls, &s.arrayAllocs, &s.methodsCode,
          &s.actionBody, &s.fontCode, &s.foreColorCode, &s.backColorCode, &s.imageCode, &s.mouseUpBody,
          &s.handleEventBody, &s.runBody, &s.startBody, &s.stopBody, &s.shapeCode, &s.formSetupCode,
          &s.formTitle}) {
        buffer->clear();
    }
    s.formHeight = s.formWidth = 0;
    // A file without a form block must not inherit the previous form's name.
    s.formName.clear();
    s.formMoveCode.clear();
}

double TwipsPerPixelX(const ConversionState& state) { return state.display->TwipsPerPixelX(); }
double TwipsPerPixelY(const ConversionState& state) { return state.display->TwipsPerPixelY(); }

}  // namespace tarnwick
