#pragma once
// A surface as a Qt image (32-bit RGB, the same pixels), and the PNG writer that snapshots,
// screen copies and the installed icons share. Internal to the platform layer.
// A surface holds its pixels in the image's format, so either form costs no conversion.
#include <QImage>
#include <QString>

#include "platform/Surface.h"

namespace platform {

// The surface's own pixels seen as an image, without copying: valid while the surface lives
// and keeps its size (what a window shows its client area from).
QImage ImageOf(const Surface& surface);
// A copy of the surface's pixels as an image of its own (for the clipboard, icons, files).
QImage ToQImage(const Surface& surface);

// Writes `image` as an 8-bit RGB PNG (alpha dropped: screens are opaque), quickly: a
// snapshot costs a few milliseconds. The file is written as exports are (AtomicFile.h): only
// over a regular file or at a new path, through a temporary file renamed over it, so a
// failed write leaves an existing picture whole; a FIFO or device is refused at once. On
// failure the reason says why in words ("cannot write PATH: the disk is full").
base::Status WritePng(const QImage& image, const std::string& path);
base::Status WritePng(const QImage& image, const QString& path);

}  // namespace platform
