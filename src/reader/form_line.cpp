// A form line's trimmed text, the search in its squeezed version, and the one
// pass over its bytes that finds what the reader's steps test.
#include "reader/form_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reader/text.h"

namespace tarnwick {

namespace {

// Whether the squeezed version of text, from text[at] on, begins with word.
bool MatchesSqueezedAt(std::string_view text, std::size_t at, std::string_view word) {
    for (char wanted : word) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at == text.size() || UpperAscii(text[at]) != wanted) return false;
        ++at;
    }
    return true;
}

// Whether text holds c in either case (two leaps of memchr).
bool HoldsEitherCase(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos || text.find(LowerAscii(c)) != std::string_view::npos;
}

std::size_t NonBlanksBefore(std::string_view text, std::size_t end) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < end; ++i) n += text[i] != ' ';
    return n;
}

unsigned DotLetterOf(char c) {
    switch (c) {
        case 'T': case 't': return kDotT;
        case 'C': case 'c': return kDotC;
        case 'A': case 'a': return kDotA;
        case 'S': case 's': return kDotS;
        default: return 0;
    }
}

// What the scan gathers, positions in the line as read.
struct Scan {
    std::string_view line;
    std::size_t first = std::string_view::npos;  // the first byte that is no blank
    std::size_t last = 0;                         // the last one
    std::size_t equals = std::string_view::npos;
    std::size_t nameEnd = 0;  // one past the last byte before equals that is no blank
    bool holdsMenu = false;
    unsigned dotLetters = 0;

    void NonBlank(std::size_t at) {
        if (first == std::string_view::npos) first = at;
        last = at;
    }
    // lastBefore: the last byte before at that is no blank, npos for none.
    void Equals(std::size_t at, std::size_t lastBefore) {
        if (equals != std::string_view::npos) return;
        equals = at;
        nameEnd = lastBefore == std::string_view::npos ? at : lastBefore + 1;
    }
    void Dot(std::size_t at) {
        std::size_t next = at + 1;
        while (next < line.size() && line[next] == ' ') ++next;
        if (next < line.size()) dotLetters |= DotLetterOf(line[next]);
    }
    void CapitalM(std::size_t at) {
        holdsMenu = holdsMenu || line.substr(at, 4) == "Menu";
    }
};

#if defined(__SSE2__)
// Sixteen bytes at a time: one comparison each for the blank, "=", "." and
// "M", whose bit masks say where they are; "." and "M" are rare enough to be
// looked at one by one. Only the bits of `valid` count.
void ScanBlock(Scan& scan, __m128i bytes, std::size_t base, unsigned valid) {
    auto where = [&](char c) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))) & valid;
    };
    const unsigned nonBlank = ~where(' ') & valid;
    if (nonBlank == 0) return;
    if (scan.equals == std::string_view::npos) {
        if (const unsigned at = where('=')) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctz(at));
            const unsigned before = nonBlank & ((1u << bit) - 1);
            const std::size_t lastBefore =
                before ? base + 31 - static_cast<std::size_t>(__builtin_clz(before))
                       : (scan.first == std::string_view::npos ? std::string_view::npos : scan.last);
            scan.Equals(base + bit, lastBefore);
        }
    }
    scan.NonBlank(base + static_cast<std::size_t>(__builtin_ctz(nonBlank)));
    scan.NonBlank(base + 31 - static_cast<std::size_t>(__builtin_clz(nonBlank)));
    for (unsigned at = where('.'); at && scan.dotLetters != kEveryDotLetter; at &= at - 1) {
        scan.Dot(base + static_cast<std::size_t>(__builtin_ctz(at)));
    }
    for (unsigned at = where('M'); at && !scan.holdsMenu; at &= at - 1) {
        scan.CapitalM(base + static_cast<std::size_t>(__builtin_ctz(at)));
    }
}

void ScanByByte(Scan& scan, std::size_t from);

void ScanBytes(Scan& scan) {
    const char* p = scan.line.data();
    const std::size_t n = scan.line.size();
    if (n < 16) return ScanByByte(scan, 0);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        ScanBlock(scan, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), i, 0xFFFFu);
    }
    // The rest as the last sixteen bytes of the line, of which only the new
    // ones count.
    if (i < n) {
        const std::size_t base = n - 16;
        ScanBlock(scan, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + base)), base,
                  0xFFFFu & ~((1u << (i - base)) - 1));
    }
}
#else
void ScanByByte(Scan& scan, std::size_t from);

void ScanBytes(Scan& scan) { ScanByByte(scan, 0); }
#endif

void ScanByByte(Scan& scan, std::size_t from) {
    for (std::size_t i = from; i < scan.line.size(); ++i) {
        switch (scan.line[i]) {
            case ' ': continue;
            case '=': scan.Equals(i, scan.first == std::string_view::npos ? std::string_view::npos : scan.last); break;
            case '.': if (scan.dotLetters != kEveryDotLetter) scan.Dot(i); break;
            case 'M': if (!scan.holdsMenu) scan.CapitalM(i); break;
            default: break;
        }
        scan.NonBlank(i);
    }
}

}  // namespace

LineFacts ScanLine(std::string_view asRead) {
    Scan scan;
    scan.line = asRead;
    ScanBytes(scan);
    LineFacts facts;
    facts.holdsMenu = scan.holdsMenu;
    facts.dotLetters = scan.dotLetters;
    if (scan.first == std::string_view::npos) {
        facts.trimmed = asRead.substr(asRead.size());
        return facts;
    }
    facts.trimmed = asRead.substr(scan.first, scan.last + 1 - scan.first);
    if (scan.equals != std::string_view::npos) {
        facts.equals = scan.equals - scan.first;
        facts.nameLength = scan.nameEnd - scan.first;
    }
    return facts;
}

FormLine MakeFormLine(std::string_view asRead) {
    const LineFacts facts = ScanLine(asRead);
    return FormLine{asRead, facts.trimmed, facts.dotLetters};
}

std::size_t FindSqueezed(std::string_view text, std::string_view word) {
    const char upper = word[0], lower = LowerAscii(word[0]);
    // A word that starts with a letter is tried at every byte; a text
    // without the word's last letter cannot hold it and is passed over
    // first (a Begin line holds no "Y" of "BEGINPROPERTY", mostly).
    if (upper != lower && !HoldsEitherCase(text, word.back())) return std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (upper == lower) {
            // A word that starts with no letter ("." mostly) leaps from one
            // place of its first byte to the next.
            i = text.find(upper, i);
            if (i == std::string_view::npos) return i;
        } else if (text[i] != upper && text[i] != lower) {
            continue;
        }
        if (MatchesSqueezedAt(text, i, word)) return NonBlanksBefore(text, i);
    }
    return std::string_view::npos;
}

bool SqueezedStartsWith(std::string_view text, std::string_view word) { return MatchesSqueezedAt(text, 0, word); }

}  // namespace tarnwick
