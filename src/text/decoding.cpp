// Decoding through ICU converters that stop at every undefined sequence, so
// that its first byte alone can stand for itself.
#include "text/decoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tarnwick {

namespace {

// Turns form bytes into UTF-8 by way of ICU's UTF-16 output, and tests text for ASCII and for
// well-formed UTF-8. DecodeToUtf8 returns ASCII text early, so a converter is opened just for text
// that needs one. After that it alternates between ucnv_toUnicode and AppendUtf16, and handles
// each undefined sequence itself before it starts the converter again. Each call owns its
// converter and its buffers, so calls share no state.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's default is to replace undefined bytes with a substitute character. The stop callback makes
// the conversion return an error instead, which DecodeToUtf8 relies on to keep the original byte.
// Throws when ICU cannot open the table.
Converter OpenStoppingConverter(CodePage page) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(ConverterName(page).c_str(), &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("the text table " + ConverterName(page) + " is missing: " + u_errorName(status));
    }
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

// Expects a code point up to U+10FFFF. U+0416 takes the second branch: 0x416 >> 6 is 0x10, giving
// 0xD0, and the low six bits 0x16 give 0x96.
void AppendUtf8(std::string& out, UChar32 c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 units as UTF-8; a lone surrogate cannot come from a converter.
void AppendUtf16(std::string& out, const UChar* units, const UChar* end) {
    while (units < end) {
        UChar32 c = *units++;
        if (U16_IS_LEAD(c) && units < end && U16_IS_TRAIL(*units)) c = U16_GET_SUPPLEMENTARY(c, *units++);
        AppendUtf8(out, c);
    }
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

bool IsAscii(std::string_view text) {
    // Most projects are ASCII throughout, so the whole text is usually seen:
    // sixty-four bytes a round, their high bits gathered before one test.
    const char* p = text.data();
    std::size_t n = text.size();
#if defined(__SSE2__)
    for (; n >= 64; p += 64, n -= 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        // movemask collects the top bit of each byte, so a nonzero result means some byte in the
        // four blocks is above 127.
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) return false;
    }
#endif
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        // memcpy reads the eight bytes without requiring p to be aligned.
        std::memcpy(&word, p, sizeof word);
        if (word & kHighBits) return false;
    }
    unsigned char any = 0;
    for (; n > 0; --n) any |= static_cast<unsigned char>(*p++);
    // At most seven bytes reach the last loop. Empty text leaves any at 0 and counts as ASCII.
    return any < 0x80;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        // These limits hold for the second byte alone; later bytes take the full 0x80 to 0xBF. The
        // lead bytes E0, ED, F0 and F4 narrow them, so ED A0 80, a surrogate, fails because A0 is
        // above 9F.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) length = 2;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        else return false;
        // Catches a sequence cut off by the end of the text before its missing bytes are read; i
        // is below n here, so the subtraction cannot wrap.
        if (n - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char t = static_cast<unsigned char>(text[i + k]);
            if (t < (k == 1 ? low : 0x80) || t > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

std::string DecodeToUtf8(std::string_view bytes, CodePage page) {
    if (page.number == kUtf8Page && bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    if (IsAscii(bytes)) return std::string(bytes);

    Converter converter = OpenStoppingConverter(page);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::vector<UChar> units(std::min<std::size_t>(bytes.size(), 1 << 16) + 4);
    const char* source = bytes.data();
    const char* const end = source + bytes.size();
    while (source < end) {
        // Set afresh each round, because ICU would return at once on the error left by the round
        // before.
        UErrorCode status = U_ZERO_ERROR;
        UChar* target = units.data();
        // The true flag says that no more input follows, so a lone lead byte at the end is
        // reported as an error instead of being held back.
        ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source, end, nullptr, true, &status);
        AppendUtf16(out, units.data(), target);
        if (status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status)) continue;
        // The converter stopped after an undefined sequence: its first byte
        // stands for itself and decoding restarts right after that byte.
        char invalid[32];
        int8_t invalidLength = sizeof invalid;
        UErrorCode ignored = U_ZERO_ERROR;
        ucnv_getInvalidChars(converter.get(), invalid, &invalidLength, &ignored);
        // source already stands after the bad sequence. With two invalid bytes it goes back two,
        // writes the first as its own character and decodes the second anew.
        const char* sequence = source - (invalidLength > 0 ? invalidLength : 1);
        AppendUtf8(out, static_cast<unsigned char>(*sequence));
        source = sequence + 1;
        // Clears what the failed sequence left in the converter, so that the next byte is read as
        // the start of a character.
        ucnv_reset(converter.get());
    }
    return out;
}

}  // namespace tarnwick
