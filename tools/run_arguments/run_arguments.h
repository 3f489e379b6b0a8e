// Argument values that the command-line tools share: the code page, the
// screen as WxH, the twips per pixel as X,Y, the number of jobs, and the word
// for a run's result in their logs.
#pragma once

#include <string>

#include "driver/project_run.h"

namespace tarnwick {

// The screen a run is laid out for, as --screen and --tpp give it.
struct ScreenArguments {
    int width = 1024, height = 768;
    double tppX = 15, tppY = 15;
};

// True for the options whose value both tools read alike: --codepage,
// --screen, --tpp and --jobs.
bool IsSharedValueOption(const std::string& option);

// Reads the value of such an option into request or screen; false when the
// value cannot be used. The values: a code page name ("1251", "utf-8"), the
// screen "1024x768" (two whole numbers above zero), the twips per pixel
// "15,15" (two numbers above zero), the jobs (a whole number from 1 to 1024).
bool ParseSharedValue(const std::string& option, const std::string& value, RunRequest& request,
                      ScreenArguments& screen);

// "complete", "exit" or "failed".
const char* RunResultWord(RunResult result);

}  // namespace tarnwick
