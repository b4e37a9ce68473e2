#pragma once

#include <span>

namespace qm {

// One row of the main window's menu tree, in the order the menus show it.
struct MenuEntry {
    enum class Kind { Submenu, Command, Separator };
    const char* name;
    const char* caption;
    const char* parent; // nullptr: on the menu bar
    const char* shortcut;
    int helpId;
    Kind kind;
    bool hidden;
    bool disabled;
    const char* window;     // the calculator the command shows, if any
    const char* program;    // the program the command starts, if any
    bool checkable = false; // a command that is on or off
};

std::span<const MenuEntry> menuEntries();

} // namespace qm
