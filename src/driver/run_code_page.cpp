// The run's code page, chosen once and only when a form needs it.
#include "driver/run_code_page.h"

#include "driver/project_run.h"

namespace tarnwick {

std::optional<CodePageChoice> RunCodePage::Choose(bool formBeyondAsciiSeen) {
    std::call_once(once_, [&] {
        choice_ = ChooseRunCodePage(files_, formFiles_, asked_, jobs_, formBeyondAsciiSeen);
        chosen_ = true;
    });
    return choice_;
}

std::optional<CodePageChoice> RunCodePage::ForTextBeyondAscii() { return Choose(true); }

std::optional<CodePageChoice> RunCodePage::Settled(bool everyFormRead) {
    // Forms not read may all be ASCII: the choice tests them.
    if (asked_ || !everyFormRead) return Choose(false);
    // Every form has been read by now, so a choice made is visible here.
    std::call_once(once_, [] {});
    return chosen_ ? choice_ : std::nullopt;
}

}  // namespace tarnwick
