// Element rows, allocation count and declaration lines of a control array.
#include "translate/array_elements.h"

#include <algorithm>

#include "emit/java_names.h"
#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

// Gathers the rows of a control array and builds the Java lines that declare and allocate it.
// FindArrayElements makes one pass over the rows of the name, collecting positions, highest index
// and common class; its count and class are then meant for DeclareControlArray, which adds the two
// lines to the state.
ArrayElements FindArrayElements(const ConversionState& state, const std::string& name) {
    ArrayElements elements;
    int highestIndexPlusOne = 0;
    bool mixed = false;
    bool allText = true;
    for (int i : state.controlNames.RowsNamed(name)) {
        const ControlRecord& row = state.controlTable[static_cast<std::size_t>(i)];
        elements.rows.push_back(i);
        highestIndexPlusOne = std::max(highestIndexPlusOne, static_cast<int>(row.index) + 1);
        allText = allText && (row.javaClass == "TextField" || row.javaClass == "TextArea");
        if (elements.rows.size() == 1) {
            elements.javaClass = row.javaClass;
        } else if (row.javaClass != elements.javaClass) {
            mixed = true;
        }
    }
    // Indexes 1, 2 and 3 make three rows but need length 4, so that element 3 exists.
    elements.allocationCount = std::max(static_cast<int>(elements.rows.size()), highestIndexPlusOne);
    if (mixed) elements.javaClass = allText ? "TextComponent" : "Component";
    return elements;
}

std::string ArrayAllocationLine(const std::string& member, const std::string& javaClass, int count) {
    return "    " + member + " = new " + javaClass + "[" + FormatWhole(count) + "];\r\n";
}

std::string ArrayDeclarationLine(const std::string& member, const std::string& javaClass) {
    return "  " + javaClass + "[] " + member + ";\r\n";
}

// Presence is tested on the whole line, so repeated calls for an array must pass the same class
// and count, or a second, different line is added.
void DeclareControlArray(ConversionState& state, const std::string& name, const std::string& javaClass,
                         int count) {
    const std::string member = MemberName(state, name);
    state.arrayAllocLines.AppendUnlessPresent(state.arrayAllocs, ArrayAllocationLine(member, javaClass, count));
    state.arrayDeclLines.AppendUnlessPresent(state.arrayDecls, ArrayDeclarationLine(member, javaClass));
}

}  // namespace tarnwick
