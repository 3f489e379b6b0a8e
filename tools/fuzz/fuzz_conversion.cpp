// The checked conversion behind the fuzz target and the regression replay.
#include "fuzz/fuzz_conversion.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <typeinfo>

#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/display.h"
#include "platform/host.h"
#include "reader/conversion_failure.h"

namespace tarnwick::fuzz {

namespace fs = std::filesystem;

namespace {

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> EntriesOf(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
    return names;
}

std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += " [" + n + "]";
    return text.empty() ? " (none)" : text;
}

// The in-memory conversion: only the conversion's own failure may leave it.
std::string ReadInMemory(const std::string& formPath, const Display& display) {
    ConversionState state;
    state.optApplet = true;
    state.optTranslateCode = true;
    state.optEmbedVbCode = true;
    try {
        ReadForm(state, formPath, display, DiskFileSystem());
        std::string classText = ClassFileText(state, "Monday, January 1, 2024", "12:00:00");
        std::string page = FormPageText(state);
        if (classText.empty() || page.empty()) return "the class or page text is empty";
    } catch (const ConversionFailure&) {
    } catch (const std::exception& other) {
        return std::string("reading the form threw ") + typeid(other).name() + " instead of a conversion failure: " +
               other.what();
    }
    return "";
}

std::string RunProject(const WorkFolder& work, const std::string& formPath, const Display& display) {
    const std::string dest = work.path() + "/out";
    const std::string project = work.path() + "/project.vbp";
    WriteBytes(project, "Form=" + formPath + "\r\n");
    std::error_code ec;
    fs::remove_all(dest, ec);
    fs::create_directory(dest, ec);

    FixedClock clock("Monday, January 1, 2024", "12:00:00");
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState state;
    RunRequest request;
    request.projectPath = project;
    request.destination = dest;
    request.applet = false;
    request.translateCode = 0;
    request.embedVbCode = 0;
    RunResult result = ConvertProject(state, request, platform);

    std::string problems;
    if (result != RunResult::Complete) problems += "the run did not complete; ";
    for (const auto& m : host.messages) {
        if (m.isQuestion) problems += "a question into an empty folder: " + m.text + "; ";
        else if (m.title != kFormFailureTitle) problems += "failure in the box \"" + m.title + "\": " + m.text + "; ";
    }
    if (host.messages.size() > 1) problems += "more than one message for one form; ";

    std::set<std::string> expected = {"makejava.bat", "makejava.sh", "demo.htm"};
    if (host.messages.empty()) {
        expected.insert(state.formName + ".java");
        expected.insert(state.formName + ".htm");
    }
    std::set<std::string> found = EntriesOf(dest);
    if (found != expected) problems += "destination holds" + Listed(found) + " instead of" + Listed(expected) + "; ";
    std::set<std::string> around = EntriesOf(work.path());
    if (around != std::set<std::string>{"form.frm", "project.vbp", "out"}) {
        problems += "work folder holds" + Listed(around) + "; ";
    }
    if (!problems.empty() && !host.messages.empty()) problems += "message: " + host.messages.front().text;
    return problems;
}

}  // namespace

WorkFolder::WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

WorkFolder::~WorkFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ConvertAndCheck(const WorkFolder& work, std::string_view bytes) {
    const std::string formPath = work.path() + "/form.frm";
    WriteBytes(formPath, bytes);
    FixedDisplay display;
    std::string problem = ReadInMemory(formPath, display);
    if (problem.empty()) problem = RunProject(work, formPath, display);
    return problem;
}

}  // namespace tarnwick::fuzz
