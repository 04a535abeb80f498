#pragma once
// A surface as a Qt image (32-bit RGB, the same pixels), and the PNG writer that snapshots,
// screen copies and the installed icons share. Internal to the platform layer.
#include <QImage>
#include <QString>

#include "platform/Surface.h"

namespace platform {

QImage ToQImage(const Surface& surface);

// Writes `image` as an 8-bit RGB PNG (alpha dropped: screens are opaque), quickly: a
// snapshot costs a few milliseconds. False when the file cannot be written.
bool WritePng(const QImage& image, const QString& path);

}  // namespace platform
