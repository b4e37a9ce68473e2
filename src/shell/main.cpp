#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"
#include "ui/datafolders.h"
#include "ui/programicon.h"
#include "ui/realservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("The Quenmark");
    // The installed icon and desktop entry where the desktop has them, the drawn icon
    // where it has not, on every window and message box.
    QApplication::setWindowIcon(qm::programIcon());
    QGuiApplication::setDesktopFileName("quenmark");

    qm::RealServices services;
    qm::SingleInstance instance("quenmark");
    if (!instance.acquire()) {
        services.message(" You Already Have a Copy of The Quenmark Running...... ",
                         " Wait a minute");
        return 0;
    }

    const auto help = qm::helpFilePath(services.programFolder().toStdString());
    services.setHelpHandler(qm::lazyHelpHandler(services, QString::fromStdString(help.string())));

    qm::MainWindow window(services);
    window.show();
    return app.exec();
}
