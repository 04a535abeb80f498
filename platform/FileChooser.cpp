/*
 * Asks for one file path through a modal QFileDialog that other code can answer while it runs.
 * ChooseFile sets the dialog up, puts a callback in openChooser, blocks in exec() and clears the
 * slot before it reads the result. OpenChooser::Answer and Cancel reach the dialog through that
 * callback, so for a file chooser they take effect from inside exec()'s event loop.
 */
#include "platform/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "platform/FileChooserOverWidget.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

namespace platform {

namespace {

bool ownChoosers = false;
std::optional<OpenChooser::Registration> openChooser;

QWidget* FrameOf(const Window* owner) {
    return owner != nullptr && owner->Host() != nullptr ? owner->Host()->TopLevel() : nullptr;
}

// Where the chooser starts (FileChoice::suggested).
void StartAt(QFileDialog& dialog, const FileChoice& choice) {
    QString home = QDir::homePath();
    if (choice.fromDownloads) {
        const QString downloads =
            QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // Qt can name a download folder that does not exist, so it replaces the home folder only
        // when it is there.
        if (!downloads.isEmpty() && QDir(downloads).exists())
            home = downloads;
    }
    const QString path = QString::fromStdString(choice.suggested);
    const QFileInfo info(path);
    // With a slash, "/data/a.csv" opens /data with a.csv selected if /data exists; otherwise the
    // chooser starts in the home folder and the name is dropped. A bare "a.csv" is selected in the
    // home folder.
    if (path.isEmpty() || (!path.contains('/') && info.fileName().isEmpty())) {
        dialog.setDirectory(home);
    } else if (!path.contains('/')) {
        dialog.setDirectory(home);
        dialog.selectFile(path);
    } else if (info.isDir()) {
        dialog.setDirectory(path);
    } else if (info.dir().exists()) {
        dialog.setDirectory(info.dir());
        dialog.selectFile(info.fileName());
    } else {
        dialog.setDirectory(home);
    }
}

}  // namespace

void UseProgramsOwnChoosers(bool own) {
    ownChoosers = own;
}

bool UsesProgramsOwnChoosers() {
    return ownChoosers;
}

std::optional<std::string> ChooseFile(const Window* owner, const FileChoice& choice) {
    return ChooseFile(FrameOf(owner), choice);
}

std::optional<std::string> ChooseFile(QWidget* parent, const FileChoice& choice) {
    const bool save = choice.purpose == ChooserPurpose::Save;
    QFileDialog dialog(parent, QString::fromStdString(choice.caption));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets a save name a file that does not exist yet.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!choice.filter.empty())
        dialog.setNameFilters(QString::fromStdString(choice.filter).split(";;"));
    if (!choice.defaultSuffix.empty())
        dialog.setDefaultSuffix(QString::fromStdString(choice.defaultSuffix));
    if (ownChoosers)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    StartAt(dialog, choice);

    std::optional<std::string> answered;
    bool answeredByScript = false;
    // The callback captures this call's locals by reference, so it must be unregistered before
    // they go.
    OpenChooser::Register({choice.caption, [&](const std::optional<std::string>& path) {
                               answeredByScript = true;
                               answered = path;
                               // QFileDialog makes done() protected, hence the call through
                               // QDialog; being virtual, it still runs QFileDialog's own.
                               static_cast<QDialog&>(dialog).done(path ? QDialog::Accepted
                                                                       : QDialog::Rejected);
                           }});
    const int result = dialog.exec();
    OpenChooser::Unregister();
    if (result != QDialog::Accepted)
        return std::nullopt;
    // The script's path is returned as given, since it was never entered in the dialog and
    // selectedFiles() would not report it.
    if (answeredByScript)
        return answered;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

bool OpenChooser::IsOpen() {
    return openChooser.has_value();
}

std::string OpenChooser::Caption() {
    return openChooser ? openChooser->caption : std::string();
}

bool OpenChooser::Answer(const std::optional<std::string>& path) {
    if (!openChooser)
        return false;
    // The answer ends the chooser, whose registration then goes.
    const auto answer = openChooser->answer;
    answer(path);
    return true;
}

void OpenChooser::Cancel() {
    Answer(std::nullopt);
}

void OpenChooser::Register(Registration registration) {
    // A second registration replaces the first, which is not restored by Unregister.
    openChooser = std::move(registration);
}

void OpenChooser::Unregister() {
    openChooser.reset();
}

}  // namespace platform
