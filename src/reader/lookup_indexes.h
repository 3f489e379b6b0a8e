// Indexes that keep the per-form lookups near-linear on big forms without
// changing any answer: control table rows by name, the lines already in an
// append-only buffer, and the "Label " members of the field declarations.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnwick {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Rows of the control table (0-based, in table order) by their name.
class ControlNameIndex {
public:
    void Clear();
    void Add(const std::string& name, int row);
    // The rows named exactly name, in table order (empty when none).
    const std::vector<int>& RowsNamed(std::string_view name) const;
    // The first row whose name occurs anywhere in text, or -1.
    int FirstRowOccurringIn(std::string_view text) const;

private:
    std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>> rowsByName_;
    std::vector<std::size_t> nameLengths_;  // the lengths of the names held, each once, shortest first
    // The first two bytes of every name of two or more bytes, so most places
    // of a text are passed over without hashing.
    std::vector<bool> nameStarts_ = std::vector<bool>(65536);
    // Likewise their last two bytes, asked before a place is hashed.
    std::vector<bool> nameEnds_ = std::vector<bool>(65536);
};

// Answers whether an append-only buffer of lines, each starting with the
// same indentation, already contains one such line (ending in CR LF),
// reading each appended line once.
class LineIndex {
public:
    explicit LineIndex(std::size_t indentation) : indentation_(indentation) {}
    void Clear();
    bool Contains(const std::string& buffer, const std::string& line);
    // Appends line to buffer unless buffer already contains it.
    void AppendUnlessPresent(std::string& buffer, const std::string& line);

private:
    void IndexNewLines(const std::string& buffer);

    // Where a line of the buffer stands, its CR LF included. The buffer only
    // grows, so a line stays where it was found.
    struct Span {
        std::size_t start = 0, size = 0;
    };

    std::size_t indentation_;
    std::size_t scannedUpTo_ = 0;
    // The regular lines by the hash of their text: no line is copied.
    std::unordered_multimap<std::size_t, Span> regularLines_;
    // The lines whose shape could hide a regular line as their tail (a
    // regular line stands nowhere else but as a whole line): only these are
    // searched besides the index.
    std::vector<Span> irregularLines_;
};

// Answers whether an append-only text contains "Label " followed by a name
// (a text without line breaks), reading each appended part once.
class LabelMemberIndex {
public:
    void Clear();
    bool ContainsLabel(const std::string& text, std::string_view name);

private:
    std::size_t scannedUpTo_ = 0;                   // complete lines before here are indexed
    std::set<std::string, std::less<>> lineRests_;  // the rest of the line after each "Label "
};

}  // namespace tarnwick
