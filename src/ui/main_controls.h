// The controls of the main window, built where the main window and the help
// window (which repeats them to be pointed at) both need them.
#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tarnwick {

class TwipsLayout;

struct MainControls {
    QGroupBox* frame2 = nullptr;
    QLabel* vb = nullptr;
    QLineEdit* infiles = nullptr;
    QPushButton* command1 = nullptr;
    QLabel* label1 = nullptr;
    QLineEdit* outdir = nullptr;
    QPushButton* destination = nullptr;  // Command3 in the main window, Command4 in the help window
    QGroupBox* frame1 = nullptr;
    QRadioButton* isAppletOption = nullptr;
    QRadioButton* option4 = nullptr;
    QGroupBox* frame3 = nullptr;
    QCheckBox* doCode = nullptr;
    QCheckBox* incVB = nullptr;
    QPushButton* command2 = nullptr;
    QPushButton* close = nullptr;
    QLineEdit* text1 = nullptr;
};

// Where the destination "..." button sits: on the window itself (Command3)
// or inside the Specify Files frame (Command4).
enum class DestinationButton { OnWindow, InFrame };

// Builds the controls on client, with their names, captions, initial values
// and places, and gives client the window's grey background and blue text.
MainControls BuildMainControls(QWidget* client, const TwipsLayout& layout, DestinationButton where);

}  // namespace tarnwick
