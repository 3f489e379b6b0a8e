// The designer's geometry of a form (blocks by their Begin and End lines,
// properties outside the property groups, positions summed along the
// nesting), and its comparison with the geometry the test host printed.
#include "designer_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>

#include "emit/java_names.h"

namespace tarnwick::test {
namespace {

// A double, so that the division keeps its fraction and the floor decides the rounding.
constexpr double kTwipsPerPixel = 15;
// A difference of 2 passes and 3 does not.
constexpr long long kGeometrySlack = 2;  // pixels

// One open Begin block while the form is read. The map's std::less<> allows lookups by string_view
// without building a string.
struct Block {
    std::string type;  // without "VB."
    std::string name;
    std::map<std::string, std::string, std::less<>> properties;
    long long originX = 0, originY = 0;  // the inner corner of the block that holds it
};

// The CR is stripped at the end because lines are split at LF only. The result is a view into the
// caller's text and is valid only as long as that text.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A property that is absent and one with an empty value both come back as an empty string.
std::string Property(const Block& b, std::string_view name) {
    auto it = b.properties.find(name);
    return it == b.properties.end() ? std::string() : it->second;
}

// If the value is missing or no number, from_chars leaves twips at 0 and the result is 0. Text
// after the number is ignored. Negative values floor downward: -31 twips give -3.
long long Pixels(const Block& b, std::string_view name) {
    const std::string value = Property(b, name);
    double twips = 0;
    std::from_chars(value.data(), value.data() + value.size(), twips);
    return static_cast<long long>(std::floor(twips / kTwipsPerPixel));
}

// Each nesting level is floored by itself and then added. A Left of 100 inside a container with a
// Left of 100 gives 6 + 6 = 12, while 200 / 15 would give 13.
long long X(const Block& b) { return b.originX + Pixels(b, "Left"); }
long long Y(const Block& b) { return b.originY + Pixels(b, "Top"); }
// Sizes are at least one pixel, also when the property is missing or negative.
long long Width(const Block& b) { return std::max(1LL, Pixels(b, "Width")); }
long long Height(const Block& b) { return std::max(1LL, Pixels(b, "Height")); }

// Drops the first and last character, which are the quotes; a shorter value is returned as it is.
std::string Caption(const Block& b) {
    std::string value = Property(b, "Caption");
    return value.size() >= 2 ? value.substr(1, value.size() - 2) : value;
}

// The member name of a control. No fixture has a control named like a taken
// name's member, so the rule needs none of the form's other names.
std::string MemberName(std::string_view name) {
    // One empty state shared by all calls. The qualified call below goes to the two-argument
    // function of the program, not back to this one.
    static const ConversionState noOtherNames;
    return tarnwick::MemberName(noOtherNames, name);
}

// The component a block of a standard kind becomes, if any.
bool ComponentOf(const Block& b, PlacedComponent& c) {
    static const std::map<std::string, std::string, std::less<>> kClasses = {
        {"CommandButton", "Button"}, {"ComboBox", "Choice"},   {"CheckBox", "Checkbox"},
        {"OptionButton", "Checkbox"}, {"ListBox", "List"},     {"HScrollBar", "Scrollbar"},
        {"VScrollBar", "Scrollbar"},  {"Label", "Label"},      {"Frame", "Label"},
        {"TextBox", "TextField"}};
    // A type that is not in the table, such as a container or a shape, has no component to
    // compare, and the caller leaves it out.
    auto kind = kClasses.find(b.type);
    if (kind == kClasses.end()) return false;
    c.javaClass = kind->second;
    // The value still carries its remark, as in -1 'True, so the word is searched for instead of
    // comparing the whole value.
    if (b.type == "TextBox" && Property(b, "MultiLine").find("True") != std::string::npos) c.javaClass = "TextArea";
    const std::string index = Property(b, "Index");
    const bool suffixed = b.type == "Label" || b.type == "Frame";
    if (index.empty()) {
        c.name = MemberName(b.name);
    } else {
        // An array element of a Label or Frame is named with a suffix, so Label1 with index 2 is
        // Label1_2. Other kinds are array elements in brackets after the member name.
        c.name = suffixed ? b.name + "_" + index : MemberName(b.name) + "[" + index + "]";
    }
    c.x = X(b);
    c.y = Y(b);
    c.width = Width(b);
    c.height = Height(b);
    if (b.type == "ListBox") c.height += 10;
    // A frame is represented by the label of its caption, not by its box, so its designed size is
    // replaced. The width is 7 pixels per byte of the caption: "Options" gives 49.
    if (b.type == "Frame") {
        c.x += 4;
        c.y -= 4;
        c.width = 7 * static_cast<long long>(Caption(b).size());
        c.height = 12;
    }
    return true;
}

// The whole numbers among the words of a text separated by blanks.
std::vector<long long> NumbersIn(std::string_view text) {
    // Words that do not begin with a number are skipped, and so are the empty words between two
    // blanks.
    std::vector<long long> numbers;
    while (!text.empty()) {
        std::size_t blank = text.find(' ');
        std::string_view word = text.substr(0, blank);
        long long n = 0;
        if (std::from_chars(word.data(), word.data() + word.size(), n).ec == std::errc()) numbers.push_back(n);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return numbers;
}

std::string Bounds(const PlacedComponent& c) {
    return std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" +
           std::to_string(c.height);
}

}  // namespace

// Returns one line per problem, so an empty result means that the two geometries agree. Components
// are paired by name, and the order in which they were printed or designed does not matter.
std::string GeometryProblems(const std::string& output, const DesignedForm& designed) {
    constexpr std::string_view kClient = "FormHost geometry client ", kComponent = "FormHost geometry component ";
    std::map<std::string, PlacedComponent> shown;
    std::vector<long long> client;
    std::string problems;
    for (std::size_t at = output.find("FormHost geometry "); at != std::string::npos;
         at = output.find("FormHost geometry ", at + 1)) {
        // For a last line without a line break, find returns npos and the count becomes very
        // large; substr then stops at the end of the text.
        std::string_view line = std::string_view(output).substr(at, output.find('\n', at) - at);
        if (line.starts_with(kClient)) client = NumbersIn(line.substr(kClient.size()));
        if (!line.starts_with(kComponent)) continue;
        line.remove_prefix(kComponent.size());
        PlacedComponent c;
        c.name = std::string(line.substr(0, line.find(' ')));
        // Steps over the name and the blank after it. The min guards a line that ends with the
        // name, as remove_prefix past the end is undefined.
        line.remove_prefix(std::min(line.size(), c.name.size() + 1));
        c.javaClass = std::string(line.substr(0, line.find(' ')));
        std::vector<long long> n = NumbersIn(line.substr(std::min(line.size(), c.javaClass.size() + 1)));
        if (n.size() != 4) {
            problems += "unreadable: " + std::string(line) + "\n";
            continue;
        }
        c.x = n[0], c.y = n[1], c.width = n[2], c.height = n[3];
        // emplace keeps the first component of a name; the second is only reported.
        if (!shown.emplace(c.name, c).second) problems += "two components named " + c.name + "\n";
    }
    auto near = [](long long a, long long b) { return std::llabs(a - b) <= kGeometrySlack; };
    // Without a client size the components are not compared at all, and only the problems found so
    // far are returned with this one.
    if (client.size() != 2) return problems + "the host printed no client size\n";
    if (!near(client[0], designed.clientWidth) || !near(client[1], designed.clientHeight)) {
        problems += "client area " + std::to_string(client[0]) + "x" + std::to_string(client[1]) + ", designed " +
                    std::to_string(designed.clientWidth) + "x" + std::to_string(designed.clientHeight) + "\n";
    }
    for (const PlacedComponent& d : designed.components) {
        auto it = shown.find(d.name);
        if (it == shown.end()) {
            problems += d.name + " is not on the form\n";
            continue;
        }
        const PlacedComponent& s = it->second;
        if (s.javaClass != d.javaClass) problems += d.name + " is a " + s.javaClass + ", designed " + d.javaClass + "\n";
        if (!near(s.x, d.x) || !near(s.y, d.y) || !near(s.width, d.width) || !near(s.height, d.height)) {
            problems += d.name + " stands at " + Bounds(s) + ", designed " + Bounds(d) + "\n";
        }
        // Takes the matched component out, so that what remains afterwards is surplus. It has to
        // come last in the loop, since s refers to the erased element.
        shown.erase(it);
    }
    for (const auto& [name, s] : shown) problems += name + " (" + s.javaClass + ") is not in the designer's form\n";
    return problems;
}


// Keeps a stack of open blocks: Begin pushes, property lines fill the top block, and End pops it
// and turns it into a component. Components are therefore listed in the order of their End lines,
// inner ones before the block around them.
DesignedForm ReadDesignedForm(const std::string& text) {
    DesignedForm form;
    std::vector<Block> open;
    int groups = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        // Groups are counted so that nested ones close properly. Lines inside them are skipped, or
        // the entries of a font group would land among the control's own properties.
        if (line.starts_with("BeginProperty")) {
            ++groups;
        } else if (line.starts_with("EndProperty")) {
            --groups;
        } else if (groups > 0) {
            continue;
        } else if (line.starts_with("Begin ")) {
            std::string_view rest = line.substr(6);
            std::size_t blank = rest.find(' ');
            Block b;
            b.type = std::string(rest.substr(0, blank));
            if (b.type.starts_with("VB.")) b.type.erase(0, 3);
            b.name = std::string(Trimmed(rest.substr(blank + 1)));
            // With only the form open, the origin stays 0, 0 and the form's place on the screen is
            // not added. For deeper blocks the container's Left and Top must already have been
            // read, so they have to stand before its first nested Begin.
            if (open.size() >= 2) {  // the form's own corner is the origin
                b.originX = X(open.back());
                b.originY = Y(open.back());
            }
            open.push_back(std::move(b));
        } else if (line == "End" && !open.empty()) {
            const Block b = std::move(open.back());
            open.pop_back();
            PlacedComponent c;
            // The stack is empty only after the End of the outermost block, which is the form.
            // ClientWidth decides for both directions whether the client lines or Width and Height
            // are used.
            if (open.empty()) {
                const bool client = !Property(b, "ClientWidth").empty();
                form.clientWidth = Pixels(b, client ? "ClientWidth" : "Width");
                form.clientHeight = Pixels(b, client ? "ClientHeight" : "Height");
            } else if (ComponentOf(b, c)) {
                form.components.push_back(c);
            }
        } else if (std::size_t equals = line.find('='); equals != std::string_view::npos && !open.empty()) {
            // The split is at the first equals sign, so a caption may contain more of them. Lines
            // outside any block, such as those after the form's End, are ignored, and a repeated
            // name overwrites the earlier value.
            open.back().properties[std::string(Trimmed(line.substr(0, equals)))] =
                std::string(Trimmed(line.substr(equals + 1)));
        }
    }
    return form;
}

}  // namespace tarnwick::test
