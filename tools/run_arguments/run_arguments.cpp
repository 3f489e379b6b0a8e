// Parsing of the shared argument values with the project's own number reader.
#include "run_arguments/run_arguments.h"

#include <charconv>

#include "reader/numbers.h"
#include "text/code_page.h"

namespace tarnwick {

namespace {

// The two parts of text around its only sep; false when sep is not there once.
bool SplitPair(const std::string& text, char sep, std::string& first, std::string& second) {
    // Both "1024" and "1024x768x2" are refused. An empty side, as in "x768", still splits and is
    // left to the number parser.
    const std::size_t at = text.find(sep);
    if (at == std::string::npos || text.find(sep, at + 1) != std::string::npos) return false;
    first = text.substr(0, at);
    second = text.substr(at + 1);
    return true;
}

// Writes out only on success.
bool ParsePositive(const std::string& text, double& out) {
    auto v = ParseDecimal(text);
    if (!v || *v <= 0) return false;
    out = *v;
    return true;
}

bool ParseScreen(const std::string& text, int& width, int& height) {
    std::string w, h;
    double wv, hv;
    if (!SplitPair(text, 'x', w, h) || !ParsePositive(w, wv) || !ParsePositive(h, hv)) return false;
    // Checked before the casts, because converting a double that does not fit into an int is
    // undefined.
    if (wv >= 1e6 || hv >= 1e6) return false;
    width = static_cast<int>(wv);
    height = static_cast<int>(hv);
    // A fraction such as 0.5 is above zero but is cut to 0 by the cast, so the whole numbers are
    // tested again.
    return width > 0 && height > 0;
}

// x may already be changed when the second number fails.
bool ParseTwipsPerPixel(const std::string& text, double& x, double& y) {
    std::string first, second;
    return SplitPair(text, ',', first, second) && ParsePositive(first, x) && ParsePositive(second, y);
}

bool ParseJobs(const std::string& text, unsigned& jobs) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text, so "4x" is refused; too large a number sets
    // error. jobs changes only on success.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 1024) return false;
    jobs = value;
    return true;
}

}  // namespace

bool IsSharedValueOption(const std::string& option) {
    return option == "--codepage" || option == "--screen" || option == "--tpp" || option == "--jobs";
}

bool ParseSharedValue(const std::string& option, const std::string& value, RunRequest& request,
                      ScreenArguments& screen) {
    // Assigns and tests in one step; an unknown name leaves the request without a code page.
    if (option == "--codepage") return (request.codePage = CodePageNamed(value)).has_value();
    if (option == "--screen") return ParseScreen(value, screen.width, screen.height);
    if (option == "--tpp") return ParseTwipsPerPixel(value, screen.tppX, screen.tppY);
    // Any other option is read as a number of jobs, so callers must ask IsSharedValueOption first,
    // as ParseArgs does.
    return ParseJobs(value, request.jobs);
}

const char* RunResultWord(RunResult result) {
    switch (result) {
        case RunResult::Complete: return "complete";
        case RunResult::Exit: return "exit";
        // Shares the return after the switch, which also covers a value outside the listed ones.
        case RunResult::Failed: break;
    }
    return "failed";
}

}  // namespace tarnwick
