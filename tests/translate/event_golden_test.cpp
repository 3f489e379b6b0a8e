// Whole class files of forms with code: handler methods in every layout,
// the dispatch chains, arrays met by procedures and the translations, in
// both variants and under the option combinations that change the text.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"
#include "translate/class_files.h"

namespace tarnwick {
namespace {

using test::ClassOptions;

struct GoldenCase {
    const char* form;
    ClassOptions options;
    const char* golden;
};

class EventGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(EventGolden, ClassFileMatches) {
    const GoldenCase& c = GetParam();
    const std::string expected = test::ReadFileBytes(test::TestDataPath(std::string("golden/translate/") + c.golden));
    ASSERT_FALSE(expected.empty()) << c.golden;
    EXPECT_TRUE(test::SameText(expected, test::ConvertedClass(c.form, c.options))) << c.golden;
}

constexpr ClassOptions kApp{false, false, false};
constexpr ClassOptions kAppEmbed{false, false, true};
constexpr ClassOptions kAppTranslate{false, true, false};
constexpr ClassOptions kAppBoth{false, true, true};
constexpr ClassOptions kApplet{true, false, false};
constexpr ClassOptions kAppletTranslate{true, true, false};

INSTANTIATE_TEST_SUITE_P(
    Forms, EventGolden,
    ::testing::Values(GoldenCase{"EventsForm", kApp, "EventsForm.app.java"},
                      GoldenCase{"EventsForm", kAppEmbed, "EventsForm.app-embed.java"},
                      GoldenCase{"EventsForm", kAppTranslate, "EventsForm.app-translate.java"},
                      GoldenCase{"EventsForm", kAppBoth, "EventsForm.app-both.java"},
                      GoldenCase{"EventsForm", kApplet, "EventsForm.applet.java"},
                      GoldenCase{"EventsForm", kAppletTranslate, "EventsForm.applet-translate.java"},
                      GoldenCase{"ArraysForm", kApp, "ArraysForm.app.java"},
                      GoldenCase{"ArraysForm", kAppEmbed, "ArraysForm.app-embed.java"},
                      GoldenCase{"ArraysForm", kAppTranslate, "ArraysForm.app-translate.java"},
                      GoldenCase{"ArraysForm", kAppBoth, "ArraysForm.app-both.java"},
                      GoldenCase{"TrapsForm", kApp, "TrapsForm.app.java"},
                      GoldenCase{"TrapsForm", kAppEmbed, "TrapsForm.app-embed.java"},
                      GoldenCase{"TrapsForm", kAppTranslate, "TrapsForm.app-translate.java"},
                      GoldenCase{"TrapsForm", kAppBoth, "TrapsForm.app-both.java"},
                      GoldenCase{"TrapsForm", kAppletTranslate, "TrapsForm.applet-translate.java"}));

// Picture and image arrays become suffixed single controls (Image2_0,
// Image2_1), so the array's procedure Image2_Click matches no row: it gets a
// plain handler and no dispatch, and no mouse-up branch names an element.
TEST(ImageArray, ElementsGetNoArrayDispatch) {
    for (bool applet : {true, false}) {
        ConversionState s;
        test::ReadFixture(s, "TrapsForm", ClassOptions{applet, false, false});
        EXPECT_EQ("", s.mouseUpBody);
        EXPECT_EQ(0, s.eventSerial);
        EXPECT_EQ(std::string::npos, s.actionBody.find("Image2"));
        EXPECT_EQ(std::string::npos, s.arrayDecls.find("Image"));
        EXPECT_NE(std::string::npos, s.methodsCode.find("  public void Image2_Click(Object arg){   \r\n  }\r\n"));
    }
}

}  // namespace
}  // namespace tarnwick
