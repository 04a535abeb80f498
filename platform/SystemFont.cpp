#include "platform/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/PixelFill.h"
#include "platform/WidgetFont.h"

// How the system font is made:
// - The face is DejaVu Sans Bold, from its file when present (as fontconfig lists it when the
//   file is installed, else registered), else from fontconfig.
// - Its pixel size is the smallest at which every digit advances exactly 8 pixels; the larger
//   sizes that also give 8-pixel digits have wider letters, and the screens' longest texts then
//   run past their panels. That size is known for the face Debian ships (kKnownPixelSize) and
//   taken when its digits are 8 pixels, without trying the sizes below it again; otherwise
//   (another version of the face) the sizes are searched from the smallest.
// - A glyph is drawn into its mask the first time a text uses it; the advances of all are
//   known from the start.
// - Glyphs are drawn unantialiased with full hinting, so a text pixel is either the text
//   colour or untouched.
// - Every printable ASCII character (32..126) has a cell as wide as its advance and 16 pixels
//   high, the baseline 13 pixels below the top of the cell. A glyph that hangs out to the left
//   of its cell is moved right as far as it still fits, as in a raster font; whatever is still
//   outside is cut off.
// - Any other character is drawn as '?', as a font's default character stands in for a
//   character it lacks.

namespace platform {
namespace {

constexpr char kFirstChar = 32;
constexpr char kLastChar = 126;
constexpr char kDefaultChar = '?';
constexpr int kBaseline = 13;
constexpr int kMargin = 8;
constexpr int kKnownPixelSize = 11;
constexpr std::uint32_t kGlyphPixel = 0xFFFFFFFFu;
constexpr int kSmallestPixelSize = 6;
constexpr int kLargestPixelSize = 40;
constexpr int kCharCount = kLastChar - kFirstChar + 1;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPackage = "fonts-dejavu-core";

// One character cell: its advance and which of its advance x 16 pixels belong to the glyph
// (once drawn).
struct Glyph {
    int advance = 0;
    bool measured = false;  // advance set
    bool drawn = false;
    // Row-major, every bit of a glyph pixel set, none of any other, so a row of text is
    // (ink & mask) | (background & ~mask), four pixels at a time.
    std::vector<std::uint32_t> mask;
    // The rows inkTop..inkBottom-1 hold all of the glyph's pixels; the others are blank.
    int inkTop = 0;
    int inkBottom = 0;
};

struct LoadedFont {
    bool loaded = false;
    std::string family;
    int pixelSize = 0;
    int averageCharWidth = 0;  // 0 until first asked for
    std::optional<QFontMetrics> metrics;
    QFont qfont;
    std::array<Glyph, kCharCount> glyphs;
};

LoadedFont& Font() {
    static LoadedFont font;
    return font;
}

// The character a glyph stands for: itself when printable, else the default character.
char Shown(char c) {
    return c >= kFirstChar && c <= kLastChar ? c : kDefaultChar;
}

// The glyph of `c`, its advance measured the first time it is asked for (most programs'
// runs show a few dozen of the characters, and measuring one loads its outline).
Glyph& GlyphOf(char c) {
    LoadedFont& font = Font();
    Glyph& glyph = font.glyphs[static_cast<std::size_t>(Shown(c) - kFirstChar)];
    if (!glyph.measured && font.metrics) {
        glyph.advance = std::max(font.metrics->horizontalAdvance(QChar(Shown(c))), 0);
        glyph.measured = true;
    }
    return glyph;
}

QFont MakeFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// Whether fontconfig lists the face in `file` among the fonts it knows already, as it does
// the fonts installed on the system: its family is then there without registering the file,
// which would read the whole face once more. A plain walk over the system's fonts, which Qt
// loads from fontconfig in any case; a list query would match a pattern against every font.
bool FontconfigKnowsFile(const char* file) {
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    if (fonts == nullptr) {
        return false;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(path), file) == 0) {
            return true;
        }
    }
    return false;
}

