// Choosing a run's code page from its forms' bytes.
#include "text/code_page_choice.h"

#include <unicode/ucsdet.h>

#include <charconv>
#include <cstring>
#include <memory>

#include "reader/text.h"
#include "text/decoding.h"

namespace tarnwick {

namespace {

// Settles a run's code page by asking one source after another, where the first answer ends the
// search. ChooseCodePage sets the order; FontCharsetPage reads the font groups line by line, and
// DetectedPage gets the text that NonAsciiStretches gathers. Two constant tables turn a Charset
// number or a detector name into a page, and a value without a row counts as no answer, not as an
// error. Nothing is kept between calls, so the result depends on the arguments alone.
struct CharsetPage {
    int charset;
    int page;
};

// Charset 0 has no row, so a font group that states it leaves the page open and the search goes
// on.
constexpr CharsetPage kCharsetPages[] = {{128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253},
                                         {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
                                         {204, 1251}, {222, 874},  {238, 1250}};

struct DetectedName {
    const char* name;
    int page;
};

// Compared byte for byte with the detector's names, so capitals and hyphens matter. Several names
// may share a page: ISO-8859-8 and ISO-8859-8-I both give 1255.
constexpr DetectedName kDetectedNames[] = {
    {"ISO-8859-1", 1252},   {"ISO-8859-2", 1250},   {"ISO-8859-7", 1253},   {"ISO-8859-8", 1255},
    {"ISO-8859-8-I", 1255}, {"ISO-8859-9", 1254},   {"windows-1250", 1250}, {"windows-1251", 1251},
    {"windows-1252", 1252}, {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255},
    {"windows-1256", 1256}, {"windows-1257", 1257}, {"windows-1258", 1258}, {"Shift_JIS", 932},
    {"GB18030", 936},       {"EUC-KR", 949},        {"Big5", 950}};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "Font", "HeadFont", "Font {0BE35203-...}": a group of font properties.
bool NamesFontGroup(std::string_view group) {
    // Adding 4 to i, rather than taking 4 from the size, keeps the unsigned sum from wrapping on
    // names shorter than four characters. "HeadFont" matches at i = 4, where 4 + 4 equals its size
    // of 8.
    for (std::size_t i = 0; i + 4 <= group.size(); ++i) {
        if (StartsWithIgnoringCase(group.substr(i), "font")) return true;
    }
    return false;
}

// Calls eachLine for every line (ended by CR, LF or both) until it says stop.
template <typename EachLine>
bool ForEachLine(std::string_view text, EachLine&& eachLine) {
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        if (!eachLine(text.substr(0, end))) return false;
        if (end == std::string_view::npos) break;
        // One end character is removed at a time, so CR LF yields an extra empty line between the
        // two, which the callers here pass over.
        text.remove_prefix(end + 1);
    }
    return true;
}

// A font group line "Charset = 204", or nothing.
std::optional<int> CharsetValue(std::string_view line) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != "Charset") return std::nullopt;
    // The value is trimmed first because from_chars does not skip leading blanks. It stops at the
    // first character that is no digit, so text after the number does no harm: "204 x" gives 204.
    std::string_view value = Trim(line.substr(equals + 1));
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end == value.data()) return std::nullopt;
    return number;
}

std::optional<int> PageOfCharset(int charset) {
    for (const CharsetPage& row : kCharsetPages) {
        if (row.charset == charset) return row.page;
    }
    return std::nullopt;
}

constexpr int32_t kTooLittleToTell = 10;

struct DetectorCloser {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

}  // namespace

std::optional<CodePage> FontCharsetPage(const std::vector<std::string_view>& formTexts) {
    std::optional<CodePage> found;
    for (std::string_view text : formTexts) {
        // Starts anew for each form, so a group left open at the end of one text does not reach
        // into the next.
        bool inFontGroup = false;
        ForEachLine(text, [&](std::string_view rawLine) {
            std::string_view line = Trim(rawLine);
            if (StartsWithIgnoringCase(line, "BeginProperty ")) {
                std::string_view group = Trim(line.substr(std::strlen("BeginProperty ")));
                inFontGroup = NamesFontGroup(group);
            } else if (StartsWithIgnoringCase(line, "EndProperty")) {
                inFontGroup = false;
            } else if (inFontGroup) {
                if (auto charset = CharsetValue(line)) {
                    if (auto page = PageOfCharset(*charset)) found = CodePage{*page};
                }
            }
            // Returning false once a page is found stops ForEachLine, so a later group cannot
            // replace the first answer.
            return !found;
        });
        if (found) return found;
    }
    return std::nullopt;
}

