#pragma once

#include <QApplication>

namespace qm {

// The application of a program that runs the windows with nobody at the screen (the
// scenario driver, the monkey test, the benchmarks): offscreen unless the environment
// names another platform, called by the program's name, and in US English, so dates,
// month names and the first day of the week read the same on every machine.
class HeadlessApplication : public QApplication {
public:
    HeadlessApplication(int& argc, char** argv);

private:
    // Runs before QApplication's constructor, which reads the platform.
    static int& choosePlatform(int& argc);
};

} // namespace qm
