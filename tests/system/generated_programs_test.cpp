// The generated programs run: rich forms converted as applications and as
// applets, compiled with javac, and each started in a real JVM on a virtual
// X display for a few seconds. Any exception the JVM prints fails the test;
// so does a component that stands more than 2 pixels from where the designer
// put it. A picture of every window is kept in the build folder (screenshots/).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"
#include "designer_geometry.h"
#include "reader/conversion_state.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The rich forms, and those that check where components stand (menus over
// nested frames, a tab control of another library, an MDI parent form,
// procedures hidden in texts and comments); every one's geometry is checked.
constexpr const char* kForms[] = {"OrderEntry", "Sketch", "Ticker", "Nesting", "MdiMain", "Hidden"};
constexpr const char* kLongRunningForms[] = {"OrderEntry", "Sketch", "Ticker"};  // timers and pictures at work
constexpr int kRunMillis = 3000;
constexpr int kShortRunMillis = 1500;

int RunMillis(const std::string& form) {
    for (const char* f : kLongRunningForms) {
        if (form == f) return kRunMillis;
    }
    return kShortRunMillis;
}

// A form saved in another language's code page, converted as a project of its
// own, and the texts its window must show, in the host's order.
struct TextProgram {
    const char* fixture;
    const char* className;
    std::vector<std::string> shown;  // "title ...", "label ...", "button ..."
};

const std::vector<TextProgram>& TextPrograms() {
    static const std::vector<TextProgram> programs = {
        {"Japanese", "frmTimer", {"title タイマー設定", "label 表示ソフト", "label C:\\temp\\ログ", "button 終了(&X)"}},
        {"Chinese", "frmLogin", {"title 用户登录", "label 请输入用户名", "button 确定(&O)", "button 取消(&C)"}},
        {"RussianCharset", "frmServer", {"title Настройки соединения", "label Имя сервера:", "button Отмена"}},
        {"RussianPlain", "frmUser", {"title Имя пользователя", "label Введите пароль:", "label Сохранить изменения", "button Отмена"}},
        {"Persian", "frmSettings", {"title تنظيمات برنامه", "label گذرواژه:", "label پيام خوش آمديد", "button انصراف"}},
        {"Spanish", "frmPrecio",
         {"title Configuración del análisis", "label Precio en € “total”", "label ¿Desea guardar el año?",
          "button Búsqueda rápida’s"}},
        {"Utf8", "frmResumen", {"title Resumen del año", "label Größe – ½", "button Aceptar ✓"}},
    };
    return programs;
}

// A UTF-8 text as the host prints it: every UTF-16 unit beyond ASCII as \uXXXX.
std::string HostEscaped(const std::string& utf8) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    auto unit = [&](unsigned u) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
    };
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned point = c & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (point >= 0x10000) {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            unit(point);
        }
    }
    return out;
}

// The full path of a program on PATH, or empty.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return "";
}

// Starts argv in its own process group, in folder, with output (stdout and
// stderr) going to outputPath; extra environment entries are added.
// Descriptors without close-on-exec (the display pipe) reach the program.
pid_t Start(const std::vector<std::string>& argv, const std::string& folder, const std::string& outputPath,
            const std::vector<std::string>& environment) {
    pid_t child = ::fork();
    if (child != 0) return child;
    ::setpgid(0, 0);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(out);
    }
    for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// Waits for the child; kills its process group after the timeout. Returns
