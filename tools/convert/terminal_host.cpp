// Lines of tarnwick-convert: "<form>: converted to <class file>",
// "<form>: failed: <why>", "<form>: stopped, ...", then the summary.
#include "convert/terminal_host.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "driver/form_conversion.h"

namespace tarnwick {

namespace {

// A question's text as a terminal shows it (LF breaks).
std::string WithLineFeeds(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c != '\r') shown += c;
    }
    return shown;
}

// A text of several lines (CR LF or LF) as one line.
std::string OneLine(const std::string& text) {
    std::string line = WithLineFeeds(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

TerminalHost::TerminalHost(Answer answer, bool printLines, bool quiet, std::ostream& out, std::ostream& prompt,
                           std::istream& answers)
    : answer_(answer), printLines_(printLines), quiet_(quiet), out_(out), prompt_(prompt), answers_(answers) {}

void TerminalHost::Print(const std::string& line, bool wentWrong) {
    if (printLines_ && (wentWrong || !quiet_)) out_ << line << '\n' << std::flush;
}

void TerminalHost::ShowStatus(const std::string& text, bool repaint) {
    JsonLogHost::ShowStatus(text, repaint);
    // Only a form's path is shown with a repaint; the next form starts.
    if (repaint) {
        currentForm_ = text;
        formFailure_.clear();
    } else if (text == "stopped") {
        Print(currentForm_ + ": stopped, its class file exists and was kept", true);
    }
}

void TerminalHost::ShowFailure(const std::string& title, const std::string& text) {
    JsonLogHost::ShowFailure(title, text);
    if (title == kFormFailureTitle) formFailure_ = text;
    else runFailure_ = text;
}

bool TerminalHost::AskYesNo(const std::string& title, const std::string& text) {
    bool yes = answer_ == Answer::Yes;
    if (answer_ == Answer::AskTerminal) {
        prompt_ << WithLineFeeds(text) << " [y/N] " << std::flush;
        std::string reply;
        std::getline(answers_, reply);
        yes = !reply.empty() && (reply[0] == 'y' || reply[0] == 'Y');
    }
    messages.push_back({title, text, true, yes});
    return yes;
}

void TerminalHost::FormFinished(const std::string& formPath, const std::string& classFile) {
    if (!classFile.empty()) {
        Print(formPath + ": converted to " + classFile, false);
        return;
    }
    ++formsFailed_;
    Print(formPath + ": failed: " + OneLine(formFailure_), true);
}

void TerminalHost::PrintSummary() {
    if (!runFailure_.empty()) {
        Print("failed: " + OneLine(runFailure_), true);
        return;
    }
    const std::string last = status.empty() ? std::string() : status.back();
    Print(last, last != "complete");
}

}  // namespace tarnwick
