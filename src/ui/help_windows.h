// The windows of the Help menu: Helpform explains each control of the main
// window when the mouse passes over it, Bhelp is a page of fixed instructions,
// TarnwickAbout tells who makes the program. Escape closes each of them.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/main_controls.h"

class QPlainTextEdit;

namespace tarnwick {

class Display;

// The explanation of the control named name (a control of the help window),
// CR LF breaking its lines; the prompt for the window's background ("").
// Empty for a control that explains nothing.
QString HelpText(const QString& name);

class Helpform : public QWidget {
    Q_OBJECT
public:
    explicit Helpform(const Display& display);

    const MainControls& Controls() const { return controls_; }
    QPlainTextEdit* Text2() const { return text2_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Explain(const QString& name);

    MainControls controls_;
    QPlainTextEdit* text2_ = nullptr;
};

class Bhelp : public QWidget {
    Q_OBJECT
public:
    explicit Bhelp(const Display& display);
};

class TarnwickAbout : public QWidget {
    Q_OBJECT
public:
    explicit TarnwickAbout(const Display& display);
};

}  // namespace tarnwick
