// The help window's explanations as the mouse moves over the controls (and a
// click on Label1), its lifecycle, the basic help and about windows, Escape
// closing each of the three, and the program's windows keeping it running
// while any of them is open.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include "platform/display.h"
#include "ui/help_windows.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

using namespace tarnwick;
using namespace tarnwick::uitest;

namespace {

// Expected at load and again once the pointer is over the bare window. It holds no line break, so
// the conversion in Shown leaves it as it is.
const char* const kPrompt = "Put your mouse on the control that you want to know about";
// Compared character for character with what Shown returns, so the breaks are CR LF and the blank
// before the second break counts as part of the text.
const char* const kDoCode =
    "Code translation for basic navigational and component assignments.\r\n"
    "Text1 Text = ''Hello'' will generate Text1.setText(''Hello''); and so on. \r\n"
    "See the examples.";
// Expected for two rows, the project box infiles and its caption VB, which share one explanation.
const char* const kProject =
    "VBP file which contains your project. For VB3 create a file with the format\r\n"
    " Form = TestSettings.frm\r\n"
    " Form = c:\\vb\\Testform2.frm\r\n"
    "See the included samples.";
// Serves the outdir row and the click on Label1. Merely pointing at Label1 must not bring it up.
const char* const kDestination = "Destination directory .  This is where the generated java code will be placed.";

// Text2 as a text with CR LF line breaks.
QString Shown(const Helpform& help) {
    // QPlainTextEdit hands its text back with a bare LF between lines. Putting the CR back lets
    // the constants above be compared directly: "assignments.\nText1" becomes
    // "assignments.\r\nText1".
    QString text = help.Text2()->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// A point of the help window: "" is its background, "inside Frame3" an
// empty spot of that frame, "caption of Frame1" that frame's caption, any
// other text the middle of that control.
QPoint PointOf(const Helpform& help, const QString& where) {
    if (where.isEmpty()) return QPoint(3, 3);
    if (where == QLatin1String("inside Frame3")) {
        const QGroupBox* frame = help.Controls().frame3;
        // Six pixels in from the right edge at half height has to stay clear of the frame's own
        // controls; a wider control there would take the pointer and change what the row tests.
        return frame->mapTo(&help, QPoint(frame->width() - 6, frame->height() / 2));
    }
    if (where == QLatin1String("caption of Frame1")) return help.Controls().frame1->mapTo(&help, QPoint(14, 4));
    const QWidget* control = help.findChild<QWidget*>(where);
    Q_ASSERT(control);
    // The pointer events are sent to the window handle, so the control's centre is mapped from its
    // own coordinates to those of the help window. The name must be the object name of a
    // descendant.
    return control->mapTo(&help, control->rect().center());
}

}  // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the rows for the slot of the same name without that ending, which then
// runs once for each row.
class HelpWindowsTest : public QObject {
    Q_OBJECT

private:
    // Handed to the windows under test so that their pixel sizes do not depend on the real screen.
    // At 15 twips a pixel, a width of 7485 twips comes out as 499 pixels.
    FixedDisplay display_;

private slots:
    // The rows that start from DoCode tell a reset from no change: kPrompt as the expected text
    // means the target cleared the explanation, kDoCode means it left the explanation alone.
    // Starting from the background, a control that does nothing would look the same as one that
    // resets.
    void helpWindowExplainsTheControls_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("expected");
        // A null string counts as empty, so PointOf turns it into the background point.
        const QString background;
        QTest::newRow("Close") << background << "Close" << false << "Close THIS window";
        QTest::newRow("Command1") << background << "Command1" << false << "Open a Dialog to select the Vbp File";
        QTest::newRow("Command4") << background << "Command4" << false
                                  << "Open a Dialog to select a destination directory .  This is where the "
                                     "generated java code will be placed.";
        QTest::newRow("Command2") << background << "Command2" << false
                                  << "Convert each form in the VBP into a java source file.  The java source file "
                                     "will be has the same name as the Form name and a .java extension.";
        QTest::newRow("IsAppletOption") << background << "IsAppletOption" << false
                                        << "Generate an applet.  See the applet examples.";
        QTest::newRow("Option4") << background << "Option4" << false
                                 << "Generate an application.  See the application examples.";
        QTest::newRow("IncVB") << background << "IncVB" << false
                               << "VB Sub code will be included as Java comments.  ";
        QTest::newRow("DoCode") << background << "DoCode" << false << kDoCode;
        QTest::newRow("infiles") << background << "infiles" << false << kProject;
        QTest::newRow("VB") << background << "VB" << false << kProject;
        QTest::newRow("outdir") << background << "outdir" << false << kDestination;
        QTest::newRow("Label1 pointed at") << background << "Label1" << false << kPrompt;
        // Same path as the row before, plus a click. The pair shows that the press brings up the
        // explanation and the motion does not.
        QTest::newRow("Label1 clicked") << background << "Label1" << true << kDestination;
        QTest::newRow("DoCode, then the background") << "DoCode" << background << false << kPrompt;
        QTest::newRow("DoCode, then inside a frame") << "DoCode" << "inside Frame3" << false << kDoCode;
        // The status line is disabled: the pointer over it is over the window.
        QTest::newRow("DoCode, then the status line") << "DoCode" << "Text1" << false << kPrompt;
        QTest::newRow("DoCode, then Label1") << "DoCode" << "Label1" << false << kDoCode;
        QTest::newRow("DoCode, then a frame's caption") << "DoCode" << "caption of Frame1" << false << kDoCode;
    }

