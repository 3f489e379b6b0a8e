// The lookup indexes must give exactly the answers of a plain search of the
// table or buffer: checked against that search on tricky and random inputs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reader/lookup_indexes.h"

namespace tarnwick::test {
namespace {

int PlainFirstRow(const std::vector<std::string>& names, const std::string& text) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text.find(names[i]) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

std::string RandomText(std::mt19937& rng, std::size_t maxLength, const std::string& alphabet) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text) c = alphabet[pick(rng)];
    return text;
}

TEST(ControlNameIndex, FindsTheFirstRowWhoseNameOccursLikeAPlainScan) {
    // Names that hide inside each other, later rows shorter or longer.
    std::vector<std::string> names = {"Command10", "Form", "mnuFile", "mnuFileOpen", "Command1", "Option1", "Option"};
    ControlNameIndex index;
    for (std::size_t i = 0; i < names.size(); ++i) index.Add(names[i], static_cast<int>(i));
    for (std::string sub : {"Command1_Click", "Command10_Click", "Form_Load", "mnuFileOpen_Click", "Option_Click",
                            "MyCommand1_Click", "Tick", ""}) {
        EXPECT_EQ(PlainFirstRow(names, sub), index.FirstRowOccurringIn(sub)) << sub;
    }
    index.Add("Option1", 7);
    EXPECT_EQ((std::vector<int>{5, 7}), index.RowsNamed("Option1"));
    EXPECT_TRUE(index.RowsNamed("Option9").empty());

    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> random;
        ControlNameIndex r;
        for (int i = 0; i < 12; ++i) {
            random.push_back(RandomText(rng, 3, "ab"));
            r.Add(random.back(), i);
        }
        std::string text = RandomText(rng, 8, "abc");
        ASSERT_EQ(PlainFirstRow(random, text), r.FirstRowOccurringIn(text)) << text;
    }
}

TEST(LineIndex, AnswersLikeASearchOfTheBufferAlsoForOddNames) {
    struct Case {
        std::vector<std::string> appended;
        std::string query;
    };
    const std::vector<Case> cases = {
        {{"    Option1 = new Checkbox[3];\r\n"}, "    Option1 = new Checkbox[3];\r\n"},
        {{"    Option1 = new Checkbox[3];\r\n"}, "    Option1 = new Checkbox[2];\r\n"},
        // A name with a run of blanks hides a shorter line as its tail.
        {{"    Big    X = new Button[3];\r\n"}, "    X = new Button[3];\r\n"},
        {{"    Y = new Button[1];\r\n", "     = new Button[1];\r\n"}, "     = new Button[1];\r\n"},
    };
    for (const Case& c : cases) {
        LineIndex index(4);
        std::string buffer;
        for (const std::string& line : c.appended) index.AppendUnlessPresent(buffer, line);
        EXPECT_EQ(buffer.find(c.query) != std::string::npos, index.Contains(buffer, c.query)) << c.query;
    }
    // Random buffers of short lines, blanks, stray CR and LF, and text
    // without a line end, against the search of the buffer.
    std::mt19937 rng(5);
    for (std::size_t indentation : {2, 4}) {
        LineIndex random(indentation);
        std::string buffer;
        for (int round = 0; round < 400; ++round) {
            std::string line = std::string(indentation, ' ') + RandomText(rng, 5, "ab  \r\n") + "\r\n";
            if (round % 3 == 0) random.AppendUnlessPresent(buffer, line);
            if (round % 3 == 1) buffer += RandomText(rng, 8, "ab  \r\n");
            ASSERT_EQ(buffer.find(line) != std::string::npos, random.Contains(buffer, line)) << round;
        }
    }
    // Text written into the buffer directly is found as well.
    LineIndex index(2);
    std::string decls = "  Checkbox[] Option1;\r\n";
    EXPECT_TRUE(index.Contains(decls, "  Checkbox[] Option1;\r\n"));
    index.AppendUnlessPresent(decls, "  Checkbox[] Option1;\r\n");
    EXPECT_EQ("  Checkbox[] Option1;\r\n", decls);
}

TEST(LabelMemberIndex, FindsLabelMembersLikeASearchOfTheDeclarations) {
    LabelMemberIndex index;
    std::string decls = "  Label Label10 = new Label( \"x\", Label.LEFT );\r\n";
    EXPECT_TRUE(index.ContainsLabel(decls, "Label1"));  // the prefix of Label10 counts
    EXPECT_FALSE(index.ContainsLabel(decls, "Label2"));
    decls += "  Button Command1 = new Button( \"Label Command2\");\r\n";
    EXPECT_TRUE(index.ContainsLabel(decls, "Command2"));  // inside a caption, as a search finds it
    decls += "  Label Frame1";                             // a line still being written
    EXPECT_TRUE(index.ContainsLabel(decls, "Frame1"));
    EXPECT_TRUE(index.ContainsLabel(decls, ""));

    std::mt19937 rng(11);
    LabelMemberIndex r;
    std::string text;
    for (int round = 0; round < 300; ++round) {
        text += RandomText(rng, 6, "Lab el") + (round % 3 ? "\r\n" : "");
        std::string name = RandomText(rng, 3, "abel");
        ASSERT_EQ(text.find("Label " + name) != std::string::npos, r.ContainsLabel(text, name)) << name;
    }
}

}  // namespace
}  // namespace tarnwick::test
