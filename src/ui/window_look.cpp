/*
 * Supplies the look the windows share: twips turned into pixels, colours, fonts, window flags and
 * thin lines. TwipsLayout reads the display's scale once when it is made and uses it for each
 * conversion after that.
 */
#include "ui/window_look.h"

#include <QFontDatabase>
#include <QPainter>
#include <cmath>

#include "platform/display.h"

namespace tarnwick {

TwipsLayout::TwipsLayout(const Display& display)
    : tppX_(display.TwipsPerPixelX()), tppY_(display.TwipsPerPixelY()) {}

int TwipsLayout::X(double twips) const { return static_cast<int>(std::lround(twips / tppX_)); }
int TwipsLayout::Y(double twips) const { return static_cast<int>(std::lround(twips / tppY_)); }

// Position and size are rounded separately: at 12 twips per pixel a width of 7215 is 601.25 and
// becomes 601, wherever the left edge falls.
QRect TwipsLayout::Rect(double left, double top, double width, double height) const {
    return QRect(X(left), Y(top), X(width), Y(height));
}

QSize TwipsLayout::Size(double width, double height) const { return QSize(X(width), Y(height)); }

void TwipsLayout::Place(QWidget* widget, double left, double top, double width, double height) const {
    widget->setGeometry(Rect(left, top, width, height));
}

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/tarnwick/tarnwick.svg")); }

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order.
QColor ColourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont ControlFont(double pointSize, bool bold) {
    // Looked up once, at the first call, and kept for the whole run. The font database needs the
    // application object, so no font may be asked for before QApplication exists.
    static const QString family = [] {
        for (const char* candidate : {"Liberation Sans", "Arial", "DejaVu Sans Condensed"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void SetFixedWindowFlags(QWidget* window, bool minimiseBox) {
    // CustomizeWindowHint switches off the default title bar buttons, so only those listed appear
    // and there is no maximise button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
    // setWindowFlags hides a window that is already visible, so call this before show.
    window->setWindowFlags(flags);
}

LineControl::LineControl(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // Lets clicks and mouse moves pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paints just the top pixel row, so the line stays one pixel thick even if the widget is
    // taller.
    painter.fillRect(QRect(0, 0, width(), 1), colour_);
}

}  // namespace tarnwick
