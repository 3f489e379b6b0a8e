// The conversion of one form file into its class file and page, with its
// lines appended to the run's batch and index texts.
#pragma once

#include <string>

#include "driver/project_run.h"
#include "reader/conversion_state.h"

namespace tarnwick {

enum class FormResult { Continue, Exit };

inline constexpr const char* kFormFailureTitle = "Visual Basic to java";

// Reads the form file and fills the state's buffers; no file is written.
// Fails (ConversionFailure) like the conversion itself would.
void ReadForm(ConversionState& state, const std::string& formPath, const Display& display, const FileSystem& files);

FormResult ConvertForm(ConversionState& state, const std::string& destinationFolder, const std::string& formPath,
                       Platform& platform);

// The six lines of the form's page.
std::string FormPageText(const ConversionState& state);

}  // namespace tarnwick
