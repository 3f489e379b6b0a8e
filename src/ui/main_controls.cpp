/*
 * Builds the controls shared by the main window and the help window and hands them back as a
 * struct of plain pointers. BuildMainControls colours the client first, then makes the controls
 * frame by frame with the small helpers above it, and TwipsLayout turns each position from twips
 * into pixels. Qt's parent chain owns the widgets, so the pointers in MainControls are valid only
 * while client lives. A control inside a frame is placed relative to that frame's corner, not to
 * the client's.
 */
#include "ui/main_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ui/window_look.h"

namespace tarnwick {

namespace {

// Returns the widget with its own type, so that creating, naming and storing fit in one
// expression. It also sets the default control font, so a caller that wants another font has to
// set it after this call.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(ControlFont());
    return widget;
}

QLabel* RightLabel(const char* name, const char* caption, QWidget* parent) {
    QLabel* label = Named(new QLabel(QString::fromLatin1(caption), parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* PathBox(const char* name, const char* text, QWidget* parent) {
    QLineEdit* box = Named(new QLineEdit(QString::fromLatin1(text), parent), name);
    // Replaces the font that Named has just set, so the two calls can't change places.
    box->setFont(ControlFont(8.25, true));
    return box;
}

QPushButton* DotsButton(const char* name, QWidget* parent) {
    QPushButton* button = Named(new QPushButton(QStringLiteral("..."), parent), name);
    button->setFont(ControlFont(9.75, true));
    button->setAutoDefault(false);
    return button;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    QPushButton* button = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
    button->setAutoDefault(false);
    return button;
}

// Child widgets inherit this palette for the roles they don't set themselves. A child widget
// doesn't fill its own background by default, hence autoFillBackground.
void SetFormColours(QWidget* client) {
    const QColor grey = ColourOf(0xC0C0C0);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, grey);
    // ColourOf takes red from the lowest byte, so 0xFF0000 gives red 0, green 0 and blue 255,
    // which is blue.
    palette.setColor(QPalette::WindowText, ColourOf(0xFF0000));
    palette.setColor(QPalette::Button, grey);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
}

// A frame: an etched line round its controls, its caption on the top line.
class EtchedFrame : public QGroupBox {
public:
    EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

protected:
    // The etched look comes from a grey rectangle and a white copy shifted one pixel right and
    // down. A one-pixel pen covers one column more than the rectangle's width, so in a frame 100
    // pixels wide the grey runs over columns 0 to 98 and the white over 1 to 99. That is why 2 is
    // taken off the width and the height: otherwise the white copy would be cut off.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics metrics(font());
        // Half the font height down, so that the top line runs through the middle of the caption.
        const int top = metrics.height() / 2;
        const QRect box(0, top, width() - 2, height() - top - 2);
        p.setPen(ColourOf(0x808080));
        p.drawRect(box);
        p.setPen(Qt::white);
        p.drawRect(box.translated(1, 1));
        const QString caption = title();
        const QRect text(8, 0, metrics.horizontalAdvance(caption) + 2, metrics.height());
        // Wipes the line behind the caption; this has to come after the rectangles and before the
        // text.
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, caption);
    }
};

QGroupBox* Frame(const char* name, const char* caption, QWidget* parent) {
    return Named(new EtchedFrame(QString::fromLatin1(caption), parent), name);
}

// The status line: no border, not focusable or editable, grey with blue text
// (also in the disabled state it is always in).
QLineEdit* StatusLine(QWidget* parent) {
    QLineEdit* line = Named(new QLineEdit(QString::fromLatin1(kMakerNotice), parent), "Text1");
    line->setFrame(false);
    line->setReadOnly(true);
    line->setFocusPolicy(Qt::NoFocus);
    // The text can still be set from code, which is how QtHost shows a run's progress here.
    line->setEnabled(false);
    QPalette palette = line->palette();
    // A disabled widget draws with the Disabled group, so setting the active colours alone would
    // not show on this line.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ColourOf(0xC0C0C0));
        palette.setColor(group, QPalette::Text, ColourOf(0xFF0000));
    }
    line->setPalette(palette);
    line->setTextMargins(0, 0, 0, 0);
    return line;
}

}  // namespace

