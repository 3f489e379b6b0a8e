// Every control array still without declaration is declared and allocated;
// its element rows (the rows of the same name) are flagged as handled.
#include "translate/control_arrays.h"

#include "translate/array_elements.h"

namespace tarnwick {

void EmitControlArrays(ConversionState& s) {
    for (int i = 0; i < s.controlCount; ++i) {
        const ControlRecord& row = s.controlTable[static_cast<std::size_t>(i)];
        if (row.handled || !row.isArray) continue;
        const ArrayElements elements = FindArrayElements(s, row.name);
        for (int element : elements.rows) s.controlTable[static_cast<std::size_t>(element)].handled = true;
        DeclareControlArray(s, row.name, elements.javaClass, elements.allocationCount);
    }
}

}  // namespace tarnwick
