// A host that records the run as the headless driver's JSON log: status
// texts, message boxes and the answers given to questions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "text/code_page.h"

namespace tarnwick {

class JsonLogHost : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    // {"status": [...], "messages": [...], "result": result}, and when the run
    // chose a code page, "codePage" and "codePageSource" after the result.
    std::string ToJson(const std::string& result, const std::optional<CodePageChoice>& codePage) const;
};

// A JSON string literal. Valid UTF-8 (the text of decoded forms) stays as it
// is; in any other text, bytes above 127 become U+0080..U+00FF.
std::string JsonString(const std::string& bytes);

}  // namespace tarnwick
