#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"
#include "ui/realservices.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("The Quenmark");

    qm::RealServices services;
    qm::SingleInstance instance("quenmark");
    if (!instance.acquire()) {
        services.message(" You Already Have a Copy of The Quenmark Running...... ",
                         " Wait a minute");
        return 0;
    }

    services.setHelpHandler(
        qm::lazyHelpHandler(services, QDir(services.programFolder()).filePath("Quenmark.html")));

    qm::MainWindow window(services);
    window.show();
    return app.exec();
}
