// The main window as a run's host: the status line Text1, repainted at once
// when asked, the run's boxes through the window's Dialogs, and the window's
// events handled while the run waits.
#pragma once

#include <QPointer>

#include "platform/host.h"

class QLineEdit;
class QWidget;

namespace tarnwick {

class Dialogs;

class QtHost : public Host {
public:
    QtHost(QWidget* window, QLineEdit* statusLine, Dialogs& dialogs);

    void ShowStatus(const std::string& text, bool repaint) override;
    void ShowFailure(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;
    // Handles the window's pending events while the run waits for a form.
    void KeepResponsive() override;

private:
    QPointer<QWidget> window_;
    QPointer<QLineEdit> statusLine_;
    Dialogs& dialogs_;
};

}  // namespace tarnwick
