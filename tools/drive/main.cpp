// quenmark-drive: runs scenario files against the program, offscreen, and says which
// passed. Exits 0 only when all of them pass.
#include "driver.h"
#include "scenario.h"

#include "ui/headlessapplication.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    qm::HeadlessApplication app(argc, argv);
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
