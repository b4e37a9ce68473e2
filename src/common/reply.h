#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// A message box a calculator raises, its text and title exactly as shown.
struct Message {
    enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
    enum class Icon { None, Question, Information, Warning, Critical };

    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// What a calculator answers to one act of the user (a field left, a button, a choice):
// the changes its window must show, each control named by its object name. A window
// applies them in this order: texts, enabling, showing, the message, the focus.
struct Reply {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, bool>> enabled;
    std::vector<std::pair<std::string, bool>> visible;
    std::optional<Message> message;
    // Where the focus goes, moved by the window itself, so the control it leaves runs
    // no leave rule; empty: the focus stays or goes where the user sent it.
    std::string focus;

    Reply& text(std::string control, std::string value) {
        texts.emplace_back(std::move(control), std::move(value));
        return *this;
    }
    Reply& enable(std::string control, bool on = true) {
        enabled.emplace_back(std::move(control), on);
        return *this;
    }
    Reply& show(std::string control, bool on = true) {
        visible.emplace_back(std::move(control), on);
        return *this;
    }
    Reply& say(Message said) {
        message = std::move(said);
        return *this;
    }
    Reply& focusOn(std::string control) {
        focus = std::move(control);
        return *this;
    }
    // Appends another reply's changes; its message and focus win when it has them.
    Reply& then(Reply next) {
        for (auto& change : next.texts)
            texts.push_back(std::move(change));
        for (auto& change : next.enabled)
            enabled.push_back(change);
        for (auto& change : next.visible)
            visible.push_back(change);
        if (next.message)
            message = std::move(next.message);
        if (!next.focus.empty())
            focus = std::move(next.focus);
        return *this;
    }

    // The last text this reply gives a control; nullptr when it leaves the text alone.
    const std::string* textOf(std::string_view control) const {
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->first == control)
                return &it->second;
        return nullptr;
    }
};

} // namespace qm
