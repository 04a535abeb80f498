#include "platform/Printing.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <optional>
#include <vector>

#include "base/AtomicFile.h"
#include "platform/Application.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/SurfaceImage.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

constexpr const char* kDialogCaption = "Print";
constexpr double kMarginMillimetres = 15;
constexpr double kCaptionPoints = 11;

// Letter where the system measures in inches, A4 elsewhere; landscape, as the picture is.
QPageLayout DefaultLayout() {
    const QPageSize size(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    return QPageLayout(size, QPageLayout::Landscape, margins, QPageLayout::Millimeter);
}

QFont CaptionFont() {
    QFont font(QString::fromStdString(SystemFont::FamilyName()));
    font.setBold(true);
    font.setPointSizeF(kCaptionPoints);
    return font;
}

// The page, in the painter's device pixels, within `area` (the printable part of the page):
// the picture as wide or as high as the area allows with the caption's lines under it, each
// of the picture's pixels a square (no smoothing), the caption left-aligned under it.
void PaintPage(QPainter& painter, const QRectF& area, const Window& window) {
    const std::vector<std::string> lines = window.PageCaption();
    painter.setFont(CaptionFont());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double lineHeight = metrics.lineSpacing();
    const double captionHeight = (static_cast<double>(lines.size()) + 0.5) * lineHeight;
    const double scale = std::min(area.width() / Window::kClientWidth,
                                  (area.height() - captionHeight) / Window::kClientHeight);
    const QRectF picture(area.left() + (area.width() - Window::kClientWidth * scale) / 2,
                         area.top(), Window::kClientWidth * scale, Window::kClientHeight * scale);
    // Every pixel as painted: neither smoothed nor compressed with loss (a PDF's JPEG).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(picture, ToQImage(window.ClientSurface()));

    painter.setPen(Qt::black);
    double y = picture.bottom() + lineHeight / 2;
    for (const std::string& line : lines) {
        const QString text =
            metrics.elidedText(QString::fromStdString(line), Qt::ElideRight, picture.width());
        painter.drawText(QRectF(picture.left(), y, picture.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        y += lineHeight;
    }
}

QRectF PaintArea(const QPageLayout& layout, int resolution) {
    return QRectF(QPointF(0, 0), layout.paintRectPixels(resolution).size());
}

base::Status WritePdf(const Window& window, const std::string& path, const QPageLayout& layout) {
    Application::Instance().FlushPaints();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setCreator("Tallyra");
        pdf.setTitle(QString::fromStdString(window.Title));
        QPainter painter;
        if (!painter.begin(&pdf))
            return base::Fail("cannot write " + path + ": the page could not be made");
        PaintPage(painter, PaintArea(pdf.pageLayout(), pdf.resolution()), window);
        painter.end();
    }
    return base::ReplaceFileContent(path, std::string_view(bytes.constData(), bytes.size()));
}

QWidget* FrameOf(const Window& window) {
    return window.Host() != nullptr ? window.Host()->TopLevel() : nullptr;
}

}  // namespace

base::Status WritePdf(const Window& window, const std::string& path) {
    return WritePdf(window, path, DefaultLayout());
}

bool PrintWindow(const Window& window) {
    QWidget* parent = FrameOf(window);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(DefaultLayout());
    printer.setDocName(QString::fromStdString(window.Title));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(kDialogCaption);

    // A script answers the dialog with the PDF file to write, or cancels it.
    std::optional<std::string> scriptedFile;
    OpenChooser::Register({kDialogCaption, [&](const std::optional<std::string>& path) {
                               scriptedFile = path;
                               dialog.done(path ? QDialog::Accepted : QDialog::Rejected);
                           }});
    const int result = dialog.exec();
    OpenChooser::Unregister();
    if (result != QDialog::Accepted)
        return false;

    // In a message box inside the frame, as every message of a run.
    const auto tell = [](const std::string& why) {
        MessageBox(nullptr, "The screen was not printed: " + why + ".", kDialogCaption);
        return false;
    };
    // A PDF file is written whole or not at all, as every file the program writes.
    std::string pdfFile = scriptedFile.value_or("");
    if (pdfFile.empty() && printer.outputFormat() == QPrinter::PdfFormat)
        pdfFile = printer.outputFileName().toStdString();
    if (!pdfFile.empty()) {
        if (const base::Status written = WritePdf(window, pdfFile, printer.pageLayout()); !written)
            return tell(written.error());
        return true;
    }
    Application::Instance().FlushPaints();
    QPainter painter;
    if (!painter.begin(&printer))
        return tell("the printer " + printer.printerName().toStdString() + " cannot be used");
    PaintPage(painter, PaintArea(printer.pageLayout(), printer.resolution()), window);
    if (!painter.end())
        return tell("the printer " + printer.printerName().toStdString() + " failed");
    return true;
}

}  // namespace platform
