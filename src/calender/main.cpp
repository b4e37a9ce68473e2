#include "calender/calenderwindow.h"
#include "ui/realservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("calender");

    qm::RealServices services;
    QWidget* window = qm::createCalenderWindow(services);
    window->show();
    return app.exec();
}
