// The one table of taken names and its two uses: the member names of
// controls, kept apart from the form's other control names, and the class
// names of forms.
#include "emit/java_names.h"

#include <algorithm>
#include <iterator>

#include "reader/names.h"

namespace tarnwick {

namespace {

enum TakenAs : unsigned char {
    kMember = 1,  // a control of this name cannot be a member under it
    kClass = 2,   // a form of this name cannot be the class under it
    kBoth = kMember | kClass,
};

struct TakenName {
    std::string_view name;
    TakenAs as;
};

// In byte order, for the binary search. Every keyword and literal of the
// language is taken for both uses; so are the classes that generated code
// names in expression position (System.exit, Thread.currentThread,
// Toolkit.getDefaultToolkit, Event.WINDOW_DESTROY, Font.PLAIN, Label.LEFT,
// Scrollbar.VERTICAL), since a member of that name hides the class there.
// Member only: the fields, parameters and locals of the generated class in
// whose scope control members are referred to (parent and modal belong to
// the dialog constructor that the class's comments offer). Class only: the
// other classes that generated code names (a class of the form's name would
// hide them) and the words Java refuses as a class name.
constexpr TakenName kTakenNames[] = {
    {"Applet", kClass},
    {"Button", kClass},
    {"Checkbox", kClass},
    {"CheckboxGroup", kClass},
    {"Choice", kClass},
    {"Color", kClass},
    {"Component", kClass},
    {"Dialog", kClass},
    {"Dimension", kClass},
    {"Event", kBoth},
    {"Font", kBoth},
    {"Frame", kClass},
    {"Graphics", kClass},
    {"Image", kClass},
    {"InterruptedException", kClass},
    {"Label", kBoth},
    {"List", kClass},
    {"MalformedURLException", kClass},
    {"Menu", kClass},
    {"MenuBar", kClass},
    {"MenuItem", kClass},
    {"Object", kClass},
    {"Rectangle", kClass},
    {"Runnable", kClass},
    {"Scrollbar", kBoth},
    {"String", kClass},
    {"System", kBoth},
    {"TextArea", kClass},
    {"TextComponent", kClass},
    {"TextField", kClass},
    {"Thread", kBoth},
    {"Thread_current", kMember},
    {"Toolkit", kBoth},
    {"URL", kClass},
    {"_", kBoth},
    {"abstract", kBoth},
    {"arg", kMember},
    {"args", kMember},
    {"assert", kBoth},
    {"boolean", kBoth},
    {"break", kBoth},
    {"buf", kMember},
    {"byte", kBoth},
    {"c", kMember},
    {"case", kBoth},
    {"catch", kBoth},
    {"char", kBoth},
    {"class", kBoth},
    {"const", kBoth},
    {"continue", kBoth},
    {"d", kMember},
    {"d_x", kMember},
    {"d_y", kMember},
    {"dd", kMember},
    {"default", kBoth},
    {"do", kBoth},
    {"double", kBoth},
    {"doubleBuffer", kMember},
    {"e", kMember},
    {"else", kBoth},
    {"enum", kBoth},
    {"evt", kMember},
    {"extends", kBoth},
    {"f", kMember},
    {"false", kBoth},
    {"final", kBoth},
    {"finally", kBoth},
    {"float", kBoth},
    {"for", kBoth},
    {"g", kMember},
    {"gBuf", kMember},
    {"goto", kBoth},
    {"group", kMember},
    {"height", kMember},
    {"if", kBoth},
    {"implements", kBoth},
    {"import", kBoth},
    {"index", kMember},
    {"instanceof", kBoth},
    {"int", kBoth},
    {"interface", kBoth},
    {"long", kBoth},
    {"modal", kMember},
    {"native", kBoth},
    {"new", kBoth},
    {"null", kBoth},
    {"package", kBoth},
    {"parent", kMember},
    {"permits", kClass},
    {"private", kBoth},
    {"protected", kBoth},
    {"public", kBoth},
    {"r", kMember},
    {"record", kClass},
    {"return", kBoth},
    {"sealed", kClass},
    {"short", kBoth},
    {"static", kBoth},
    {"strictfp", kBoth},
    {"super", kBoth},
    {"switch", kBoth},
    {"synchronized", kBoth},
    {"this", kBoth},
    {"throw", kBoth},
    {"throws", kBoth},
    {"title", kMember},
    {"topMenu", kMember},
    {"transient", kBoth},
    {"true", kBoth},
    {"try", kBoth},
    {"var", kClass},
    {"void", kBoth},
    {"volatile", kBoth},
    {"while", kBoth},
    {"width", kMember},
    {"x", kMember},
    {"y", kMember},
    {"yield", kClass},
};

constexpr bool InByteOrder() {
    for (std::size_t i = 1; i < std::size(kTakenNames); ++i) {
        if (!(kTakenNames[i - 1].name < kTakenNames[i].name)) return false;
    }
    return true;
}
static_assert(InByteOrder(), "kTakenNames must stay in byte order");

constexpr bool NoneEndsInADigit() {
    for (const TakenName& row : kTakenNames) {
        if (row.name.back() >= '0' && row.name.back() <= '9') return false;
    }
    return true;
}
static_assert(NoneEndsInADigit(), "the quick test of IsTaken relies on it");

// So a taken name followed by "_" is never taken itself, and a member name
// ending in "_" can only meet a control name of the same shape.
constexpr bool OnlyTheUnderscoreEndsInOne() {
    for (const TakenName& row : kTakenNames) {
        if (row.name.back() == '_' && row.name != "_") return false;
    }
    return true;
}
static_assert(OnlyTheUnderscoreEndsInOne(), "the suffix rule relies on it");

constexpr std::size_t LongestTakenName() {
    std::size_t longest = 0;
    for (const TakenName& row : kTakenNames) longest = std::max(longest, row.name.size());
    return longest;
}

bool IsTaken(std::string_view name, TakenAs use) {
    // Most control names end in a digit, and no taken name does.
    if (name.empty() || name.size() > LongestTakenName() || (name.back() >= '0' && name.back() <= '9')) return false;
    const auto* end = std::end(kTakenNames);
    const auto* found = std::lower_bound(std::begin(kTakenNames), end, name,
                                         [](const TakenName& row, std::string_view key) { return row.name < key; });
    return found != end && found->name == name && (found->as & use) != 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Enough "_" for any suffix: each "_" after the first needs a control name
// of the form that long, and no control name is longer than kLongestName.
struct Underscores {
    char text[kLongestName + 1];
    constexpr Underscores() : text() {
        for (char& c : text) c = '_';
    }
};
constexpr Underscores kUnderscores;

// Whether text is name followed by exactly `count` "_".
bool IsNameWithUnderscores(std::string_view text, std::string_view name, std::size_t count) {
    return text.size() == name.size() + count && text.substr(0, name.size()) == name &&
           text.find_first_not_of('_', name.size()) == std::string_view::npos;
}

// name without the "_" it ends in.
std::string_view WithoutTrailingUnderscores(std::string_view name) {
    const std::size_t last = name.find_last_not_of('_');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

}  // namespace

std::string_view MemberNameSuffix(const ConversionState& state, std::string_view name) {
    if (!IsTaken(name, kMember)) return {};
    std::size_t count = 1;
    const auto& noted = state.controlNamesAfterTakenNames;
    while (count < sizeof kUnderscores.text &&
           std::any_of(noted.begin(), noted.end(),
                       [&](const std::string& other) { return IsNameWithUnderscores(other, name, count); })) {
        ++count;
    }
    return std::string_view(kUnderscores.text, count);
}

std::string MemberName(const ConversionState& state, std::string_view name) {
    std::string member(name);
    member += MemberNameSuffix(state, name);
    return member;
}

namespace {

// Whether decls holds a declaration " member = ..." or " member;".
bool DeclaresMember(const std::string& decls, std::string_view member) {
    // Searched by the member, the blank before it tested at each place: a
    // search for the blank first would stop at every blank of decls.
    for (std::size_t at = decls.find(member, 1); at != std::string::npos; at = decls.find(member, at + 1)) {
        if (decls[at - 1] != ' ') continue;
        const std::string_view rest = std::string_view(decls).substr(at + member.size());
        if (rest.substr(0, 3) == " = " || rest.substr(0, 3) == ";\r\n") return true;
    }
    return false;
}

}  // namespace

bool IsControlMember(const ConversionState& state, std::string_view member) {
    // A control's member is its name with the suffix of its name, so its
    // name is member without some of the "_" it ends in.
    for (std::string_view name = member; !name.empty(); name.remove_suffix(1)) {
        for (int row : state.controlNames.RowsNamed(name)) {
            const ControlRecord& control = state.controlTable[static_cast<std::size_t>(row)];
            if (control.javaClass != "Form" && MemberName(state, name) == member) return true;
        }
        if (name.back() != '_') break;
    }
    return DeclaresMember(state.fieldDecls, member);
}

void AppendMemberNameIn(std::string& out, const ConversionState& state, std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '[') ++end;
    out.append(text.substr(0, end));
    out.append(MemberNameSuffix(state, text.substr(begin, end - begin)));
    out.append(text.substr(end));
}

void NoteControlName(ConversionState& state, std::string_view name) {
    if (state.controlNamesKnown || name.empty() || name.back() != '_') return;
    if (!IsTaken(WithoutTrailingUnderscores(name), kMember)) return;
    auto& noted = state.controlNamesAfterTakenNames;
    if (std::find(noted.begin(), noted.end(), name) == noted.end()) noted.emplace_back(name);
}

namespace {

// Whether name, without the "_" it ends in, ends in "_" and digits or in "_size".
bool IsShapedLikeJoinedName(std::string_view name) {
    name = WithoutTrailingUnderscores(name);
    if (name.size() >= 5 && name.substr(name.size() - 5) == "_size") return true;
    const std::size_t last = name.find_last_not_of("0123456789");
    return last != std::string_view::npos && last + 1 < name.size() && name[last] == '_';
}

}  // namespace

void NoteNameLikeJoinedName(ConversionState& state, std::string_view name) {
    if (state.controlNamesKnown || !IsShapedLikeJoinedName(name)) return;
    auto& noted = state.controlNamesLikeJoinedNames;
    if (std::find(noted.begin(), noted.end(), name) == noted.end()) noted.emplace_back(name);
}

std::string JoinedName(ConversionState& state, std::string_view base, std::string_view tail) {
    std::string joined(base);
    joined += tail;
    state.joinedNameWritten = true;
    const auto& noted = state.controlNamesLikeJoinedNames;
    while (std::find(noted.begin(), noted.end(), joined) != noted.end()) joined += '_';
    return joined;
}

bool MustReadAgainWithControlNames(const ConversionState& state) {
    return !state.controlNamesKnown && (!state.controlNamesAfterTakenNames.empty() ||
                                        (!state.controlNamesLikeJoinedNames.empty() && state.joinedNameWritten));
}

std::string ClassName(std::string_view formName) {
    std::string name(formName);
    if (IsTaken(formName, kClass)) name += "_";
    return name;
}

}  // namespace tarnwick
