#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"
#include "ui/realservices.h"

#include <QApplication>
#include <QDir>

#include <memory>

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

    std::unique_ptr<qm::HelpViewer> help;
    services.setHelpHandler([&help, &services](int context) {
        if (!help)
            help = std::make_unique<qm::HelpViewer>(
                services, QDir(services.programFolder()).filePath("Quenmark.html"));
        help->showTopic(context);
    });

    qm::MainWindow window(services);
    window.show();
    return app.exec();
}