    void helpWindowExplainsTheControls() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, click);
        QFETCH(QString, expected);
        Helpform help(display_);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(Shown(help), QLatin1String(kPrompt));  // at load

        // Real pointer motion through the window, so the controls get their
        // enter events as they would from a user.
        QTest::mouseMove(help.windowHandle(), PointOf(help, QStringLiteral("inside Frame3")));
        // Second of three stops. In the row "DoCode, then the status line" the pointer goes from
        // Frame3 to DoCode, which sets kDoCode, and then to Text1, where the prompt has to come
        // back.
        QTest::mouseMove(help.windowHandle(), PointOf(help, from));
        QTest::mouseMove(help.windowHandle(), PointOf(help, to));
        // Clicks where the pointer already rests, so a change of text comes from the click itself.
        if (click) QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, PointOf(help, to));
        QCOMPARE(Shown(help), expected);
    }

    void helpWindowLooksLikeTheMainWindow() {
        Helpform help(display_);
        QCOMPARE(help.windowTitle(), QStringLiteral("Tarnwick 2.0 Help"));
        QCOMPARE(help.size(), QSize(499, 278));  // 7485 x 4170 twips
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(help.minimumSize(), help.maximumSize());
        QCOMPARE(help.Text2()->geometry(), QRect(8, 200, 488, 66));
        QCOMPARE(help.Controls().text1->text(), QStringLiteral("Tarnwick 2.0  Fenmoor Software"));
        // The parent matters because a child's geometry is relative to it; under another parent
        // the same numbers would put the label elsewhere.
        QCOMPARE(help.Controls().destination->parentWidget(), help.Controls().frame2);
        QCOMPARE(help.Controls().infiles->text(), QStringLiteral("c:\\vb\\testjava.vbp"));
        QCOMPARE(help.findChild<QWidget*>(QStringLiteral("Line1"))->y(), 182);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // The picture is kept for a person to look at. Nothing compares it, and a failed save does
        // not fail the test.
        help.grab().save(QDir(ArtefactsFolder()).filePath(QStringLiteral("help-window.png")));

        // The repeated buttons do nothing, Close closes the window.
        QTest::mouseClick(help.Controls().command2, Qt::LeftButton);
        QVERIFY(help.isVisible());
        QTest::mouseClick(help.Controls().close, Qt::LeftButton);
        QVERIFY(!help.isVisible());
    }

    void helpMenuShowsEachWindowOnce() {
        FakeDialogs dialogs;
        VBBatch window(&dialogs);
        window.show();
        window.activateWindow();
        // F1 is a shortcut of a menu action, and shortcuts work only in the active window, so the
        // key must not be sent before activation.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_F1);
        // A QPointer turns null when its object is deleted, which is how the check after the close
        // can see that the window is really gone and not just hidden.
        QPointer<Helpform> help = window.HelpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->parentWidget());  // a window of its own, not the main window's child
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::mouseMove(help->windowHandle(), PointOf(*help, QStringLiteral("DoCode")));
        QCOMPARE(Shown(*help), QLatin1String(kDoCode));

        // Shown again while open: brought forward as it is.
        window.findChild<QAction*>(QStringLiteral("ContentsMN"))->trigger();
        // The same pointer shows that no second window was made, and the DoCode text in the next
        // check shows that the open one was not reset to the prompt.
        QCOMPARE(window.HelpWindow(), help.data());
        QCOMPARE(Shown(*help), QLatin1String(kDoCode));

        // Closed and shown again: a new window, starting from the prompt.
        help->close();
        // A deletion requested with deleteLater waits for an event loop, and none is running here,
        // so the pending deletions are delivered by hand. Without this the QPointer would still be
        // set at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!help);
        window.findChild<QAction*>(QStringLiteral("ContentsMN"))->trigger();
        QVERIFY(window.HelpWindow());
        QCOMPARE(Shown(*window.HelpWindow()), QLatin1String(kPrompt));

        window.findChild<QAction*>(QStringLiteral("bHelpMN"))->trigger();
        window.findChild<QAction*>(QStringLiteral("AboutMn"))->trigger();
        QVERIFY(window.BasicHelpWindow() && window.BasicHelpWindow()->isVisible());
        QVERIFY(window.AboutWindow() && window.AboutWindow()->isVisible());
        QPointer<Bhelp> basic = window.BasicHelpWindow();
        window.findChild<QAction*>(QStringLiteral("bHelpMN"))->trigger();
        QCOMPARE(window.BasicHelpWindow(), basic.data());
    }

    void escapeClosesEachWindowOfTheHelpMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("help window") << "ContentsMN";
        QTest::newRow("basic help") << "bHelpMN";
        QTest::newRow("about window") << "AboutMn";
    }

    void escapeClosesEachWindowOfTheHelpMenu() {
        QFETCH(QString, item);
        FakeDialogs dialogs;
        VBBatch window(&dialogs);
        window.show();
        window.findChild<QAction*>(item)->trigger();
        // The casts give the three branches one common type, since the windows are of different
        // classes. A name other than the first two falls through to the about window, so a new row
        // needs its own branch.
        QPointer<QWidget> opened = item == QLatin1String("ContentsMN") ? static_cast<QWidget*>(window.HelpWindow())
                                   : item == QLatin1String("bHelpMN")  ? static_cast<QWidget*>(window.BasicHelpWindow())
                                                                       : static_cast<QWidget*>(window.AboutWindow());
        QVERIFY(opened && opened->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(opened));
        // Pressed in the control that has the focus, if any.
        QWidget* focus = opened->focusWidget() ? opened->focusWidget() : opened.data();
        QTest::keyClick(focus, Qt::Key_Escape);
        // Passes whether the closed window has already been deleted or is only hidden and waiting
        // for deletion.
        QVERIFY(!opened || !opened->isVisible());
        QVERIFY(window.isVisible());
    }

    void basicHelpShowsItsLines() {
        Bhelp basic(display_);
        QCOMPARE(basic.windowTitle(), QStringLiteral("Basic Help"));
        QCOMPARE(basic.size(), QSize(343, 285));  // 5145 x 4275 twips
        struct Line {
            const char* text;
            bool bold;
            bool indented;
        };
        // Listed from top to bottom as shown in the window, because the loop below pairs entry i
        // with the i-th label by height.
        const Line lines[] = {
            {"The Basics", true, false},
            {"1. Tarnwick creates Java source code based on your VB Forms. ", false, false},
            {"2. You need to compile the Java source.  The JDK is ", false, false},
            {"    readily available ", false, false},
            {"3. The Applet Option creates an applet.", false, false},
            {"4. The Application option creates a Frame", false, false},
            {"VB3 IMPORTANT!", true, false},
            {"1.  VB3 Forms must be saved as text.", false, false},
            {"2. You will have to create a simulated VBP file.", false, false},
            {"VBP files are like ini files, you need:", false, true},
            {"Form = Testthis.frm", false, true},
            {"Form=..\\Program Files\\Microsoft Visual Basic\\TestTimer.frm", false, true},
        };
        QList<QLabel*> labels = basic.findChildren<QLabel*>();
        // findChildren gives no order by position, so the labels are sorted by their top edge.
        // This relies on no two labels sharing the same height in the window.
        std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        // Twelve table lines and the address label make 13. QCOMPARE leaves the test on a
        // mismatch, so the indexes 0 to 12 used below are in range.
        QCOMPARE(labels.size(), 13);
        // The first heading marks the left margin; a line counts as indented when it starts
        // anywhere to the right of it.
        const int left = labels[0]->x();
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(labels[i]->text(), QLatin1String(lines[i].text));
            QCOMPARE(labels[i]->font().bold(), lines[i].bold);
            QCOMPARE(labels[i]->x() > left, lines[i].indented);
            QCOMPARE(labels[i]->textFormat(), Qt::PlainText);
        }
        QVERIFY(labels[12]->text().contains(QStringLiteral("https://fenmoor.example/tarnwick")));
        QVERIFY(labels[12]->font().bold());
        basic.show();
        QVERIFY(QTest::qWaitForWindowExposed(&basic));
        basic.grab().save(QDir(ArtefactsFolder()).filePath(QStringLiteral("basic-help.png")));
    }

    void aboutWindowShowsMakerAndTrademarks() {
        TarnwickAbout about(display_);
        QCOMPARE(about.windowTitle(), QStringLiteral("Tarnwick Version 2.1"));
        QCOMPARE(about.size(), QSize(402, 220));  // 6030 x 3300 twips
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Java is a trademark of Sun Microsystems, Inc.")));
        QVERIFY(texts.contains(QStringLiteral("Visual Basic is trademark of Microsoft Corporation")));
        // Joined with line breaks, so a phrase searched for cannot be pieced together from the end
        // of one label and the start of the next.
        const QString all = texts.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Fenmoor Software")));
        QVERIFY(all.contains(QStringLiteral("https://fenmoor.example/tarnwick")));
        QVERIFY(about.findChildren<QPushButton*>().isEmpty());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.grab().save(QDir(ArtefactsFolder()).filePath(QStringLiteral("about-window.png")));
    }

    // Last: it runs the application's own event loop, which ends when the
    // last window closes.
    void programRunsWhileAnyOfItsWindowsIsOpen() {
        FakeDialogs dialogs;
        VBBatch window(&dialogs);
        // Set only by the inner timer, which can fire only if the event loop outlives the main
        // window. Had the program ended with that window, exec would return first and this would
        // stay false.
        bool runningAfterMainClosed = false;
        window.show();
        window.ShowBasicHelp();
        QTimer::singleShot(50, &window, [&] {
            window.close();
            QTimer::singleShot(100, [&] {
                runningAfterMainClosed = true;
                // Closes the last open window, which lets exec return 0.
                if (window.BasicHelpWindow()) window.BasicHelpWindow()->close();
            });
        });
        // Guards against a hang: if the loop is still running after five seconds, exec returns 1
        // and the comparison below fails.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a program that never ends
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(runningAfterMainClosed);
    }
};

// Supplies main with a QApplication and runs the class. The moc file is included after it because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
