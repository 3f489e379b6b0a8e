// tarnwick-bench: conversion throughput against plain file copying, and how
// the time per control and the peak memory grow with the size of one form.
// Everything runs on synthetic projects in a temporary folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/synthetic_forms.h"
#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "platform/display.h"
#include "platform/host.h"
#include "reader/conversion_state.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tarnwick::RunResult;

// Ends the process with status 1. In a child started by ConvertInChild, that status is how the
// parent learns of the failure.
[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "tarnwick-bench: %s\n", why.c_str());
    std::exit(1);
}

// The labels that Throughput prints spell out "8 workers", so they have to change together with
// this number.
constexpr unsigned kPoolJobs = 8;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Creates or truncates the file, then writes until all bytes are out; size 0 leaves an empty file.
// It also does the writing of the timed baseline, so added work here would shift the ratio that
// Throughput prints.
void WriteBytes(const std::string& path, const char* bytes, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Die("cannot create " + path);
    std::size_t done = 0;
    // write may take fewer bytes than it was given, so each round goes on from what is already
    // done.
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n <= 0) Die("cannot write " + path);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void WriteWhole(const std::string& path, const std::string& bytes) { WriteBytes(path, bytes.data(), bytes.size()); }

std::string ReadWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Die("cannot open " + path);
    std::string bytes;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

// Deletes the folder with its contents and makes it again, so that a run does not find the output
// of the one before. The callers do this outside the timed stretch.
void FreshFolder(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path);
}

// One project run as the main window's Convert does it, with the window's
// initial options (applet, translation on, VB code not embedded), with this
// many workers.
double ConvertProjectTimed(const std::string& project, const std::string& dest, unsigned jobs) {
    tarnwick::FixedDisplay display;
    tarnwick::FixedClock clock("Monday, January 1, 2024", "12:00:00");
    tarnwick::ScriptedHost host;
    tarnwick::DiskFileSystem files;
    tarnwick::Platform platform{display, clock, host, files};
    // A new state for each run, so nothing is carried over from the run before and repeated
    // timings stay comparable.
    tarnwick::ConversionState state;
    tarnwick::RunRequest request;
    request.projectPath = project;
    request.destination = dest;
    request.jobs = jobs;
    // The clock starts after the platform and the request are set up, so only ConvertProject
    // itself is measured.
    auto start = Clock::now();
    RunResult result = tarnwick::ConvertProject(state, request, platform);
    auto end = Clock::now();
    // A single message from the host counts as a failure even when the result is Complete: the
    // time of a run that had something to report is not comparable with the others.
    if (result != RunResult::Complete || !host.messages.empty()) {
        Die("the run of " + project + " did not complete cleanly" +
            (host.messages.empty() ? "" : ": " + host.messages.front().text));
    }
    return Seconds(start, end);
}

struct OutputFile {
    std::string name;
    std::size_t size;
};

