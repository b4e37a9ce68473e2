#include "calender/calenderwindow.h"
#include "ui/realservices.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("calender");
    // The installed icon and desktop entry, where the desktop has them.
    QApplication::setWindowIcon(QIcon::fromTheme("quenmark-calender"));
    QGuiApplication::setDesktopFileName("calender");

    qm::RealServices services;
    QWidget* window = qm::createCalenderWindow(services);
    window->show();
    return app.exec();
}
