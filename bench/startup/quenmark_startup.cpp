// Starts the real main window with the real services, lets the event loop run
// until it is idle, and exits: the start-up cost a user waits for.
#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "ui/realservices.h"

#include <QApplication>
#include <QDir>

#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qm::RealServices services;
    services.setHelpHandler(
        qm::lazyHelpHandler(services, QDir(services.programFolder()).filePath("Quenmark.html")));
    qm::MainWindow window(services);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