// its exit status, or -1 when it had to be killed or died of a signal.
int Finish(pid_t child, int timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int RunProgram(const std::vector<std::string>& argv, const std::string& folder, const std::string& outputPath,
        const std::vector<std::string>& environment, int timeoutSeconds) {
    return Finish(Start(argv, folder, outputPath, environment), timeoutSeconds);
}

// What went wrong converting the project into dest, or empty.
std::string ConvertInto(const std::string& project, const std::string& dest, bool applet) {
    FixedDisplay display;
    FixedClock clock("Monday, January 1, 2024", "12:00:00");
    ScriptedHost host;
    DiskFileSystem files;
    Platform platform{display, clock, host, files};
    ConversionState state;
    RunRequest request;
    request.projectPath = project;
    request.destination = dest;
    request.applet = applet;
    request.translateCode = 0;  // translated statements name forms and controls the fixtures lack
    request.embedVbCode = 1;
    std::string problems;
    if (ConvertProject(state, request, platform) != RunResult::Complete) problems += "the run did not complete\n";
    for (const auto& m : host.messages) problems += m.title + ": " + m.text + "\n";
    return problems;
}

// What the whole suite shares: the converted and compiled classes of both
// variants, and one virtual display.
struct Session {
    std::string skipReason;
    std::string failure;
    std::string work, shots;
    std::string java;
    pid_t xvfb = -1;
    std::string display;

    void SetUp() {
        const std::string javac = FindProgram("javac");
        java = FindProgram("java");
        const std::string xvfbPath = FindProgram("Xvfb");
        if (javac.empty() || java.empty()) {
            skipReason = "no java and javac on PATH (openjdk-17-jdk-headless and openjdk-17-jre)";
            return;
        }
        if (xvfbPath.empty()) {
            skipReason = "no Xvfb on PATH (package xvfb)";
            return;
        }
        work = std::string(TARNWICK_BINARY_DIR) + "/generated-programs";
        shots = std::string(TARNWICK_BINARY_DIR) + "/screenshots";
        std::error_code ec;
        fs::remove_all(work, ec);
        fs::create_directories(work);
        fs::create_directories(shots);

        std::string project;
        for (const char* form : kForms) project += "Form=" + test::TestDataPath(std::string("fixtures/system/") + form + ".frm") + "\r\n";
        test::WriteFileBytes(work + "/programs.vbp", project);
        for (const char* variant : {"application", "applet"}) {
            const std::string dest = work + "/" + variant;
            fs::create_directories(dest);
            failure += ConvertInto(work + "/programs.vbp", dest, std::string(variant) == "applet");
            fs::copy_file(test::TestDataPath("system/java/FormHost.java"), dest + "/FormHost.java",
                          fs::copy_options::overwrite_existing);
            std::vector<std::string> argv = {javac, "-encoding", "UTF-8", "-nowarn", "-Xlint:none", "-d", "."};
            for (const char* form : kForms) argv.push_back(std::string(form) + ".java");
            argv.push_back("FormHost.java");
            const std::string log = dest + "/javac.log";
            if (RunProgram(argv, dest, log, {}, 300) != 0) {
                failure += std::string("javac rejected the ") + variant + " classes:\n" + test::ReadFileBytes(log);
            }
        }
        ConvertTextPrograms(javac);
        StartDisplay(xvfbPath);
    }

    // Every text fixture's class, as an application, beside a host of its own.
    void ConvertTextPrograms(const std::string& javac) {
        const std::string dest = work + "/text";
        fs::create_directories(dest);
        std::vector<std::string> argv = {javac, "-encoding", "UTF-8", "-nowarn", "-Xlint:none", "-d", "."};
        for (const TextProgram& program : TextPrograms()) {
            const std::string project = dest + "/" + program.fixture + ".vbp";
            test::WriteFileBytes(project, "Form=" + test::TestDataPath(std::string("fixtures/text/") +
                                                                       program.fixture + ".frm") + "\r\n");
            failure += ConvertInto(project, dest, false);
            argv.push_back(std::string(program.className) + ".java");
        }
        fs::copy_file(test::TestDataPath("system/java/FormHost.java"), dest + "/FormHost.java",
                      fs::copy_options::overwrite_existing);
        argv.push_back("FormHost.java");
        if (RunProgram(argv, dest, dest + "/javac.log", {}, 300) != 0) {
            failure += "javac rejected the text classes:\n" + test::ReadFileBytes(dest + "/javac.log");
        }
    }

    void StartDisplay(const std::string& xvfbPath) {
        int fds[2];
        if (::pipe(fds) != 0) {
            failure += "pipe failed";
            return;
        }
        std::vector<std::string> argv = {xvfbPath, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                         "1024x768x24", "-nolisten", "tcp"};
        xvfb = Start(argv, "", work + "/xvfb.log", {});
        ::close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        if (::poll(&p, 1, 20000) > 0) {
            char buf[32];
            ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n > 0) number.assign(buf, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty()) {
            failure += "Xvfb did not start:\n" + test::ReadFileBytes(work + "/xvfb.log");
            return;
        }
        display = ":" + number;
    }

    void TearDown() {
        if (xvfb > 0) {
            ::kill(xvfb, SIGTERM);
            Finish(xvfb, 10);
        }
    }
};

Session* session = nullptr;

struct Program {
    const char* form;
    const char* variant;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.form << " " << p.variant; }

// One session for both suites of this program: classes compiled and the
// display started once.
class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        session = new Session;
        session->SetUp();
    }
    void TearDown() override {
        session->TearDown();
        delete session;
        session = nullptr;
    }
};