// The family name under which DejaVu Sans Bold is available, or empty.
QString FindFamily() {
    if (FontconfigKnowsFile(kFontFile)) {
        return QString::fromUtf8(kFamily);
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kFontFile));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            return families.front();
        }
    }
    const QString family = QString::fromUtf8(kFamily);
    if (QFontDatabase::families().contains(family) &&
        QFontDatabase::styles(family).contains(QStringLiteral("Bold"))) {
        return family;
    }
    return {};
}

bool DigitsAreEightWide(const QFontMetrics& metrics) {
    for (char c = '0'; c <= '9'; ++c) {
        if (metrics.horizontalAdvance(QChar(c)) != SystemFont::kDigitWidth) {
            return false;
        }
    }
    return true;
}

// Draws the mask of a glyph whose advance is set.
void RenderGlyph(const QFont& font, char c, Glyph& glyph) {
    glyph.drawn = true;
    glyph.inkTop = glyph.inkBottom = 0;
    glyph.mask.assign(static_cast<std::size_t>(glyph.advance) * SystemFont::kCellHeight, 0);
    // Drawn with a margin on both sides, so that ink reaching past the cell can be found.
    const int width = glyph.advance + 2 * kMargin;
    QImage image(width, SystemFont::kCellHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(kMargin, kBaseline, QString(QChar(c)));
    }
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int first = width;
    int last = -1;
    for (int y = 0; y < SystemFont::kCellHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // A glyph hanging out on the left (a negative bearing) moves right while it still fits.
    int shift = 0;
    if (first < kMargin) {
        shift = std::min(kMargin - first, std::max(kMargin + glyph.advance - 1 - last, 0));
    }
    for (int y = 0; y < SystemFont::kCellHeight; ++y) {
        for (int x = 0; x < glyph.advance; ++x) {
            const int from = x + kMargin - shift;
            if (from >= 0 && from < width && ink(from, y)) {
                glyph.mask[static_cast<std::size_t>(y * glyph.advance + x)] = kGlyphPixel;
                if (glyph.inkTop == glyph.inkBottom) {
                    glyph.inkTop = y;
                }
                glyph.inkBottom = y + 1;
            }
        }
    }
}

// The glyph of `c` with its mask drawn.
const Glyph& DrawnGlyphOf(char c) {
    Glyph& glyph = GlyphOf(c);
    if (!glyph.drawn) {
        RenderGlyph(Font().qfont, Shown(c), glyph);
    }
    return glyph;
}

// The pixel size of the system font: the known one when its digits are 8 pixels wide, else
// the smallest at which they are; 0 when none is.
int EightPixelDigitSize(const QString& family) {
    const auto eightWide = [&](int size) {
        return DigitsAreEightWide(QFontMetrics(MakeFont(family, size)));
    };
    if (eightWide(kKnownPixelSize)) {
        return kKnownPixelSize;
    }
    for (int size = kSmallestPixelSize; size <= kLargestPixelSize; ++size) {
        if (eightWide(size)) {
            return size;
        }
    }
    return 0;
}

}  // namespace

base::Status SystemFont::Load() {
    LoadedFont& font = Font();
    if (font.loaded) {
        return base::Ok();
    }
    const QString family = FindFamily();
    if (family.isEmpty()) {
        return base::Fail(
            std::string("The system font DejaVu Sans Bold was not found (neither the file ") +
            kFontFile + " nor the family \"" + kFamily +
            "\" with a Bold style); install the Debian package " + kPackage + ".");
    }
    const int pixelSize = EightPixelDigitSize(family);
    if (pixelSize == 0) {
        return base::Fail("The system font DejaVu Sans Bold has no pixel size between " +
                          std::to_string(kSmallestPixelSize) + " and " +
                          std::to_string(kLargestPixelSize) + " at which every digit is " +
                          std::to_string(kDigitWidth) + " pixels wide.");
    }
    font.qfont = MakeFont(family, pixelSize);
    font.metrics.emplace(font.qfont);
    font.family = family.toStdString();
    font.pixelSize = pixelSize;
    font.loaded = true;
    return base::Ok();
}

bool SystemFont::IsLoaded() {
    return Font().loaded;
}

int SystemFont::CharWidth(char c) {
    return IsLoaded() ? GlyphOf(c).advance : kDigitWidth;
}

int SystemFont::TextWidth(std::string_view text) {
    int width = 0;
    for (char c : text) {
        width += CharWidth(c);
    }
    return width;
}

