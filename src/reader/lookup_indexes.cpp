// The lookup indexes of a form's conversion.
#include "reader/lookup_indexes.h"

#include <algorithm>

#include "reader/text.h"

namespace tarnwick {

namespace {
const std::vector<int> kNoRows;

// The first CR or LF at or after from, or npos (one pass, where
// find_first_of would search the two characters once for every byte).
std::size_t LineBreakFrom(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') return i;
    }
    return std::string_view::npos;
}

// Whether a line (ending in CR LF) starts with exactly `indentation` blanks
// and holds, after them, no two blanks in a row and no other CR or LF.
bool IsRegularLine(std::string_view line, std::size_t indentation) {
    if (!EndsWith(line, "\r\n")) return false;
    std::size_t lead = 0;
    while (lead < line.size() && line[lead] == ' ') ++lead;
    if (lead != indentation) return false;
    // Three searches by memchr: a line has few blanks, and a CR or LF in it
    // is rarer still.
    const std::string_view body = line.substr(lead, line.size() - 2 - lead);
    return body.find('\r') == std::string_view::npos && body.find('\n') == std::string_view::npos &&
           body.find("  ") == std::string_view::npos;
}

// The first two bytes at a place of a text, as one number.
std::size_t StartKey(std::string_view text, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(text[at])) << 8 |
           static_cast<unsigned char>(text[at + 1]);
}
}  // namespace

void ControlNameIndex::Clear() {
    // Only the starts and ends of the names held are set; unsetting those
    // is cheaper than clearing them all.
    for (const auto& entry : rowsByName_) {
        if (entry.first.size() >= 2) {
            nameStarts_[StartKey(entry.first, 0)] = false;
            nameEnds_[StartKey(entry.first, entry.first.size() - 2)] = false;
        }
    }
    rowsByName_.clear();
    nameLengths_.clear();
}

void ControlNameIndex::Add(const std::string& name, int row) {
    auto [it, added] = rowsByName_.try_emplace(name);
    if (added) {
        auto at = std::lower_bound(nameLengths_.begin(), nameLengths_.end(), name.size());
        if (at == nameLengths_.end() || *at != name.size()) nameLengths_.insert(at, name.size());
    }
    if (name.size() >= 2) {
        nameStarts_[StartKey(name, 0)] = true;
        nameEnds_[StartKey(name, name.size() - 2)] = true;
    }
    it->second.push_back(row);
}

const std::vector<int>& ControlNameIndex::RowsNamed(std::string_view name) const {
    auto it = rowsByName_.find(name);
    return it == rowsByName_.end() ? kNoRows : it->second;
}

int ControlNameIndex::FirstRowOccurringIn(std::string_view text) const {
    int first = -1;
    // Keeps the lowest row; true once no row can be lower.
    auto found = [&](std::size_t at, std::size_t length) {
        auto it = rowsByName_.find(text.substr(at, length));
        if (it == rowsByName_.end()) return false;
        int row = it->second.front();
        if (first < 0 || row < first) first = row;
        return first == 0;
    };
    // Names of no or one byte have no start to pass places over by.
    auto longer = nameLengths_.begin();
    for (; longer != nameLengths_.end() && *longer < 2; ++longer) {
        const std::size_t length = *longer;
        if (length > text.size()) break;
        for (std::size_t at = 0; at + length <= text.size(); ++at) {
            if (found(at, length)) return 0;
            if (length == 0) break;
        }
    }
    // Longer names: each place whose two bytes start some name is tried
    // with every length that fits.
    for (std::size_t at = 0; at + 2 <= text.size(); ++at) {
        if (!nameStarts_[StartKey(text, at)]) continue;
        for (auto it = longer; it != nameLengths_.end() && at + *it <= text.size(); ++it) {
            if (!nameEnds_[StartKey(text, at + *it - 2)]) continue;
            if (found(at, *it)) return 0;
        }
    }
    return first;
}

void LineIndex::Clear() {
    scannedUpTo_ = 0;
    regularLines_.clear();
    irregularLines_.clear();
}

void LineIndex::IndexNewLines(const std::string& buffer) {
    while (scannedUpTo_ < buffer.size()) {
        // A rest without CR LF holds no line that ends in one; it is read
        // once it is complete.
        std::size_t end = buffer.find("\r\n", scannedUpTo_);
        if (end == std::string::npos) return;
        const Span span{scannedUpTo_, end + 2 - scannedUpTo_};
        const std::string_view line = std::string_view(buffer).substr(span.start, span.size);
        if (IsRegularLine(line, indentation_)) {
            regularLines_.emplace(std::hash<std::string_view>{}(line), span);
        } else {
            irregularLines_.push_back(span);
        }
        scannedUpTo_ = end + 2;
    }
}

bool LineIndex::Contains(const std::string& buffer, const std::string& line) {
    // A regular line (indented by two blanks or more) can stand in the buffer
    // only as a whole regular line or as the tail of an irregular one: a tail
    // of a regular line would begin with a run of blanks inside it. Any other
    // line is searched for.
    if (indentation_ < 2 || !IsRegularLine(line, indentation_)) return buffer.find(line) != std::string::npos;
    IndexNewLines(buffer);
    const std::string_view text = buffer;
    auto [same, sameEnd] = regularLines_.equal_range(std::hash<std::string_view>{}(line));
    for (; same != sameEnd; ++same) {
        if (text.substr(same->second.start, same->second.size) == line) return true;
    }
    for (const Span& irregular : irregularLines_) {
        if (EndsWith(text.substr(irregular.start, irregular.size), line)) return true;
    }
    return false;
}

void LineIndex::AppendUnlessPresent(std::string& buffer, const std::string& line) {
    if (!Contains(buffer, line)) buffer += line;
}

void LabelMemberIndex::Clear() {
    scannedUpTo_ = 0;
    lineRests_.clear();
}

bool LabelMemberIndex::ContainsLabel(const std::string& text, std::string_view name) {
    constexpr std::string_view kLabel = "Label ";
    std::size_t complete = text.find_last_of("\r\n");
    complete = complete == std::string::npos ? 0 : complete + 1;
    for (std::size_t at = text.find(kLabel, scannedUpTo_); at != std::string::npos && at < complete;
         at = text.find(kLabel, at + 1)) {
        std::size_t restStart = at + kLabel.size();
        std::size_t lineEnd = LineBreakFrom(text, restStart);
        lineRests_.emplace(text.substr(restStart, lineEnd - restStart));
    }
    scannedUpTo_ = std::max(scannedUpTo_, complete);

    auto candidate = lineRests_.lower_bound(name);
    if (candidate != lineRests_.end() && std::string_view(*candidate).substr(0, name.size()) == name) return true;
    // The line still being written is searched as it stands.
    std::string wanted = std::string(kLabel) + std::string(name);
    return text.find(wanted, scannedUpTo_) != std::string::npos;
}

}  // namespace tarnwick
