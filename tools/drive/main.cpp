// quenmark-drive: runs scenario files against the program, offscreen, and says which
// passed. Exits 0 only when all of them pass.
#include "driver.h"
#include "scenario.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("The Quenmark");
    // Dates, month names and the first day of the week read the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    int passed = 0;
    int failed = 0;
    qm::drive::Driver driver(QM_SHIPPED_DATA);
    for (int i = 1; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QString failure = driver.run(qm::drive::readScenario(file));
        if (failure.isEmpty()) {
            std::printf("PASS %s\n", qPrintable(file));
            ++passed;
        } else {
            std::printf("FAIL %s\n", qPrintable(failure));
            ++failed;
        }
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
