// The header bytes and the form split of a fuzz input.
#include "fuzz/fuzz_input.h"

#include <iterator>

namespace tarnwick::fuzz {

namespace {

struct Screen {
    int width, height;
};
// Eight entries, because ReadFuzzInput indexes the table with three header bits; with fewer, some
// inputs would read past its end.
constexpr Screen kScreens[] = {{1024, 768}, {800, 600},  {640, 480},   {1280, 1024},
                               {1920, 1080}, {1366, 768}, {320, 200},  {4096, 2160}};

struct Twips {
    double x, y;
};
// Four entries for the two-bit index.
constexpr Twips kTwips[] = {{15, 15}, {12, 12}, {15, 12}, {1, 7.5}};

}  // namespace

FuzzInput ReadFuzzInput(std::string_view bytes) {
    FuzzInput input;
    if (bytes.size() < kHeaderSize) {
        input.forms.push_back(bytes);
        return input;
    }
    // Read as unsigned because plain char may be signed: a byte of 0xC0 would otherwise shift to a
    // negative table index.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    input.applet = byte(0) & 1;
    input.translate = byte(0) & 2;
    input.embed = byte(0) & 4;
    input.backslashes = byte(0) & 8;
    input.otherCase = byte(0) & 16;
    input.presentOutputs = byte(0) >> 5;
    input.answers = byte(1) & 7;
    const Screen& screen = kScreens[(byte(1) >> 3) & 7];
    input.screenWidth = screen.width;
    input.screenHeight = screen.height;
    const Twips& twips = kTwips[byte(1) >> 6];
    input.tppX = twips.x;
    input.tppY = twips.y;
    constexpr int kPages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, kUtf8Page};
    // The byte counts from one, so 7 picks 1251 and 15 picks kUtf8Page; 0 and anything above 15
    // leave codePage empty.
    if (byte(2) >= 1 && byte(2) <= std::size(kPages)) input.codePage = CodePage{kPages[byte(2) - 1]};
    const std::size_t count = byte(3) % 3 + 1;

    std::string_view rest = bytes.substr(kHeaderSize);
    // Stops one form short of count, so the last form takes all that remains, further markers
    // included. Too few markers give fewer forms than count, and adjacent markers give an empty
    // form.
    while (input.forms.size() + 1 < count) {
        std::size_t marker = rest.find(kFormMarker);
        if (marker == std::string_view::npos) break;
        input.forms.push_back(rest.substr(0, marker));
        rest.remove_prefix(marker + kFormMarker.size());
    }
    input.forms.push_back(rest);
    return input;
}

}  // namespace tarnwick::fuzz
