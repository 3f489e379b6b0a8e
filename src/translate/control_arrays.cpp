// Every control array still without declaration is declared and allocated;
// its element rows (the rows of the same name) are flagged as handled.
#include "translate/control_arrays.h"

#include <algorithm>

#include "reader/numbers.h"
#include "reader/text.h"

namespace tarnwick {

namespace {

void AppendUnlessPresent(std::string& buffer, const std::string& line) {
    if (!Contains(buffer, line)) buffer += line;
}

}  // namespace

int ControlArrayLength(const ConversionState& s, const std::string& name) {
    int rows = 0;
    int highestIndex = -1;
    for (int j = 0; j < s.controlCount; ++j) {
        const ControlRecord& row = s.controlTable[static_cast<std::size_t>(j)];
        if (row.name != name) continue;
        ++rows;
        highestIndex = std::max(highestIndex, static_cast<int>(row.index));
    }
    return std::max(rows, highestIndex + 1);
}

std::string ControlArrayClass(const ConversionState& s, const std::string& name) {
    std::string shared;
    bool allText = true;
    for (int j = 0; j < s.controlCount; ++j) {
        const ControlRecord& row = s.controlTable[static_cast<std::size_t>(j)];
        if (row.name != name) continue;
        allText = allText && (row.javaClass == "TextField" || row.javaClass == "TextArea");
        if (shared.empty()) {
            shared = row.javaClass;
        } else if (shared != row.javaClass) {
            shared = "mixed";
        }
    }
    if (shared != "mixed") return shared;
    return allText ? "TextComponent" : "Component";
}

void AppendControlArrayLines(ConversionState& s, const std::string& name, const std::string& javaClass, int length) {
    AppendUnlessPresent(s.arrayAllocs, "    " + name + " = new " + javaClass + "[" + FormatWhole(length) + "];\r\n");
    AppendUnlessPresent(s.arrayDecls, "  " + javaClass + "[] " + name + ";\r\n");
}

void EmitControlArrays(ConversionState& s) {
    for (int i = 0; i < s.controlCount; ++i) {
        ControlRecord& row = s.controlTable[static_cast<std::size_t>(i)];
        if (row.handled || !row.isArray) continue;
        for (int j = 0; j < s.controlCount; ++j) {
            ControlRecord& other = s.controlTable[static_cast<std::size_t>(j)];
            if (other.name == row.name) other.handled = true;
        }
        AppendControlArrayLines(s, row.name, ControlArrayClass(s, row.name), ControlArrayLength(s, row.name));
    }
}

}  // namespace tarnwick
