// Picture boxes and images: members, the picture's loading in each variant,
// its drawing at the unscaled place, and arrays of
// pictures emitted as single pictures under suffixed names.
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// Emits one picture named Picture1 into a fresh state. The index has to be set before EmitControl,
// which builds the names from it.
ConversionState EmittedPicture(const char* type, bool applet, const char* index = nullptr) {
    ConversionState s = StartedState(applet);
    BeginBlock(s, type, "Picture1");
    if (index) MakeElement(s, index);
    Place(s, 8, 120, 97, 65);
    EmitControl(s);
    return s;
}

// A picture is no AWT component: it is an Image member that is loaded and drawn by hand, with a
// rectangle that records its place. PictureBox and Image must give the same lines, so both run
// through the same checks.
TEST(Picture, MembersAndPaintLinesInBothVariants) {
    for (const char* type : {"PictureBox", "Image"}) {
        ConversionState applet = EmittedPicture(type, true);
        ConversionState application = EmittedPicture(type, false);
        const std::string members = CrLfLines(
            {"  Image Picture1;", "  Rectangle Picture1_size = new Rectangle(8,120,97,65) ;"});
        EXPECT_TRUE(SameText(members, applet.fieldDecls)) << type;
        EXPECT_TRUE(SameText(members, application.fieldDecls)) << type;
        EXPECT_TRUE(SameText(CrLfLines({"    Picture1 = getImage(getCodeBase(), \"Picture1.gif\");",
                                        "    g.drawImage (Picture1, 8,120, this);"}),
                             applet.imageCode))
            << type;
        EXPECT_TRUE(SameText(CrLfLines({"    Picture1 = Toolkit.getDefaultToolkit().getImage( \"Picture1.gif\");",
                                        "    g.drawImage (Picture1, 8,120, this);"}),
                             application.imageCode))
            << type;
        // The three texts are joined so that one comparison shows them all empty: a picture is not
        // laid out, has no font and draws no shape.
        EXPECT_EQ(applet.layoutCode + applet.fontCode + applet.shapeCode, "") << type;
        ASSERT_EQ(applet.controlCount, 1) << type;
        EXPECT_EQ(applet.controlTable[0].javaClass, "Image");
    }
}

// The index becomes part of the name, and all else is derived from the joined name: Picture1 with
// index 2 gives the member Picture1_2, the rectangle Picture1_2_size and the file Picture1_2.gif.
TEST(Picture, ArrayElementIsASinglePictureOfItsOwn) {
    for (const char* type : {"PictureBox", "Image"}) {
        ConversionState s = EmittedPicture(type, false, "2");
        EXPECT_TRUE(SameText(
            CrLfLines({"  Image Picture1_2;", "  Rectangle Picture1_2_size = new Rectangle(8,120,97,65) ;"}),
            s.fieldDecls))
            << type;
        EXPECT_TRUE(SameText(CrLfLines({"    Picture1_2 = Toolkit.getDefaultToolkit().getImage( \"Picture1_2.gif\");",
                                        "    g.drawImage (Picture1_2, 8,120, this);"}),
                             s.imageCode))
            << type;
        ASSERT_EQ(s.controlCount, 1);
        EXPECT_EQ(s.controlTable[0].name, "Picture1_2");
        // The table holds the joined name as a single control, so no array is involved and the
        // element needs no creation line by index.
        EXPECT_FALSE(s.controlTable[0].isArray);
        EXPECT_EQ(s.arrayElementInits, "");
    }
}

}  // namespace
}  // namespace tarnwick::test
