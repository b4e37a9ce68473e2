#pragma once

#include "common/lengthunit.h"
#include "common/report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

class QWidget;

namespace qm {

// Everything a window reaches outside itself goes through this object, so the
// program runs the same against the desktop and against a recording in tests.
class Services {
public:
    enum class Button { Ok, Yes, No, Cancel };
    enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
    enum class Icon { None, Question, Information, Warning, Critical };

    virtual ~Services() = default;

    // Shows a message box and returns the button chosen.
    Button message(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) {
        return showMessage(text, title, buttons, icon);
    }

    // Starts a program by its Windows-style name ("calc.exe") without waiting.
    virtual bool launch(const QString& program) = 0;

    // Prints a report; false when it could not be printed (the service has said why).
    // While the print preview is on, the report opens in a preview first, from which
    // the user prints to any printer or saves a PDF.
    virtual bool print(const Report& report) = 0;
    void setPrintPreview(bool on) { printPreview_ = on; }
    bool printPreview() const { return printPreview_; }

    virtual void showHelp(int context) = 0;

    virtual QDateTime now() const = 0;

    // Where data files are looked for, in order.
    virtual std::vector<std::filesystem::path> dataFolders() const = 0;

    // The folder the program lies in (help file, sibling programs).
    virtual QString programFolder() const = 0;

    // Where a save of the data file read from `readPath` goes: the same file, unless
    // that is one the program may not change.
    virtual std::filesystem::path savePath(const std::filesystem::path& readPath) const {
        return readPath;
    }

    // Values kept from one session to the next, by key; an empty text when none is kept.
    virtual QString setting(const QString& key) const = 0;
    virtual void setSetting(const QString& key, const QString& value) = 0;

    // The length unit the user works in (Edit > Units), kept as a setting; inches until
    // millimetres are chosen.
    LengthUnit lengthUnit() const;
    void setLengthUnit(LengthUnit unit);

    // Asks where to save a file: `suggested` is the name offered, `filter` the file
    // types ("NC Programs (*.nc)"). An empty text when the user cancelled.
    virtual QString chooseSaveFile(const QString& title, const QString& suggested,
                                   const QString& filter) = 0;

    // The clipboard is the real one everywhere: it works offscreen too.
    void copyText(const QString& text);
    QString clipboardText() const;

protected:
    virtual Button showMessage(const QString& text, const QString& title, Buttons buttons,
                               Icon icon) = 0;

private:
    bool printPreview_ = false;
};

} // namespace qm
