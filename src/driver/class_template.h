// The fixed frame of a generated class, interleaved with the section buffers.
#pragma once

#include <string>

#include "reader/conversion_state.h"

namespace tarnwick {

inline constexpr const char* kMakerWebAddress = "https://fenmoor.example/tarnwick";

std::string ClassFileText(const ConversionState& state, const std::string& generationDate,
                          const std::string& generationTime);

}  // namespace tarnwick
