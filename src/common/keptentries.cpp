#include "common/keptentries.h"

namespace qm {

std::string encodeKeptEntries(const KeptEntries& entries) {
    std::string out;
    for (const KeptEntry& entry : entries) {
        out += entry.control;
        out += '=';
        for (const char c : entry.value) {
            switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
            }
        }
        out += '\n';
    }
    return out;
}

namespace {

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            out += text[i];
        }
    }
    return out;
}

} // namespace

KeptEntries decodeKeptEntries(std::string_view text) {
    KeptEntries entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        entries.push_back(
            {std::string(line.substr(0, equals)), unescaped(line.substr(equals + 1))});
    }
    return entries;
}

const std::string* keptValue(const KeptEntries& entries, std::string_view control) {
    for (const KeptEntry& entry : entries)
        if (entry.control == control)
            return &entry.value;
    return nullptr;
}

} // namespace qm
