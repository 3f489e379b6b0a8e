// Building the reader's versions of a form line.
#include "reader/form_line.h"

#include "reader/text.h"

namespace tarnwick {

void MakeIndented(FormLine& line) {
    line.indented.assign("    ");
    line.indented.append(line.asRead);
}

void MakeSqueezed(FormLine& line) {
    line.squeezed.resize(line.asRead.size());
    char* out = line.squeezed.data();
    std::size_t n = 0;
    for (char c : line.asRead) {
        out[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        n += c != ' ';
    }
    line.squeezed.resize(n);
}

FormLine MakeFormLine(std::string_view asRead) {
    FormLine line;
    line.asRead = asRead;
    line.trimmed = TrimSpaces(asRead);
    MakeIndented(line);
    MakeSqueezed(line);
    return line;
}

}  // namespace tarnwick
