#include "ui/realservices.h"

#include "ui/datafolders.h"
#include "ui/launcher.h"
#include "ui/reportprinter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace qm {

namespace {

QMessageBox::StandardButtons standardButtons(Services::Buttons buttons) {
    switch (buttons) {
    case Services::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Services::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Services::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Services::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Services::Icon icon) {
    switch (icon) {
    case Services::Icon::Question:
        return QMessageBox::Question;
    case Services::Icon::Information:
        return QMessageBox::Information;
    case Services::Icon::Warning:
        return QMessageBox::Warning;
    case Services::Icon::Critical:
        return QMessageBox::Critical;
    case Services::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Services::Button answer(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Services::Button::Yes;
    case QMessageBox::No:
        return Services::Button::No;
    case QMessageBox::Cancel:
        return Services::Button::Cancel;
    default:
        return Services::Button::Ok;
    }
}

QString pdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    return QDir(folder).filePath("Quenmark report " + stamp + ".pdf");
}

} // namespace

RealServices::RealServices(std::function<void(int)> helpHandler)
    : helpHandler_(std::move(helpHandler)) {}

Services::Button RealServices::showMessage(const QString& text, const QString& title,
                                           Buttons buttons, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons),
                    QApplication::activeWindow());
    return answer(box.exec());
}

bool RealServices::launch(const QString& program) {
    const QStringList command = resolveProgram(program, programFolder());
    if (command.isEmpty())
        return false;
    return QProcess::startDetached(command.first(), command.mid(1));
}

bool RealServices::print(const Report& report) {
    if (printPreview())
        return preview(report);
    QPrinter printer(QPrinter::HighResolution);
    const bool toPdf = QPrinterInfo::defaultPrinter().isNull();
    QString file;
    if (toPdf) {
        file = pdfPath();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    if (!paintReport(report, printer)) {
        message(" The report could not be printed. ", "The Quenmark", Buttons::Ok, Icon::Warning);
        return false;
    }
    if (toPdf)
        message(" No printer is installed: the report was saved as " + file + " ", "The Quenmark",
                Buttons::Ok, Icon::Information);
    return true;
}

bool RealServices::preview(const Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    // The preview lays out its first pages before anything is painted: the orientation
    // must be the report's from the start.
    printer.setPageOrientation(report.isLandscape() ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle("Print Preview");
    bool painted = true;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report, &painted](QPrinter* target) {
                         painted = paintReport(report, *target) && painted;
                     });
    dialog.exec();
    if (!painted)
        message(" The report could not be printed. ", "The Quenmark", Buttons::Ok, Icon::Warning);
    return painted;
}

void RealServices::showHelp(int context) {
    if (helpHandler_)
        helpHandler_(context);
}

QDateTime RealServices::now() const {
    return QDateTime::currentDateTime();
}

namespace {

std::filesystem::path userFolder() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace

std::vector<std::filesystem::path> RealServices::dataFolders() const {
    std::error_code ec;
    return dataFolderList(std::filesystem::current_path(ec), programFolder().toStdString(),
                          userFolder());
}

std::filesystem::path RealServices::savePath(const std::filesystem::path& readPath) const {
    return savePathFor(readPath, programFolder().toStdString(), userFolder());
}

QString RealServices::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString RealServices::setting(const QString& key) const {
    return QSettings("Quenmark", "Quenmark").value(key).toString();
}

void RealServices::setSetting(const QString& key, const QString& value) {
    QSettings("Quenmark", "Quenmark").setValue(key, value);
}

QString RealServices::chooseSaveFile(const QString& title, const QString& suggested,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter);
}

} // namespace qm
