#include "ui/recordingservices.h"

namespace qm {

RecordingServices::RecordingServices(QString workFolder)
    : workFolder_(std::move(workFolder)), now_(QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0))) {}

namespace {

bool offers(Services::Buttons buttons, Services::Button button) {
    using B = Services::Button;
    using S = Services::Buttons;
    switch (buttons) {
    case S::Ok:
        return button == B::Ok;
    case S::YesNo:
        return button == B::Yes || button == B::No;
    case S::OkCancel:
        return button == B::Ok || button == B::Cancel;
    case S::YesNoCancel:
        return button != B::Ok;
    }
    return false;
}

} // namespace

Services::Button RecordingServices::showMessage(const QString& text, const QString& title,
                                                Buttons buttons, Icon icon) {
    messages_.push_back({text, title, buttons, icon});
    // An answer the box does not offer waits for a box that does (an OK-only warning
    // before a Yes/No question leaves the queued No for the question).
    if (!answers_.empty() && offers(buttons, answers_.front())) {
        const Button queued = answers_.front();
        answers_.pop_front();
        return queued;
    }
    return offers(buttons, Button::Ok) ? Button::Ok : Button::Yes;
}

bool RecordingServices::launch(const QString& program) {
    launches_.push_back(program);
    return !launchFails_;
}

bool RecordingServices::print(const Report& report) {
    prints_.push_back(transcript(report));
    previews_.push_back(printPreview());
    return true;
}

void RecordingServices::showHelp(int context) {
    help_.push_back(context);
}

QDateTime RecordingServices::now() const {
    return now_;
}

std::vector<std::filesystem::path> RecordingServices::dataFolders() const {
    return {workFolder_.toStdString()};
}

QString RecordingServices::programFolder() const {
    return workFolder_;
}

QString RecordingServices::setting(const QString& key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? QString() : found->second;
}

void RecordingServices::setSetting(const QString& key, const QString& value) {
    settings_[key] = value;
}

QString RecordingServices::chooseSaveFile(const QString& title, const QString& suggested,
                                          const QString& filter) {
    Q_UNUSED(title);
    Q_UNUSED(filter);
    saveQuestions_.push_back(suggested);
    if (saveFiles_.empty())
        return {};
    const QString name = saveFiles_.front();
    saveFiles_.pop_front();
    return name;
}

} // namespace qm
