// Declarations and allocations of control arrays after the form has been
// read: element rows are the rows of equal name, the length covers the
// highest Index, and lines already written are not repeated.
#include "translate/control_arrays.h"

#include <vector>

#include "translate/array_elements.h"

#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Fills control tables by hand, runs EmitControlArrays on them and compares the complete
// arrayDecls and arrayAllocs texts. TableOf feeds AddControl through the current-control fields of
// the state, so neither the form reader nor the dispatch on control kinds takes part. The pass
// marks the array rows it has dealt with as handled. The last two tests set that flag beforehand,
// and where they also call DeclareControlArray they stand in for an event procedure that met the
// array first.
struct Row {
    const char* name;
    const char* javaClass;
    const char* index;  // nullptr: a single control
};

// AddControl takes no row argument: it reads the ctl fields and javaClass from the state, so these
// must be set afresh for each row before the call. The index stays text here, and a single control
// gets "0" with ctlIsArray false.
ConversionState TableOf(const std::vector<Row>& rows) {
    ConversionState s = StartedState();
    for (const Row& row : rows) {
        s.ctlName = row.name;
        s.ctlType = "Ctl";
        s.javaClass = row.javaClass;
        s.ctlIsArray = row.index != nullptr;
        s.ctlIndex = row.index ? row.index : "0";
        AddControl(s);
    }
    return s;
}

// The expected texts are whole buffers, so a surplus line fails a case as surely as a missing one;
// an empty text means that nothing may be written.
struct ArrayCase {
    const char* label;
    std::vector<Row> rows;
    std::string arrayDecls;
    std::string arrayAllocs;
};

class ControlArrayLines : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(ControlArrayLines, AreDeclaredAndAllocated) {
    const ArrayCase& c = GetParam();
    ConversionState s = TableOf(c.rows);
    EmitControlArrays(s);
    EXPECT_TRUE(SameText(c.arrayDecls, s.arrayDecls));
    EXPECT_TRUE(SameText(c.arrayAllocs, s.arrayAllocs));
    // Array rows must end up handled and single controls untouched, which is why the flag is
    // compared with isArray instead of with true.
    for (int i = 0; i < s.controlCount; ++i) {
        const ControlRecord& row = s.controlTable[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.handled, row.isArray) << row.name;
    }
}

// The length is the larger of the highest Index plus one and the number of rows. Indexes 1, 2 and
// 5 give 6, leaving unused places so that each control keeps its own index, while two rows that
// both carry index 0 give 2. Names must match as a whole: Command1 has three rows and Command10
// two, and a match on the beginning would count five for Command1. Rows of differing classes need
// a common one, and a taken name gets an underscore in both lines.
const ArrayCase kArrayCases[] = {
    {"NoArrays", {{"Form", "Form", nullptr}, {"Command1", "Button", nullptr}}, "", ""},
    {"NumberedFromZero",
     {{"Form", "Form", nullptr}, {"Option1", "Checkbox", "0"}, {"Option1", "Checkbox", "1"}, {"Option1", "Checkbox", "2"}},
     CrLfLines({"  Checkbox[] Option1;"}), CrLfLines({"    Option1 = new Checkbox[3];"})},
    {"NumberedFromOne",
     {{"Option1", "Checkbox", "1"}, {"Option1", "Checkbox", "2"}, {"Option1", "Checkbox", "3"}},
     CrLfLines({"  Checkbox[] Option1;"}), CrLfLines({"    Option1 = new Checkbox[4];"})},
    {"WithGaps",
     {{"Text1", "TextField", "1"}, {"Text1", "TextField", "2"}, {"Text1", "TextField", "5"}},
     CrLfLines({"  TextField[] Text1;"}), CrLfLines({"    Text1 = new TextField[6];"})},
    {"ElementsCountedWhenTheyOutnumberTheIndex",
     {{"List1", "List", "0"}, {"List1", "List", "0"}}, CrLfLines({"  List[] List1;"}),
     CrLfLines({"    List1 = new List[2];"})},
    {"Command1BesideCommand10",
     {{"Command1", "Button", "0"},
      {"Command1", "Button", "1"},
      {"Command1", "Button", "2"},
      {"Command10", "Button", "0"},
      {"Command10", "Button", "1"}},
     CrLfLines({"  Button[] Command1;", "  Button[] Command10;"}),
     CrLfLines({"    Command1 = new Button[3];", "    Command10 = new Button[2];"})},
    {"SingleControlWithAContainingName",
     {{"Option1", "Checkbox", "0"}, {"Option1", "Checkbox", "1"}, {"Option", "Checkbox", nullptr}},
     CrLfLines({"  Checkbox[] Option1;"}), CrLfLines({"    Option1 = new Checkbox[2];"})},
    {"TextFieldsAndAreasShareTextComponent",
     {{"Text1", "TextField", "0"}, {"Text1", "TextArea", "1"}}, CrLfLines({"  TextComponent[] Text1;"}),
     CrLfLines({"    Text1 = new TextComponent[2];"})},
    {"MenuArray",
     {{"mnuFile", "Menu", nullptr}, {"mnuMru", "MenuItem", "0"}, {"mnuMru", "MenuItem", "1"}},
     CrLfLines({"  MenuItem[] mnuMru;"}), CrLfLines({"    mnuMru = new MenuItem[2];"})},
    {"TakenNames",
     {{"class", "Button", "0"}, {"class", "Button", "1"}, {"d", "MenuItem", "0"}},
     CrLfLines({"  Button[] class_;", "  MenuItem[] d_;"}),
     CrLfLines({"    class_ = new Button[2];", "    d_ = new MenuItem[1];"})},
};

