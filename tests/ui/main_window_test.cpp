// The main window: its layout at 96 DPI, the Convert command from the button,
// the menu, F5, Return and Enter, the options and status texts of a run, the
// overwrite question and the failure boxes through the window's dialogs, the
// file-open dialog, the paths and options kept for the next start, and a
// project file dropped on the window.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/disk_file_system.h"
#include "platform/host.h"
#include "ui/main_window.h"
#include "ui/window_look.h"
#include "ui_test_support.h"

using namespace tarnwick;
using namespace tarnwick::uitest;

namespace {

// A fixed date and time make two runs over the same project comparable byte for byte, since
// neither can differ by the moment it ran.
const FixedClock kClock("Monday, March 4, 2024", "10:11:12");

// Only joins the two parts; it neither creates nor checks anything. The name may itself hold a
// folder, and calls can be nested: OutputPath(OutputPath(Dir(), "out"), "Form1.java") names a file
// in the out folder.
QString OutputPath(const QString& folder, const char* name) { return QDir(folder).filePath(QLatin1String(name)); }

// Watches the status line: every text it is given, and every text it
// showed when it was painted.
class StatusWatch : public QObject {
public:
    // Records from construction on, so it is made after the window is set up; texts set earlier do
    // not appear. The line is borrowed and has to outlive the watch.
    explicit StatusWatch(QLineEdit* line) : line_(line) {
        // QLineEdit emits textChanged only when the text differs from the one before, so setting
        // the same text twice leaves one entry.
        connect(line, &QLineEdit::textChanged, this, [this](const QString& t) { texts << t; });
        line->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter sees the paint event before the line does and notes the text about to be
        // drawn. One text can be noted several times, or not at all if no paint falls while it is
        // set.
        if (event->type() == QEvent::Paint) painted << line_->text();
        // False passes the event on; true would swallow it, and the line would never be drawn.
        return false;
    }
    QStringList texts, painted;

private:
    QLineEdit* line_;
};

// A clock that keeps every form waiting for its date until opened (or 10 s).
class GateClock : public Clock {
public:
    std::string GenerationDate() const override {
        // 2000 waits of 5 ms give the limit of about ten seconds, so a test that never opens the
        // gate ends with a failed check instead of hanging.
        for (int i = 0; i < 2000 && !open; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return kClock.GenerationDate();
    }
    std::string GenerationTime() const override { return kClock.GenerationTime(); }
    // Atomic because the window's thread sets it while the threads converting the forms poll it.
    std::atomic<bool> open{false};
};

}  // namespace

// Qt Test calls init before and cleanup after every test slot, and for a slot with data rows
// around each row, so no row sees the files, dialogs or window of another.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // The current folder belongs to the whole process, so the value found by init has to be put
    // back by cleanup.
    QString savedFolder_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeDialogs> dialogs_;
    // Declared last and so destroyed first: the window is given a bare pointer to the dialogs and
    // must not outlive them.
    std::unique_ptr<VBBatch> window_;

    QString Dir() const { return dir_->path(); }

    // A shown, active window whose paths name a one-form project in the
    // temporary folder and its out folder.
    void OpenWindow(const QStringList& forms = {QStringLiteral("Form1")}, const Clock* clock = &kClock) {
        QDir(Dir()).mkpath(QStringLiteral("out"));
        const QString project = WriteProject(Dir(), forms);
        // The new window is built before the one it replaces is destroyed, so a test may call this
        // more than once.
        window_ = std::make_unique<VBBatch>(dialogs_.get(), clock);
        window_->Controls().infiles->setText(project);
        window_->Controls().outdir->setText(OutputPath(Dir(), "out"));
        window_->show();
        window_->activateWindow();
        // Keys and shortcuts need an active window. When the wait fails, QVERIFY marks the test as
        // failed but returns from this helper only, and the caller goes on.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void init() {
        savedFolder_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // Form paths in the project are relative: they resolve against the
        // current folder.
        QDir::setCurrent(Dir());
        // A fresh object for each row, so the lists of boxes, answers and files start without
        // leftovers.
        dialogs_ = std::make_unique<FakeDialogs>();
        // A run stores its paths and options for the next start. Without this, a window opened
        // here would begin with the values of an earlier test and not with the defaults.
        ForgetSettings();
    }

