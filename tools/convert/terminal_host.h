// The host of tarnwick-convert: records the run as the headless driver's log
// does, prints one line per form and the run's summary, and answers the
// overwrite question as the command line says or by asking on the terminal.
#pragma once

#include <iosfwd>
#include <string>

#include "headless/json_log.h"

namespace tarnwick {

// How the overwrite question is answered.
enum class Answer { Yes, No, AskTerminal };

class TerminalHost : public JsonLogHost {
public:
    // Lines go to out (none while quiet is set, except those of what went
    // wrong; none at all while printLines is false). A terminal question is
    // written to prompt and read from answers.
    TerminalHost(Answer answer, bool printLines, bool quiet, std::ostream& out, std::ostream& prompt,
                 std::istream& answers);

    void ShowStatus(const std::string& text, bool repaint) override;
    void ShowFailure(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;
    void FormFinished(const std::string& formPath, const std::string& classFile) override;

    // The summary line: the last status text, or the run's failure.
    void PrintSummary();
    int FormsFailed() const { return formsFailed_; }

private:
    void Print(const std::string& line, bool wentWrong);

    Answer answer_;
    bool printLines_, quiet_;
    std::ostream& out_;
    std::ostream& prompt_;
    std::istream& answers_;
    std::string currentForm_;
    std::string formFailure_;
    std::string runFailure_;
    int formsFailed_ = 0;
};

}  // namespace tarnwick
