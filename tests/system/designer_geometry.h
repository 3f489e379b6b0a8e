// Where the designer put every component of a form, read from the form file
// by rules of its own (pixels at 15 twips per pixel, each block's Left and
// Top added to those of the blocks that hold it, a frame as its caption
// label), and the comparison with what the test host saw in the running program.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::test {

struct PlacedComponent {
    std::string name;       // the member of the generated class, an element as name[i]
    std::string javaClass;  // the AWT class's simple name
    long long x = 0, y = 0, width = 0, height = 0;
};

struct DesignedForm {
    long long clientWidth = 0, clientHeight = 0;
    std::vector<PlacedComponent> components;
};

DesignedForm ReadDesignedForm(const std::string& formText);

// Where the test host saw the form's components (its "FormHost geometry"
// lines in hostOutput) against where the designer put them: every one within
// 2 pixels, none missing, none extra, and the form's inner size within 2
// pixels of its client size. Empty when all agree, else one line per fault.
std::string GeometryProblems(const std::string& hostOutput, const DesignedForm& designed);

}  // namespace tarnwick::test
