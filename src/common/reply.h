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

// Colours travel as 0x00BBGGRR numbers, as the windows have always named them.
inline constexpr unsigned kReplyBlack = 0;
inline constexpr unsigned kReplyRed = 255;

// The object name of one control of a control array, as the windows name them: "Text1(3)".
inline std::string indexedControl(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

// What a calculator answers to one act of the user (a field left, a button, a choice):
// the changes its window must show, each control named by its object name. A window
// applies them in this order: list items, texts, chosen entries, check marks, colours,
// bold, enabling, showing, the title, the message, the selections, the focus, the step
// on as Tab.
struct Reply {
    std::vector<std::pair<std::string, std::vector<std::string>>> items; // a list's entries
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> chosen; // a list's current entry, -1 none
    std::vector<std::pair<std::string, bool>> checked;
    std::vector<std::pair<std::string, unsigned>> colors; // text colour, 0x00BBGGRR
    std::vector<std::pair<std::string, bool>> bold;
    std::vector<std::pair<std::string, bool>> enabled;
    std::vector<std::pair<std::string, bool>> visible;
    std::optional<std::string> title; // the window's caption
    std::optional<Message> message;
    // Said in the main window's status bar for a few seconds: why an entry left in a
    // field is no number. Nothing else changes for it.
    std::string status;
    // Where the focus goes, moved by the window itself, so the control it leaves runs
    // no leave rule; empty: the focus stays or goes where the user sent it.
    std::string focus;
    // Whether the control the focus leaves runs its leave rule, as when the user moves
    // the focus on: a tab chosen, a menu command, a control passing the focus along.
    bool focusLeaves = false;
    // Fields whose whole text is selected, so that typing replaces it; the focus stays.
    std::vector<std::string> selections;
    // The focus then moves on as the Tab key moves it: the user's own step, so the
    // control left runs its leave rule.
    bool tabOn = false;

    Reply& list(std::string control, std::vector<std::string> entries) {
        items.emplace_back(std::move(control), std::move(entries));
        return *this;
    }
    Reply& text(std::string control, std::string value) {
        texts.emplace_back(std::move(control), std::move(value));
        return *this;
    }
    Reply& choose(std::string control, int index) {
        chosen.emplace_back(std::move(control), index);
        return *this;
    }
    Reply& check(std::string control, bool on = true) {
        checked.emplace_back(std::move(control), on);
        return *this;
    }
    Reply& color(std::string control, unsigned bgr) {
        colors.emplace_back(std::move(control), bgr);
        return *this;
    }
    Reply& embolden(std::string control, bool on = true) {
        bold.emplace_back(std::move(control), on);
        return *this;
    }
    Reply& caption(std::string windowTitle) {
        title = std::move(windowTitle);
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
    // Notes why an entry is no number; an empty reason (a good entry) says nothing.
    Reply& statusOf(std::string reason) {
        if (!reason.empty())
            status = std::move(reason);
        return *this;
    }
    Reply& focusOn(std::string control) {
        focus = std::move(control);
        focusLeaves = false;
        return *this;
    }
    // Moves the focus as the user would: the control it leaves runs its leave rule.
    Reply& focusAsUser(std::string control) {
        focus = std::move(control);
        focusLeaves = true;
        return *this;
    }
    Reply& selectAll(std::string control) {
        selections.push_back(std::move(control));
        return *this;
    }
    Reply& moveOnAsTab() {
        tabOn = true;
        return *this;
    }
    // Appends another reply's changes; its message and focus win when it has them.
    Reply& then(Reply next) {
        append(items, next.items);
        append(texts, next.texts);
        append(chosen, next.chosen);
        append(checked, next.checked);
        append(colors, next.colors);
        append(bold, next.bold);
        append(enabled, next.enabled);
        append(visible, next.visible);
        if (next.title)
            title = std::move(next.title);
        if (next.message)
            message = std::move(next.message);
        if (!next.status.empty())
            status = std::move(next.status);
        if (!next.focus.empty()) {
            focus = std::move(next.focus);
            focusLeaves = next.focusLeaves;
        }
        for (auto& control : next.selections)
            selections.push_back(std::move(control));
        tabOn = tabOn || next.tabOn;
        return *this;
    }

    // The last text this reply gives a control; nullptr when it leaves the text alone.
    const std::string* textOf(std::string_view control) const { return last(texts, control); }
    // The same for the other kinds of change, for tests.
    const bool* enabledOf(std::string_view control) const { return last(enabled, control); }
    const bool* visibleOf(std::string_view control) const { return last(visible, control); }
    const bool* checkedOf(std::string_view control) const { return last(checked, control); }
    const unsigned* colorOf(std::string_view control) const { return last(colors, control); }
    const int* chosenOf(std::string_view control) const { return last(chosen, control); }
    const std::vector<std::string>* itemsOf(std::string_view control) const {
        return last(items, control);
    }

private:
    template <class T>
    static void append(std::vector<std::pair<std::string, T>>& to,
                       std::vector<std::pair<std::string, T>>& from) {
        for (auto& change : from)
            to.push_back(std::move(change));
    }
    template <class T>
    static const T* last(const std::vector<std::pair<std::string, T>>& changes,
                         std::string_view control) {
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            if (it->first == control)
                return &it->second;
        return nullptr;
    }
};

} // namespace qm
