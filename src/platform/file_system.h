// Files as the conversion uses them: paths found as Windows would find them
// (backslashes, letter case), text read as byte lines, and output written
// atomically so that an existing file is never left half-written.
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// The path on this system for a path as the user or a project file wrote it:
// "\" read as "/", and when the path does not exist as written, each part
// matched against its folder's entries ignoring ASCII letter case.
std::string ResolvePath(const std::string& path);

// The path to create for an output file: folderText is the destination text
// (ending in "/" or "\"), whose folder part is resolved; the name is kept.
std::string ResolveOutputPath(const std::string& folderText, const std::string& fileName);

// Every line of a text file; a line ends at CR LF, a lone CR or a lone LF,
// and a last line without terminator is still read. what names the file in
// the failure ("project file", "form file").
std::vector<std::string> ReadTextLines(const std::string& path, const std::string& what);

// Size in bytes of an existing file, 0 when there is none. Creates nothing.
long long ExistingFileSize(const std::string& path);

// Replaces (or creates) the file at path with text: written to a temporary
// file beside it and renamed over it when complete.
void WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace tarnwick
