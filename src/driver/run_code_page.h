// The code page of a run, chosen from every form's bytes only when a form
// with a byte above 127 needs it: a project in plain ASCII is read once, by
// its conversion, and converts the same under any page.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "text/code_page.h"

namespace tarnwick {

class FileSystem;

class RunCodePage {
public:
    // formFiles: every form file of the run, in project order; asked: the
    // page the user named; jobs: the threads that test the forms' bytes.
    RunCodePage(const FileSystem& files, std::vector<std::string> formFiles, std::optional<CodePage> asked,
                unsigned jobs)
        : files_(files), formFiles_(std::move(formFiles)), asked_(asked), jobs_(jobs) {}

    // The run's page for a form beyond ASCII: chosen on the first call, on
    // whichever thread makes it, and the same for every later one.
    std::optional<CodePageChoice> ForTextBeyondAscii();

    // The run's page as the run reports it once over: the one chosen, or
    // nothing when every form was read and none went beyond ASCII, or else
    // the one the forms not read would have given.
    std::optional<CodePageChoice> Settled(bool everyFormRead);

private:
    // The choice, made on the first call; formBeyondAsciiSeen as
    // ChooseRunCodePage takes it.
    std::optional<CodePageChoice> Choose(bool formBeyondAsciiSeen);

    const FileSystem& files_;
    const std::vector<std::string> formFiles_;
    const std::optional<CodePage> asked_;
    const unsigned jobs_;
    std::once_flag once_;
    bool chosen_ = false;
    std::optional<CodePageChoice> choice_;
};

}  // namespace tarnwick
