#pragma once

#include "common/keptentries.h"
#include "common/reply.h"
#include "ui/windowhost.h"

#include "ui/services.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace qm {

// A child window of the main window. On activation the main window cascades its
// children and then calls activated(), which puts the focus where the window says.
// Closing discards the window; the menu creates it afresh.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    CalculatorWindow(WindowContext context, const QString& name, QWidget* parent = nullptr);

    // Called by the main window each time this window becomes the active child.
    virtual void activated();
    // A menu command that shows this window prepares it before and after showing it.
    virtual void beforeShow(const QString& command);
    virtual void afterShow(const QString& command);
    // Shows what a calculator answered: texts, enabling, showing, the message, and the
    // focus, moved quietly unless the reply moves it as the user would. Returns the
    // button the message was answered with (Ok when there was none).
    Services::Button apply(const Reply& reply);

    // Moves the focus as the window's own doing: the control it leaves runs no leave
    // rule, since the user did not leave it.
    void moveFocusQuietly(QWidget* target);
    // Whether the leave rules of the window that holds `control` are hushed just now.
    static bool leaveRulesHushed(const QWidget* control);

    // What the window keeps between sessions when the user asks for it: by default
    // the states of its controls; a window with entries elsewhere (a grid of jobs)
    // adds them. Restoring runs with the leave rules hushed, before the window shows.
    virtual KeptEntries keptEntries() const;
    virtual void restoreEntries(const KeptEntries& entries);
    // Whether the window keeps entries at all: the table editors and the splash don't.
    virtual bool keepsEntries() const { return true; }

    // Whether the main window cascades its children when this one is activated.
    virtual bool cascadesOnActivation() const { return true; }

    // Closes and discards the window, as its close button does.
    void closeWindow();

    // The outer width and height of the window frame, in twips.
    void setOuterSizeTwips(int width, int height);
    void setOuterWidthTwips(int width);
    QSize outerSize() const;
    // Sizes the outer frame to what the controls now shown need, after a reply showed
    // or hid some, so that the window neither clips them nor leaves gaps.
    void fitToContents();
    // Only widens or lengthens the frame, as far as the controls now shown need.
    void growToContents();
    void moveOuter(int left, int top);

protected:
    Services& services() const { return context_.services; }
    WindowHost& host() const { return context_.host; }

    // The control that gets the focus on activation (none: the focus stays).
    void setFirstFocus(QWidget* widget) { firstFocus_ = widget; }
    // Ctrl+] anywhere in the window closes it; Escape never does.
    void setCloseKey(bool on) { closeKey_ = on; }
    // The window sees key presses before its controls do; return true to swallow one.
    virtual bool windowKeyPress(QKeyEvent* event);

    // Places the window a quarter of the way down the main window, centred across.
    void centreOnHost();

    // Hushes the window's leave rules while `act` runs (another window taking the focus).
    template <class Act> void withLeaveRulesHushed(Act&& act) {
        const bool was = hushed_;
        hushed_ = true;
        act();
        hushed_ = was;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void watchKeys(QObject* object);
    QObject* firstReceiver() const;

    WindowContext context_;
    QPointer<QWidget> firstFocus_;
    bool closeKey_ = true;
    bool hushed_ = false;
};

// Whether a key press is Ctrl+] (character 29), the close key of the windows.
bool isCloseKey(const QKeyEvent* event);

} // namespace qm
