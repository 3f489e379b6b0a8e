// VBBatch, the main window: the two paths and three options of a run (kept
// for the next start), the Convert command, the status line and the menus
// that open the other windows. A project file dropped on it fills the path.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "driver/project_run.h"
#include "platform/clock.h"
#include "platform/disk_file_system.h"
#include "reader/conversion_state.h"
#include "ui/destination_dialog.h"
#include "ui/help_windows.h"
#include "ui/main_controls.h"
#include "ui/qt_display.h"

class QAction;
class QCloseEvent;
class QMenuBar;

namespace tarnwick {

class Dialogs;
class QtHost;

// The file-open dialog of the window (CMDialog1): it remembers the file last
// chosen, which a cancelled dialog hands back.
struct OpenDialogState {
    QString filter = QStringLiteral("VB Project File(*.vbp)|*.vbp|All files (*)|*");
    QString fileName;
};

class VBBatch : public QWidget {
    Q_OBJECT
public:
    // dialogs and clock default to the real boxes and dialog and the system
    // clock; tests hand in their own.
    explicit VBBatch(Dialogs* dialogs = nullptr, const Clock* clock = nullptr);
    ~VBBatch() override;

    const MainControls& Controls() const { return controls_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // The window's values as a run takes them.
    RunRequest CurrentRequest() const;
    // The conversion state of the program, kept as long as the window.
    const ConversionState& State() const { return state_; }
    // Fills the project path (from the command line or a drop).
    void SetProjectPath(const QString& path);

    // The secondary windows while they are open (null otherwise).
    OutDirFrm* DestinationDialog() const { return outDirFrm_; }
    Helpform* HelpWindow() const { return helpform_; }
    Bhelp* BasicHelpWindow() const { return bhelp_; }
    TarnwickAbout* AboutWindow() const { return about_; }

public slots:
    void Convert();
    void OpenProjectFile();
    void ShowDestinationDialog();
    void ShowHelpWindow();
    void ShowBasicHelp();
    void ShowAbout();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Closing during a run closes the window when the run has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs& dialogs_;
    SystemClock systemClock_;
    const Clock& clock_;
    QtDisplay display_;
    DiskFileSystem files_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    MainControls controls_;
    std::unique_ptr<QtHost> host_;
    ConversionState state_;
    OpenDialogState openDialog_;
    bool running_ = false;
    bool closeAfterRun_ = false;

    QPointer<OutDirFrm> outDirFrm_;
    QPointer<Helpform> helpform_;
    QPointer<Bhelp> bhelp_;
    QPointer<TarnwickAbout> about_;
};

}  // namespace tarnwick
