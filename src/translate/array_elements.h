// The elements of a control array and the lines that declare and allocate
// it. Event procedure emission and the end-of-form array pass both use these,
// so an array gets the same count and the same two lines from either.
#pragma once

#include <string>
#include <vector>

#include "reader/conversion_state.h"

namespace tarnwick {

struct ArrayElements {
    // Positions in controlTable (0-based) of the rows whose name equals the
    // array's name, in table order.
    std::vector<int> rows;
    // Size of the Java array: the number of element rows, or the highest
    // Index plus one when that is larger (arrays numbered from 1, or with gaps).
    int allocationCount = 0;
    // The AWT class of the Java array: the elements' class when they share
    // one; "TextComponent" for text boxes some of which are multi-line
    // (TextArea beside TextField); "Component" for any other mixture.
    std::string javaClass;
};

// The element rows among rows 1..controlCount whose name equals `name`,
// with the array's length and class.
ArrayElements FindArrayElements(const ConversionState& state, const std::string& name);

// "    " member " = new " javaClass "[" count "];" CR LF, for the array
// whose member name is `member`.
std::string ArrayAllocationLine(const std::string& member, const std::string& javaClass, int count);

// "  " javaClass "[] " member ";" CR LF
std::string ArrayDeclarationLine(const std::string& member, const std::string& javaClass);

// Appends the allocation line to arrayAllocs and the declaration line to
// arrayDecls, each only when that buffer does not already contain it.
void DeclareControlArray(ConversionState& state, const std::string& name, const std::string& javaClass,
                         int count);

}  // namespace tarnwick
