// Declarations and allocations of the control arrays that no event
// procedure has covered, once per form after the file has been read.
#pragma once

#include <string>

#include "reader/conversion_state.h"

namespace tarnwick {

void EmitControlArrays(ConversionState& state);

// The allocation length of the control array whose element rows are named
// name: the number of those rows, or the highest Index plus one when that is
// larger (arrays numbered from 1, or with gaps).
int ControlArrayLength(const ConversionState& state, const std::string& name);

// The element class of the control array named name: the javaClass of its
// element rows, or the nearest class they share when they differ (text boxes
// of one array may be TextArea and TextField).
std::string ControlArrayClass(const ConversionState& state, const std::string& name);

// Appends "    {name} = new {javaClass}[{length}];" to arrayAllocs and
// "  {javaClass}[] {name};" to arrayDecls, each unless already there.
void AppendControlArrayLines(ConversionState& state, const std::string& name, const std::string& javaClass,
                             int length);

}  // namespace tarnwick
