#include "platform/ScreenCopy.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/FileChooser.h"
#include "platform/FileChooserOverWidget.h"
#include "platform/MessageBox.h"
#include "platform/SurfaceImage.h"
#include "platform/Window.h"

namespace platform {

void CopyClientToClipboard(const Window& window) {
    CopyImageToClipboard(ToQImage(window.ClientSurface()));
}

void CopyImageToClipboard(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

std::string SuggestedFileName(std::string_view caption) {
    std::string name;
    for (const char c : caption) {
        const bool unsafe = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                            c == '<' || c == '>' || c == '|' ||
                            static_cast<unsigned char>(c) < 0x20;
        name += unsafe ? '_' : c;
    }
    const auto first = name.find_first_not_of(" .");
    name = first == std::string::npos ? "" : name.substr(first);
    return (name.empty() ? std::string("screen") : name) + ".png";
}

bool SaveClientAs(const Window& window, QWidget* dialogParent) {
    return SaveImageAs(ToQImage(window.ClientSurface()), window.Title, dialogParent);
}

bool SaveImageAs(const QImage& image, std::string_view caption, QWidget* dialogParent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    FileChoice choice;
    choice.purpose = ChooserPurpose::Save;
    choice.caption = "Save Screen";
    choice.filter = "PNG images (*.png)";
    choice.suggested =
        QDir(folder).filePath(QString::fromStdString(SuggestedFileName(caption))).toStdString();
    const std::optional<std::string> path = ChooseFile(dialogParent, choice);
    if (!path)
        return false;
    if (const base::Status written = WritePng(image, *path); !written) {
        MessageBox(nullptr, "The picture was not saved: " + written.error() + ".", "Save Screen");
        return false;
    }
    return true;
}

}  // namespace platform
