// The destination dialog: opened from the main window, its typed path wins
// on OK, Cancel changes nothing, the folder list browses synchronously and a
// drive that cannot be read leaves the drive list where it was.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "platform/display.h"
#include "ui/destination_dialog.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

using namespace tarnwick;
using namespace tarnwick::uitest;

namespace {

// The names of the folder list's rows below the current folder.
QStringList SubfolderNames(QTreeWidget* list) {
    QStringList names;
    QTreeWidgetItem* current = list->currentItem();
    for (int i = 0; current && i < current->childCount(); ++i) names << current->child(i)->text(0);
    return names;
}

void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class DestinationDialogTest : public QObject {
    Q_OBJECT

private:
    QString savedFolder_;
    std::unique_ptr<QTemporaryDir> dir_;
    FixedDisplay display_;

    QString Folder(const char* name) const { return QDir(dir_->path()).filePath(QLatin1String(name)); }

private slots:
    void init() {
        savedFolder_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (const char* sub : {"b", "A", "c", ".hidden", "A/deeper"}) QVERIFY(QDir(dir_->path()).mkpath(sub));
        WriteBytes(Folder("file.txt"), "not a folder");
        QDir::setCurrent(dir_->path());
    }

    void cleanup() {
        QDir::setCurrent(savedFolder_);
        dir_.reset();
    }

    void typedPathWinsOnOk() {
        FakeDialogs dialogs;
        VBBatch window(&dialogs);
        window.show();
        QTest::mouseClick(window.Controls().destination, Qt::LeftButton);
        QPointer<OutDirFrm> dialog = window.DestinationDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Destination"));
        QCOMPARE(dialog->size(), QSize(439, 231));  // 6585 x 3465 twips
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->grab().save(QDir(ArtefactsFolder()).filePath(QStringLiteral("destination-dialog.png")));

        // It starts at the current folder and shows it in its text box.
        QCOMPARE(dialog->Path(), QDir::currentPath());
        QCOMPARE(dialog->Text1()->text(), QDir::toNativeSeparators(QDir::currentPath()));
        // Shown again while open: the same dialog.
        QTest::mouseClick(window.Controls().destination, Qt::LeftButton);
        QCOMPARE(window.DestinationDialog(), dialog.data());

        QVERIFY(dialog->SetPath(Folder("c")));
        dialog->Text1()->clear();
        QTest::keyClicks(dialog->Text1(), QStringLiteral("/typed/elsewhere"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QCOMPARE(window.Controls().outdir->text(), QStringLiteral("/typed/elsewhere"));
        Flush();
        QVERIFY(!dialog);
        QVERIFY(!window.DestinationDialog());

        // Without typing, the browsed folder is the one taken.
        QTest::mouseClick(window.Controls().destination, Qt::LeftButton);
        dialog = window.DestinationDialog();
        QVERIFY(dialog->SetPath(Folder("b")));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QCOMPARE(window.Controls().outdir->text(), QDir::toNativeSeparators(Folder("b")));
    }

    void cancelChangesNothing() {
        QLineEdit outdir(QStringLiteral("c:\\tarnwick\\out"));
        QPointer<OutDirFrm> dialog = new OutDirFrm(display_, &outdir);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(dialog->SetPath(Folder("A")));
        QTest::keyClicks(dialog->Text1(), QStringLiteral("/more"));
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        QCOMPARE(outdir.text(), QStringLiteral("c:\\tarnwick\\out"));
        Flush();
        QVERIFY(!dialog);
    }

    void folderListBrowsesFolders() {
        QLineEdit outdir;
        OutDirFrm dialog(display_, &outdir);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget* list = dialog.Dir1();
        // The folders of the current one, read at once: sorted ignoring case,
        // no files, no hidden folders.
        QCOMPARE(SubfolderNames(list), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
        // Above it, the chain of folders up to the root.
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("/"));

        // Opening a folder (double click) is a change of the folder list:
        // the text box follows.
        QTreeWidgetItem* a = list->currentItem()->child(0);
        const QRect rect = list->visualItemRect(a);
        QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {},
                           list->viewport()->mapTo(&dialog, rect.center()));
        QCOMPARE(dialog.Path(), Folder("A"));
        QCOMPARE(dialog.Text1()->text(), QDir::toNativeSeparators(Folder("A")));
        QCOMPARE(SubfolderNames(list), QStringList{QStringLiteral("deeper")});
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("A"));

        // An ancestor in the chain opens the same way.
        QTreeWidgetItem* parent = list->currentItem()->parent();
        emit list->itemActivated(parent, 0);
        QCOMPARE(dialog.Path(), dir_->path());

        QVERIFY(!dialog.SetPath(Folder("file.txt")));
        QVERIFY(!dialog.SetPath(Folder("missing")));
        QCOMPARE(dialog.Path(), dir_->path());
    }

    void unreadableDriveLeavesTheDriveList() {
        QLineEdit outdir;
        const QString gone = Folder("gone");
        OutDirFrm dialog(display_, &outdir, QStringList{QStringLiteral("/"), dir_->path(), gone});
        QCOMPARE(dialog.Drive1()->currentText(), dir_->path());  // the drive of the current folder

        dialog.Drive1()->setCurrentIndex(2);
        dialog.ChooseDrive(2);
        QCOMPARE(dialog.Drive1()->currentText(), dir_->path());
        QCOMPARE(dialog.Path(), dir_->path());
        QCOMPARE(dialog.Text1()->text(), QDir::toNativeSeparators(dir_->path()));

        dialog.ChooseDrive(0);
        QCOMPARE(dialog.Path(), QStringLiteral("/"));
        QCOMPARE(dialog.Drive1()->currentText(), QStringLiteral("/"));
        QCOMPARE(dialog.Text1()->text(), QDir::toNativeSeparators(QStringLiteral("/")));
    }

    void driveListHoldsMountPoints() {
        QStringList drives = MountedDrives();
        QCOMPARE(drives.value(0), QStringLiteral("/"));
        QCOMPARE(drives.removeDuplicates(), 0);
        for (const QString& drive : drives) {
            for (const char* internal : {"/proc", "/sys", "/dev", "/run"}) {
                QVERIFY2(drive != QLatin1String(internal) && !drive.startsWith(QLatin1String(internal) + QLatin1Char('/')),
                         qPrintable(drive));
            }
        }
    }
};

QTEST_MAIN(DestinationDialogTest)
#include "destination_dialog_test.moc"
