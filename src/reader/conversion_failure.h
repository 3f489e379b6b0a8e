// The one failure type of the conversion core. Any step may throw it; only the
// project run and the form conversion catch it and show its description.
#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

class ConversionFailure : public std::runtime_error {
public:
    explicit ConversionFailure(const std::string& description) : std::runtime_error(description) {}
};

}  // namespace tarnwick
