// Reads the window dumps that xwd writes (true-colour ZPixmap, 24 or 32 bits
// a pixel), so that screenshots can be kept as PNG without other tools.
#pragma once

#include <QImage>
#include <QString>

QImage ReadXwdImage(const QString& path, QString* why = nullptr);
