#pragma once

#include "scenario.h"

#include <QDir>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <optional>

namespace qm {
class MainWindow;
class RecordingServices;
} // namespace qm

namespace qm::drive {

// Runs one scenario against a fresh program: offscreen, recording services, and a
// fresh copy of the data files as the current directory.
class Driver {
public:
    explicit Driver(QString shippedData);
    ~Driver();

    // Empty when the scenario passed, else "file:line: expected ... got ...".
    QString run(const Scenario& scenario);

private:
    struct Failure {
        QString message;
    };
    using Result = std::optional<Failure>;

    Result prepare(const QString& scenarioFile);
    Result start();
    Result step(const Step& step);
    void settle();
    void teardown();

    // Commands
    Result menu(const QStringList& args);
    Result window(const QStringList& args);
    Result focus(const QStringList& args);
    Result type(const QStringList& args);
    Result key(const QStringList& args);
    Result click(const QStringList& args, bool twice);
    Result choose(const QStringList& args);
    Result cell(const QStringList& args);
    Result select(const QStringList& args);
    Result tab(const QStringList& args);
    Result spin(const QStringList& args);
    Result answer(const QStringList& args);
    // save-as "NAME": the next save-file question is answered with NAME (in the
    // working folder when relative).
    Result saveAs(const QStringList& args);
    Result clock(const QStringList& args);
    Result tick(const QStringList& args);
    Result data(const QStringList& args);
    Result snapshot(const QStringList& args);
    Result expect(const Step& step);

    QObject* findObject(const QString& name) const;
    QWidget* findWidget(const QString& name) const;
    QWidget* keyTarget() const;
    void noteNewWindows();

    QString shippedData_;
    QString scenarioDir_;
    QString program_ = "quenmark";
    QString previousDir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<RecordingServices> services_;
    QPointer<QWidget> top_;
    QPointer<QWidget> current_;
    QList<QPointer<QWidget>> knownWindows_;
    size_t printsChecked_ = 0;
    size_t helpChecked_ = 0;
};

} // namespace qm::drive
