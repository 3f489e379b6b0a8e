// Pieces shared by the control emitters: the expression that names the
// current component, its placing line, and the renaming of array elements
// that become controls of their own.
#pragma once

#include <string>
#include <string_view>

#include "reader/conversion_state.h"

namespace tarnwick {

// The current component in generated statements: its member name, followed
// by [{ctlIndex}] for an array element.
std::string ComponentRef(const ConversionState& state);

// Appends the same expression to out.
void AppendComponentRef(std::string& out, const ConversionState& state);

// Appends "    addPosition( " {ref} " , " left "," top "," width "," height ");" CR LF.
void AppendPlacingLine(std::string& out, std::string_view ref, long long left, long long top, long long width,
                       long long height);

// The placing line of the current component at its own place and size.
void AppendPlacingLine(ConversionState& state);

// An array element that is emitted as a control of its own: ctlName becomes
// {ctlName}_{ctlIndex}. Does nothing for a single control.
void SuffixArrayElementName(ConversionState& state);

}  // namespace tarnwick