[[maybe_unused]] ::testing::Environment* const kSession = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

class GeneratedPrograms : public ::testing::TestWithParam<Program> {};

using GeneratedTextPrograms = ::testing::Test;

TEST_P(GeneratedPrograms, StartAndRunWithoutException) {
    if (!session->skipReason.empty()) GTEST_SKIP() << session->skipReason;
    ASSERT_TRUE(session->failure.empty()) << session->failure;
    const Program p = GetParam();
    const std::string folder = session->work + "/" + p.variant;
    const std::string shot = session->shots + "/" + p.form + "-" + p.variant;
    const std::string log = folder + "/" + p.form + ".log";
    std::error_code ec;
    fs::remove(shot + ".png", ec);

    int status = RunProgram({session->java, "-Djava.awt.headless=false", "-cp", ".", "FormHost", p.form, p.variant, shot,
                      std::to_string(RunMillis(p.form))},
                     folder, log, {"DISPLAY=" + session->display}, 120);
    const std::string output = test::ReadFileBytes(log);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Exception"), std::string::npos) << output;
    EXPECT_EQ(output.find("Error"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(shot + ".png")) << "no picture of the window: " << output;
    const test::DesignedForm designed =
        test::ReadDesignedForm(test::ReadFileBytes(test::TestDataPath(std::string("fixtures/system/") + p.form + ".frm")));
    EXPECT_EQ("", test::GeometryProblems(output, designed)) << output;
}

std::vector<Program> Programs() {
    std::vector<Program> all;
    for (const char* variant : {"application", "applet"}) {
        for (const char* form : kForms) all.push_back({form, variant});
    }
    return all;
}

// The window of a form read in its code page shows its texts as written.
TEST_F(GeneratedTextPrograms, ShowTheirCaptionsAsWritten) {
    if (!session->skipReason.empty()) GTEST_SKIP() << session->skipReason;
    ASSERT_TRUE(session->failure.empty()) << session->failure;
    const std::string folder = session->work + "/text";
    for (const TextProgram& program : TextPrograms()) {
        SCOPED_TRACE(program.fixture);
        const std::string log = folder + "/" + program.className + ".log";
        int status = RunProgram({session->java, "-Djava.awt.headless=false", "-cp", ".", "FormHost", program.className,
                                 "application", session->shots + "/" + program.className + "-text", "500"},
                                folder, log, {"DISPLAY=" + session->display}, 120);
        const std::string output = test::ReadFileBytes(log);
        EXPECT_EQ(status, 0) << output;
        std::string expected;
        for (const std::string& line : program.shown) expected += "FormHost: " + HostEscaped(line) + "\n";
        std::string shown;
        for (std::size_t at = output.find("FormHost: "); at != std::string::npos; at = output.find("FormHost: ", at + 1)) {
            const std::string line = output.substr(at, output.find('\n', at) + 1 - at);
            if (line.rfind("FormHost: saved ", 0) != 0) shown += line;
        }
        EXPECT_EQ(expected, shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, GeneratedPrograms, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<Program>& info) {
                             return std::string(info.param.form) + "_" + info.param.variant;
                         });

}  // namespace
}  // namespace tarnwick
