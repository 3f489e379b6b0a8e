// Files as the conversion uses them: paths found as Windows would find them
// (backslashes, letter case), text read as byte lines, and output written
// atomically so that an existing file is never left half-written.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// The path on this system for a path as the user or a project file wrote it:
// "\" read as "/", and when the path does not exist as written, each part
// matched against its folder's entries ignoring ASCII letter case.
std::string ResolvePath(const std::string& path);

// The path to create for an output file: folderText is the destination text
// (ending in "/" or "\"), whose folder part is resolved; the name is kept.
std::string ResolveOutputPath(const std::string& folderText, const std::string& fileName);

// The bytes of a text file; what names the file in the failure
// ("project file", "form file").
std::string ReadTextBytes(const std::string& path, const std::string& what);

// Calls eachLine for every line of text: a line ends at CR LF, a lone CR or
// a lone LF, and a last line without terminator is still a line.
template <typename EachLine>
void ForEachTextLine(std::string_view text, EachLine&& eachLine) {
    if (text.empty()) return;
    const char* p = text.data();
    const char* end = p + text.size();
    // The next LF at or after p, or null when there is none: searched again
    // only once passed, so a file of lone CRs is read in one pass too.
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', text.size()));
    while (p < end) {
        if (lf && lf < p) lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* stop = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
        const char* lineEnd = cr ? cr : stop;
        eachLine(std::string_view(p, static_cast<std::size_t>(lineEnd - p)));
        if (lineEnd == end) break;
        p = lineEnd + 1;
        if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
    }
}

// Every line of a text file, as ForEachTextLine splits it.
std::vector<std::string> ReadTextLines(const std::string& path, const std::string& what);

// Size in bytes of an existing file, 0 when there is none. Creates nothing.
long long ExistingFileSize(const std::string& path);

// Replaces (or creates) the file at path with text: written to a temporary
// file beside it and renamed over it when complete.
void WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace tarnwick
