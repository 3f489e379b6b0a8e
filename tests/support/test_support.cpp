// Shared test helpers.
#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnwick::test {

// The last line gets its CR LF too, and an empty list gives an empty text.
std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer. The
    // result points into pattern, hence the copy into path_.
    char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Gives the owner full rights on the folder again, in case a test took them away, since its
    // entries could not be removed otherwise. The error_code forms are used because a destructor
    // must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

// A file that cannot be opened reads as an empty text, the same as an empty file. Binary mode
// keeps CR LF as it is.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// symlink_status does not follow links, so a link whose target is gone still counts as existing.
bool FileExists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

std::string TestDataPath(const std::string& relative) { return std::string(TARNWICK_TEST_DATA) + "/" + relative; }

namespace {

std::string Visible(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// The line (with its terminator) that starts at pos.
std::string LineAt(const std::string& text, std::size_t pos) {
    if (pos >= text.size()) return "<end of text>";
    // The end is included in the line, so that a missing or different terminator shows in the
    // message.
    std::size_t end = text.find('\n', pos);
    return Visible(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos + 1));
}

}  // namespace

::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
    // Looks back from the difference to the line break before it. For "ab\r\ncd" and "ab\r\ncx", i
    // is 5, the break is at 3, and the line starts at 4. The texts are equal up to i, so this
    // start is valid for both.
    std::size_t lineStart = expected.rfind('\n', i == 0 ? 0 : i - 1);
    lineStart = (lineStart == std::string::npos || i == 0) ? 0 : lineStart + 1;
    if (i > 0 && expected[i - 1] == '\n') lineStart = i;
    std::size_t lineNo = 1;
    for (std::size_t k = 0; k < lineStart; ++k) lineNo += expected[k] == '\n';
    return ::testing::AssertionFailure() << "texts differ at line " << lineNo << " (byte " << i << ")\n"
                                         << "  expected: " << LineAt(expected, lineStart) << "\n"
                                         << "  actual:   " << LineAt(actual, lineStart);
}

}  // namespace tarnwick::test
