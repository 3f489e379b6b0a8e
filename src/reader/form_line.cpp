// Building the reader's versions of a form line.
#include "reader/form_line.h"

#include "reader/text.h"

namespace tarnwick {

FormLine MakeFormLine(std::string_view asRead) {
    FormLine line;
    line.asRead = asRead;
    line.trimmed = TrimSpaces(asRead);
    line.indented.reserve(asRead.size() + 4);
    line.indented = "    ";
    line.indented.append(asRead);
    line.squeezed.reserve(asRead.size());
    for (char c : asRead) {
        if (c == ' ') continue;
        line.squeezed.push_back((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return line;
}

}  // namespace tarnwick