    void cleanup() {
        // The order counts: the window goes first, then the process leaves the temporary folder,
        // then the folder is deleted. Some platforms refuse to remove a folder that is still the
        // current one.
        window_.reset();
        QDir::setCurrent(savedFolder_);
        dir_.reset();
    }

    void windowIsLaidOutFromTwips() {
        // Built directly and not through OpenWindow, which would overwrite the two path boxes
        // whose starting texts are checked below.
        VBBatch window(dialogs_.get(), &kClock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tarnwick 2.0"));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QWidget* client = window.findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);
        QCOMPARE(client->size(), QSize(499, 181));  // 7485 x 2715 twips at 15 twips a pixel
        // The 181 pixels belong to the client area alone; the menu bar's height depends on the
        // style and is added as measured.
        QCOMPARE(window.height(), window.MenuBar()->height() + 181);

        // name, caption or text, rectangle in twips relative to its frame or the window
        struct Place {
            const char* name;
            const char* text;
            QRect twips;
            const char* parent;
        };
        // Each rectangle is relative to the parent named in the last column, so moving a frame
        // changes one row and not those of its contents.
        const Place places[] = {
            {"Frame2", "Specify Files", {120, 135, 7215, 1095}, "client"},
            {"VB", "VBP File:", {120, 240, 975, 255}, "Frame2"},
            {"infiles", "c:\\vb\\testjava.vbp", {1215, 240, 5160, 300}, "Frame2"},
            {"Command1", "...", {6600, 240, 375, 300}, "Frame2"},
            {"Label1", "Destination:", {240, 600, 855, 255}, "Frame2"},
            {"outdir", "c:\\tarnwick\\out", {1200, 600, 5175, 300}, "Frame2"},
            {"Command3", "...", {6735, 735, 375, 300}, "client"},
            {"Frame1", "Generate", {120, 1320, 1890, 885}, "client"},
            {"IsAppletOption", "Applet", {240, 240, 855, 270}, "Frame1"},
            {"Option4", "Application", {255, 480, 1095, 285}, "Frame1"},
            {"Frame3", "Translate", {2115, 1320, 3855, 885}, "client"},
            {"DoCode", "Simple Code Translation", {240, 240, 2475, 270}, "Frame3"},
            {"IncVB", "Embed VB Code as Java Comments", {240, 480, 3000, 285}, "Frame3"},
            {"Command2", "Convert", {6120, 1560, 1200, 300}, "client"},
            {"Close", "Close", {6120, 1920, 1215, 300}, "client"},
            {"Text1", "Tarnwick 2.0  Fenmoor Software", {120, 2355, 4305, 240}, "client"},
        };
        for (const Place& p : places) {
            QWidget* w = window.findChild<QWidget*>(QLatin1String(p.name));
            QVERIFY2(w, p.name);
            QCOMPARE(w->parentWidget()->objectName(), QLatin1String(p.parent));
            const QRect& t = p.twips;
            // Every value in the table divides evenly by 15, so nothing is lost to rounding. For
            // infiles, {1215, 240, 5160, 300} gives position 81, 16 and size 344 x 20.
            QCOMPARE(w->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
            QString shown;
            // Each kind of widget keeps its caption under a different getter. Check boxes, option
            // buttons and push buttons all pass through QAbstractButton; a kind not listed leaves
            // the text empty and fails the comparison.
            if (auto* box = qobject_cast<QLineEdit*>(w)) shown = box->text();
            else if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(w)) shown = frame->title();
            QCOMPARE(shown, QLatin1String(p.text));
        }
        const MainControls& c = window.Controls();
        QVERIFY(c.isAppletOption->isChecked() && !c.option4->isChecked());
        QVERIFY(c.doCode->isChecked() && !c.incVB->isChecked());
        QVERIFY(!c.text1->isEnabled());
        QCOMPARE(c.text1->focusPolicy(), Qt::NoFocus);
        // The mask drops the vertical part of the alignment, which is not under test.
        QCOMPARE(c.vb->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(c.infiles->font().pointSizeF(), 8.25);
        QVERIFY(c.infiles->font().bold());
        QCOMPARE(c.command1->font().pointSizeF(), 9.75);

        // The option buttons exclude each other.
        QTest::mouseClick(c.option4, Qt::LeftButton);
        QVERIFY(c.option4->isChecked() && !c.isAppletOption->isChecked());

        struct Item {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        };
        // An empty key sequence is checked as well: those entries must have no shortcut at all.
        const Item items[] = {
            {"OpenMn", "&Open", {}},
            {"ConvertMN", "&Convert", QKeySequence(Qt::Key_F5)},
            {"ExitMn", "E&xit", {}},
            {"ContentsMN", "&The Tarnwick Dialog", QKeySequence(Qt::Key_F1)},
            {"bHelpMN", "Basic Help", {}},
            {"AboutMn", "&About Tarnwick", {}},
        };
        for (const Item& item : items) {
            QAction* action = window.findChild<QAction*>(QLatin1String(item.name));
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), QLatin1String(item.caption));
            QCOMPARE(action->shortcut(), item.shortcut);
        }
        QStringList menus;
        for (QAction* a : window.MenuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Help")}));
    }

    void convertCommandsRunTheSameConversion_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Convert button") << "button";
        QTest::newRow("File menu Convert") << "menu";
        // Rows handled by the last branch of the test read as key, blank, object name. "F5
        // infiles" is split into the key F5 and the control infiles; the rows ending in "window"
        // are matched whole before that.
        QTest::newRow("F5 on the window") << "F5 window";
        QTest::newRow("F5 in the project box") << "F5 infiles";
        QTest::newRow("Return in the project box") << "Return infiles";
        QTest::newRow("Return in the destination box") << "Return outdir";
        QTest::newRow("Enter on the window") << "Enter window";
        QTest::newRow("Return on a check box") << "Return DoCode";
    }

