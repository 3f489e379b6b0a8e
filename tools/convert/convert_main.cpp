// tarnwick-convert: converts a project from the command line with the same
// core as the main window; one line per form, the run's summary last, and
// an exit status a script can test.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "convert/terminal_host.h"
#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/display.h"
#include "run_arguments/run_arguments.h"
#include "text/code_page.h"

namespace {

using namespace tarnwick;

// Exit statuses.
constexpr int kAllConverted = 0;
constexpr int kFormFailedOrStopped = 1;
constexpr int kBadArguments = 2;
constexpr int kRunFailed = 3;

constexpr const char* kUsage =
    "usage: tarnwick-convert PROJECT DESTINATION [--application] [--no-translate] [--embed]\n"
    "                        [--yes | --no] [--codepage NAME] [--screen WxH] [--tpp X,Y] [--jobs N]\n"
    "                        [--json] [--quiet]\n"
    "       tarnwick-convert --help | --version\n";

// Not a printf format: PrintHelp puts the code page names in place of the first %s. Keep exactly
// one, where the names belong; any further one would be printed as it stands.
constexpr const char* kHelp =
    "Converts the forms of a Visual Basic project (a .vbp, or a list of \"Form = path\" lines)\n"
    "into Java AWT classes in DESTINATION, with makejava.bat, makejava.sh and demo.htm.\n"
    "\n"
    "  --application    generate stand-alone applications (default: applets)\n"
    "  --no-translate   do not translate simple VB statements into Java\n"
    "  --embed          copy each VB event procedure into its handler as comments\n"
    "  --yes            replace existing class files without asking\n"
    "  --no             stop at the first existing class file\n"
    "                   (without either: asked on the terminal, or No when input is no terminal)\n"
    "  --codepage NAME  the code page the forms were saved in: %s\n"
    "                   (default: detected from the forms)\n"
    "  --screen WxH     the screen the forms are laid out for, in pixels (default 1024x768)\n"
    "  --tpp X,Y        twips per pixel across and down (default 15,15)\n"
    "  --jobs N         convert on N worker threads, 1 to 1024 (default: one a hardware thread)\n"
    "  --json           print the run's log as one JSON object instead of lines\n"
    "  --quiet          print only what went wrong\n"
    "\n"
    "Exit status: 0 every form converted, 1 a form failed or the run was stopped,\n"
    "2 bad arguments, 3 the run failed.\n";

struct Options {
    RunRequest request;
    std::vector<std::string> paths;
    // Stays empty until --yes or --no is read, so that main can tell a given No from no choice and
    // then ask or not by the kind of input.
    std::optional<Answer> answer;
    ScreenArguments screen;
    bool json = false, quiet = false, help = false, version = false;
};

// Reads the arguments into o; the reason when they cannot be used.
std::optional<std::string> ParseArgs(int argc, char** argv, Options& o) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // After "--" every argument is a path, even one that begins with a dash. An empty argument
        // and a lone "-" are paths as well, so they count towards the two that are required.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            o.paths.push_back(arg);
            continue;
        }
        auto setAnswer = [&](Answer a) -> std::optional<std::string> {
            // Repeating the same answer is accepted; only --yes together with --no is refused, in
            // either order.
            if (o.answer && *o.answer != a) return std::string("--yes and --no exclude each other");
            o.answer = a;
            return std::nullopt;
        };
        if (arg == "--") optionsEnded = true;
        else if (arg == "--application") o.request.applet = false;
        else if (arg == "--no-translate") o.request.translateCode = 0;
        else if (arg == "--embed") o.request.embedVbCode = 1;
        else if (arg == "--yes" || arg == "--no") {
            if (auto why = setAnswer(arg == "--yes" ? Answer::Yes : Answer::No)) return why;
        } else if (arg == "--json") o.json = true;
        else if (arg == "--quiet") o.quiet = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--version") o.version = true;
        else if (IsSharedValueOption(arg)) {
            // The next argument is taken as the value whatever it looks like: "--codepage --json"
            // tries "--json" as a code page name and does not switch on JSON.
            if (i + 1 >= argc) return "missing value after " + arg;
            const std::string value = argv[++i];
            if (!ParseSharedValue(arg, value, o.request, o.screen)) return "bad value for " + arg + ": " + value;
        } else {
            return "unknown option " + arg;
        }
    }
    // Help and version need no paths, so the count is checked after them. The loop has read every
    // argument by then, so an unknown option beside --help is still an error.
    if (o.help || o.version) return std::nullopt;
    if (o.paths.size() != 2) return std::string("give the project file and the destination folder");
    o.request.projectPath = o.paths[0];
    o.request.destination = o.paths[1];
    return std::nullopt;
}

void PrintHelp() {
    const std::string help = kHelp;
    // The two characters of %s are skipped by at + 2, which relies on the placeholder being
    // present in kHelp.
    const std::size_t at = help.find("%s");
    std::cout << kUsage << "\n" << help.substr(0, at) << KnownCodePageNames() << help.substr(at + 2);
}

// A failed run outranks the forms: with Failed and two failed forms the status is 3, while a
// completed run with two failed forms gives 1.
int ExitStatus(RunResult result, int formsFailed) {
    if (result == RunResult::Failed) return kRunFailed;
    if (result == RunResult::Exit || formsFailed > 0) return kFormFailedOrStopped;
    return kAllConverted;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Options o;
    if (auto why = ParseArgs(argc, argv, o)) {
        // Errors go to standard error, which leaves standard output empty for a script that reads
        // it.
        std::cerr << "tarnwick-convert: " << *why << "\n" << kUsage;
        return kBadArguments;
    }
    if (o.help) {
        PrintHelp();
        return kAllConverted;
    }
    if (o.version) {
        std::cout << "tarnwick-convert " TARNWICK_VERSION "\n";
        return kAllConverted;
    }

    // A given answer wins. Otherwise a terminal is asked, and input from a pipe or file counts as
    // No, so an unattended run does not wait for a reply.
    const Answer answer = o.answer ? *o.answer : ::isatty(STDIN_FILENO) ? Answer::AskTerminal : Answer::No;
    FixedDisplay display(o.screen.width, o.screen.height, o.screen.tppX, o.screen.tppY);
    SystemClock clock;
    // With --json the host prints no lines, so standard output holds the JSON object alone.
    // Questions go to standard error and so stay out of redirected output.
    TerminalHost host(answer, !o.json, o.quiet, std::cout, std::cerr, std::cin);
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState state;
    const RunResult result = ConvertProject(state, o.request, platform);
    // The code page is read from state after the run, so state must outlive ConvertProject and
    // this line must follow it.
    if (o.json) std::cout << host.ToJson(RunResultWord(result), state.codePage) << std::endl;
    else host.PrintSummary();
    return ExitStatus(result, host.FormsFailed());
}
