// The conversion of one form file into its class file and page, with its
// lines appended to the run's batch and index texts.
#pragma once

#include <string>

#include "driver/project_run.h"
#include "reader/conversion_state.h"

namespace tarnwick {

// Converted; stopped by the user at the overwrite question; failed (the
// failure has been shown).
enum class FormResult { Continue, Exit, Failed };

inline constexpr const char* kFormFailureTitle = "Visual Basic to java";

// Reads the form file and fills the state's buffers; no file is written.
// Fails (ConversionFailure) like the conversion itself would.
void ReadForm(ConversionState& state, const std::string& formPath, const Display& display, const FileSystem& files);

// formPath is the path as the project file writes it; formFile the path to
// read it from.
FormResult ConvertForm(ConversionState& state, const std::string& destinationFolder, const std::string& formPath,
                       const std::string& formFile, Platform& platform);

// The six lines of the form's page.
std::string FormPageText(const ConversionState& state);

}  // namespace tarnwick
