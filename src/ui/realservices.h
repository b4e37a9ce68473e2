#pragma once

#include "ui/services.h"

#include <functional>

namespace qm {

// The desktop: message boxes, programs started for real, the default printer.
class RealServices : public Services {
public:
    explicit RealServices(std::function<void(int)> helpHandler = {});

    bool launch(const QString& program) override;
    bool print(const Report& report) override;
    void showHelp(int context) override;
    QDateTime now() const override;
    std::vector<std::filesystem::path> dataFolders() const override;
    QString programFolder() const override;
    std::filesystem::path savePath(const std::filesystem::path& readPath) const override;
    // Kept in the user's settings store (the registry on Windows, a file elsewhere).
    QString setting(const QString& key) const override;
    void setSetting(const QString& key, const QString& value) override;

    // The desktop's own file dialog.
    QString chooseSaveFile(const QString& title, const QString& suggested,
                           const QString& filter) override;

    void setHelpHandler(std::function<void(int)> handler) { helpHandler_ = std::move(handler); }

protected:
    Button showMessage(const QString& text, const QString& title, Buttons buttons,
                       Icon icon) override;

private:
    bool preview(const Report& report);

    std::function<void(int)> helpHandler_;
};

} // namespace qm
