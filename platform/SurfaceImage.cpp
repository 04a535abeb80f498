/*
 * Wraps or copies a surface's pixels as a Qt image and encodes images as PNG files. ImageOf lends
 * the surface's memory to a QImage, and ToQImage builds on it by detaching a copy. WritePng
 * flattens the picture into filter-tagged RGB rows, has Deflate compress them as one stream, wraps
 * the result in chunks and hands the finished bytes to the file replacement. Nothing reaches the
 * disk until encoding has succeeded.
 */
#include "platform/SurfaceImage.h"

#include <zlib.h>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/AtomicFile.h"

namespace platform {

namespace {

// The PNG writer keeps to what a screen needs: 8-bit RGB, no filtering (a screen's runs of
// one colour compress well without it), deflate at zlib's fastest level. It writes a screen
// in a fifth of the time libpng's adaptive filtering takes, at a similar size.
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kColourTypeRgb = 2;
constexpr unsigned char kFilterNone = 0;
constexpr int kFastestLevel = 1;

// Most significant byte first, as PNG stores its integers: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// The type is a four-letter literal; its array has a fifth element for the terminating NUL, which
// is not written.
void PutChunk(std::vector<unsigned char>& out, const char (&type)[5],
              const std::vector<unsigned char>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum starts here because it covers the type and the data but not the length before
    // them.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

bool Deflate(const std::vector<unsigned char>& raw, std::vector<unsigned char>& packed) {
    z_stream stream{};
    if (deflateInit(&stream, kFastestLevel) != Z_OK)
        return false;
    // Room for the worst case lets a single deflate call with Z_FINISH consume all the input, so
    // no output loop is needed.
    packed.resize(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = const_cast<unsigned char*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return done;
}

}  // namespace

QImage ImageOf(const Surface& surface) {
    // An empty surface has no first row to point at, so it gives a null image.
    if (surface.Width() == 0 || surface.Height() == 0)
        return QImage();
    // The cast below is valid only while both pixel types share size and channel order, with red
    // above green above blue and the top byte 0xFF.
    static_assert(sizeof(SurfacePixel) == sizeof(QRgb) &&
                  ToSurfacePixel(RGB(1, 2, 3)) == 0xFF010203u);
    return QImage(reinterpret_cast<const uchar*>(surface.Row(0)), surface.Width(), surface.Height(),
                  qsizetype(surface.Width()) * qsizetype(sizeof(SurfacePixel)),
                  QImage::Format_RGB32);
}

QImage ToQImage(const Surface& surface) {
    const QImage view = ImageOf(surface);
    // copy() gives the result its own memory, so it may outlive the surface; the view may not.
    return view.isNull() ? QImage(surface.Width(), surface.Height(), QImage::Format_RGB32)
                         : view.copy();
}

base::Status WritePng(const QImage& picture, const QString& path) {
    return WritePng(picture, path.toStdString());
}

base::Status WritePng(const QImage& picture, const std::string& path) {
    if (picture.isNull()) {
        return base::Fail("cannot write " + path + ": there is no picture");
    }
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    // Each row takes one filter byte plus three bytes per pixel: 3 x 2 pixels need 2 * (1 + 9) =
    // 20 bytes.
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) *
                                   (1 + 3 * static_cast<std::size_t>(width)));
    unsigned char* at = raw.data();
    for (int y = 0; y < height; ++y) {
        *at++ = kFilterNone;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            *at++ = static_cast<unsigned char>(qRed(line[x]));
            *at++ = static_cast<unsigned char>(qGreen(line[x]));
            *at++ = static_cast<unsigned char>(qBlue(line[x]));
        }
    }
    std::vector<unsigned char> packed;
    if (!Deflate(raw, packed)) {
        return base::Fail("cannot write " + path + ": the picture could not be compressed");
    }

    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, kColourTypeRgb, 0, 0, 0});  // depth, colour, method, filter
                                                                // method, no interlace
    std::vector<unsigned char> file(kSignature.begin(), kSignature.end());
    // The order matters: IHDR must come first and IEND, which carries no data, last.
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    return base::ReplaceFileContent(
        path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

}  // namespace platform
