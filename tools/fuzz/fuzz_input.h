// How the fuzz target reads its input: four header bytes choose the run's
// options, screen, code page, answers and outputs already present; the rest
// is one to three form files split at "#FORM#".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace tarnwick::fuzz {

inline constexpr std::string_view kFormMarker = "#FORM#";
inline constexpr std::size_t kHeaderSize = 4;

struct FuzzInput {
    bool applet = true;
    bool translate = true;
    bool embed = true;
    bool backslashes = false;     // the project lists its forms with "\"
    bool otherCase = false;       // ... and in other letter case than on disk
    unsigned presentOutputs = 0;  // bit i: form i's class file is already in the destination
    unsigned answers = 0;         // bit i: Yes to the i-th overwrite question
    int screenWidth = 1024, screenHeight = 768;
    double tppX = 15, tppY = 15;
    std::optional<CodePage> codePage;  // asked for by the user; nothing: the run detects it
    std::vector<std::string_view> forms;
};

// Header byte 0: bit 0 applet, 1 translation, 2 embedding, 3 backslashes,
// 4 letter case, 5-7 outputs present; byte 1: bits 0-2 answers, 3-5 screen,
// 6-7 twips per pixel; byte 2: code page (0 or above 15: detected, else the
// n-th of 874, 932, 936, 949, 950, 1250 ... 1258, UTF-8); byte 3: number of forms (mod 3, + 1).
// An input shorter than the header is one form with the default options.
FuzzInput ReadFuzzInput(std::string_view bytes);

}  // namespace tarnwick::fuzz
