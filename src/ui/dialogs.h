// The modal boxes and the file-open dialog that the windows use. The program
// uses QtDialogs; tests put in their own so that nothing waits for a user.
#pragma once

#include <QString>

class QWidget;

namespace tarnwick {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with the text, the single button OK, the critical icon, the title.
    virtual void Critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question with Yes and No, the exclamation icon and No as the default.
    // True when the answer is Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // The file-open dialog: the path chosen, or a null string on Cancel.
    // start is the file or folder it opens on; filter is in Qt's syntax.
    virtual QString OpenFileName(QWidget* parent, const QString& start, const QString& filter) = 0;
};

// The real boxes and dialog. Texts may break lines with CR LF.
class QtDialogs : public Dialogs {
public:
    void Critical(QWidget* parent, const QString& title, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
    QString OpenFileName(QWidget* parent, const QString& start, const QString& filter) override;
};

// A common-dialog filter ("text|pattern|text|pattern", patterns split by ";")
// as a Qt file dialog filter: one entry a pair, joined by ";;". Each pattern
// is offered in its upper-case spelling too, since file names here are case
// sensitive and a project saved as FORM.VBP should still be listed.
QString QtFileFilter(const QString& commonDialogFilter);

}  // namespace tarnwick
