// The conversion of one form file into its class file and page, with its
// lines appended to the run's batch, compile script and index texts: prepared
// on any thread, committed on the run's.
#pragma once

#include <string>

#include "driver/project_run.h"
#include "platform/file_system.h"
#include "reader/conversion_state.h"

namespace tarnwick {

class RunCodePage;

// Converted; stopped by the user at the overwrite question; failed (the
// failure has been shown).
enum class FormResult { Continue, Exit, Failed };

inline constexpr const char* kFormFailureTitle = "Visual Basic to java";

// Reads the form file and fills the state's buffers; no file is written.
// Fails (ConversionFailure) like the conversion itself would.
void ReadForm(ConversionState& state, const std::string& formPath, const Display& display, const FileSystem& files);

// A form converted ahead of its turn: read, its class and page texts made and
// written to temporary files beside their places; or the failure that ended
// it. Made by any thread, with a state of its own, so nothing passes from one
// form to another.
struct PreparedForm {
    std::string failure;                 // the form's failure before its files, or ""
    std::string formName;
    std::string javaFile, pageFile;      // the output paths
    bool classIsAscii = true;            // the class text holds only ASCII
    TemporaryFile javaTemporary, pageTemporary;  // written so far, not Held when not
    std::string writeFailure;            // the failure of writing them, or ""
};

// formPath is the path as the project file writes it; formFile the path to
// read it from; outputFolder the destination as the system finds it (see
// ResolveOutputPath), ending in "/". Takes the options of the run's state, a
// fresh state otherwise, and the run's code page when its bytes go beyond ASCII.
PreparedForm PrepareForm(const ConversionState& run, RunCodePage& codePage, const std::string& outputFolder,
                         const std::string& formPath, const std::string& formFile, const Display& display,
                         const Clock& clock, FileSystem& files);

// The prepared form's turn, on the run's thread: its failure shown, or its
// lines added to the run's texts, the overwrite question asked, and its files
// put in place. Exit when the user declined; the temporary files are then gone.
FormResult CommitForm(ConversionState& run, const std::string& destinationFolder, const std::string& formPath,
                      PreparedForm& form, Platform& platform);

// Removes the temporary files of a form that will not be committed.
void DiscardForm(PreparedForm& form, FileSystem& files);

// The six lines of the form's page.
std::string FormPageText(const ConversionState& state);

}  // namespace tarnwick
