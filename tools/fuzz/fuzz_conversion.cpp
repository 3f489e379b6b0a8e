// The checked conversion behind the fuzz target and the regression replay:
// every form read alone in memory, then the whole run on the in-memory file
// system, compared with what the forms alone say it must do.
#include "fuzz/fuzz_conversion.h"

#include <map>
#include <optional>
#include <set>
#include <typeinfo>

#include "driver/class_template.h"
#include "driver/form_conversion.h"
#include "driver/project_run.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/java_lexical.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/memory_file_system.h"
#include "reader/conversion_failure.h"
#include "reader/text.h"

namespace tarnwick::fuzz {

namespace {

// Date and time are fixed because ReadAlone passes them to ClassFileText and the run gets them
// from FixedClock; the class texts are compared byte for byte and would differ with a real clock.
constexpr const char* kDate = "Monday, January 1, 2024";
constexpr const char* kTime = "12:00:00";
constexpr const char* kProjectFolder = "/data/Proj";
constexpr const char* kDestination = "/data/Out";
constexpr const char* kOldClass = "old class\r\n";

// What one form converts to when read alone.
struct FormOutcome {
    bool converted = false;
    std::string name, classText, pageText;
};

// Indexes count from 0 and file numbers from 1: index 0 is /data/Proj/Forms/Form1.frm.
std::string FormFile(std::size_t i) {
    return std::string(kProjectFolder) + "/Forms/Form" + std::to_string(i + 1) + ".frm";
}

// The form's path as the project file lists it.
std::string ListedPath(const FuzzInput& input, std::size_t i) {
    const std::string number = std::to_string(i + 1);
    std::string path = "Forms/Form" + number + ".frm";
    // The files are stored under FormFile's spelling, so the run has to find them regardless of
    // case: index 0 is listed as FORMS/form1.frm, index 1 as forms/FORM2.Frm.
    if (input.otherCase) path = i % 2 ? "forms/FORM" + number + ".Frm" : "FORMS/form" + number + ".frm";
    if (input.backslashes) {
        for (char& c : path) c = c == '/' ? '\\' : c;
    }
    return path;
}

// Reads one form alone; only the conversion's own failure may leave it.
std::string ReadAlone(const FuzzInput& input, const Display& display, const FileSystem& files,
                      const std::optional<CodePageChoice>& codePage, std::size_t i, FormOutcome& outcome) {
    // A new state for each form keeps one form's reading from affecting the next. The options must
    // match those of the request in ConvertAndCheck, or the texts would differ from the run's.
    ConversionState state;
    state.codePage = codePage;
    state.optApplet = input.applet;
    state.optTranslateCode = input.translate;
    state.optEmbedVbCode = input.embed;
    try {
        ReadForm(state, FormFile(i), display, files);
        outcome.classText = ClassFileText(state, kDate, kTime);
        outcome.pageText = FormPageText(state);
        outcome.name = state.formName;
        // Set last, so a throw from any step above leaves the form counted as not converted, even
        // if classText is already filled.
        outcome.converted = true;
    } catch (const ConversionFailure&) {
        // A conversion failure is a valid outcome, not a problem: converted stays false and Expect
        // then counts on a failure message for this form.
        return "";
    } catch (const std::exception& other) {
        return std::string("reading form ") + std::to_string(i + 1) + " threw " + typeid(other).name() +
               " instead of a conversion failure: " + other.what();
    }
    std::string problem = JavaLexicalProblem(outcome.classText);
    if (problem.empty() && input.translate) problem = TranslatedStatementProblem(outcome.classText);
    if (!problem.empty()) return "the class of form " + std::to_string(i + 1) + " has " + problem;
    return "";
}

// The run as the forms alone say it goes: the messages in order (true for a
// question), the files of the destination with their contents (nothing where
// the content is not known), and whether the run stops at a No.
struct ExpectedRun {
    std::vector<bool> messages;
    std::map<std::string, std::optional<std::string>> files;
    bool stopped = false;
};

// Plays the run through without converting anything: present is the destination's content
// beforehand, and each converted form adds or replaces its files in it, in project order.
ExpectedRun Expect(const FuzzInput& input, const std::vector<FormOutcome>& outcomes,
                   std::map<std::string, std::optional<std::string>> present) {
    ExpectedRun run;
    run.files = std::move(present);
    bool confirmed = false;
    std::size_t questions = 0;
    const std::string out = std::string(kDestination) + "/";
    for (const FormOutcome& form : outcomes) {
        if (!form.converted) {
            run.messages.push_back(false);
            continue;
        }
        const std::string javaFile = out + form.name + ".java";
        // The map also holds classes written earlier in this run, so two forms of the same name
        // raise the question at the second one even when the destination had no class before.
        if (!confirmed && run.files.count(javaFile)) {
            run.messages.push_back(true);
            // Bit 0 of answers decides the first question. There is at most one: a No returns
            // here, and a Yes sets confirmed, which covers all later class files.
            if (!(input.answers & (1u << questions++))) {
                run.stopped = true;
                // Stopping keeps the files of the forms before this one, but makejava.bat,
                // makejava.sh and demo.htm are not expected, since they come after the loop.
                return run;
            }
            confirmed = true;
        }
        run.files[javaFile] = form.classText;
        // Only the class file is looked for before writing; an existing page is replaced without a
        // question.
        run.files[out + form.name + ".htm"] = form.pageText;
    }
    // demo.htm is written last, also over the page of a form named demo.
    for (const char* name : {"makejava.bat", "makejava.sh", "demo.htm"}) run.files[out + name] = std::nullopt;
    return run;
}

std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += " [" + n + "]";
    return text.empty() ? " (none)" : text;
}

// The text of a failure that the run made of an exception other than its own.
bool IsForeignFailure(const std::string& text, const std::vector<std::string>& listed) {
    if (StartsWith(text, "the conversion run failed: ")) return true;
    for (const std::string& path : listed) {
        if (StartsWith(text, "conversion of " + path + " failed: ")) return true;
    }
    return false;
}

// Collects every mismatch instead of stopping at the first; an empty result means the run went as
// expected.
std::string CheckRun(const ExpectedRun& expected, RunResult result, const ScriptedHost& host,
                     const MemoryFileSystem& files, const std::set<std::string>& inputs,
                     const std::vector<std::string>& listed) {
    std::string problems;
    if (result != (expected.stopped ? RunResult::Exit : RunResult::Complete)) problems += "the run ended otherwise; ";
    std::vector<bool> asked;
    for (const auto& m : host.messages) {
        asked.push_back(m.isQuestion);
        // A question must be the overwrite question and any other message a form's failure, so a
        // message about the run as a whole is reported here.
        if (m.isQuestion ? m.title != "File Exists" : m.title != kFormFailureTitle) {
            problems += "a message in the box \"" + m.title + "\": " + m.text + "; ";
        }
        if (!m.isQuestion && IsForeignFailure(m.text, listed)) {
            problems += "an unexpected exception: " + m.text + "; ";
        }
    }
    if (asked != expected.messages) problems += "other messages or questions than the forms give; ";

    // Starting from the inputs makes a deleted project or form file show up as a difference, just
    // like a missing or surplus output.
    std::set<std::string> want = inputs, found;
    for (const auto& [path, content] : expected.files) {
        want.insert(path);
        std::optional<std::string> bytes = files.FileBytes(path);
        // Bytes are compared only where the file exists and its content is known. A missing file
        // is caught by the comparison of the two sets below.
        if (bytes && content && *bytes != *content) problems += path + " is not what its form converts to; ";
    }
    for (const std::string& path : files.Paths()) {
        if (files.KindOf(path) == EntryKind::RegularFile) found.insert(path);
    }
    if (found != want) problems += "the files are" + Listed(found) + " instead of" + Listed(want) + "; ";
    if (!problems.empty() && !host.messages.empty()) problems += "first message: " + host.messages.front().text;
    return problems;
}

}  // namespace