int SystemFont::AverageCharWidth() {
    if (!IsLoaded()) {
        return kDigitWidth;
    }
    LoadedFont& font = Font();
    if (font.averageCharWidth == 0) {
        int letters = 0;
        int sum = 0;
        for (char c = 'A'; c <= 'Z'; ++c, ++letters) {
            sum += GlyphOf(c).advance + GlyphOf(static_cast<char>(c - 'A' + 'a')).advance;
        }
        letters *= 2;
        font.averageCharWidth = (sum + letters / 2) / letters;
    }
    return font.averageCharWidth;
}

std::string SystemFont::FamilyName() {
    return Font().family;
}

int SystemFont::PixelSize() {
    return Font().pixelSize;
}

QFont SystemWidgetFont() {
    return Font().qfont;
}

namespace {

constexpr int kLanes = 4;

// Pixels 0..3 of `out` in `ink` where `mask` marks the glyph, else in `paper` (opaque) or left
// as they are (transparent): read whole, worked on in locals, written whole, which compilers
// turn into a few vector operations.
template <bool kOpaque>
inline void BlendBlock(SurfacePixel* out, const std::uint32_t* mask, SurfacePixel ink,
                       SurfacePixel paper) {
    std::array<std::uint32_t, kLanes> marks, under, blended;
    std::memcpy(marks.data(), mask, sizeof marks);
    if constexpr (kOpaque) {
        under.fill(paper);
    } else {
        std::memcpy(under.data(), out, sizeof under);
    }
    for (int k = 0; k < kLanes; ++k) {
        blended[k] = (ink & marks[k]) | (under[k] & ~marks[k]);
    }
    std::memcpy(out, blended.data(), sizeof blended);
}

// Pixels 0..count-1 of `out`, blended as BlendBlock does, in blocks of four; the last block
// ends with the run, overlapping the one before it, so no pixel-by-pixel loop is left. A
// mask word is all ones or all zeros, so a pixel blended twice is as if blended once.
template <bool kOpaque>
void BlendRow(SurfacePixel* out, const std::uint32_t* mask, int count, SurfacePixel ink,
              SurfacePixel paper) {
    if (count < kLanes) {
        for (int i = 0; i < count; ++i) {
            const SurfacePixel below = kOpaque ? paper : out[i];
            out[i] = (ink & mask[i]) | (below & ~mask[i]);
        }
        return;
    }
    for (int i = 0; i + kLanes < count; i += kLanes) {
        BlendBlock<kOpaque>(out + i, mask + i, ink, paper);
    }
    BlendBlock<kOpaque>(out + count - kLanes, mask + count - kLanes, ink, paper);
}

// Rows 0..rows-1 of a whole cell kWidth pixels wide, each blended as BlendRow does; with the
// width known when compiled, a row is its blocks one after another, no loop or test left.
template <int kWidth, bool kOpaque>
void BlendCellOfWidth(SurfacePixel* row, std::ptrdiff_t stride, const std::uint32_t* mask, int rows,
                      SurfacePixel ink, SurfacePixel paper) {
    static_assert(kWidth >= kLanes);
    for (int r = 0; r < rows; ++r, row += stride, mask += kWidth) {
        for (int i = 0; i + kLanes < kWidth; i += kLanes) {
            BlendBlock<kOpaque>(row + i, mask + i, ink, paper);
        }
        BlendBlock<kOpaque>(row + kWidth - kLanes, mask + kWidth - kLanes, ink, paper);
    }
}

using CellBlender = void (*)(SurfacePixel*, std::ptrdiff_t, const std::uint32_t*, int, SurfacePixel,
                             SurfacePixel);
// Cells kLanes..kWidestBlendedCell pixels wide (every glyph of the face at its size but the
// narrowest) have a blender of their own.
constexpr int kWidestBlendedCell = 16;

template <bool kOpaque, int... kExtraWidths>
constexpr std::array<CellBlender, sizeof...(kExtraWidths)> CellBlenders(
    std::integer_sequence<int, kExtraWidths...>) {
    return {&BlendCellOfWidth<kLanes + kExtraWidths, kOpaque>...};
}

// Rows 0..rows-1 of a whole cell `width` pixels wide, each blended as BlendRow does.
template <bool kOpaque>
void BlendCell(SurfacePixel* row, std::ptrdiff_t stride, const std::uint32_t* mask, int width,
               int rows, SurfacePixel ink, SurfacePixel paper) {
    static constexpr auto kBlenders =
        CellBlenders<kOpaque>(std::make_integer_sequence<int, kWidestBlendedCell - kLanes + 1>());
    if (width >= kLanes && width <= kWidestBlendedCell) {
        kBlenders[static_cast<std::size_t>(width - kLanes)](row, stride, mask, rows, ink, paper);
        return;
    }
    for (int r = 0; r < rows; ++r, row += stride, mask += width) {
        BlendRow<kOpaque>(row, mask, width, ink, paper);
    }
}

// One character cell `width` pixels wide at (x, y): `glyph` (none: a blank cell) in `ink`
// over `paper` (opaque) or over what is there, clipped to `bounds`, which lie in the surface.
void DrawCell(Surface& surface, int x, int y, const Glyph* glyph, int width, SurfacePixel ink,
              SurfacePixel paper, bool opaque, const Rect& bounds) {
    const Rect cell{x, y, x + width, y + SystemFont::kCellHeight};
    const Rect area = cell.Intersect(bounds);
    if (area.IsEmpty()) {
        return;
    }
    const std::ptrdiff_t stride = surface.Width();
    // A whole cell, as most are: its rows in one go (opaque, all of them; a blank row of the
    // mask gives the background), else only the rows with ink.
    if (glyph != nullptr && area == cell) {
        const int firstRow = opaque ? 0 : glyph->inkTop;
        const int rows = (opaque ? SystemFont::kCellHeight : glyph->inkBottom) - firstRow;
        if (rows <= 0) {
            return;
        }
        SurfacePixel* top = surface.Row(y + firstRow) + x;
        const std::uint32_t* mask = glyph->mask.data() + static_cast<std::size_t>(firstRow * width);
        if (opaque) {
            BlendCell<true>(top, stride, mask, width, rows, ink, paper);
        } else {
            BlendCell<false>(top, stride, mask, width, rows, ink, paper);
        }
        return;
    }
    SurfacePixel* row = surface.Row(area.top);
    // A cell's rows without ink are the background's (or left as they are).
    const int inkTop = glyph != nullptr ? y + glyph->inkTop : y;
    const int inkBottom = glyph != nullptr ? y + glyph->inkBottom : y;
    for (int py = area.top; py < area.bottom; ++py, row += stride) {
        if (py < inkTop || py >= inkBottom) {
            if (opaque) {
                FillPixels(row + area.left, row + area.right, paper);
            }
            continue;
        }
        const std::uint32_t* mask =
            glyph->mask.data() + static_cast<std::size_t>((py - y) * width + (area.left - x));
        SurfacePixel* out = row + area.left;
        if (opaque) {
            BlendRow<true>(out, mask, area.right - area.left, ink, paper);
        } else {
            BlendRow<false>(out, mask, area.right - area.left, ink, paper);
        }
    }
}

}  // namespace

int SystemFont::DrawText(Surface& surface, int x, int y, std::string_view text, COLORREF color,
                         COLORREF background, bool opaque, const Rect& clip) {
    const Rect bounds = clip.Intersect({0, 0, surface.Width(), surface.Height()});
    const SurfacePixel ink = ToSurfacePixel(color);
    const SurfacePixel paper = ToSurfacePixel(background);
    const bool loaded = IsLoaded();
    int cellX = x;
    for (char c : text) {
        const Glyph* glyph = loaded ? &DrawnGlyphOf(c) : nullptr;
        const int width = glyph != nullptr ? glyph->advance : kDigitWidth;
        DrawCell(surface, cellX, y, glyph, width, ink, paper, opaque, bounds);
        cellX += width;
    }
    return cellX - x;
}

void SystemFont::DrawChar(Surface& surface, int x, int y, char c, COLORREF text,
                          COLORREF background, bool opaque, const Rect& clip) {
    DrawText(surface, x, y, std::string_view(&c, 1), text, background, opaque, clip);
}

}  // namespace platform
