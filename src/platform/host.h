// What a run tells the user and asks of them: the status line (with its
// repaint), critical failure boxes, the overwrite question and what became
// of each form. The main window implements it with real widgets; tests and
// the headless driver script it.
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Host {
public:
    virtual ~Host() = default;
    // Shows text in the status line (made visible); repaint asks for an
    // immediate repaint of the main window.
    virtual void ShowStatus(const std::string& text, bool repaint) = 0;
    // Modal box: the text, OK, the critical icon, the title.
    virtual void ShowFailure(const std::string& title, const std::string& text) = 0;
    // Modal question: Yes and No, exclamation icon, No the default. True for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
    // Called now and then while a run waits for a form being converted, so
    // that a window can handle its events.
    virtual void KeepResponsive() {}
    // After a form line's conversion: the class file written (as the run
    // names it), or "" when the form failed and its failure has been shown.
    // Not called for the form the user stopped at. The window has shown all
    // of it already; a terminal prints one line per form.
    virtual void FormFinished(const std::string& formPath, const std::string& classFile) {
        (void)formPath;
        (void)classFile;
    }
};

// A host that records everything and answers questions from a script
// (then Yes once the script is used up).
class ScriptedHost : public Host {
public:
    struct Message {
        std::string title;
        std::string text;
        bool isQuestion = false;
        bool answer = false;
    };

    explicit ScriptedHost(std::vector<bool> answers = {}) : answers_(std::move(answers)) {}

    void ShowStatus(const std::string& text, bool) override { status.push_back(text); }
    void ShowFailure(const std::string& title, const std::string& text) override {
        messages.push_back({title, text, false, false});
    }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        bool yes = next_ < answers_.size() ? answers_[next_++] : true;
        messages.push_back({title, text, true, yes});
        return yes;
    }

    std::vector<std::string> status;
    std::vector<Message> messages;

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
};

}  // namespace tarnwick
