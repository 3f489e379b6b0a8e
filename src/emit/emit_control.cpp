// The dispatch of control emission on the block's type word: which emitter
// runs, whether the component gets font and colour statements and a control
// table row, and how an element of a control array is named.
#include "emit/emit_control.h"

#include <string_view>

#include "emit/components.h"
#include "emit/emission_common.h"
#include "emit/font_and_colors.h"
#include "emit/form_block.h"
#include "emit/frames_and_labels.h"
#include "emit/graphics.h"
#include "emit/java_names.h"
#include "emit/menus.h"
#include "emit/pictures.h"
#include "emit/timers.h"

namespace tarnwick {

namespace {

enum class ArrayElement {
    Indexed,             // addressed as {name}[{index}], created in arrayElementInits
    Suffixed,            // renamed {name}_{index}
    SuffixedThenSingle,  // renamed {name}_{index} and emitted as a single control
};

struct EmissionRow {
    std::string_view type;
    void (*emit)(ConversionState&);
    bool fontAndColors;
    bool addControl;
    ArrayElement element;
};

// Compared with the type word exactly, in this order. The form's block adds
// its own row, named "Form".
constexpr EmissionRow kEmissionTable[] = {
    {"Form", EmitFormBlock, false, false, ArrayElement::Indexed},
    {"CommandButton", EmitCommandButton, true, true, ArrayElement::Indexed},
    {"MenuItem", EmitMenuItem, false, true, ArrayElement::Indexed},
    {"Menu", EmitMenu, false, true, ArrayElement::Indexed},
    {"TextBox", EmitTextBox, true, true, ArrayElement::Indexed},
    {"ComboBox", EmitComboBox, true, true, ArrayElement::Indexed},
    {"CheckBox", EmitCheckBox, true, true, ArrayElement::Indexed},
    {"OptionButton", EmitOptionButton, true, true, ArrayElement::Indexed},
    {"Frame", EmitFrame, false, false, ArrayElement::Suffixed},
    {"Label", EmitLabel, true, false, ArrayElement::SuffixedThenSingle},
    {"ListBox", EmitListBox, true, true, ArrayElement::Indexed},
    {"PictureBox", EmitImage, false, true, ArrayElement::SuffixedThenSingle},
    {"Image", EmitImage, false, true, ArrayElement::SuffixedThenSingle},
    {"Line", EmitLine, false, false, ArrayElement::Suffixed},
    {"Shape", EmitShape, false, false, ArrayElement::Suffixed},
    {"VScrollBar", EmitVScrollBar, true, true, ArrayElement::Indexed},
    {"HScrollBar", EmitHScrollBar, false, true, ArrayElement::Indexed},
    {"Timer", EmitTimer, false, false, ArrayElement::Suffixed},
};

constexpr EmissionRow kPlaceholderRow = {"", EmitPlaceholder, false, false, ArrayElement::Suffixed};

const EmissionRow& RowFor(const std::string& type) {
    for (const EmissionRow& row : kEmissionTable) {
        if (row.type == type) return row;
    }
    return kPlaceholderRow;
}

}  // namespace

void EmitControl(ConversionState& state) {
    const EmissionRow& row = RowFor(state.ctlType);
    // An element named by its index has a joined name; every other control
    // has a member of its VB name, which a joined name must not take.
    const bool joined = row.element != ArrayElement::Indexed && state.ctlIsArray;
    if (row.emit != EmitFormBlock && !joined) NoteNameLikeJoinedName(state, state.ctlName);
    if (row.element != ArrayElement::Indexed) SuffixArrayElementName(state);
    if (row.element == ArrayElement::SuffixedThenSingle) state.ctlIsArray = false;
    if (row.emit != EmitFormBlock) NoteControlName(state, state.ctlName);
    row.emit(state);
    if (row.fontAndColors) EmitFontAndColors(state);
    if (row.addControl) AddControl(state);
    ResetControlProperties(state);
}

}  // namespace tarnwick
