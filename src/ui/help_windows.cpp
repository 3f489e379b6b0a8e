/*
 * Builds three information windows: one that explains the main window's controls, one with basic
 * instructions and one about the product. Helpform shows a copy of the main controls and watches
 * their events; the object name of the control under the pointer is the key that HelpText looks
 * up, and Explain puts the text found in the box below. The other two windows just lay out fixed
 * labels, and the about window adds a painted logo. Positions are given in twips and converted by
 * TwipsLayout, and each window closes on Escape.
 */
#include "ui/help_windows.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QShortcut>
#include <utility>

#include "ui/text_bytes.h"
#include "ui/window_look.h"

namespace tarnwick {

namespace {

const char* const kPrompt = "Put your mouse on the control that you want to know about";
const char* const kDestinationText =
    "Destination directory .  This is where the generated java code will be placed.";

// name is matched against a control's object name, so renaming a control without its entry here
// leaves it unexplained. A null text marks an entry that HelpText passes over.
struct Explanation {
    const char* name;
    const char* text;
};

// The first entry has an empty name: it is the prompt shown when no control is pointed at.
const Explanation kExplanations[] = {
    {"", kPrompt},
    {"Close", "Close THIS window"},
    {"Command1", "Open a Dialog to select the Vbp File"},
    {"Command4",
     "Open a Dialog to select a destination directory .  This is where the generated java code will be placed."},
    {"Command2",
     "Convert each form in the VBP into a java source file.  The java source file will be has the same name as "
     "the Form name and a .java extension."},
    {"IsAppletOption", "Generate an applet.  See the applet examples."},
    {"Option4", "Generate an application.  See the application examples."},
    {"IncVB", "VB Sub code will be included as Java comments.  "},
    {"DoCode",
     "Code translation for basic navigational and component assignments.\r\n"
     "Text1 Text = ''Hello'' will generate Text1.setText(''Hello''); and so on. \r\n"
     "See the examples."},
    {"infiles",
     "VBP file which contains your project. For VB3 create a file with the format\r\n"
     " Form = TestSettings.frm\r\n"
     " Form = c:\\vb\\Testform2.frm\r\n"
     "See the included samples."},
    {"VB", nullptr},  // as infiles
    {"outdir", kDestinationText},
};

// Escape closes the window, as its close box does.
void CloseOnEscape(QWidget* window) {
    // The window is the shortcut's parent, so the shortcut is deleted with it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// Plain text is set explicitly so that Qt does not guess at markup, and line feeds in the text
// still break lines.
QLabel* TextLabel(const QString& text, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ControlFont(8.25, bold));
    return label;
}

// The product's logo: a tarn under a fen sky, and the T of the name.
class LogoPicture : public QFrame {
public:
    explicit LogoPicture(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class draws the box frame first; the painting below then stays within the
        // contents rectangle, two pixels clear of it.
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = contentsRect().adjusted(2, 2, -2, -2);
        p.fillRect(r, QColor(222, 232, 240));
        QPainterPath water;
        // The shore is a curve from 62% of the height at the left edge to 60% at the right, its
        // control points pulling it up and then down. The path then runs along the bottom corners
        // and closes, so everything below the curve is filled.
        water.moveTo(r.left(), r.top() + r.height() * 0.62);
        water.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.52, r.left() + r.width() * 0.7,
                      r.top() + r.height() * 0.72, r.right(), r.top() + r.height() * 0.6);
        water.lineTo(r.bottomRight());
        water.lineTo(r.bottomLeft());
        water.closeSubpath();
        p.fillPath(water, QColor(40, 90, 150));
        // Sizes here are fractions of the picture, so the letter grows with it.
        QFont font = ControlFont(r.height() * 0.42, true);
        p.setFont(font);
        p.setPen(QColor(20, 40, 80));
        // Cutting 30% off the bottom centres the letter in the upper part, mostly above the water.
        p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.3), Qt::AlignCenter, QStringLiteral("T"));
        p.setPen(QPen(QColor(235, 245, 255), 1.5));
        // Three short strokes, each lower and further right than the last: the first at 74% of the
        // height from 20% to 45% of the width, the third at 90% from 40% to 65%.
        for (int i = 0; i < 3; ++i) {
            const double y = r.top() + r.height() * (0.74 + 0.08 * i);
            p.drawLine(QPointF(r.left() + r.width() * (0.2 + 0.1 * i), y),
                       QPointF(r.left() + r.width() * (0.45 + 0.1 * i), y));
        }
    }
};

}  // namespace

