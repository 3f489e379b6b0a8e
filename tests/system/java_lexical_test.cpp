// The fuzz target's oracle for generated Java: what it takes for well-formed,
// what it refuses, and the code it finds outside comments and literals. A
// check that passed everything would let the fuzzer miss every injection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/java_lexical.h"

namespace tarnwick::fuzz {
namespace {

// Shared by two checkers: wellFormed means that the one under test returns an empty problem text.
struct LexCase {
    const char* text;
    bool wellFormed;
};

TEST(JavaLexical, TakesWellFormedTextAndRefusesTheRest) {
    const std::vector<LexCase> cases = {
        {"class A {\r\n  void f() { g(\"{(\", ')', '\\'', \"\\\"\"); } // } )\r\n  /* { */ int[] x = {1};\r\n}\r\n",
         true},
        {"class A {\r\n  String s = \"\\\\u0041\";\r\n}", true},
        {"class A {\r\n", false},
        {"class A { f(); }\r\n}", false},
        {"class A { f(]; }", false},
        {"class A { String s = \"open;\r\n }", false},
        {"class A { String s = \"a\\\"; }", false},
        {"class A { char c = 'x; }\r\n", false},
        {"class A { /* never closed }", false},
        {"class A { // \\u000a } \r\n}", false},
        {"class A { String s = \"\\u0022\"; }", false},
    };
    for (const LexCase& c : cases) EXPECT_EQ(c.wellFormed, JavaLexicalProblem(c.text).empty()) << c.text;
}

TEST(JavaLexical, ATranslatedStatementMustEndWhereItBegan) {
    // Brackets balance in the evil(); (""); case, so the check has to look at what follows the
    // call's own closing bracket. A new form instance may follow if both type names agree, as with
    // Form2_, but not Form2 with Other. The line starting with x = passes because it does not
    // begin as a translated call.
    const std::vector<LexCase> cases = {
        {"        Text1.setText( s);\r\n", true},
        {"        Text1.setLabel( \"a);b\" & f(x));try { \r\n", true},
        {"        Text1.setText( s); Form2_ Form2Instance = new Form2_();\r\n", true},
        {"    Combo1.addItem(\"Combo1\");  // will add Combo1 to this Choice \r\n", true},
        {"    x = Text1.setText( s); evil();\r\n", true},  // no statement of a translation
        {"        Text1.setText( \"a\"); evil(); (\"\");\r\n", false},
        {"        Text1.setText( s) + evil();\r\n", false},
        {"        Text1.setText( s\r\n", false},
        {"        List1.addItem( s); Form2 Form2Instance = new Other();\r\n", false},
    };
    for (const LexCase& c : cases) EXPECT_EQ(c.wellFormed, TranslatedStatementProblem(c.text).empty()) << c.text;
}

TEST(JavaLexical, CodeOnlyBlanksCommentsAndLiterals) {
    const std::string code = CodeOnly("f(\"evil\\\"\", 'e'); // evil\r\n/* evil\r\nevil */ g(evil);");
    // The bracket at index 1 shows that code ahead of the first literal keeps its place.
    EXPECT_EQ(1u, code.find('(')) << code;
    EXPECT_NE(std::string::npos, code.find("g(evil);")) << code;
    // First and last match coincide, so just one of the evils is left, the argument of g.
    EXPECT_EQ(code.rfind("evil"), code.find("evil")) << code;
}

}  // namespace
}  // namespace tarnwick::fuzz
