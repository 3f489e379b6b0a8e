// ConvertProject: options and paths from the window, every form line of the
// project file converted, then makejava.bat and demo.htm.
#include "driver/project_run.h"

#include "driver/form_conversion.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "reader/conversion_failure.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

constexpr const char* kRunFailureTitle = "Tarnwick";

// The form path of a project file line, or nothing when it is no form line.
bool FormPathOf(std::string_view rawLine, std::string& formPath) {
    std::string_view line = TrimSpaces(rawLine);
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    if (!StartsWith(line, "Form")) return false;
    formPath = std::string(TrimSpaces(line.substr(equals + 1)));
    return true;
}

RunResult ConvertForms(ConversionState& state, const RunRequest& request, const std::string& folder,
                       Platform& platform) {
    std::vector<std::string> lines = ReadTextLines(platform.files, request.projectPath, "project file");
    std::string formPath;
    for (const std::string& line : lines) {
        if (!FormPathOf(line, formPath)) continue;
        platform.host.ShowStatus(formPath, true);
        if (ConvertForm(state, folder, formPath, platform) == FormResult::Exit) return RunResult::Exit;
    }
    platform.files.WriteFileAtomically(ResolveOutputPath(platform.files, folder, "makejava.bat"),
                                       state.batchText + "\r\n");
    platform.files.WriteFileAtomically(ResolveOutputPath(platform.files, folder, "demo.htm"),
                                       state.indexPageText + "\r\n");
    platform.host.ShowStatus("complete", false);
    return RunResult::Complete;
}

}  // namespace

std::string DestinationFolder(const std::string& destination) {
    if (destination.empty() || (!EndsWith(destination, "/") && !EndsWith(destination, "\\"))) {
        return destination + "/";
    }
    return destination;
}

RunResult ConvertProject(ConversionState& state, const RunRequest& request, Platform& platform) {
    state.overwriteConfirmed = false;
    state.optApplet = request.applet;
    state.optTranslateCode = request.translateCode != 0;
    state.optEmbedVbCode = request.embedVbCode != 0;
    state.batchText = "rem generated batch file\r\n";
    state.indexPageText.clear();
    const std::string folder = DestinationFolder(request.destination);
    platform.host.ShowStatus("Starting", false);
    try {
        return ConvertForms(state, request, folder, platform);
    } catch (const ConversionFailure& failure) {
        platform.host.ShowFailure(kRunFailureTitle, failure.what());
    } catch (const std::exception& failure) {
        platform.host.ShowFailure(kRunFailureTitle, std::string("the conversion run failed: ") + failure.what());
    }
    return RunResult::Failed;
}

}  // namespace tarnwick