// An empty name gives the prompt, "VB" shares the text of "infiles", and an unknown name gives a
// null string, which empties the help box.
QString HelpText(const QString& name) {
    const QString key = name == QLatin1String("VB") ? QStringLiteral("infiles") : name;
    for (const Explanation& e : kExplanations) {
        // The null test must come first, because fromLatin1 would turn a null text into an
        // ordinary empty result and end the search.
        if (e.text && key == QLatin1String(e.name)) return QString::fromLatin1(e.text);
    }
    return QString();
}

// The constructor needs the controls built before it installs the event filters, and text2_
// created before Explain first writes to it.
Helpform::Helpform(const Display& display) {
    setObjectName(QStringLiteral("Helpform"));
    setWindowTitle(QStringLiteral("Tarnwick 2.0 Help"));
    SetFixedWindowFlags(this, false);
    CloseOnEscape(this);
    const TwipsLayout layout(display);
    setFixedSize(layout.Size(7485, 4170));
    controls_ = BuildMainControls(this, layout, DestinationButton::InFrame);

    auto* line1 = new LineControl(ColourOf(0x404040), this);
    // A dark line with a white one 15 twips below it, one pixel at 96 dpi, looks like an engraved
    // groove between the controls and the help box.
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(0, layout.Y(2730), width(), 1);
    auto* line2 = new LineControl(ColourOf(0xFFFFFF), this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setGeometry(0, layout.Y(2745), width(), 1);

    text2_ = new QPlainTextEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setFont(ControlFont());
    text2_->setReadOnly(true);
    QPalette palette = text2_->palette();
    // Setting the three groups alike keeps the box grey with black text when the window loses
    // focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ColourOf(0xC0C0C0));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    text2_->setPalette(palette);
    layout.Place(text2_, 120, 3000, 7320, 990);

    for (QWidget* control : std::initializer_list<QWidget*>{
             controls_.close, controls_.command1, controls_.destination, controls_.command2,
             controls_.isAppletOption, controls_.option4, controls_.incVB, controls_.doCode, controls_.infiles,
             controls_.vb, controls_.outdir, controls_.label1}) {
        // The filter lets the window see the controls' events without subclassing them;
        // eventFilter tells them apart by pointer or object name.
        control->installEventFilter(this);
    }
    connect(controls_.close, &QPushButton::clicked, this, &QWidget::close);
    // Moving over the background (and nothing else) reaches mouseMoveEvent.
    setMouseTracking(true);
    Explain(QString());
}

// The table's texts contain CR LF, hence the pass through WithLineFeeds.
void Helpform::Explain(const QString& name) { text2_->setPlainText(WithLineFeeds(HelpText(name))); }

// This only observes: the base class returns false, so the controls still receive their events and
// react as usual. Pointing at Label1 changes nothing, because its branch is taken before the Enter
// test.
bool Helpform::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == controls_.label1) {
        // Label1 explains on a click, not when pointed at.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The release must happen inside the label, so pressing on it and dragging away does
            // not count as a click.
            if (mouse->button() == Qt::LeftButton && control->rect().contains(mouse->position().toPoint())) {
                text2_->setPlainText(QString::fromLatin1(kDestinationText));
            }
        }
    } else if (control && event->type() == QEvent::Enter) {
        Explain(control->objectName());
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the prompt back when the pointer moves from a control onto the background. Without mouse
// tracking this would need a held button.
void Helpform::mouseMoveEvent(QMouseEvent* event) {
    Explain(QString());
    QWidget::mouseMoveEvent(event);
}

Bhelp::Bhelp(const Display& display) {
    setObjectName(QStringLiteral("Bhelp"));
    setWindowTitle(QStringLiteral("Basic Help"));
    SetFixedWindowFlags(this, false);
    CloseOnEscape(this);
    const TwipsLayout layout(display);
    setFixedSize(layout.Size(5145, 4275));

    // A line's place in the array below fixes its row and its label's number, so inserting one
    // shifts those after it.
    struct Line {
        QString text;
        bool bold;
        bool indented;
    };
    const Line lines[] = {
        {QStringLiteral("The Basics"), true, false},
        {QStringLiteral("1. Tarnwick creates Java source code based on your VB Forms. "), false, false},
        {QStringLiteral("2. You need to compile the Java source.  The JDK is "), false, false},
        {QStringLiteral("    readily available "), false, false},
        {QStringLiteral("3. The Applet Option creates an applet."), false, false},
        {QStringLiteral("4. The Application option creates a Frame"), false, false},
        {QStringLiteral("VB3 IMPORTANT!"), true, false},
        {QStringLiteral("1.  VB3 Forms must be saved as text."), false, false},
        {QStringLiteral("2. You will have to create a simulated VBP file."), false, false},
        {QStringLiteral("VBP files are like ini files, you need:"), false, true},
        {QStringLiteral("Form = Testthis.frm"), false, true},
        {QStringLiteral("Form=..\\Program Files\\Microsoft Visual Basic\\TestTimer.frm"), false, true},
        {QStringLiteral("More help: ") + QString::fromLatin1(kWebAddress), true, false},
    };
    int row = 0;
    for (const Line& line : lines) {
        QLabel* label = TextLabel(line.text, line.bold, this);
        label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        const double left = line.indented ? 360 : 120;
        // Rows are 300 twips apart. The thirteenth, row 12, starts at 120 + 3600 = 3720 and ends
        // at 4005, inside the height of 4275; further lines need a taller window. The width leaves
        // 60 twips free at the right whatever the indent.
        layout.Place(label, left, 120 + 300 * row, 5145 - left - 60, 285);
        ++row;
    }
}

TarnwickAbout::TarnwickAbout(const Display& display) {
    setObjectName(QStringLiteral("TarnwickAbout"));
    setWindowTitle(QStringLiteral("Tarnwick Version 2.1"));
    SetFixedWindowFlags(this, false);
    CloseOnEscape(this);
    const TwipsLayout layout(display);
    setFixedSize(layout.Size(6030, 3300));

    auto* logo = new LogoPicture(this);
    logo->setObjectName(QStringLiteral("Picture1"));
    layout.Place(logo, 240, 240, 1320, 1320);

    // One label holds several lines, split by line feeds, so they are centred vertically as a
    // block beside the logo.
    QLabel* contact = TextLabel(QString::fromLatin1(kMakerName) +
                                    QStringLiteral("\nMakers of Tarnwick, forms to Java\n") +
                                    QString::fromLatin1(kWebAddress) + QStringLiteral("\nsupport@fenmoor.example"),
                                false, this);
    contact->setObjectName(QStringLiteral("Contact"));
    contact->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Replaces the 8.25 size that TextLabel has set.
    contact->setFont(ControlFont(9.75, false));
    layout.Place(contact, 1800, 240, 4050, 1320);

    QLabel* notice = TextLabel(QStringLiteral("Tarnwick 2.0  Copyright Fenmoor Software. All rights reserved."),
                               true, this);
    notice->setObjectName(QStringLiteral("Notice"));
    layout.Place(notice, 240, 1800, 5550, 285);

    const char* const trademarks[] = {"Java is a trademark of Sun Microsystems, Inc.",
                                      "Visual Basic is trademark of Microsoft Corporation"};
    // The bound must match the array's length. The labels span the full window width, so centring
    // their text centres it in the window; the second starts at 2400 + 330 = 2730.
    for (int i = 0; i < 2; ++i) {
        QLabel* label = TextLabel(QString::fromLatin1(trademarks[i]), false, this);
        label->setObjectName(QStringLiteral("Trademark%1").arg(i + 1));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        layout.Place(label, 0, 2400 + 330 * i, 6030, 285);
    }
}

}  // namespace tarnwick
