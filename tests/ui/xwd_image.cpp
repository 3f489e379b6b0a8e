/*
 * Turns an XWD window dump into a 32-bit RGB QImage. The header is taken as 25 big-endian 32-bit
 * words, and its version, format, pixel size and length are checked before an image is made. Each
 * pixel is then put together from its bytes and split by the header's three colour masks. A
 * refused dump gives a null QImage, with the reason in why if the caller passed one.
 */
#include "xwd_image.h"

#include <QFile>
#include <QtEndian>
#include <bit>

namespace {

enum Field {
    HeaderSize, FileVersion, PixmapFormat, PixmapDepth, Width, Height, XOffset, ByteOrder, BitmapUnit,
    BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass, RedMask, GreenMask, BlueMask,
    BitsPerRgb, ColormapEntries, NColors, FieldCount = 25
};

constexpr quint32 kZPixmap = 2;
constexpr int kColourSize = 12;

// Scales the bits under mask to 0..255: mask 0xF800 gives shift 11 and max 31, so a field of 15
// becomes 123. A zero mask returns early, as max would be 0 and the division would fail.
int Channel(quint32 pixel, quint32 mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const quint32 max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

QImage Fail(QString* why, const QString& text) {
    if (why) *why = text;
    return QImage();
}

}  // namespace

QImage ReadXwdImage(const QString& path, QString* why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(why, QStringLiteral("cannot open ") + path);
    const QByteArray data = file.readAll();
    if (data.size() < FieldCount * 4) return Fail(why, QStringLiteral("too short for a header"));
    quint32 h[FieldCount];
    for (int i = 0; i < FieldCount; ++i) h[i] = qFromBigEndian<quint32>(data.constData() + 4 * i);
    if (h[FileVersion] != 7 || h[PixmapFormat] != kZPixmap)
        return Fail(why, QStringLiteral("not a version 7 ZPixmap dump"));
    const quint32 bpp = h[BitsPerPixel];
    if (bpp != 24 && bpp != 32) return Fail(why, QStringLiteral("%1 bits a pixel not read").arg(bpp));
    // The pixels follow the header and the colour map; the sum is made in 64 bits so that it does
    // not wrap before the length check.
    const qint64 pixels = qint64(h[HeaderSize]) + qint64(h[NColors]) * kColourSize;
    const int width = static_cast<int>(h[Width]), height = static_cast<int>(h[Height]);
    if (pixels + qint64(h[BytesPerLine]) * height > data.size()) return Fail(why, QStringLiteral("truncated"));

    QImage image(width, height, QImage::Format_RGB32);
    const bool msbFirst = h[ByteOrder] == 1;
    const int bytes = static_cast<int>(bpp / 8);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(data.constData() + pixels + qint64(h[BytesPerLine]) * y);
        for (int x = 0; x < width; ++x) {
            const uchar* p = row + x * bytes;
            quint32 pixel = 0;
            for (int b = 0; b < bytes; ++b) {
                // With the least significant byte first, the bytes are taken backwards: p[2],
                // p[1], p[0] for 24 bits.
                const int at = msbFirst ? b : bytes - 1 - b;
                pixel = (pixel << 8) | p[at];
            }
            image.setPixel(x, y, qRgb(Channel(pixel, h[RedMask]), Channel(pixel, h[GreenMask]),
                                      Channel(pixel, h[BlueMask])));
        }
    }
    return image;
}
