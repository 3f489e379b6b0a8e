/*
 * Lets the user pick a folder by drive and by tree, and on OK hands the text box's contents to the
 * main window's box. The constructor, a tree activation and a drive choice go through SetPath,
 * which checks the folder, stores it in path_ and then brings the tree, the drive list and the
 * text box into line with it. Typing in the text box does not feed back into path_.
 */
#include "ui/destination_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "ui/window_look.h"

namespace tarnwick {

namespace {

// The visible text is just the folder's name, so the full path travels with the tree item under
// this role.
constexpr int kPathRole = Qt::UserRole;

// The root tests run before the type list, so "/" stays a drive even when its type is overlay,
// which the list would reject.
bool IsPseudoVolume(const QStorageInfo& volume) {
    static const QSet<QByteArray> pseudo = {
        "proc",    "sysfs",  "devtmpfs", "devpts",     "cgroup",    "cgroup2",   "securityfs",
        "pstore",  "debugfs", "tracefs", "configfs",   "fusectl",   "mqueue",    "hugetlbfs",
        "bpf",     "autofs", "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",    "ramfs",
        "squashfs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd", "overlay", "tmpfs"};
    const QString root = volume.rootPath();
    if (root == QLatin1String("/")) return false;
    if (root == QLatin1String("/tmp")) return false;  // a tmpfs /tmp is still a place to write to
    for (const char* internal : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi"}) {
        const QString prefix = QString::fromLatin1(internal);
        // The added slash limits the match to whole path components: "/dev/shm" is dropped,
        // "/devices" is not.
        if (root == prefix || root.startsWith(prefix + QLatin1Char('/'))) return true;
    }
    return pseudo.contains(volume.fileSystemType());
}

// The drive in drives that holds folder: the longest mount point above it.
QString DriveOf(const QStringList& drives, const QString& folder) {
    QString best;
    for (const QString& drive : drives) {
        const bool holds = drive == QLatin1String("/") || folder == drive ||
                           folder.startsWith(drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/'));
        // With "/" and "/home" as drives, "/home/x" lies in both and the longer "/home" wins.
        if (holds && drive.size() > best.size()) best = drive;
    }
    return best;
}

QTreeWidgetItem* FolderItem(const QString& name, const QString& path, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(QStringList{name});
    item->setData(0, kPathRole, path);
    item->setIcon(0, icon);
    return item;
}

// The folder tree, always open down to the current folder: it draws no
// expand marks.
class FolderList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

}  // namespace

QStringList MountedDrives() {
    QStringList drives{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || IsPseudoVolume(volume)) continue;
        if (!drives.contains(volume.rootPath())) drives << volume.rootPath();
    }
    // Sorting starts at the second entry so that "/" stays first.
    std::sort(drives.begin() + 1, drives.end());
    return drives;
}

// outdir may be null and is not owned; the controls made here are children of the dialog, which
// deletes them.
OutDirFrm::OutDirFrm(const Display& display, QLineEdit* outdir, QStringList drives)
    : outdir_(outdir), drives_(std::move(drives)) {
    setObjectName(QStringLiteral("OutDirFrm"));
    setWindowTitle(QStringLiteral("Destination"));
    SetFixedWindowFlags(this, false);
    const TwipsLayout layout(display);
    setFixedSize(layout.Size(6585, 3465));
    setFont(ControlFont());

    auto* label1 = new QLabel(QStringLiteral("Look in:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.Place(label1, 135, 90, 780, 390);
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->addItems(drives_);
    layout.Place(drive1_, 1230, 90, 2985, 315);
    dir1_ = new FolderList(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setHeaderHidden(true);
    dir1_->setRootIsDecorated(false);
    dir1_->setIndentation(12);
    dir1_->setItemsExpandable(false);
    layout.Place(dir1_, 135, 480, 6165, 1830);
    auto* label2 = new QLabel(QStringLiteral("Destination:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    layout.Place(label2, 210, 2595, 945, 285);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    layout.Place(text1_, 1395, 2550, 3570, 375);
    command1_ = new QPushButton(QStringLiteral("OK"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    layout.Place(command1_, 5100, 2565, 1215, 375);
    command2_ = new QPushButton(QStringLiteral("Cancel"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    layout.Place(command2_, 5100, 3000, 1215, 375);

    // The path is copied out as a string before SetPath clears the tree, which deletes the item.
    connect(dir1_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { SetPath(item->data(0, kPathRole).toString()); });
    // activated reports user choices only, so the setCurrentIndex call in SelectDriveOf does not
    // come back here as a new choice.
    connect(drive1_, &QComboBox::activated, this, &OutDirFrm::ChooseDrive);
    connect(command1_, &QPushButton::clicked, this, &OutDirFrm::Accept);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);

    // The root is the fallback when the current folder is gone or unreadable.
    if (!SetPath(QDir::currentPath())) SetPath(QDir::rootPath());
}

// The checks come before any member changes, so a false return leaves path, tree, drive and text
// as they were. path_ must be set before FillFolderList, which reads it. cleanPath resolves dots:
// "/home/a/../b" is stored as "/home/b".
bool OutDirFrm::SetPath(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) return false;
    path_ = QDir::cleanPath(info.absoluteFilePath());
    FillFolderList();
    SelectDriveOf(path_);
    text1_->setText(QDir::toNativeSeparators(path_));
    return true;
}

void OutDirFrm::ChooseDrive(int index) {
    // A drive that cannot be read leaves everything as it was, the drive
    // list back on the drive of the folder list's path.
    if (index < 0 || index >= drives_.size() || !SetPath(drives_[index])) SelectDriveOf(path_);
}

// Combo rows and drives_ share one order, so one index serves both. An index of -1, for a folder
// under no listed drive, clears the selection.
void OutDirFrm::SelectDriveOf(const QString& folder) {
    const qsizetype at = drives_.indexOf(DriveOf(drives_, folder));
    drive1_->setCurrentIndex(static_cast<int>(at));
}

// The folders from the root down to the path, open, then the path's own
// folders, closed; read at once, so the list is complete when shown.
void OutDirFrm::FillFolderList() {
    dir1_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList chain;
    // Walks upwards and prepends, so "/home/user" yields "/", "/home", "/home/user".
    for (QDir dir(path_);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    QTreeWidgetItem* parent = nullptr;
    for (const QString& folder : chain) {
        // fileName() is empty for the root, so the root shows its whole path instead.
        const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        QTreeWidgetItem* item = FolderItem(name, folder, open);
        if (parent) parent->addChild(item);
        else dir1_->addTopLevelItem(item);
        parent = item;
    }
    const QDir here(path_);
    // Without QDir::Hidden, folders whose names start with a dot are left out. parent is not null
    // here, as the chain holds at least path_ itself.
    for (const QString& name : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        parent->addChild(FolderItem(name, here.absoluteFilePath(name), closed));
    }
    dir1_->expandAll();
    dir1_->setCurrentItem(parent);
    dir1_->scrollToItem(parent);
}

// Passes on the text as it stands, hand edits included. outdir_ is a QPointer, so it reads as null
// if the main window's box has been destroyed meanwhile.
void OutDirFrm::Accept() {
    if (outdir_) outdir_->setText(text1_->text());
    close();
}

}  // namespace tarnwick