// What the conversion wrote into dest: names and sizes.
std::vector<OutputFile> OutputsIn(const std::string& dest) {
    std::vector<OutputFile> files;
    for (const auto& entry : fs::directory_iterator(dest)) {
        files.push_back({entry.path().filename().string(), static_cast<std::size_t>(entry.file_size())});
    }
    // Directory iteration has no fixed order; sorting by name makes the baseline write its files
    // in the same order each time.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

// The baseline: every form file read once, then as many bytes written to as
// many files as the conversion wrote, with plain file I/O and no fsync.
double CopyBaselineTimed(const std::vector<std::string>& forms, const std::vector<OutputFile>& outputs,
                         const std::string& dest, const std::string& filler) {
    auto start = Clock::now();
    std::size_t seen = 0;
    for (const auto& form : forms) seen += ReadWhole(form).size();
    // filler has to be at least as long as the largest output, since out.size bytes are read from
    // its start for each file.
    for (const auto& out : outputs) WriteBytes(dest + "/" + out.name, filler.data(), out.size);
    auto end = Clock::now();
    // Using the total here stops an empty baseline, which would make the ratio meaningless. The
    // check comes after the end time is taken.
    if (seen == 0) Die("the baseline read nothing");
    return Seconds(start, end);
}

// Sorts its own copy, so the caller's order is kept. v must not be empty. Three runs give index 1
// and five give index 2, the true middle; an even count would give the upper of the two middle
// values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double MB(double bytes) { return bytes / (1024.0 * 1024.0); }

std::string Machine() {
    std::ifstream cpu("/proc/cpuinfo");
    std::string line, model = "unknown CPU";
    while (std::getline(cpu, line)) {
        if (line.rfind("model name", 0) == 0) {
            // The line has the form "model name : text", so two characters past the colon's
            // position the text begins. The first match is enough; without one the answer stays
            // "unknown CPU".
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return model + ", " + std::to_string(cores) + " logical CPUs online";
}

// Writes one project of many forms, then times three things on it: conversion with one worker, the
// plain copy, and conversion with kPoolJobs workers. All three speeds are given over the bytes of
// form text, so they can be compared directly.
void Throughput(const std::string& work, int formCount, int repeats) {
    const std::string formsDir = work + "/forms";
    fs::create_directories(formsDir);
    std::string project;
    std::vector<std::string> forms;
    double formBytes = 0;
    int number = 0;
    for (const std::string& text : tarnwick::bench::BenchmarkProjectForms(formCount)) {
        // Numbering starts at 1 to agree with the names inside the forms, which
        // BenchmarkProjectForms also counts from 1, and with the Startup line below.
        std::string path = formsDir + "/Form" + std::to_string(++number) + ".frm";
        WriteWhole(path, text);
        forms.push_back(path);
        formBytes += static_cast<double>(text.size());
        project += "Form=" + path + "\r\n";
    }
    const std::string projectPath = work + "/bench.vbp";
    WriteWhole(projectPath, "Type=Exe\r\n" + project + "Startup=\"Form1\"\r\n");

    const std::string convDest = work + "/converted", copyDest = work + "/copied";
    FreshFolder(convDest);
    ConvertProjectTimed(projectPath, convDest, 1);  // warm-up, and the sizes for the baseline
    const std::vector<OutputFile> outputs = OutputsIn(convDest);
    std::size_t largest = 0;
    double written = 0;
    for (const auto& o : outputs) {
        largest = std::max(largest, o.size);
        written += static_cast<double>(o.size);
    }
    // One buffer as long as the largest output serves for every baseline file, so that making up
    // content is not part of the timed copy.
    const std::string filler(largest, 'x');

    std::vector<double> single, copy, pooled;
    // The three kinds of run take turns, so a slow spell of the machine falls on all of them and
    // not on one kind alone.
    for (int i = 0; i < repeats; ++i) {
        FreshFolder(convDest);
        single.push_back(ConvertProjectTimed(projectPath, convDest, 1));
        FreshFolder(copyDest);
        copy.push_back(CopyBaselineTimed(forms, outputs, copyDest, filler));
        FreshFolder(convDest);
        pooled.push_back(ConvertProjectTimed(projectPath, convDest, kPoolJobs));
    }
    const double c = Median(single), b = Median(copy), p = Median(pooled);
    std::printf("Throughput: %d forms of 20 to 400 controls, %.1f MB of form text; %zu files written, %.1f MB\n",
                formCount, MB(formBytes), outputs.size(), MB(written));
    std::printf("  (median of %d runs each, alternating)\n", repeats);
    std::printf("  %-34s %9s %9s\n", "", "time (s)", "MB/s");
    std::printf("  %-34s %9.3f %9.1f\n", "conversion, 1 worker", c, MB(formBytes) / c);
    std::printf("  %-34s %9.3f %9.1f\n", "baseline: read forms, write same", b, MB(formBytes) / b);
    std::printf("  %-34s %9.3f %9.1f\n", "conversion, 8 workers", p, MB(formBytes) / p);
    // For example, 0.6 s of conversion against 0.2 s of copying prints 3.00, just within the
    // target.
    std::printf("  single-core ratio conversion / baseline: %.2f   (target: at most 3)\n", c / b);
    std::printf("  speed-up of 8 workers against 1: %.2fx   (target: at least 5x)\n\n", c / p);
    // Shows the finished part at once even when the output goes to a pipe or a file, where stdout
    // is buffered in blocks.
    std::fflush(stdout);
}

struct ChildResult {
    double seconds = 0;
    double peakMB = 0;
};

// Converts a one-form project in a fresh process of this program, so that
// its peak resident memory is that conversion's alone.
ChildResult ConvertInChild(const std::string& project, const std::string& dest) {
    int fds[2];
    if (::pipe(fds) != 0) Die("pipe failed");
    pid_t child = ::fork();
    if (child < 0) Die("fork failed");
    // The child makes the pipe its standard output and starts this same program again. If exec
    // fails it leaves through _exit, which does not write out the stdio buffers copied from the
    // parent, and status 127 is caught below.
    if (child == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        ::execl("/proc/self/exe", "tarnwick-bench", "--convert-one", project.c_str(), dest.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's own write end is closed before this loop, because read reports the end only
    // when no writer is left. Reading comes before waitpid, so the child cannot block on a full
    // pipe.
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Die("the conversion of " + project + " failed");
    ChildResult r;
    char* rest = nullptr;
    // The child prints a line such as "0.123456 45678". The first strtod stops at the space and
    // leaves rest there; the second gives 45678 kB, which is 44.6 MB.
    r.seconds = std::strtod(text.c_str(), &rest);
    r.peakMB = std::strtod(rest, nullptr) / 1024.0;  // kilobytes
    return r;
}

// Keeps the shortest time, the one least disturbed by other load, but the highest peak, the worst
// case for memory. Runs of 1.2 s with 80 MB and 1.1 s with 82 MB give 1.1 s and 82 MB.
ChildResult BestOf(int repeats, const std::string& project, const std::string& dest) {
    ChildResult best;
    for (int i = 0; i < repeats; ++i) {
        FreshFolder(dest);
        ChildResult r = ConvertInChild(project, dest);
        // best.seconds starts at 0, which no run would undercut, so the first run is taken without
        // comparing.
        if (i == 0 || r.seconds < best.seconds) best.seconds = r.seconds;
        best.peakMB = std::max(best.peakMB, r.peakMB);
    }
    return best;
}

// The files are named after name, so a second call with the same name in the same folder
// overwrites them; the callers put the size into the name.
std::string OneFormProject(const std::string& work, const std::string& name, const std::string& text) {
    const std::string form = work + "/" + name + ".frm", project = work + "/" + name + ".vbp";
    WriteWhole(form, text);
    WriteWhole(project, "Form=" + form + "\r\n");
    return project;
}

void Scaling(const std::string& work, const std::vector<int>& sizes, int repeats) {
    // The summary line reads the first and last size, so an empty list has to leave here.
    if (sizes.empty()) return;
    std::printf("Scaling: one form of N single controls of mixed kinds, each with a click procedure,\n"
                "plus one button array of N/10 elements with one procedure (best of %d, each in its own process)\n",
                repeats);
    std::printf("  %8s %9s %10s %14s %14s\n", "N", "form MB", "time (s)", "us per control", "peak RSS (MB)");
    double firstPer = 0, lastPer = 0;
    for (int n : sizes) {
        // The form is generated in this process and only its file reaches the child, so generating
        // it does not add to the child's peak memory.
        std::string text = tarnwick::bench::ScalingForm(n);
        double size = MB(static_cast<double>(text.size()));
        std::string project = OneFormProject(work, "scale" + std::to_string(n), text);
        ChildResult r = BestOf(repeats, project, work + "/scale-out");
        // Microseconds per single control: 0.1 s for 4000 gives 25. The n/10 array elements are
        // converted too but are not counted in the divisor.
        double per = r.seconds / n * 1e6;
        if (firstPer == 0) firstPer = per;
        lastPer = per;
        std::printf("  %8d %9.1f %10.3f %14.2f %14.1f\n", n, size, r.seconds, per, r.peakMB);
        std::fflush(stdout);
    }
    std::printf("  time per control, N = %d against N = %d: %.2fx   (target: at most 2x)\n\n", sizes.back(),
                sizes.front(), lastPer / firstPer);
}

// Like Scaling, but the time is divided by the number of arrays, not of controls: 1000 arrays are
// 2000 buttons. Each size runs once. sizes must hold at least one number, as the summary reads its
// front and back.
void ArrayScaling(const std::string& work, const std::vector<int>& sizes) {
    std::printf("Arrays: one form of A button arrays of two elements, every second one with a procedure\n");
    std::printf("  %8s %9s %10s %14s %14s\n", "A", "form MB", "time (s)", "us per array", "peak RSS (MB)");
    double firstPer = 0, lastPer = 0;
    for (int a : sizes) {
        std::string text = tarnwick::bench::ArraysForm(a);
        std::string project = OneFormProject(work, "arrays" + std::to_string(a), text);
        ChildResult r = BestOf(1, project, work + "/arrays-out");
        double per = r.seconds / a * 1e6;
        if (firstPer == 0) firstPer = per;
        lastPer = per;
        std::printf("  %8d %9.1f %10.3f %14.2f %14.1f\n", a, MB(static_cast<double>(text.size())), r.seconds, per,
                    r.peakMB);
        std::fflush(stdout);
    }
    std::printf("  time per array, A = %d against A = %d: %.2fx   (no target; linear would be about 1x)\n\n",
                sizes.back(), sizes.front(), lastPer / firstPer);
}

// One run in its own process is enough here, as the figure of interest is the peak memory and not
// the time.
void Memory(const std::string& work) {
    const int wide = 40000;
    std::string text = tarnwick::bench::ButtonsForm(wide);
    std::string project = OneFormProject(work, "wide", text);
    ChildResult r = BestOf(1, project, work + "/wide-out");
    std::printf("Memory: one form of %d buttons and %d click procedures (%.1f MB): %.3f s, peak RSS %.1f MB"
                "   (target: under 100 MB)\n",
                wide, wide, MB(static_cast<double>(text.size())), r.seconds, r.peakMB);
}

// The high-water mark of this process's own memory since its exec. (The
// rusage figure of a child also counts what it shared with its parent
// between fork and exec, which grows with the parent's worker threads.)
long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The prefix is six characters long; strtol skips the blanks after it and stops at the
        // unit, so "VmHWM: 45678 kB" gives 45678.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The child's side of ConvertInChild, which parses this line: seconds, a space, kilobytes.
// Anything else printed to standard output before it would be read as the time. The peak is read
// after the conversion, so it includes it.
int ConvertOne(const std::string& project, const std::string& dest) {
    double seconds = ConvertProjectTimed(project, dest, 1);
    std::printf("%.6f %ld\n", seconds, PeakResidentKilobytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The child's call is answered before the options are looked at, so it neither makes a
    // temporary folder nor prints the heading.
    if (argc == 4 && std::string(argv[1]) == "--convert-one") return ConvertOne(argv[2], argv[3]);
    bool quick = false, keep = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--quick") {
            quick = true;
        } else if (arg == "--keep") {
            keep = true;
        } else if (arg == "--only" && i + 1 < argc) {
            // Takes the following argument as the part's name; an --only with nothing after it
            // falls through to the usage text.
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tarnwick-bench [--quick] [--only throughput|scaling|arrays|memory] [--keep]\n");
            return 2;
        }
    }
    // Without --only the name is empty and every part runs.
    auto runs = [&](const char* part) { return only.empty() || only == part; };
    std::string pattern = (fs::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    if (::mkdtemp(pattern.data()) == nullptr) Die("cannot create a temporary folder");
    const std::string work = pattern;

    std::printf("tarnwick-bench on %s\n\n", Machine().c_str());
    if (runs("throughput")) Throughput(work, quick ? 50 : 500, quick ? 3 : 5);
    if (runs("scaling")) {
        Scaling(work, quick ? std::vector<int>{1000, 4000} : std::vector<int>{1000, 4000, 16000, 32000},
                quick ? 1 : 3);
    }
    if (runs("arrays")) ArrayScaling(work, quick ? std::vector<int>{500, 2000} : std::vector<int>{1000, 4000, 8000});
    if (runs("memory")) Memory(work);

    if (keep) {
        std::printf("\nthe synthetic projects are kept in %s\n", work.c_str());
    } else {
        std::error_code ec;
        // With an error code, a folder that cannot be removed does not throw and the finished run
        // still returns 0.
        fs::remove_all(work, ec);
    }
    return 0;
}
