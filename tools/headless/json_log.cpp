// JSON rendering of a run's log.
#include "headless/json_log.h"

#include "text/decoding.h"

namespace tarnwick {

std::string JsonString(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    // Decided once for the whole text: a single invalid sequence makes each byte above 127 count
    // as a character of its own.
    const bool utf8 = IsValidUtf8(bytes);
    std::string out = "\"";
    // Unsigned, so that high bytes do not compare as below 0x20 and the shifts give valid indexes.
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c < 0x80 || utf8) {
            out += static_cast<char>(c);
        } else {
            // Writes the byte as a two-byte UTF-8 sequence: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out + "\"";
}

std::string JsonLogHost::ToJson(const std::string& result, const std::optional<CodePageChoice>& codePage) const {
    std::string out = "{\"status\": [";
    for (std::size_t i = 0; i < status.size(); ++i) out += (i ? ", " : "") + JsonString(status[i]);
    out += "], \"messages\": [";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Message& m = messages[i];
        out += i ? ", " : "";
        // The answer to a failure box is a bare null, not a string, as nothing was asked.
        out += "{\"title\": " + JsonString(m.title) + ", \"text\": " + JsonString(m.text) + ", \"kind\": " +
               (m.isQuestion ? "\"question\"" : "\"failure\"") + ", \"answer\": " +
               (m.isQuestion ? (m.answer ? "\"yes\"" : "\"no\"") : "null") + "}";
    }
    out += "], \"result\": " + JsonString(result);
    // Without a choice both keys are left out, so readers must not expect them.
    if (codePage) {
        out += ", \"codePage\": " + JsonString(CodePageName(codePage->page)) +
               ", \"codePageSource\": " + JsonString(CodePageSourceName(codePage->source));
    }
    out += "}";
    return out;
}

}  // namespace tarnwick
