#include "shell/menutable.h"

#include <array>

namespace qm {

namespace {

using K = MenuEntry::Kind;

constexpr MenuEntry sub(const char* name, const char* caption, const char* parent, int helpId,
                        bool hidden = false) {
    return {name, caption, parent, nullptr, helpId, K::Submenu, hidden, false, nullptr, nullptr};
}
constexpr MenuEntry show(const char* name, const char* caption, const char* parent,
                         const char* shortcut, int helpId, const char* window) {
    return {name, caption, parent, shortcut, helpId, K::Command, false, false, window, nullptr};
}
constexpr MenuEntry hiddenShow(const char* name, const char* caption, const char* parent,
                               const char* shortcut, int helpId, const char* window,
                               bool disabled) {
    return {name, caption, parent, shortcut, helpId, K::Command, true, disabled, window, nullptr};
}
constexpr MenuEntry start(const char* name, const char* caption, const char* parent,
                          const char* shortcut, int helpId, const char* program) {
    return {name, caption, parent, shortcut, helpId, K::Command, false, false, nullptr, program};
}
constexpr MenuEntry command(const char* name, const char* caption, const char* parent,
                            const char* shortcut, int helpId = 0, bool disabled = false) {
    return {name, caption, parent, shortcut, helpId, K::Command, false, disabled, nullptr, nullptr};
}
constexpr MenuEntry check(const char* name, const char* caption, const char* parent) {
    return {name, caption, parent, nullptr, 0, K::Command, false, false, nullptr, nullptr, true};
}
constexpr MenuEntry separator(const char* name, const char* parent) {
    return {name, nullptr, parent, nullptr, 0, K::Separator, false, false, nullptr, nullptr};
}

constexpr std::array kMenu = {
    sub("mnudata", "D&ata", nullptr, 2000),
    start("mnucal", "Calculator", "mnudata", "Ctrl+M", 2010, "calc.exe"),
    show("mnuconvert", "&Unit Conversion", "mnudata", "Ctrl+U", 2020, "frmconvert"),
    show("mnunumbars", "&Number of Bars", "mnudata", "Ctrl+A", 2030, "frmgridMaterial"),
    show("mnudatamatweight", "&Material Weight", "mnudata", nullptr, 2040, "frmMaterialwait"),
    show("mnuPolygon", "&Polygon Dia", "mnudata", nullptr, 2050, "frmPolygon"),
    separator("mnusep1", "mnudata"),
    show("mnucentre", "Centre &Drills", "mnudata", "Ctrl+D", 2060, "frmcentrs"),
    show("mnuchamfer", "C&hamfer", "mnudata", nullptr, 2070, "frmcentrs"),
    show("mnuscruhds", "Scre&w Heads", "mnudata", nullptr, 2080, "frmcentrs"),
    separator("mnusep2", "mnudata"),
    check("mnuprintpreview", "Print Pre&view", "mnudata"),
    separator("mnusep3", "mnudata"),
    command("mnuexit", "E&xit", "mnudata", "Ctrl+Q"),
    sub("mnuedit", "&Edit", nullptr, 0),
    sub("mnutextedit", "Text Editors", "mnuedit", 3910),
    sub("mnumaterialedit", "Data File Editor", "mnutextedit", 0),
    show("mnudatfilematerial", "Material Speed/Feed", "mnumaterialedit", nullptr, 3911,
         "frmmatedit"),
    hiddenShow("mnudatfiledrills", "Drills", "mnumaterialedit", nullptr, 0, "frmDrilledit", true),
    start("mnunotepad", "Note Pad", "mnutextedit", "Ctrl+N", 0, "notepad.exe"),
    start("mnuwordpad", "WordPad", "mnutextedit", "Ctrl+W", 0, "write.exe"),
    command("mnueditcopy", "Copy", "mnuedit", "Ctrl+C"),
    command("mnueditpaste", "Paste", "mnuedit", "Ctrl+V", 0, true),
    separator("mnueditsep1", "mnuedit"),
    sub("mnuunits", "&Units", "mnuedit", 0),
    check("mnuunitsinch", "&Inches", "mnuunits"),
    check("mnuunitsmm", "&Millimetres", "mnuunits"),
    check("mnurememberentries", "&Remember Entries", "mnuedit"),
    sub("mnuspeed", "Speed&s/Feeds", nullptr, 4000),
    show("mnuspeedsfm", "Cutting &Feeds/Speeds", "mnuspeed", "Ctrl+S", 4070, "frmspeed"),
    show("mnuspeedtaphd", "Thread Milling Feeds", "mnuspeed", nullptr, 4140, "Tpmatic"),
    show("mnuspeedcutdata", "Cutting &Data", "mnuspeed", nullptr, 4150, "frmcuttingdata"),
    sub("mnutapdrill", "Tap &Drill", nullptr, 5000),
    show("mnutapdrills", "&Tap Drills", "mnutapdrill", "Ctrl+T", 5860, "frmtapdrill"),
    show("mnutapdrilldrillfinder", "Drill &Finder", "mnutapdrill", "Ctrl+F", 5870, "frmtapdrill"),
    separator("mnutapdrillsep1", "mnutapdrill"),
    show("mnutapdrill3wire", "Thread &Measurement", "mnutapdrill", nullptr, 5880, "frm3wire"),
    sub("mnumath", "&Math Functions", nullptr, 6000),
    show("mnumathbolt", "Bolt &Holes", "mnumath", "Ctrl+B", 6120, "frmbolthole"),
    show("mnumathchord", "&Chords", "mnumath", nullptr, 6240, "frmchord"),
    hiddenShow("mnuchamferoffset", "Chamfer &Offset", "mnumath", nullptr, 0, "frmChamfer", true),
    show("mnulinextend", "&Line Extended", "mnumath", nullptr, 0, "frmlinextend"),
    show("mnumathinterscet", "2 Line &Intersect", "mnumath", nullptr, 6360, "frmintersect"),
    hiddenShow("mnucornertans", "Corner Tangents", "mnumath", "Ctrl+I", 6480, nullptr, false),
    sub("mnutirg", "T&rig", nullptr, 7000),
    show("mnutrigright", "&Right Triangle", "mnutirg", "Ctrl+R", 7520, "frmtriangles"),
    show("mniIJ", "I J &Distances", "mnutirg", nullptr, 0, "frmIJ"),
    show("mnu3pointcircle", "3 &Point Circle", "mnutirg", nullptr, 0, "frm3pointcircle"),
    hiddenShow("mnutrigobliqe", "&Oblique Trianngle", "mnutirg", nullptr, 0, "frmtriangles", false),
    sub("mnugcode", "Pocket G Code ", nullptr, 0, true),
    start("mnupockR", "Pocket Round", "mnugcode", nullptr, 0, "Brantel.exe"),
    start("mnupockS", "Pocket Sqruare", "mnugcode", nullptr, 0, "Brantel.exe"),
    start("mnudrillmast", "Drill Cycles", "mnugcode", nullptr, 0, "Brantel.exe"),
    sub("mnuwindow", "Windo&w", nullptr, 8000),
    command("mnucascade", "Cascade", "mnuwindow", nullptr),
    sub("mnuhelp", "&Help", nullptr, 1000),
    command("mnuhelpcontents", "&Contents", "mnuhelp", "F1"),
    separator("mnusep6", "mnuhelp"),
    start("nmucalender", "&Calendar", "mnuhelp", nullptr, 2090, "Calender.exe"),
    separator("mnusep", "mnuhelp"),
    command("mnuabout", "About", "mnuhelp", nullptr),
};

} // namespace

std::span<const MenuEntry> menuEntries() {
    return kMenu;
}

} // namespace qm