std::string NonAsciiStretches(const std::vector<std::string_view>& formTexts) {
    std::string stretches;
    for (std::string_view text : formTexts) {
        ForEachLine(text, [&](std::string_view line) {
            std::size_t first = 0;
            while (first < line.size() && static_cast<unsigned char>(line[first]) < 0x80) ++first;
            // An ASCII line adds nothing, and leaving here guarantees that the backward scan below
            // meets a byte above 127 before it runs past the start.
            if (first == line.size()) return true;
            std::size_t last = line.size() - 1;
            while (static_cast<unsigned char>(line[last]) < 0x80) --last;
            // A double-byte letter may end in a byte of the ASCII range (the
            // Shift-JIS, GBK and Big5 trail bytes 0x40 to 0x7E): a stretch cut
            // before it leaves a lone lead byte that sways the detector
            // away from those pages on short texts.
            if (last + 1 < line.size() && line[last + 1] >= 0x40 && line[last + 1] <= 0x7E) ++last;
            // The blank keeps the last byte of one stretch and the first of the next from being
            // read as one double-byte letter.
            if (!stretches.empty()) stretches += ' ';
            stretches.append(line.substr(first, last - first + 1));
            return true;
        });
    }
    return stretches;
}

std::optional<CodePage> DetectedPage(std::string_view stretches) {
    UErrorCode status = U_ZERO_ERROR;
    // When opening fails the pointer is null and unique_ptr does not call the closer, so the early
    // return below needs no cleanup.
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status) || stretches.empty()) return std::nullopt;
    // ICU refers to this text without copying it, so the bytes behind stretches must live until
    // the matches have been read.
    ucsdet_setText(detector.get(), stretches.data(), static_cast<int32_t>(stretches.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    // One test covers both calls above, since ICU functions do nothing when they are handed a
    // status that already holds a failure.
    if (U_FAILURE(status)) return std::nullopt;
    // Matches come in falling order of confidence. A name without a row is passed over for the
    // next match, while the first rating of 10 or less ends the search.
    for (int32_t i = 0; i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        if (U_FAILURE(status) || !name) return std::nullopt;
        // The detector rates a guess from too little text at 10 or less (a
        // few double-byte pairs, a lone accented word): 1252 serves better.
        if (confidence <= kTooLittleToTell) return std::nullopt;
        for (const DetectedName& row : kDetectedNames) {
            if (std::strcmp(row.name, name) == 0) return CodePage{row.page};
        }
    }
    return std::nullopt;
}

std::optional<CodePageChoice> ChooseCodePage(const std::vector<std::string_view>& formTexts,
                                             std::optional<CodePage> asked) {
    if (asked) return CodePageChoice{*asked, CodePageSource::Option};
    bool anyNonAscii = false, allUtf8 = true;
    for (std::string_view text : formTexts) {
        // ASCII forms are skipped because they fit every candidate page and say nothing about the
        // choice.
        if (IsAscii(text)) continue;
        anyNonAscii = true;
        allUtf8 = allUtf8 && IsValidUtf8(text);
    }
    if (!anyNonAscii) return std::nullopt;
    // Asked before the UTF-8 result is used, so a Charset of 204 gives 1251 even when all the text
    // is valid UTF-8.
    if (auto page = FontCharsetPage(formTexts)) return CodePageChoice{*page, CodePageSource::Charset};
    if (allUtf8) return CodePageChoice{CodePage{kUtf8Page}, CodePageSource::Utf8};
    if (auto page = DetectedPage(NonAsciiStretches(formTexts))) return CodePageChoice{*page, CodePageSource::Detected};
    return CodePageChoice{CodePage{1252}, CodePageSource::Default};
}

}  // namespace tarnwick
