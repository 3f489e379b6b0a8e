// OutDirFrm, the destination dialog: a drive list, a folder list that starts
// at the process's current folder, and a text box whose text, on OK, becomes
// the main window's destination.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarnwick {

class Display;

// The mount points of this machine, pseudo and system-internal file systems
// left out; "/" always first.
QStringList MountedDrives();

class OutDirFrm : public QWidget {
    Q_OBJECT
public:
    // outdir is the main window's destination box; drives fills the drive list.
    OutDirFrm(const Display& display, QLineEdit* outdir, QStringList drives = MountedDrives());

    // The folder list's path (Dir1's path).
    QString Path() const { return path_; }
    // Opens folder in the folder list as a user would; false (and nothing
    // changed) when it cannot be read.
    bool SetPath(const QString& folder);
    // Chooses the drive at index in the drive list as a user would.
    void ChooseDrive(int index);

    QComboBox* Drive1() const { return drive1_; }
    QTreeWidget* Dir1() const { return dir1_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* OkButton() const { return command1_; }
    QPushButton* CancelButton() const { return command2_; }

private:
    void FillFolderList();
    void SelectDriveOf(const QString& folder);
    void Accept();

    QPointer<QLineEdit> outdir_;
    QStringList drives_;
    QString path_;
    QComboBox* drive1_ = nullptr;
    QTreeWidget* dir1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace tarnwick
