#include "ui/qt_host.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

#include "ui/dialogs.h"
#include "ui/text_bytes.h"

namespace tarnwick {

QtHost::QtHost(QWidget* window, QLineEdit* statusLine, Dialogs& dialogs)
    : window_(window), statusLine_(statusLine), dialogs_(dialogs) {}

void QtHost::ShowStatus(const std::string& text, bool repaint) {
    if (!statusLine_) return;
    statusLine_->setVisible(true);
    statusLine_->setText(DisplayText(text));
    // The run holds the event loop between its waits; an explicit repaint
    // shows the text at once.
    if (repaint && window_) window_->repaint();
}

void QtHost::ShowFailure(const std::string& title, const std::string& text) {
    dialogs_.Critical(window_, DisplayText(title), DisplayText(text));
}

bool QtHost::AskYesNo(const std::string& title, const std::string& text) {
    return dialogs_.AskYesNo(window_, DisplayText(title), DisplayText(text));
}

void QtHost::KeepResponsive() { QCoreApplication::processEvents(); }

}  // namespace tarnwick
