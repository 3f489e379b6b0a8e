/*
 * Reports the primary screen's size and scale in twips. Each method takes a new ScreenFacts from
 * PrimaryScreen and converts it with 1440 twips to the inch.
 */
#include "ui/qt_display.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarnwick {

namespace {

constexpr double kTwipsPerInch = 1440;

struct ScreenFacts {
    int width = 1024, height = 768;
    double dpiX = 96, dpiY = 96;
};

ScreenFacts PrimaryScreen() {
    ScreenFacts facts;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.width = screen->geometry().width();
        facts.height = screen->geometry().height();
        // A DPI of zero or less keeps the default 96, so the divisions below never divide by zero.
        if (screen->logicalDotsPerInchX() > 0) facts.dpiX = screen->logicalDotsPerInchX();
        if (screen->logicalDotsPerInchY() > 0) facts.dpiY = screen->logicalDotsPerInchY();
    }
    return facts;
}

}  // namespace

// At 96 DPI a pixel is 1440 / 96 = 15 twips, at 120 DPI it is 12.
double QtDisplay::TwipsPerPixelX() const { return kTwipsPerInch / PrimaryScreen().dpiX; }
double QtDisplay::TwipsPerPixelY() const { return kTwipsPerInch / PrimaryScreen().dpiY; }

double QtDisplay::ScreenWidthTwips() const {
    ScreenFacts facts = PrimaryScreen();
    // For example, 1920 pixels at 96 DPI give 1920 * 15 = 28800 twips.
    return facts.width * (kTwipsPerInch / facts.dpiX);
}

double QtDisplay::ScreenHeightTwips() const {
    ScreenFacts facts = PrimaryScreen();
    return facts.height * (kTwipsPerInch / facts.dpiY);
}

}  // namespace tarnwick