// The label becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Tables, ControlArrayLines, ::testing::ValuesIn(kArrayCases),
                         [](const auto& info) { return std::string(info.param.label); });

// An array whose procedure already wrote the same lines gains nothing; rows
// already handled are passed over.
TEST(ControlArrays, LinesAlreadyWrittenAreNotRepeated) {
    ConversionState s = TableOf({{"Option1", "Checkbox", "0"}, {"Option1", "Checkbox", "1"}, {"Option1", "Checkbox", "2"}});
    // Rows 1 and 2 are still open, so the pass does reach this array. Their highest Index, 2,
    // gives length 3, the same as in the call below, and both lines come out identical to those
    // already present.
    s.controlTable[0].handled = true;
    DeclareControlArray(s, "Option1", "Checkbox", 3);  // as the procedure Option1_Click did
    EmitControlArrays(s);
    EXPECT_EQ(s.arrayAllocs, "    Option1 = new Checkbox[3];\r\n");
    EXPECT_EQ(s.arrayDecls, "  Checkbox[] Option1;\r\n");

    // With no open row left the pass writes nothing at all, although no earlier call has declared
    // this array.
    ConversionState all = TableOf({{"Check1", "Checkbox", "0"}, {"Check1", "Checkbox", "1"}});
    all.controlTable[0].handled = true;
    all.controlTable[1].handled = true;
    EmitControlArrays(all);
    EXPECT_EQ(all.arrayAllocs + all.arrayDecls, "");
}

// The comparison is by text. The open row has Index 1, which gives length 2, so the allocation
// differs from the earlier one of length 3 and is added behind it. The declaration carries no
// length, matches the line already there and is left out.
TEST(ControlArrays, DifferentCountAddsAnAllocationButNoDeclaration) {
    ConversionState s = TableOf({{"Option1", "Checkbox", "0"}, {"Option1", "Checkbox", "1"}});
    s.controlTable[0].handled = true;
    DeclareControlArray(s, "Option1", "Checkbox", 3);  // as the procedure Option1_Click did
    EmitControlArrays(s);
    EXPECT_TRUE(SameText(CrLfLines({"    Option1 = new Checkbox[3];", "    Option1 = new Checkbox[2];"}), s.arrayAllocs));
    EXPECT_EQ(s.arrayDecls, "  Checkbox[] Option1;\r\n");
}

}  // namespace
}  // namespace tarnwick::test
