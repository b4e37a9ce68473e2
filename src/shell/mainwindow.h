#pragma once

#include "ui/windowhost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qm {

class CalculatorWindow;
class Services;
struct MenuEntry;

// frmmain: the frame that holds the calculators and the only way to open them.
class MainWindow : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the command of a menu item by its name, hidden or disabled ones too.
    bool runMenuCommand(const QString& name);
    QAction* menuAction(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // Shows a calculator as its menu command does; returns it, or nullptr.
    CalculatorWindow* showCalculator(const QString& window, const QString& command) override;

    QMdiArea* mdiArea() const { return area_; }

    // WindowHost
    void cascade() override;
    void enablePaste() override;
    QSize hostSize() const override;
    CalculatorWindow* findCalculator(const QString& name) const override;
    void windowClosing(CalculatorWindow& window) override;
    void showStatus(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Closes the child windows first; one that keeps itself open keeps the program open.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void addMenuEntry(const MenuEntry& entry);
    void connectCommand(QAction* action, const MenuEntry& entry);
    void startProgram(const QString& program);
    void showSplash();
    void copySelection();
    void pasteSelection();
    void showHelpContents();
    void fillWindowMenu();
    void subWindowActivated(QMdiSubWindow* window);
    bool isMenuShortcut(const QKeyEvent* event) const;
    bool remembersEntries() const;

    Services& services_;
    QMdiArea* area_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> actions_;
    QSet<QKeySequence> shortcuts_;
    QList<QAction*> windowListActions_;
    QPointer<QMdiSubWindow> lastActive_;
    bool placeSplashOnShow_ = false;
    QActionGroup* unitChoices_ = nullptr;
};

} // namespace qm
