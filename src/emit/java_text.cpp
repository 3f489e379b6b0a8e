// Escaping of VB texts for Java literals.
#include "emit/java_text.h"

namespace tarnwick {

std::string JavaStringText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            // Skips the second quote of a pair, so three quotes in a row give \" twice; the size
            // test keeps a quote at the very end from looking past the text.
            if (i + 1 < text.size() && text[i + 1] == '"') ++i;
            out += "\\\"";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JavaCharText(std::string_view text) {
    // Only a text of exactly two quotes shrinks to one, which needs no backslash between single
    // quotes.
    std::string_view body = text == "\"\"" ? std::string_view("\"") : text;
    std::string out;
    for (char c : body) {
        if (c == '\'') out += "\\'";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

}  // namespace tarnwick
