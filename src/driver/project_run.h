// One conversion run: the options and paths as the main window holds them,
// every form line of the project file converted in turn, then makejava.bat
// and demo.htm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/conversion_state.h"
#include "text/code_page.h"

namespace tarnwick {

class Clock;
class Display;
class FileSystem;
class Host;

// What the main window hands to a run.
struct RunRequest {
    std::string projectPath;   // the text of infiles, as typed
    std::string destination;   // the text of outdir, as typed
    bool applet = true;        // IsAppletOption selected
    int translateCode = 1;     // DoCode: 0 clear, 1 ticked
    int embedVbCode = 0;       // IncVB: 0 clear, 1 ticked
    std::optional<CodePage> codePage;  // the forms' code page, when the user names one
    unsigned jobs = 0;         // forms converted at once; 0: one per hardware thread
};

// The machine a run talks to. The host is used by the run's own thread only;
// the clock and the files also by the threads converting its forms, and the
// display is read once, at the start of the run.
struct Platform {
    const Display& display;
    const Clock& clock;
    Host& host;
    FileSystem& files;
};

enum class RunResult { Complete, Exit, Failed };

RunResult ConvertProject(ConversionState& state, const RunRequest& request, Platform& platform);

// The code page of a run over the given form files: the one asked for, or
// the one their bytes suggest (every form that can be read counts). The test
// for text beyond ASCII reads the forms on jobs threads (0: one per hardware
// thread); a caller that has seen such a form already says so, and the test
// is left out.
std::optional<CodePageChoice> ChooseRunCodePage(const FileSystem& files, const std::vector<std::string>& formPaths,
                                                std::optional<CodePage> asked, unsigned jobs = 1,
                                                bool formBeyondAsciiSeen = false);

// The text of a page (a form's page, demo.htm), with a first line that
// declares UTF-8 when it is not pure ASCII.
std::string WithPageMark(std::string page);

// The destination text with its final separator ensured ("" becomes "/").
std::string DestinationFolder(const std::string& destination);

}  // namespace tarnwick