// Creation order also decides the tab order and which overlapping sibling lies on top, so moving a
// block changes more than the layout. The size of client is left to the caller.
MainControls BuildMainControls(QWidget* client, const TwipsLayout& layout, DestinationButton where) {
    SetFormColours(client);
    MainControls c;

    c.frame2 = Frame("Frame2", "Specify Files", client);
    layout.Place(c.frame2, 120, 135, 7215, 1095);
    c.vb = RightLabel("VB", "VBP File:", c.frame2);
    layout.Place(c.vb, 120, 240, 975, 255);
    c.infiles = PathBox("infiles", "c:\\vb\\testjava.vbp", c.frame2);
    layout.Place(c.infiles, 1215, 240, 5160, 300);
    c.command1 = DotsButton("Command1", c.frame2);
    layout.Place(c.command1, 6600, 240, 375, 300);
    c.label1 = RightLabel("Label1", "Destination:", c.frame2);
    layout.Place(c.label1, 240, 600, 855, 255);
    c.outdir = PathBox("outdir", "c:\\tarnwick\\out", c.frame2);
    layout.Place(c.outdir, 1200, 600, 5175, 300);
    if (where == DestinationButton::OnWindow) {
        c.destination = DotsButton("Command3", client);
        layout.Place(c.destination, 6735, 735, 375, 300);
    } else {
        c.destination = DotsButton("Command4", c.frame2);
        // Taking off the corner of frame2 (120, 135) puts the button at the same spot as Command3
        // on the window. At 15 twips per pixel, Command3 is at 449, 49; here the frame's 8, 9 plus
        // the button's 441, 40 give the same point.
        layout.Place(c.destination, 6735 - 120, 735 - 135, 375, 300);
    }

    c.frame1 = Frame("Frame1", "Generate", client);
    layout.Place(c.frame1, 120, 1320, 1890, 885);
    c.isAppletOption = Named(new QRadioButton(QStringLiteral("Applet"), c.frame1), "IsAppletOption");
    layout.Place(c.isAppletOption, 240, 240, 855, 270);
    c.option4 = Named(new QRadioButton(QStringLiteral("Application"), c.frame1), "Option4");
    layout.Place(c.option4, 255, 480, 1095, 285);
    // The group is exclusive by default, so ticking one kind unticks the other. With Applet ticked
    // below, one of the two is chosen from the start.
    auto* kinds = new QButtonGroup(c.frame1);
    kinds->addButton(c.isAppletOption);
    kinds->addButton(c.option4);
    c.isAppletOption->setChecked(true);

    c.frame3 = Frame("Frame3", "Translate", client);
    layout.Place(c.frame3, 2115, 1320, 3855, 885);
    c.doCode = Named(new QCheckBox(QStringLiteral("Simple Code Translation"), c.frame3), "DoCode");
    layout.Place(c.doCode, 240, 240, 2475, 270);
    c.doCode->setChecked(true);
    c.incVB = Named(new QCheckBox(QStringLiteral("Embed VB Code as Java Comments"), c.frame3), "IncVB");
    layout.Place(c.incVB, 240, 480, 3000, 285);

    c.command2 = Button("Command2", "Convert", client);
    layout.Place(c.command2, 6120, 1560, 1200, 300);
    c.close = Button("Close", "Close", client);
    layout.Place(c.close, 6120, 1920, 1215, 300);

    c.text1 = StatusLine(client);
    layout.Place(c.text1, 120, 2355, 4305, 240);

    // Command3 is a sibling of frame2 but lies within its area, so it must stay above the frame to
    // be seen and clicked.
    c.destination->raise();
    return c;
}

}  // namespace tarnwick
