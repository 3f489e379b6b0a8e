// The display of the machine the program runs on, as the conversion and the
// window layout see it: the primary screen's size and its logical DPI
// (1440 twips per inch).
#pragma once

#include "platform/display.h"

namespace tarnwick {

// Asks the primary screen anew at every call, so a run sees the screen as it
// is when each form starts. Without a screen it answers a 1024 x 768 screen
// at 96 DPI.
class QtDisplay : public Display {
public:
    double ScreenWidthTwips() const override;
    double ScreenHeightTwips() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
};

}  // namespace tarnwick
