/*
 * Gathers the values of a run and drives the conversion from one window. Paths reach the text
 * boxes from the last run, the open dialog, a drop or SetProjectPath; Convert saves them, copies
 * them into a RunRequest and passes that to ConvertProject with the display, clock, host and
 * files. While the run lasts the window can still receive events, so running_ keeps a second run
 * out and closeAfterRun_ puts off a close until the end. The secondary windows are made on demand
 * and tracked by QPointers, which become null when a window is deleted.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QVBoxLayout>

#include "ui/destination_dialog.h"
#include "ui/dialogs.h"
#include "ui/help_windows.h"
#include "ui/last_run_settings.h"
#include "ui/qt_host.h"
#include "ui/text_bytes.h"
#include "ui/window_look.h"

namespace tarnwick {

namespace {

// A given Dialogs stays the caller's and must outlive the window. Otherwise own holds the new one,
// which is why ownDialogs_ has to be declared before dialogs_: members are initialised in order of
// declaration.
Dialogs& DialogsOrOwn(Dialogs* given, std::unique_ptr<Dialogs>& own) {
    if (given) return *given;
    own = std::make_unique<QtDialogs>();
    return *own;
}

// Shows the window in slot, making it first when it is not open; an open
// one is brought to the front.
template <class W, class Make>
void ShowOnce(QPointer<W>& slot, Make make) {
    if (!slot) {
        slot = make();
        // Closing deletes the window, which sets the QPointer in slot to null, so the next call
        // makes a fresh one.
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

// The local file that a drag carries, "" when it carries none (or a folder).
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls()) {
        // Takes the first local entry that isn't a folder and skips the others. Neither the
        // extension nor the file's existence is checked.
        if (!url.isLocalFile()) continue;
        const QFileInfo file(url.toLocalFile());
        if (!file.isDir()) return file.absoluteFilePath();
    }
    return QString();
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// The order matters: the controls must exist before RestoreLastRun fills them, and host_ needs the
// status line and dialogs_. The layout reads the screen's scale once, so the window keeps its
// pixel size if the DPI changes later.
VBBatch::VBBatch(Dialogs* dialogs, const Clock* clock)
    : dialogs_(DialogsOrOwn(dialogs, ownDialogs_)), clock_(clock ? *clock : systemClock_) {
    setObjectName(QStringLiteral("VBBatch"));
    setWindowTitle(QStringLiteral("Tarnwick 2.0"));
    SetFixedWindowFlags(this, true);

    const TwipsLayout layout(display_);
    menuBar_ = new QMenuBar(this);
    menuBar_->setFont(ControlFont());
    // Keeps the menu bar inside the window on platforms that would otherwise move it to a global
    // bar.
    menuBar_->setNativeMenuBar(false);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(layout.Size(7485, 2715));
    controls_ = BuildMainControls(client_, layout, DestinationButton::OnWindow);
    RestoreLastRun(controls_);
    // A file dropped anywhere, the text boxes too, fills the project path.
    setAcceptDrops(true);
    // A line edit accepts drops by default and would insert the dropped text itself, so the event
    // would not reach dropEvent.
    for (QLineEdit* box : {controls_.infiles, controls_.outdir, controls_.text1}) box->setAcceptDrops(false);

    auto* line1 = new LineControl(ColourOf(0x808080), client_);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(0, 0, client_->width(), 1);
    auto* line2 = new LineControl(ColourOf(0xFFFFFF), client_);
    line2->setObjectName(QStringLiteral("Line2"));
    // 15 twips are one pixel at 96 DPI (1440 / 96 = 15), so the white line lies right under the
    // grey one and the two look like a groove.
    line2->setGeometry(0, layout.Y(15), client_->width(), 1);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setMenuBar(menuBar_);
    box->addWidget(client_);
    // Holds the window at the layout's size hint, that is the fixed client plus the menu bar, so
    // the user can't resize it.
    box->setSizeConstraint(QLayout::SetFixedSize);

    BuildMenus();
    host_ = std::make_unique<QtHost>(this, controls_.text1, dialogs_);

    connect(controls_.command2, &QPushButton::clicked, this, &VBBatch::Convert);
    connect(controls_.command1, &QPushButton::clicked, this, &VBBatch::OpenProjectFile);
    connect(controls_.destination, &QPushButton::clicked, this, &VBBatch::ShowDestinationDialog);
    connect(controls_.close, &QPushButton::clicked, this, &QWidget::close);
}

// This body runs before the base class destroys the child controls, so OutDirFrm, which was given
// the outdir box, goes while that box still exists. Deleting a null pointer does nothing, so
// windows that aren't open need no check.
VBBatch::~VBBatch() {
    // The other windows have no parent (each keeps the program running on
    // its own); they go with the program's window.
    delete outDirFrm_.data();
    delete helpform_.data();
    delete bhelp_.data();
    delete about_.data();
}

// The items call the same slots as the buttons, so the running_ check in Convert holds for the
// menu and its shortcuts too.
void VBBatch::BuildMenus() {
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMn"));
    connect(MenuItem(file, "OpenMn", "&Open"), &QAction::triggered, this, &VBBatch::OpenProjectFile);
    QAction* convert = MenuItem(file, "ConvertMN", "&Convert");
    // Return and Enter anywhere in the window convert too (F5 is the one shown).
    convert->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(convert, &QAction::triggered, this, &VBBatch::Convert);
    connect(MenuItem(file, "ExitMn", "E&xit"), &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMn"));
    QAction* contents = MenuItem(help, "ContentsMN", "&The Tarnwick Dialog");
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, this, &VBBatch::ShowHelpWindow);
    connect(MenuItem(help, "bHelpMN", "Basic Help"), &QAction::triggered, this, &VBBatch::ShowBasicHelp);
    connect(MenuItem(help, "AboutMn", "&About Tarnwick"), &QAction::triggered, this, &VBBatch::ShowAbout);
    for (QMenu* menu : {file, help}) menu->setFont(ControlFont());
}

// A copy of the controls at the moment of the call: text edited during a run takes effect in the
// next one only.
RunRequest VBBatch::CurrentRequest() const {
    RunRequest request;
    request.projectPath = PathBytes(controls_.infiles->text());
    request.destination = PathBytes(controls_.outdir->text());
    request.applet = controls_.isAppletOption->isChecked();
    request.translateCode = controls_.doCode->isChecked() ? 1 : 0;
    request.embedVbCode = controls_.incVB->isChecked() ? 1 : 0;
    return request;
}

void VBBatch::Convert() {
    // The window handles its events while a run waits for its forms (and
    // while a box is open): a Convert reached then is not started inside it.
    if (running_) return;
    running_ = true;
    RememberRun(controls_);
    const RunRequest request = CurrentRequest();
    Platform platform{display_, clock_, *host_, files_};
    // Returns when the run has ended. The same state_ goes into each run, so it carries over from
    // one to the next.
    ConvertProject(state_, request, platform);
    running_ = false;
    // running_ must be false by now, or closeEvent would refuse this close as well.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        close();
    }
}

void VBBatch::closeEvent(QCloseEvent* event) {
    if (running_) {
        closeAfterRun_ = true;
        // Ignoring the event keeps the window, its status line and the host alive while
        // ConvertProject still uses them.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The dialog starts at the file last chosen here, or in the current folder before the first
// choice. A cancelled dialog returns an empty name and leaves fileName as it was, so the box gets
// that earlier choice again.
void VBBatch::OpenProjectFile() {
    const QString start = openDialog_.fileName.isEmpty() ? QDir::currentPath() : openDialog_.fileName;
    const QString chosen = dialogs_.OpenFileName(this, start, QtFileFilter(openDialog_.filter));
    if (!chosen.isEmpty()) {
        openDialog_.fileName = QDir::toNativeSeparators(chosen);
        // Relative form paths of the project resolve against the current
        // folder, so it becomes the chosen file's folder. A failure is ignored.
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
    }
    controls_.infiles->setText(openDialog_.fileName);
}

// Shows the path with the platform's separators: on Windows "c:/vb/a.vbp" becomes "c:\vb\a.vbp".
void VBBatch::SetProjectPath(const QString& path) { controls_.infiles->setText(QDir::toNativeSeparators(path)); }

void VBBatch::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only to a widget that has accepted the drag, so a drag without a usable
    // file is turned away here.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void VBBatch::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    SetProjectPath(file);
    event->acceptProposedAction();
}

void VBBatch::ShowDestinationDialog() {
    ShowOnce(outDirFrm_, [this] { return new OutDirFrm(display_, controls_.outdir); });
}

void VBBatch::ShowHelpWindow() {
    ShowOnce(helpform_, [this] { return new Helpform(display_); });
}

void VBBatch::ShowBasicHelp() {
    ShowOnce(bhelp_, [this] { return new Bhelp(display_); });
}

void VBBatch::ShowAbout() {
    ShowOnce(about_, [this] { return new TarnwickAbout(display_); });
}

}  // namespace tarnwick
