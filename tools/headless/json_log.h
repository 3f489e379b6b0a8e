// A host that records the run as the headless driver's JSON log: status
// texts, message boxes and the answers given to questions.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace tarnwick {

class JsonLogHost : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    // {"status": [...], "messages": [...], "result": result}
    std::string ToJson(const std::string& result) const;
};

// A JSON string literal; bytes above 127 become U+0080..U+00FF.
std::string JsonString(const std::string& bytes);

}  // namespace tarnwick
