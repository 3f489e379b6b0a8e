// Argument values that the command-line tools share: the screen as WxH, the
// twips per pixel as X,Y, the number of jobs, and the word for a run's
// result in their logs.
#pragma once

#include <string>

#include "driver/project_run.h"

namespace tarnwick {

// "1024x768": two whole numbers above zero.
bool ParseScreen(const std::string& text, int& width, int& height);

// "15,15": two numbers above zero.
bool ParseTwipsPerPixel(const std::string& text, double& x, double& y);

// A number of jobs: a whole number from 1 to 1024.
bool ParseJobs(const std::string& text, unsigned& jobs);

// "complete", "exit" or "failed".
const char* RunResultWord(RunResult result);

}  // namespace tarnwick