    void convertCommandsRunTheSameConversion() {
        QFETCH(QString, trigger);
        OpenWindow();
        const QString out = OutputPath(Dir(), "out");
        const char* const files[] = {"Form1.java", "Form1.htm", "makejava.bat", "demo.htm"};

        // What the core makes of the window's values on the same screen
        // (1024 x 768 at 15 twips a pixel) and clock.
        ConversionState state;
        FixedDisplay display;
        ScriptedHost host;
        DiskFileSystem disk;
        Platform platform{display, kClock, host, disk};
        // Runs the core directly with the request the window would use. It writes into the same
        // out folder, so its files serve as the expected ones and are then read and removed.
        QCOMPARE(ConvertProject(state, window_->CurrentRequest(), platform), RunResult::Complete);
        QList<QByteArray> expected;
        for (const char* f : files) {
            expected << ReadBytes(OutputPath(out, f));
            // Removed so that the window's own run has to write each file anew. A leftover
            // Form1.java would also bring up the overwrite question.
            QVERIFY(QFile::remove(OutputPath(out, f)));
        }

        if (trigger == QLatin1String("button")) {
            QTest::mouseClick(window_->Controls().command2, Qt::LeftButton);
        } else if (trigger == QLatin1String("menu")) {
            window_->findChild<QAction*>(QStringLiteral("ConvertMN"))->trigger();
        } else if (trigger == QLatin1String("F5 window")) {
            QTest::keyClick(window_.get(), Qt::Key_F5);
        } else if (trigger == QLatin1String("Enter window")) {
            // The Enter key of the number pad is a different key from Return and arrives with the
            // keypad modifier.
            QTest::keyClick(window_.get(), Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            const QStringList keyAndPlace = trigger.split(QLatin1Char(' '));
            QWidget* place = window_->findChild<QWidget*>(keyAndPlace[1]);
            QVERIFY(place);
            place->setFocus();
            QTest::keyClick(place, keyAndPlace[0] == QLatin1String("F5") ? Qt::Key_F5 : Qt::Key_Return);
        }
        for (int i = 0; i < 4; ++i) {
            // Guards the comparison that follows: if the core had produced nothing, an equally
            // empty result from the window would pass.
            QVERIFY2(!expected[i].isEmpty(), files[i]);
            QCOMPARE(ReadBytes(OutputPath(out, files[i])), expected[i]);
        }
        QCOMPARE(window_->Controls().text1->text(), QStringLiteral("complete"));
        QVERIFY(dialogs_->boxes.empty());
    }

    void optionsReachTheRun_data() {
        QTest::addColumn<bool>("applet");
        QTest::addColumn<bool>("translate");
        QTest::addColumn<bool>("embed");
        // This row repeats the starting options, while the other two select the application.
        // Between them, each option is seen both on and off.
        QTest::newRow("as started: applet, translation") << true << true << false;
        QTest::newRow("application, VB code as comments") << false << false << true;
        QTest::newRow("application, both") << false << true << true;
    }

    void optionsReachTheRun() {
        QFETCH(bool, applet);
        QFETCH(bool, translate);
        QFETCH(bool, embed);
        OpenWindow();
        const MainControls& c = window_->Controls();
        (applet ? c.isAppletOption : c.option4)->setChecked(true);
        c.doCode->setChecked(translate);
        c.incVB->setChecked(embed);
        QTest::mouseClick(c.command2, Qt::LeftButton);

        const QByteArray java = ReadBytes(OutputPath(OutputPath(Dir(), "out"), "Form1.java"));
        QVERIFY(!java.isEmpty());
        // Comparing contains with the flag checks both directions: the text must be there when the
        // option is on and absent when it is off.
        QCOMPARE(java.contains("public class Form1 extends Applet"), applet);
        QCOMPARE(java.contains("public class Form1 extends Frame"), !applet);
        QCOMPARE(java.contains("public static void main(String args[])"), !applet);
        QCOMPARE(java.contains("Command1.setLabel("), translate);
        // The original line must appear behind the comment mark with its indentation kept, so the
        // blanks in the searched text matter.
        QCOMPARE(java.contains("//     Command1.Caption = \"Hi\""), embed);
        QCOMPARE(window_->State().optApplet, applet);
    }

    void statusLineShowsEachStepAndIsRepaintedPerForm() {
        OpenWindow({QStringLiteral("Form1"), QStringLiteral("Form2")});
        QLineEdit* status = window_->Controls().text1;
        // Hidden on purpose, so that the check at the end proves the run itself brings the line
        // back.
        status->setVisible(false);
        StatusWatch watch(status);
        QTest::mouseClick(window_->Controls().command2, Qt::LeftButton);
        // Painted inside the run: each form's path shows as it is committed.
        const QStringList paintedDuringRun = watch.painted;
        // The exact list fixes the order too: forms are reported in the order of the project file,
        // whichever finishes first.
        QCOMPARE(watch.texts, (QStringList{QStringLiteral("Starting"), QStringLiteral("Form1.frm"),
                                           QStringLiteral("Form2.frm"), QStringLiteral("complete")}));
        // Only the presence of each path is checked, since the number of repaints is up to the
        // window system.
        QVERIFY(paintedDuringRun.contains(QStringLiteral("Form1.frm")));
        QVERIFY(paintedDuringRun.contains(QStringLiteral("Form2.frm")));
        QVERIFY(status->isVisible());
    }

    // While the run waits for its forms the window handles events: a timer
    // fires, F5 and Convert start nothing, and a close waits for the run.
    void aRunKeepsTheWindowResponsive() {
        if (std::thread::hardware_concurrency() < 2) QSKIP("one hardware thread: forms convert on the window's thread");
        // Holds every form back until the timer below has done its work, so the run is certain to
        // be unfinished while the keys, the click and the close arrive.
        GateClock clock;
        OpenWindow({QStringLiteral("Form1"), QStringLiteral("Form2")}, &clock);
        StatusWatch watch(window_->Controls().text1);
        bool handled = false, visibleAfterClose = false;
        QStringList statusMeanwhile;
        // Queued before Convert is called, so it can fire only if Convert handles events while it
        // waits. If it did not, handled would still be false afterwards.
        QTimer::singleShot(0, window_.get(), [&] {
            handled = true;
            QTest::keyClick(window_.get(), Qt::Key_F5);
            QTest::mouseClick(window_->Controls().command2, Qt::LeftButton);
            window_->close();
            visibleAfterClose = window_->isVisible();
            // Copied while the forms are still held. A second run started by F5 or the button
            // would have added another text to the single "Starting".
            statusMeanwhile = watch.texts;
            // Has to come last: once the gate is open the forms may finish, and the checks above
            // it would no longer describe a run in progress.
            clock.open = true;
        });
        window_->Convert();
        QVERIFY(handled);
        QCOMPARE(statusMeanwhile, QStringList{QStringLiteral("Starting")});
        QCOMPARE(watch.texts, (QStringList{QStringLiteral("Starting"), QStringLiteral("Form1.frm"),
                                           QStringLiteral("Form2.frm"), QStringLiteral("complete")}));
        QVERIFY(dialogs_->boxes.empty());  // a second run would have met Form1.java
        // Together with the next check this shows a close that is put off: still visible right
        // after close(), gone by the time Convert has returned.
        QVERIFY(visibleAfterClose);
        QVERIFY(!window_->isVisible());
    }

    void overwriteAnsweredNoStopsTheRun() {
        OpenWindow();
        const QString out = OutputPath(Dir(), "out");
        QTest::mouseClick(window_->Controls().command2, Qt::LeftButton);
        QVERIFY(dialogs_->boxes.empty());  // nothing existed: no question
        // A marker text, so that any overwriting of the file shows. The other two files are
        // removed for the opposite reason: they reappear if the run goes on after the No.
        WriteBytes(OutputPath(out, "Form1.java"), "kept\r\n");
        QVERIFY(QFile::remove(OutputPath(out, "makejava.bat")));
        QVERIFY(QFile::remove(OutputPath(out, "demo.htm")));

        // One answer for one question. The second run below sets none and is expected to continue,
        // so it relies on the fake dialogs answering yes by themselves.
        dialogs_->answers = {false};
        QTest::keyClick(window_.get(), Qt::Key_F5);
        QCOMPARE(dialogs_->boxes.size(), std::size_t(1));
        // Refers to an entry of the list that the next run extends, so it is read only before that
        // run.
        const FakeDialogs::Box& box = dialogs_->boxes[0];
        QCOMPARE(box.kind, QStringLiteral("question"));
        QCOMPARE(box.title, QStringLiteral("File Exists"));
        // Built with the program's own DestinationFolder, so the expected path ends and separates
        // its parts just as the message does.
        const QString javaPath =
            QString::fromStdString(DestinationFolder(window_->CurrentRequest().destination)) + "Form1.java";
        QCOMPARE(box.text, javaPath + QStringLiteral(" Exists \r\nDo you want to continue ? If you choose yes, "
                                                     "all files will be overwritten"));
        QCOMPARE(ReadBytes(OutputPath(out, "Form1.java")), QByteArray("kept\r\n"));
        QVERIFY(!QFile::exists(OutputPath(out, "makejava.bat")));
        QVERIFY(!QFile::exists(OutputPath(out, "demo.htm")));
        QCOMPARE(window_->Controls().text1->text(), QStringLiteral("stopped"));

        // Yes goes on and overwrites.
        QTest::keyClick(window_.get(), Qt::Key_F5);
        // The list grows over both runs: one box from the refused run and one from this one.
        QCOMPARE(dialogs_->boxes.size(), std::size_t(2));
        QVERIFY(ReadBytes(OutputPath(out, "Form1.java")).contains("public class Form1"));
        QCOMPARE(window_->Controls().text1->text(), QStringLiteral("complete"));
    }

    void failuresShowCriticalBoxes_data() {
        QTest::addColumn<QString>("project");  // "missing" or the form lines' names
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        // Status "Starting" means the run ended before any form was reported. A single missing
        // form does not end it: the row below still reaches "complete", with the count of
        // failures.
        QTest::newRow("missing project file") << "missing" << "Tarnwick" << "Starting";
        QTest::newRow("missing form file") << "Missing,Form1" << "Visual Basic to java"
                                           << "complete, 1 of 2 forms failed";
        QTest::newRow("destination under a file") << "Form1,nodest" << "Tarnwick" << "Starting";
    }

    void failuresShowCriticalBoxes() {
        QFETCH(QString, project);
        QFETCH(QString, title);
        QFETCH(QString, status);
        OpenWindow();
        const MainControls& c = window_->Controls();
        // The row values are markers, not file names. "Form1,nodest" contains Form1 as well, so
        // nodest is tested before it both here and in the checks at the end.
        if (project == QLatin1String("missing")) {
            c.infiles->setText(OutputPath(Dir(), "nothing.vbp"));
        } else if (project.contains(QLatin1String("nodest"))) {
            // Puts a plain file where a folder would have to be. The destination "a file/out" can
            // then not be created, whatever rights the user has.
            WriteBytes(OutputPath(Dir(), "a file"), "x");
            c.outdir->setText(OutputPath(Dir(), "a file/out"));
        } else {
            // Replaces the project written by OpenWindow. The missing form comes first, so
            // Form1.java can exist afterwards only if the run went on past the failure.
            WriteBytes(c.infiles->text(), "Form=Missing.frm\r\nForm=Form1.frm\r\n");
        }
        QTest::mouseClick(c.command2, Qt::LeftButton);
        QVERIFY(!dialogs_->boxes.empty());
        const FakeDialogs::Box& box = dialogs_->boxes[0];
        QCOMPARE(box.kind, QStringLiteral("critical"));
        QCOMPARE(box.title, title);
        QVERIFY(!box.text.isEmpty());
        QCOMPARE(c.text1->text(), status);
        if (project.contains(QLatin1String("nodest"))) {
            // one box for the run; no form is read
            QCOMPARE(dialogs_->boxes.size(), std::size_t(1));
            QCOMPARE(box.text, QStringLiteral("the destination ") + c.outdir->text() +
                                   QStringLiteral(" cannot be used: Not a directory"));
        } else if (project.contains(QLatin1String("Form1"))) {
            QCOMPARE(dialogs_->boxes.size(), std::size_t(1));
            QVERIFY(QFile::exists(OutputPath(OutputPath(Dir(), "out"), "Form1.java")));
        } else {
            QCOMPARE(dialogs_->boxes.size(), std::size_t(1));
            QVERIFY(QDir(OutputPath(Dir(), "out")).isEmpty());
        }
    }

    void openDialogPutsItsFileIntoTheProjectBox() {
        OpenWindow();
        const MainControls& c = window_->Controls();
        // Moves away from the test's folder, so that both the dialog's starting folder and the
        // later change of the current folder can be told apart from what init set.
        QDir::setCurrent(QDir::tempPath());

        // Cancel before any file was chosen: an empty name.
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QCOMPARE(c.infiles->text(), QString());
        QCOMPARE(dialogs_->filters.value(0), QStringLiteral("VB Project File (*.vbp *.VBP);;All files (*)"));
        QCOMPARE(dialogs_->starts.value(0), QDir::currentPath());

        // A chosen file: its name, and its folder becomes the current one, so
        // the project's relative form paths resolve beside it.
        QDir(Dir()).mkpath(QStringLiteral("sub"));
        const QString project = WriteProject(OutputPath(Dir(), "sub"), {QStringLiteral("Form1")});
        // The file the fake dialog returns when next opened. With none left it acts as a cancel,
        // which the first and the last click rely on.
        dialogs_->files = {project};
        window_->findChild<QAction*>(QStringLiteral("OpenMn"))->trigger();
        QCOMPARE(c.infiles->text(), project);
        // Compared in canonical form because a temporary folder is often reached through a
        // symbolic link, and the two spellings would then differ for the same place.
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                 QFileInfo(OutputPath(Dir(), "sub")).canonicalFilePath());
        QTest::mouseClick(c.command2, Qt::LeftButton);
        QVERIFY(dialogs_->boxes.empty());
        QVERIFY(QFile::exists(OutputPath(OutputPath(Dir(), "out"), "Form1.java")));

        // Cancel later: the file last chosen, whatever the box held.
        c.infiles->setText(QStringLiteral("typed.vbp"));
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QCOMPARE(c.infiles->text(), project);
        // Index 2 is the third opening, after the first cancel and the menu command. It starts
        // from the file chosen last and not from the typed name.
        QCOMPARE(dialogs_->starts.value(2), project);
    }

    void commonDialogFiltersBecomeQtFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // A pattern list at the end of the caption is dropped and rebuilt from the part after the
        // bar, with an upper-case twin for systems whose file names are case-sensitive.
        QTest::newRow("project files") << "VB Project File(*.vbp)|*.vbp" << "VB Project File (*.vbp *.VBP)";
        // Captions and patterns alternate between the bars, giving two entries here. "*.*" has no
        // letters, so it gets no twin.
        QTest::newRow("two entries") << "Text (*.txt)|*.txt|All Files|*.*" << "Text (*.txt *.TXT);;All Files (*.*)";
        QTest::newRow("two patterns") << "Forms|*.frm;*.vbp" << "Forms (*.frm *.FRM *.vbp *.VBP)";
        // A caption without a pattern after it makes no entry at all.
        QTest::newRow("no pattern") << "Lonely" << "";
    }

    void commonDialogFiltersBecomeQtFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(QtFileFilter(filter), expected);
    }

    void theLastRunsValuesAreKeptForTheNextStart() {
        OpenWindow();
        const QString project = window_->Controls().infiles->text();
        const QString out = window_->Controls().outdir->text();
        // Values changed but never run are not kept.
        window_->Controls().incVB->setChecked(true);
        // Destroys the window without a run, so the defaults found next show that neither changing
        // nor closing stores anything.
        window_.reset();
        {
            VBBatch fresh(dialogs_.get(), &kClock);
            QCOMPARE(fresh.Controls().infiles->text(), QStringLiteral("c:\\vb\\testjava.vbp"));
            QCOMPARE(fresh.Controls().outdir->text(), QStringLiteral("c:\\tarnwick\\out"));
            QVERIFY(fresh.Controls().isAppletOption->isChecked() && fresh.Controls().doCode->isChecked());
            QVERIFY(!fresh.Controls().incVB->isChecked());
        }

        struct Options {
            bool applet, translate, embed;
        };
        // The two sets differ in all three options. The second equals the defaults, so it can only
        // come out right if its run replaced the values stored by the first.
        for (const Options& o : {Options{false, false, true}, Options{true, true, false}}) {
            {
                VBBatch window(dialogs_.get(), &kClock);
                const MainControls& c = window.Controls();
                c.infiles->setText(project);
                c.outdir->setText(out);
                (o.applet ? c.isAppletOption : c.option4)->setChecked(true);
                c.doCode->setChecked(o.translate);
                c.incVB->setChecked(o.embed);
                // On the second pass the files of the first are still in the out folder, so the
                // overwrite question comes up, and the fake dialogs must let the run go on to
                // "complete".
                QTest::mouseClick(c.command2, Qt::LeftButton);
                QCOMPARE(c.text1->text(), QStringLiteral("complete"));
            }
            // Made after the inner window is gone, so its values can only have come from what was
            // stored.
            VBBatch next(dialogs_.get(), &kClock);
            const MainControls& c = next.Controls();
            QCOMPARE(c.infiles->text(), project);
            QCOMPARE(c.outdir->text(), out);
            QCOMPARE(c.isAppletOption->isChecked(), o.applet);
            QCOMPARE(c.option4->isChecked(), !o.applet);
            QCOMPARE(c.doCode->isChecked(), o.translate);
            QCOMPARE(c.incVB->isChecked(), o.embed);
        }
        // Kept for this organisation and program, in the tests' own folder.
        QSettings kept(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Fenmoor Software"),
                       QStringLiteral("Tarnwick"));
        // Checks that the tests write to their own settings folder and leave the settings of the
        // user running them alone.
        QVERIFY2(kept.fileName().startsWith(SettingsLocation()), qPrintable(kept.fileName()));
        QCOMPARE(kept.value(QStringLiteral("paths/project")).toString(), project);
    }

    void aFileDroppedOnTheWindowBecomesTheProject_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a project on the window") << "project" << "VBBatch" << true;
        QTest::newRow("a project on the project box") << "project" << "infiles" << true;
        QTest::newRow("a project on the destination box") << "project" << "outdir" << true;
        QTest::newRow("a hand-made list on the status line") << "list" << "Text1" << true;
        QTest::newRow("a folder") << "folder" << "VBBatch" << false;
        QTest::newRow("a web address") << "web" << "VBBatch" << false;
    }

    void aFileDroppedOnTheWindowBecomesTheProject() {
        QFETCH(QString, what);
        QFETCH(QString, where);
        QFETCH(bool, taken);
        OpenWindow();
        QLineEdit* infiles = window_->Controls().infiles;
        // A known text that a refused drop must leave in place.
        infiles->setText(QStringLiteral("before.vbp"));
        WriteBytes(OutputPath(Dir(), "forms.txt"), "Form=Form1.frm\r\n");
        QUrl url;
        if (what == QLatin1String("project")) url = QUrl::fromLocalFile(OutputPath(Dir(), "test.vbp"));
        else if (what == QLatin1String("list")) url = QUrl::fromLocalFile(OutputPath(Dir(), "forms.txt"));
        else if (what == QLatin1String("folder")) url = QUrl::fromLocalFile(OutputPath(Dir(), "out"));
        else url = QUrl(QStringLiteral("https://fenmoor.example/p.vbp"));

        QWidget* target = where == QLatin1String("VBBatch") ? window_.get() : window_->findChild<QWidget*>(where);
        QVERIFY(target);
        // Qt hands a drop to the nearest widget under the mouse that takes drops.
        QWidget* taker = target;
        while (taker && !taker->acceptDrops()) taker = taker->parentWidget();
        // Line edits accept drops by default and would insert the address as text. The walk ending
        // at the window shows that the boxes and the status line let the drop through.
        QCOMPARE(taker, static_cast<QWidget*>(window_.get()));

        QMimeData data;
        data.setUrls({url});
        // The events go to the window, so the position is given in its coordinates even when the
        // target is a box inside a frame.
        const QPoint at = target->mapTo(window_.get(), target->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // Sent even when the enter event was refused, which Qt itself would not do, so the window
        // has to judge the contents again at the drop.
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &drop);
        QCOMPARE(infiles->text(), taken ? QDir::toNativeSeparators(url.toLocalFile()) : QStringLiteral("before.vbp"));
        if (!taken) return;
        // Goes on to convert, which shows that the dropped name is usable as a project and not
        // merely displayed.
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QVERIFY(dialogs_->boxes.empty());
        QVERIFY(QFile::exists(OutputPath(OutputPath(Dir(), "out"), "Form1.java")));
    }

    void theProgramIconIsDrawn() {
        const QImage icon = ProgramIcon().pixmap(64, 64).toImage();
        QVERIFY2(!icon.isNull(), "the icon is not drawn: Qt's SVG plugin is needed (qt6-svg-dev: scripts/setup.sh)");
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY(icon.save(QDir(ArtefactsFolder()).filePath(QStringLiteral("icon.png"))));
        // The grey T on the fen sky, the water below.
        const QColor stem = icon.pixelColor(34, 30);
        // Equal red, green and blue make a grey, and more than 180 a light one.
        QVERIFY2(stem.red() > 180 && stem.red() == stem.green() && stem.green() == stem.blue(),
                 qPrintable(stem.name()));
        QVERIFY(icon.pixelColor(12, 8).blue() > icon.pixelColor(12, 8).red());
        const QColor water = icon.pixelColor(50, 56);
        // The limits are loose, so slight differences in how the drawing is smoothed do not
        // matter.
        QVERIFY2(water.blue() > 100 && water.red() < 60, qPrintable(water.name()));
    }

    void closeAndExitCloseTheWindow() {
        for (const char* how : {"Close", "ExitMn"}) {
            OpenWindow();
            // ExitMn is an action and is triggered. Close is a push button, so the search for an
            // action of that name finds nothing and the button is clicked instead.
            if (QAction* exit = window_->findChild<QAction*>(QLatin1String(how))) exit->trigger();
            else QTest::mouseClick(window_->Controls().close, Qt::LeftButton);
            QVERIFY2(!window_->isVisible(), how);
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
