// What the windows share: the maker's texts, the program's icon, placing by
// twips on the display at hand, the windows' font and colours, fixed-size
// window frames and the one-pixel lines used as separators.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QWidget>

namespace tarnwick {

class Display;

inline constexpr const char* kMakerNotice = "Tarnwick 2.0  Fenmoor Software";
inline constexpr const char* kMakerName = "Fenmoor Software";
inline constexpr const char* kWebAddress = "https://fenmoor.example/tarnwick";

// Twips to pixels with the display's twips per pixel (1440 twips an inch at
// the screen's logical DPI), rounded to the nearest pixel.
class TwipsLayout {
public:
    explicit TwipsLayout(const Display& display);
    int X(double twips) const;
    int Y(double twips) const;
    QRect Rect(double left, double top, double width, double height) const;
    QSize Size(double width, double height) const;
    void Place(QWidget* widget, double left, double top, double width, double height) const;

private:
    double tppX_, tppY_;
};

// The program's icon (a scalable picture; it needs Qt's SVG plugin).
QIcon ProgramIcon();

// A colour written as &H00BBGGRR&.
QColor ColourOf(unsigned bgr);

// The font of the windows' controls: a narrow sans serif at the given size.
QFont ControlFont(double pointSize = 8.25, bool bold = false);

// The window flags of a fixed-size window: a title with a close box, and a
// minimise box only where asked, never a maximise box.
void SetFixedWindowFlags(QWidget* window, bool minimiseBox);

// A horizontal line one pixel high across its width.
class LineControl : public QWidget {
public:
    LineControl(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace tarnwick
