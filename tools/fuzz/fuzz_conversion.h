// One whole conversion of arbitrary bytes, checked for the promises the core
// makes whatever it is fed: the fuzz target and the regression replay share it.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// A scratch folder for the conversions of one process; removed at exit.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Reads bytes as a form in memory (applet, both code options on) and writes
// its class text, then runs a project that lists the bytes as its one form
// file (application, both options off) into an empty destination folder.
// Returns what went wrong that must never go wrong (an exception other than
// the conversion's own failure, a run that did not complete, a message in the
// wrong box, a missing or stray output file), or an empty text.
std::string ConvertAndCheck(const WorkFolder& work, std::string_view bytes);

}  // namespace tarnwick::fuzz
