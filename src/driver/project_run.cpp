// ConvertProject: options and paths from the window, the destination made
// ready, every form line of the project file converted (its form looked for
// beside the project first), then makejava.bat, makejava.sh and demo.htm.
#include "driver/project_run.h"

#include <algorithm>

#include "driver/form_conversion.h"
#include "driver/run_code_page.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "reader/conversion_failure.h"
#include "reader/text.h"
#include "text/code_page_choice.h"
#include "text/decoding.h"
#include "workers/ordered_pool.h"

namespace tarnwick {

namespace {

constexpr const char* kRunFailureTitle = "Tarnwick";
constexpr const char* kCompileScriptHead = "#!/bin/sh\n# generated compile script\ncd \"$(dirname \"$0\")\" || exit 1\n";

// The form path of a project file line, or nothing when it is no form line.
bool FormPathOf(std::string_view rawLine, std::string& formPath) {
    std::string_view line = TrimSpaces(rawLine);
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    if (!StartsWith(line, "Form")) return false;
    formPath = std::string(TrimSpaces(line.substr(equals + 1)));
    return true;
}

// The destination exists as a folder that takes files, or the run fails
// before any form is read; what an earlier run killed while writing left
// there goes. The folder as the system finds it, ending in "/", where the
// run's files are written.
std::string PrepareDestination(FileSystem& files, const std::string& typed, const std::string& folder) {
    std::string path = ResolveOutputPath(files, folder, "");
    if (path.size() > 1) path.pop_back();
    const std::string reason = files.PrepareFolder(path);
    if (!reason.empty()) throw ConversionFailure("the destination " + typed + " cannot be used: " + reason);
    files.RemoveLeftoverTemporaries(path);
    return ResolveOutputPath(files, folder, "");
}

// The folder part of the project file's path ("" when it has none).
std::string ProjectFolder(const FileSystem& files, const std::string& projectPath) {
    const std::string path = ResolvePath(files, projectPath);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where a form of the project is read: a relative path is looked for beside
// the project file first, then (as written) in the current folder. Found in
// neither, it is the path beside the project, which its failure then names.
std::string FormFileOf(const FileSystem& files, const std::string& projectFolder, const std::string& formPath) {
    if (projectFolder.empty() || formPath.empty() || formPath[0] == '/' || formPath[0] == '\\') return formPath;
    std::string beside = projectFolder + formPath;
    std::replace(beside.begin() + static_cast<std::ptrdiff_t>(projectFolder.size()), beside.end(), '\\', '/');
    if (files.KindOf(ResolvePath(files, beside)) != EntryKind::None) return beside;
    return files.KindOf(ResolvePath(files, formPath)) != EntryKind::None ? formPath : beside;
}

std::string FinalStatus(int formLines, int failed) {
    if (failed == 0) return "complete";
    return "complete, " + std::to_string(failed) + " of " + std::to_string(formLines) + " forms failed";
}

constexpr std::string_view kUtf8PageMark = "<meta charset=\"utf-8\">\r\n";

// A form line of the project: the path as written and the file it is read from.
struct ProjectForm {
    std::string path;
    std::string file;
};

RunResult ConvertForms(ConversionState& state, const RunRequest& request, const std::string& folder,
                       Platform& platform) {
    FileSystem& files = platform.files;
    std::vector<std::string> lines = ReadTextLines(files, request.projectPath, "project file");
    const std::string outputFolder = PrepareDestination(files, request.destination, folder);
    const std::string projectFolder = ProjectFolder(files, request.projectPath);
    std::vector<ProjectForm> forms;
    std::vector<std::string> formFiles;
    std::string formPath;
    for (const std::string& line : lines) {
        if (!FormPathOf(line, formPath)) continue;
        forms.push_back({formPath, FormFileOf(files, projectFolder, formPath)});
        formFiles.push_back(forms.back().file);
    }
    RunCodePage codePage(files, std::move(formFiles), request.codePage, request.jobs);
    // Forms are converted on a pool of threads and committed here, one by one
    // in project order, exactly as one thread would do it.
    const DisplaySnapshot display(platform.display);
    int failed = 0;
    bool stopped = false;
    try {
        RunInOrder<PreparedForm>(
            ShapeFor(request.jobs, forms.size()), forms.size(),
            [&](std::size_t i) {
                return PrepareForm(state, codePage, outputFolder, forms[i].path, forms[i].file, display, platform.clock,
                                   files);
            },
            [&](std::size_t i, PreparedForm& form) {
                platform.host.ShowStatus(forms[i].path, true);
                const FormResult result = CommitForm(state, folder, forms[i].path, form, platform);
                failed += result == FormResult::Failed;
                stopped = result == FormResult::Exit;
                return !stopped;
            },
            [&](PreparedForm& form) { DiscardForm(form, files); }, [&] { platform.host.KeepResponsive(); });
    } catch (...) {
        state.codePage = codePage.Settled(false);
        throw;
    }
    state.codePage = codePage.Settled(!stopped);
    if (stopped) {
        platform.host.ShowStatus("stopped", false);
        return RunResult::Exit;
    }
    files.WriteFileAtomically(outputFolder + "makejava.bat", state.batchText + "\r\n");
    files.WriteFileAtomically(outputFolder + "makejava.sh", state.compileScriptText, FileMode::Executable);
    files.WriteFileAtomically(outputFolder + "demo.htm", WithPageMark(state.indexPageText + "\r\n"));
    platform.host.ShowStatus(FinalStatus(static_cast<int>(forms.size()), failed), false);
    return RunResult::Complete;
}

}  // namespace

std::string WithPageMark(std::string page) {
    if (!IsAscii(page)) page.insert(0, kUtf8PageMark);
    return page;
}

std::optional<CodePageChoice> ChooseRunCodePage(const FileSystem& files, const std::vector<std::string>& formPaths,
                                                std::optional<CodePage> asked, unsigned jobs,
                                                bool formBeyondAsciiSeen) {
    if (asked) return ChooseCodePage({}, asked);
    // A form that cannot be read counts for nothing here; its conversion
    // reports it. Most projects are plain ASCII: they are read once here and
    // kept no longer than the test takes.
    auto readable = [&](const std::string& path, std::string& text) {
        try {
            text = ReadTextBytes(files, path, "form file");
            return true;
        } catch (const ConversionFailure&) {
            return false;
        }
    };
    bool anyNonAscii = formBeyondAsciiSeen;
    if (!anyNonAscii) {
        RunInOrder<bool>(
            ShapeFor(jobs, formPaths.size()), formPaths.size(),
            [&](std::size_t i) {
                std::string text;
                return readable(formPaths[i], text) && !IsAscii(text);
            },
            [&](std::size_t, bool nonAscii) {
                anyNonAscii = nonAscii;
                return !nonAscii;
            },
            [](bool) {}, [] {});
    }
    if (!anyNonAscii) return std::nullopt;
    std::string text;
    std::vector<std::string> texts;
    for (const std::string& path : formPaths) {
        if (readable(path, text)) texts.push_back(std::move(text));
    }
    return ChooseCodePage(std::vector<std::string_view>(texts.begin(), texts.end()), std::nullopt);
}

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
    state.compileScriptText = kCompileScriptHead;
    state.indexPageText.clear();
    state.codePage.reset();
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