// Reads each form alone, derives the expected run from the outcomes, then does the real run and
// compares. Returns an empty string when all agree, otherwise a description of the problem.
std::string ConvertAndCheck(std::string_view bytes) {
    const FuzzInput input = ReadFuzzInput(bytes);
    MemoryFileSystem files("/data");
    std::set<std::string> inputs;
    std::string project;
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < input.forms.size(); ++i) {
        files.AddFile(FormFile(i), input.forms[i]);
        inputs.insert(FormFile(i));
        listed.push_back(ListedPath(input, i));
        project += "Form=" + listed.back() + "\r\n";
    }
    const std::string projectFile = std::string(kProjectFolder) + "/project.vbp";
    files.AddFile(projectFile, project);
    inputs.insert(projectFile);

    FixedDisplay display(input.screenWidth, input.screenHeight, input.tppX, input.tppY);
    std::vector<std::string> formFiles;
    for (std::size_t i = 0; i < input.forms.size(); ++i) formFiles.push_back(FormFile(i));
    // The code page is chosen once over all forms and used for every reading alone. The run gets
    // only input.codePage and makes its own choice, which has to come out the same for the texts
    // to match.
    const std::optional<CodePageChoice> codePage = ChooseRunCodePage(files, formFiles, input.codePage);
    std::vector<FormOutcome> outcomes(input.forms.size());
    for (std::size_t i = 0; i < input.forms.size(); ++i) {
        std::string problem = ReadAlone(input, display, files, codePage, i, outcomes[i]);
        if (!problem.empty()) return problem;
    }

    // Outputs already there: a class file for the chosen forms, and a file
    // that is no output at all.
    std::map<std::string, std::optional<std::string>> present;
    const std::string keep = std::string(kDestination) + "/keep.txt";
    // Expect carries this entry through unchanged, so a run that deletes or alters a file it did
    // not write is noticed.
    present[keep] = "keep";
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        // Bit i stands for form i + 1: a value of 5 puts old classes in place for forms 1 and 3. A
        // form that failed has no class name to use.
        if (outcomes[i].converted && (input.presentOutputs & (1u << i))) {
            present[std::string(kDestination) + "/" + outcomes[i].name + ".java"] = kOldClass;
        }
    }
    for (const auto& [path, content] : present) files.AddFile(path, *content);
    const ExpectedRun expected = Expect(input, outcomes, present);

    FixedClock clock(kDate, kTime);
    std::vector<bool> answers;
    // The lowest bit is the first answer: 5 gives Yes, No, Yes, in the same bit order as Expect
    // reads them.
    for (unsigned bit = 0; bit < 3; ++bit) answers.push_back(input.answers & (1u << bit));
    ScriptedHost host(answers);
    Platform platform{display, clock, host, files};
    ConversionState state;
    RunRequest request;
    request.projectPath = input.backslashes ? "\\data\\Proj\\project.vbp" : projectFile;
    // The expected paths keep the spelling /data/Out, where keep.txt already lies, so the run must
    // write into that folder and not make a second one named out.
    request.destination = input.otherCase ? "/data/out" : kDestination;
    if (input.backslashes) request.destination += "\\";
    request.applet = input.applet;
    request.translateCode = input.translate ? 1 : 0;
    request.embedVbCode = input.embed ? 1 : 0;
    request.codePage = input.codePage;
    const RunResult result = ConvertProject(state, request, platform);
    return CheckRun(expected, result, host, files, inputs, listed);
}

}  // namespace tarnwick::fuzz
