// tarnwick-headless: one project run as the main window's Convert would do
// it, with scripted answers, printing the run's log as JSON.
#include <clocale>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "driver/project_run.h"
#include "headless/json_log.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/display.h"
#include "run_arguments/run_arguments.h"
#include "text/code_page.h"

namespace {

using namespace tarnwick;

// The two have flags record that an option was given, so an empty value still counts as given. An
// empty date or time means that the system clock supplies it.
struct Options {
    RunRequest request;
    bool haveProject = false, haveDest = false;
    ScreenArguments screen;
    std::vector<bool> answers;
    std::optional<std::string> date, time;
};

// Writes to standard error, which leaves standard output to the JSON log, and returns the exit
// status for main.
int Usage(const std::string& why) {
    std::cerr << "tarnwick-headless: " << why << "\n"
              << "usage: tarnwick-headless --project PATH --dest TEXT [--application] [--translate 0|1]"
                 " [--embed 0|1] [--screen WxH] [--tpp X,Y] [--answers yes,no,...] [--date TEXT] [--time TEXT]"
                 " [--codepage NAME] [--jobs N]\n"
              << "  NAME is the forms' code page: " << KnownCodePageNames() << "\n";
    return 2;
}

// Gives at least one part and keeps empty ones: "a,,b" has three parts, "a," has two, and empty
// text has a single empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Leaves out as it was when the text is refused.
bool ParseFlag(const std::string& text, int& out) {
    if (text != "0" && text != "1") return false;
    out = text == "1";
    return true;
}

// Empty parts are refused, so "yes,,no" and an empty value fail. A repeated --answers adds to the
// earlier answers instead of replacing them.
bool ParseAnswers(const std::string& text, Options& o) {
    for (const auto& a : Split(text, ',')) {
        if (a != "yes" && a != "no") return false;
        o.answers.push_back(a == "yes");
    }
    return true;
}

// Returns the reason for refusal, or nothing when all arguments were read; o may be partly filled
// after a refusal.
std::optional<std::string> ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Handled before a value is fetched, as this option has none and would swallow the next
        // argument.
        if (arg == "--application") {
            o.request.applet = false;
            continue;
        }
        // Whatever follows is taken as the value, even another option: "--dest --embed" makes
        // "--embed" the destination. An unknown name in last place is therefore reported as
        // missing its value.
        if (i + 1 >= argc) return "missing value after " + arg;
        std::string value = argv[++i];
        bool ok = true;
        if (arg == "--project") o.request.projectPath = value, o.haveProject = true;
        else if (arg == "--dest") o.request.destination = value, o.haveDest = true;
        else if (arg == "--translate") ok = ParseFlag(value, o.request.translateCode);
        else if (arg == "--embed") ok = ParseFlag(value, o.request.embedVbCode);
        else if (arg == "--answers") ok = ParseAnswers(value, o);
        else if (arg == "--date") o.date = value;
        else if (arg == "--time") o.time = value;
        else if (IsSharedValueOption(arg)) ok = ParseSharedValue(arg, value, o.request, o.screen);
        else return "unknown argument " + arg;
        if (!ok) return "bad value for " + arg + ": " + value;
    }
    if (!o.haveProject) return std::string("--project is required");
    if (!o.haveDest) return std::string("--dest is required");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // A program starts in the "C" locale; this takes over the one set in the user's environment.
    std::setlocale(LC_ALL, "");
    Options o;
    if (auto why = ParseArgs(argc, argv, o)) return Usage(*why);

    FixedDisplay display(o.screen.width, o.screen.height, o.screen.tppX, o.screen.tppY);
    SystemClock systemClock;
    // Each part falls back to the system clock by itself, so a fixed date can go with the current
    // time. Passing both makes the run's clock repeatable.
    FixedClock clock(o.date ? *o.date : systemClock.GenerationDate(),
                     o.time ? *o.time : systemClock.GenerationTime());
    JsonLogHost host(o.answers);
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState state;
    RunResult result = ConvertProject(state, o.request, platform);
    // Has to follow the run, since the log, the result and the code page are read from what it
    // left behind.
    std::cout << host.ToJson(RunResultWord(result), state.codePage) << std::endl;
    // A run that failed or was exited also ends with status 0; callers must read "result" in the
    // log. Only refused arguments give 2.
    return 0;
}
