#pragma once
// A surface as a Qt image (32-bit RGB, the same pixels), and the PNG writer that snapshots,
// screen copies and the installed icons share. Internal to the platform layer.
#include <QImage>
#include <QString>

#include "platform/Surface.h"

namespace platform {

QImage ToQImage(const Surface& surface);

// Writes `image` as PNG at zlib's fastest compressing level: lossless, the files of a
// screen a few kilobytes larger than at the default level.
bool WritePng(const QImage& image, const QString& path);

}  // namespace platform
