#include "ui/headlessapplication.h"

#include <QLocale>

namespace qm {

HeadlessApplication::HeadlessApplication(int& argc, char** argv)
    : QApplication(choosePlatform(argc), argv) {
    setApplicationName("The Quenmark");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

int& HeadlessApplication::choosePlatform(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace qm
