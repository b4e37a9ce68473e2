#pragma once

#include "ui/services.h"

#include <QString>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace qm {

// Services for tests and the scenario driver: nothing leaves the process, every
// request is kept for checking, and message boxes are answered from a queue.
class RecordingServices : public Services {
public:
    struct Message {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    explicit RecordingServices(QString workFolder);

    bool launch(const QString& program) override;
    bool print(const Report& report) override;
    void showHelp(int context) override;
    QDateTime now() const override;
    std::vector<std::filesystem::path> dataFolders() const override;
    QString programFolder() const override;
    // Kept in memory only, so every scenario and test starts from no settings.
    QString setting(const QString& key) const override;
    void setSetting(const QString& key, const QString& value) override;

    // The next save-file question is answered with this name; with none queued it is
    // cancelled. Every question is kept, its suggested name first.
    QString chooseSaveFile(const QString& title, const QString& suggested,
                           const QString& filter) override;
    void queueSaveFile(const QString& name) { saveFiles_.push_back(name); }
    const std::vector<QString>& saveQuestions() const { return saveQuestions_; }

    // The next message box gets this answer; with none queued, OK (or Yes) is chosen.
    void queueAnswer(Button button) { answers_.push_back(button); }
    void setNow(const QDateTime& now) { now_ = now; }
    void setLaunchFails(bool fails) { launchFails_ = fails; }

    std::deque<Message>& messages() { return messages_; }
    std::deque<QString>& launches() { return launches_; }
    std::vector<std::vector<std::string>>& prints() { return prints_; }
    // For each report printed, whether it went to the print preview (none is shown).
    const std::vector<bool>& previews() const { return previews_; }
    const std::vector<int>& helpRequests() const { return help_; }

protected:
    Button showMessage(const QString& text, const QString& title, Buttons buttons,
                       Icon icon) override;

private:
    QString workFolder_;
    std::deque<Button> answers_;
    std::deque<Message> messages_;
    std::deque<QString> launches_;
    std::vector<std::vector<std::string>> prints_;
    std::vector<bool> previews_;
    std::vector<int> help_;
    QDateTime now_;
    std::map<QString, QString> settings_;
    std::deque<QString> saveFiles_;
    std::vector<QString> saveQuestions_;
    bool launchFails_ = false;
};

} // namespace qm
