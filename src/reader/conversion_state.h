// The one record through which every step of a conversion talks: options,
// per-run and per-form fields, the current control's properties, the current
// procedure, the section buffers of the generated class, and the control table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/form_line.h"
#include "reader/lookup_indexes.h"
#include "text/code_page.h"

namespace tarnwick {

class Display;

// One row of the control table: a control that can receive events.
struct ControlRecord {
    std::string name;
    std::string vbType;
    bool isArray = false;
    std::int16_t index = 0;
    bool handled = false;
    std::string javaClass;
};

// Where the reader stands against the form's own block: before its Begin
// line, inside it, or after the "End" in the first column that closes it.
enum class FormBlockPhase { Before, Inside, After };

// A block that holds the blocks nested below it: the indentation of its
// Begin line and its position in twips, added to their Top and Left.
struct ContainerOffset {
    std::size_t indentation = 0;
    double top = 0;
    double left = 0;
};

struct ConversionState {
    // The display of the machine the conversion runs on; set by the form
    // conversion and asked for twips per pixel at each use.
    const Display* display = nullptr;

    // Options (set at the start of each run).
    bool optApplet = true;
    bool optTranslateCode = false;
    bool optEmbedVbCode = false;

    // Per run.
    bool overwriteConfirmed = false;
    std::string batchText;
    std::string compileScriptText;  // makejava.sh: LF lines, one javac line per class
    std::string indexPageText;
    // The code page every form of the run is read in; none when no form has
    // a byte above 127 and none was asked for.
    std::optional<CodePageChoice> codePage;

    // Per form, reading state.
    float designScreenWidth = 0;
    float designScreenHeight = 0;
    std::string quote;
    bool inCodeSection = false;
    bool controlsFlushed = false;
    bool inFontGroup = false;   // between "BeginProperty Font" and its "EndProperty"
    bool formBlockEmitted = false;
    FormBlockPhase formBlockPhase = FormBlockPhase::Before;
    double containerTop = 0;    // twips, of the innermost container of the current block
    double containerLeft = 0;   // twips
    std::vector<ContainerOffset> containers;  // enclosing the current block, outermost first
    std::size_t pendingIndentation = 0;       // of the pending block's Begin line
    bool inMenu = false;
    std::string currentMenu;
    // The form's load procedure, called at the end of the set-up: Form_Load,
    // or MDIForm_Load of an MDI parent form; empty when the form has none.
    std::string formLoadProcedure;
    int eventSerial = 0;

    // Per form, the form's own properties.
    std::string formName;
    std::string formTitle;
    long long formWidth = 0;
    long long formHeight = 0;
    std::string formMoveCode;

    // Control table, rows 1..controlCount stored as controlTable[0..controlCount-1].
    std::vector<ControlRecord> controlTable;
    int controlCapacity = 0;
    int controlCount = 0;
    // The form's control names that are a taken name followed by "_"
    // (emit/java_names.h), and whether they were all known when this
    // reading of the form began.
    std::vector<std::string> controlNamesAfterTakenNames;
    bool controlNamesKnown = false;
    // Likewise the names of the form's controls (not elements named by
    // their index) shaped like a joined name: a name, "_" and digits or
    // "_size", then any "_"; and whether this reading wrote a joined name.
    std::vector<std::string> controlNamesLikeJoinedNames;
    bool joinedNameWritten = false;

    // The current control, identity.
    std::string ctlType;
    std::string ctlName;
    bool ctlIsArray = false;
    std::string ctlIndex = "0";
    std::string javaClass;

    // The current control, properties (pixels where they are positions or sizes).
    long long ctlLeft = 0, ctlTop = 0, ctlWidth = 0, ctlHeight = 0;
    long long ctlColumns = 0, ctlRows = 0;
    long long ctlX1 = 0, ctlY1 = 0, ctlX2 = 0, ctlY2 = 0;
    std::string ctlCaption;
    std::string ctlPasswordChar;
    bool ctlMultiLine = false;
    std::string ctlAlignment = "0";
    std::string ctlMin = "0", ctlMax = "32767", ctlValue = "0", ctlLargeChange = "1";
    std::string ctlInterval = "1000";
    std::string ctlFontName = "Dialog";
    long long ctlFontSize = 8;
    std::string ctlFontStyle = "PLAIN";
    std::string ctlForeColor, ctlBackColor, ctlBorderColor, ctlFillColor;
    std::string ctlShape = "Rectangle";

    // The current procedure.
    std::string subName;
    std::string vbCommentLines;  // collected only when optEmbedVbCode
    std::string translatedCode;
    std::string eventSuffix, dispatchArgs, handlerParams, eventArgs;

    // Section buffers of the generated class.
    std::string fieldDecls, arrayDecls, formSetupCode, arrayAllocs, arrayElementInits;
    std::string layoutCode, menuCode, fontCode, foreColorCode, backColorCode;
    std::string shapeCode, imageCode, methodsCode, actionBody;
    std::string runBody, startBody, stopBody, mouseUpBody, handleEventBody;

    // The line being read, its texts reused from line to line.
    FormLine currentLine;

    // Lookups over the table and the buffers, kept beside them (per form).
    ControlNameIndex controlNames;     // kept by AddControl
    LineIndex arrayAllocLines{4};      // the lines of arrayAllocs
    LineIndex arrayDeclLines{2};       // the lines of arrayDecls
    LineIndex fieldDeclLines{2};       // the lines of fieldDecls
    LabelMemberIndex labelMembers;     // "Label " members of fieldDecls
};

// Appends the current control to the control table (fails on an Index that
// is not a number in -32768..32767).
void AddControl(ConversionState& state);

// Gives the current control's properties their defaults.
void ResetControlProperties(ConversionState& state);

// Sets every per-form field to its initial value (formName, formMoveCode and
// every field of the current control included) and gives the form an empty
// table of 100 rows, so a form converts the same whatever came before it.
void ResetFormState(ConversionState& state);

// Twips per pixel of the state's display.
double TwipsPerPixelX(const ConversionState& state);
double TwipsPerPixelY(const ConversionState& state);

}  // namespace tarnwick
