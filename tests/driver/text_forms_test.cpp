// Forms saved in the code pages of other languages, each its own project:
// the page the run settles on and why, the decoded text in the class (a
// Shift-JIS letter ending in the backslash byte is no backslash), the page's
// charset line, the javac line, and every class compiling as UTF-8.
#include <cstdlib>
#include <string>
#include <vector>

#include "driver_support.h"
#include "text/decoding.h"

namespace tarnwick {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::TestDataPath;
using test::WriteFileBytes;

// Runs whole conversions of forms in different code pages and compares the files they write byte
// by byte with expected UTF-8 text. The table holds one form per row; ConvertFixture writes a
// project naming that form, runs ConvertProject and returns the state, from which the settled page
// and its source are read. Two tests walk the table, one checking the written files and one giving
// all the classes to javac. A third test builds its own small project to see how an ASCII and a
// non-ASCII form behave side by side.
struct TextForm {
    // Names the .frm file in the test data and also the project file written for the run.
    const char* fixture;
    // Names the .java and .htm files the run writes; it must differ from row to row, since the
    // javac test puts all classes in one folder.
    const char* className;
    const char* codePage;
    // Charset, Detected or Utf8: what decided the page, checked apart from the page itself.
    CodePageSource source;
    const char* title;
    std::vector<std::string> classLines;  // each a whole line of the class, without CR LF
};

const std::vector<TextForm>& TextForms() {
    // Built on the first call and then shared. In the Japanese row, 表 is the bytes 95 5C and ソ is
    // 83 5C in Shift-JIS. Their 5C must not be doubled, while the real backslashes in C:\temp must
    // be.
    static const std::vector<TextForm> forms = {
        {"Japanese", "frmTimer", "932", CodePageSource::Charset, "タイマー設定",
         {"  Label Label1 = new Label( \"表示ソフト\", Label.LEFT );",
          "  Label Label2 = new Label( \"C:\\\\temp\\\\ログ\", Label.LEFT );",
          "  Button Command1 = new Button( \"終了(&X)\");", "    //         ' タイマーを止める",
          "        Label1.setText( \"一覧表\");", "    frmTimer f = new frmTimer(\"タイマー設定\");"}},
        {"Chinese", "frmLogin", "936", CodePageSource::Charset, "用户登录",
         {"  Label Label1 = new Label( \"请输入用户名\", Label.LEFT );", "  Button Command2 = new Button( \"取消(&C)\");",
          "        Label1.setText( \"已取消\");"}},
        {"RussianCharset", "frmServer", "1251", CodePageSource::Charset, "Настройки соединения",
         {"  Label Label1 = new Label( \"Имя сервера:\", Label.LEFT );", "  Button Command1 = new Button( \"Отмена\");",
          "        Label1.setText( \"Отменено\");"}},
        {"RussianPlain", "frmUser", "1251", CodePageSource::Detected, "Имя пользователя",
         {"  Label Label1 = new Label( \"Введите пароль:\", Label.LEFT );",
          "        Label1.setText( \"Пароль не введён\");"}},
        {"Persian", "frmSettings", "1256", CodePageSource::Charset, "تنظيمات برنامه",
         {"  Label Label1 = new Label( \"گذرواژه:\", Label.LEFT );", "  Button Command1 = new Button( \"انصراف\");",
          "        Label1.setText( \"ذخيره كردن\");"}},
        {"Spanish", "frmPrecio", "1252", CodePageSource::Detected, "Configuración del análisis",
         {"  Label Label1 = new Label( \"Precio en € “total”\", Label.LEFT );",
          "  Button Command1 = new Button( \"Búsqueda rápida’s\");", "        Label1.setText( \"Menú de opciones\");"}},
        {"Utf8", "frmResumen", "utf-8", CodePageSource::Utf8, "Resumen del año",
         {"  Label Label1 = new Label( \"Größe – ½\", Label.LEFT );", "  Button Command1 = new Button( \"Aceptar ✓\");",
          "        Label1.setText( \"Señal\");"}},
    };
    return forms;
}

// Converts the fixture as a project of its own into folder, as an
// application with both code options on; the run's state is returned.
ConversionState ConvertFixture(const TextForm& form, const std::string& folder) {
    const std::string project = folder + "/" + form.fixture + ".vbp";
    // The project points at the fixture where it lies, so the form is not copied into folder.
    WriteFileBytes(project, "Form=" + TestDataPath(std::string("fixtures/text/") + form.fixture + ".frm") + "\r\n");
    test::TestMachine machine;
    ConversionState state;
    RunRequest request;
    request.projectPath = project;
    request.destination = folder;
    request.applet = false;
    request.translateCode = 1;
    request.embedVbCode = 1;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(RunResult::Complete, ConvertProject(state, request, machine.platform)) << form.fixture;
    // The streamed part is evaluated only when the check fails, so at(0) is not reached on an
    // empty list.
    EXPECT_TRUE(machine.host.messages.empty()) << form.fixture << ": " << machine.host.messages.at(0).text;
    return state;
}

TEST(TextForms, ReadInTheirCodePageAndWrittenAsUtf8) {
    for (const TextForm& form : TextForms()) {
        SCOPED_TRACE(form.fixture);
        TempDir dir;
        ConversionState state = ConvertFixture(form, dir.path());
        // Ends the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(state.codePage.has_value());
        EXPECT_EQ(form.codePage, CodePageName(state.codePage->page));
        EXPECT_EQ(CodePageSourceName(form.source), CodePageSourceName(state.codePage->source));

        const std::string cls = ReadFileBytes(dir.file(std::string(form.className) + ".java"));
        for (const std::string& line : form.classLines) {
            // The CR LF on both sides forces a whole-line match, so wrong indentation or trailing
            // text fails too.
            EXPECT_NE(cls.find("\r\n" + line + "\r\n"), std::string::npos) << line;
        }
        EXPECT_NE(cls.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
        const std::string pageHead = "<meta charset=\"utf-8\">\r\n<title>" + std::string(form.title) + "</title>\r\n<hr>\r\n";
        // Only the head of the page is compared; the charset line has to come before the title it
        // applies to.
        EXPECT_EQ(pageHead, ReadFileBytes(dir.file(std::string(form.className) + ".htm")).substr(0, pageHead.size()));
        EXPECT_EQ("rem generated batch file\r\njavac -encoding UTF-8 " + dir.path() + "/" + form.className + ".java\r\n\r\n",
                  ReadFileBytes(dir.file("makejava.bat")));
        EXPECT_EQ("<a href=\"" + std::string(form.className) + ".htm\">" + form.className + " </a><br>\r\n\r\n",
                  ReadFileBytes(dir.file("demo.htm")))
            << "an ASCII index needs no charset line";
    }
}

TEST(TextForms, ANonAsciiFormNameGivesAUtf8FileAndAnIndexThatSaysSo) {
    TempDir dir;
    // F1 is ñ in the Western code page and becomes C3 B1 in UTF-8. The caption is plain ASCII, so
    // the name alone makes this form's files non-ASCII.
    WriteFileBytes(dir.file("a.frm"), test::BlankForm("frmA\xF1o", "A"));
    WriteFileBytes(dir.file("b.frm"), test::BlankForm("frmB", "B"));
    WriteFileBytes(dir.file("p.vbp"), "Form=" + dir.file("a.frm") + "\r\nForm=" + dir.file("b.frm") + "\r\n");
    test::TestMachine machine;
    ConversionState state;
    RunRequest request;
    request.projectPath = dir.file("p.vbp");
    request.destination = dir.path();
    ASSERT_EQ(RunResult::Complete, ConvertProject(state, request, machine.platform));
    EXPECT_TRUE(test::FileExists(dir.file("frmA\xC3\xB1o.java")));
    // One charset line at the top covers the whole index, though just one of the two names needs
    // it.
    EXPECT_EQ("<meta charset=\"utf-8\">\r\n<a href=\"frmA\xC3\xB1o.htm\">frmA\xC3\xB1o </a><br>\r\n"
              "<a href=\"frmB.htm\">frmB </a><br>\r\n\r\n",
              ReadFileBytes(dir.file("demo.htm")));
    EXPECT_EQ("rem generated batch file\r\njavac -encoding UTF-8 " + dir.path() + "/frmA\xC3\xB1o.java\r\njavac " +
                  dir.path() + "/frmB.java\r\n\r\n",
              ReadFileBytes(dir.file("makejava.bat")))
        << "only the class that is not ASCII needs the encoding";
    // The charset line is decided for each page, so the ASCII form's page has none even in this
    // project.
    EXPECT_EQ(ReadFileBytes(dir.file("frmB.htm")).find("<meta"), std::string::npos);
}

TEST(TextForms, EveryClassCompilesAsUtf8) {
    if (std::system("command -v javac > /dev/null 2>&1") != 0) GTEST_SKIP() << "javac is not installed";
    TempDir dir;
    std::string sources;
    for (const TextForm& form : TextForms()) {
        ConvertFixture(form, dir.path());
        // Single quotes keep a path with blanks in one piece for the shell.
        sources += " '" + dir.file(std::string(form.className) + ".java") + "'";
    }
    const std::string log = dir.file("javac.log");
    const std::string command =
        "javac -encoding UTF-8 -nowarn -Xlint:none -d '" + dir.path() + "'" + sources + " > '" + log + "' 2>&1";
    // Both output streams go to the log, so a failed compile shows javac's own messages here.
    EXPECT_EQ(0, std::system(command.c_str())) << ReadFileBytes(log);
}

}  // namespace
}  // namespace tarnwick
