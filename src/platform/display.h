// The display as the conversion sees it: screen size in twips and twips per
// pixel on each axis. FixedDisplay is the injected screen of tests and tools.
#pragma once

namespace tarnwick {

class Display {
public:
    virtual ~Display() = default;
    virtual double ScreenWidthTwips() const = 0;
    virtual double ScreenHeightTwips() const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
};

// A screen of a fixed size in pixels and fixed twips per pixel
// (default 1024 x 768 pixels, 15 twips per pixel).
class FixedDisplay : public Display {
public:
    FixedDisplay(int widthPixels = 1024, int heightPixels = 768, double tppX = 15, double tppY = 15)
        : widthPixels_(widthPixels), heightPixels_(heightPixels), tppX_(tppX), tppY_(tppY) {}
    double ScreenWidthTwips() const override { return widthPixels_ * tppX_; }
    double ScreenHeightTwips() const override { return heightPixels_ * tppY_; }
    double TwipsPerPixelX() const override { return tppX_; }
    double TwipsPerPixelY() const override { return tppY_; }

private:
    int widthPixels_, heightPixels_;
    double tppX_, tppY_;
};

// The four figures of a display as they were when it was made: a display
// that any thread may ask.
class DisplaySnapshot : public Display {
public:
    explicit DisplaySnapshot(const Display& display)
        : width_(display.ScreenWidthTwips()),
          height_(display.ScreenHeightTwips()),
          tppX_(display.TwipsPerPixelX()),
          tppY_(display.TwipsPerPixelY()) {}
    double ScreenWidthTwips() const override { return width_; }
    double ScreenHeightTwips() const override { return height_; }
    double TwipsPerPixelX() const override { return tppX_; }
    double TwipsPerPixelY() const override { return tppY_; }

private:
    double width_, height_, tppX_, tppY_;
};

}  // namespace tarnwick
