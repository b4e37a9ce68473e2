#include "common/datafile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qm {

namespace {

// ---------------------------------------------------------------- reading

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

enum class Separator { Comma, LineEnd, EndOfText };

// Reads fields one after another, the way a classic sequential read walks a file:
// a comma or a line end ends a field, and a record is just the next n fields.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) { skipByteOrderMark(); }

    bool atEnd() const { return pos_ >= text_.size(); }

    // A comma always promises one more field, even at the end of the text; a line end
    // does not, so a file that stops after a line end has no further record.
    bool hasAnotherField() {
        skipBlankLinesAtLineStart();
        return !atEnd() || last_ == Separator::Comma;
    }

    std::string readField() {
        skipBlanks();
        std::string field = peek() == '"' ? readQuoted() : readUnquoted();
        consumeSeparator();
        return field;
    }

private:
    // A plain loop: find_first_of looks each character up in the set, which is slower.
    template <class Stop> std::size_t findFirst(std::size_t from, Stop stop) const {
        const char* p = text_.data() + from;
        const char* end = text_.data() + text_.size();
        while (p != end && !stop(*p))
            ++p;
        return static_cast<std::size_t>(p - text_.data());
    }

    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipByteOrderMark() {
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    void skipBlanks() {
        while (!atEnd() && isBlank(text_[pos_]))
            ++pos_;
    }

    // Blank lines carry no fields; they are only recognisable where a line begins.
    void skipBlankLinesAtLineStart() {
        if (last_ == Separator::Comma)
            return;
        while (true) {
            std::size_t p = pos_;
            while (p < text_.size() && isBlank(text_[p]))
                ++p;
            if (p == text_.size()) {
                pos_ = p;
                return;
            }
            if (!isLineEnd(text_[p]))
                return;
            pos_ = p;
            consumeSeparator();
        }
    }

    // Up to the next quote; a quote left open ends with its line so that one stray
    // quote cannot swallow the rest of the file.
    std::string readQuoted() {
        ++pos_;
        const std::size_t end = findFirst(pos_, [](char c) { return c == '"' || isLineEnd(c); });
        std::string field(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (peek() == '"') {
            ++pos_;
            skipToSeparator();
        }
        return field;
    }

    std::string readUnquoted() {
        std::size_t start = pos_;
        skipToSeparator();
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        return std::string(text_.substr(start, end - start));
    }

    void skipToSeparator() {
        pos_ = findFirst(pos_, [](char c) { return c == ',' || isLineEnd(c); });
    }

    void consumeSeparator() {
        if (atEnd()) {
            last_ = Separator::EndOfText;
            return;
        }
        char c = text_[pos_++];
        if (c == ',') {
            last_ = Separator::Comma;
            return;
        }
        if (c == '\r' && peek() == '\n')
            ++pos_;
        last_ = Separator::LineEnd;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Separator last_ = Separator::LineEnd; // the text starts at the beginning of a line
};

// ---------------------------------------------------------------- files

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path exact = folder / std::filesystem::path(name);
    if (isRegularFile(exact))
        return exact;

    // Several spellings of one name can sit side by side; take the smallest so the
    // choice does not depend on the order the directory happens to list them in.
    const std::string wanted = lowerAscii(name);
    std::filesystem::path best;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& candidate = it->path();
        std::string fileName = candidate.filename().string();
        if (lowerAscii(fileName) != wanted || !isRegularFile(candidate))
            continue;
        if (best.empty() || fileName < best.filename().string())
            best = candidate;
    }
    return best;
}

std::string errnoText(int err) {
    return std::system_category().message(err);
}

std::string fileNameOf(const std::filesystem::path& path) {
    return path.filename().string();
}

// Reads the whole file; on failure returns false with the reason in `error`.
bool readWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText(errno);
        return false;
    }
    text.clear();
    // Known beforehand, the size saves the text growing and being copied as it is read.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errnoText(errno);
            ::close(fd);
            return false;
        }
        break;
    }
    ::close(fd);
    return true;
}

std::string describeUnwritableField(const Record& record, std::size_t recordNumber,
                                    std::size_t field) {
    const char c = record[field][record[field].find_first_of("\"\r\n")];
    const char* what = c == '"'    ? "a double quote"
                       : c == '\r' ? "a carriage return"
                                   : "a line feed";
    return "record " + std::to_string(recordNumber) + ", field " + std::to_string(field + 1) +
           " holds " + what + ", which a data file cannot store";
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + fileNameOf(target) + ".tmp-";
}

// The writer a temporary file beside `target` belongs to, from its name; 0 if none.
pid_t temporaryOwner(const std::string& fileName, const std::string& prefix) {
    if (!fileName.starts_with(prefix))
        return 0;
    const std::size_t start = prefix.size();
    const std::size_t dash = fileName.find('-', start);
    if (dash == std::string::npos || dash == start || dash - start > 9)
        return 0;
    pid_t pid = 0;
    for (std::size_t i = start; i < dash; ++i) {
        if (fileName[i] < '0' || fileName[i] > '9')
            return 0;
        pid = pid * 10 + (fileName[i] - '0');
    }
    return pid;
}

// A save that was killed halfway leaves its temporary file behind. The next save of the
// same file removes those whose writer no longer runs; a running writer's are its own.
void removeStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const pid_t owner = temporaryOwner(it->path().filename().string(), prefix);
        if (owner <= 0 || owner == ::getpid())
            continue;
        if (::kill(owner, 0) == -1 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

// Creates a file beside `target` that no other writer uses, honouring the umask.
int createTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = target.parent_path();
    const std::string base = temporaryPrefix(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder / (base + std::to_string(counter++));
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A replaced file keeps the permissions the user gave the old one.
void copyPermissionsOfExisting(const std::filesystem::path& target, int fd) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable; failing here loses nothing already on disk.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

WriteResult failure(const std::filesystem::path& target, const std::string& reason) {
    return WriteResult{false, "Could not save " + fileNameOf(target) + ": " + reason};
}

} // namespace

WriteResult replaceFileContents(const std::filesystem::path& target, std::string_view text) {
    removeStaleTemporaries(target);
    std::filesystem::path tempPath;
    int fd = createTemporaryBeside(target, tempPath);
    if (fd < 0)
        return failure(target, errnoText(errno));

    copyPermissionsOfExisting(target, fd);
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        ::unlink(tempPath.c_str());
        return failure(target, errnoText(err));
    }

    std::error_code ec;
    std::filesystem::rename(tempPath, target, ec);
    if (ec) {
        ::unlink(tempPath.c_str());
        return failure(target, ec.message());
    }
    syncFolder(target.parent_path());
    return WriteResult{true, {}};
}

namespace {

// The number an appended record gets, counting the records already in the file.
std::size_t numberOfNextRecord(const std::filesystem::path& path, std::size_t fieldsPerRecord) {
    std::string text, ignored;
    if (!readWholeFile(path, text, ignored))
        return 1;
    const int fields = static_cast<int>(std::clamp<std::size_t>(fieldsPerRecord, 1, 1 << 20));
    return parseDataText(text, fields).size() + 1;
}

void appendRecord(std::string& out, const Record& record) {
    for (std::size_t f = 0; f < record.size(); ++f) {
        if (f > 0)
            out += ',';
        out += '"';
        out += record[f];
        out += '"';
    }
    out += "\r\n";
}

} // namespace

std::vector<Record> parseDataText(std::string_view text, int fieldsPerRecord,
                                  bool* shortLastRecord) {
    if (shortLastRecord)
        *shortLastRecord = false;
    std::vector<Record> records;
    if (fieldsPerRecord <= 0)
        return records;
    const auto fieldCount = static_cast<std::size_t>(fieldsPerRecord);

    // A record a line, near enough to size the list once.
    std::size_t lines = 1;
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p != end; ++p, ++lines) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!p)
            break;
    }
    records.reserve(lines);
    FieldReader reader(text);
    while (reader.hasAnotherField()) {
        Record& record = records.emplace_back();
        record.reserve(fieldCount);
        do {
            record.push_back(reader.readField());
        } while (record.size() < fieldCount && reader.hasAnotherField());
        if (record.size() < fieldCount) {
            record.resize(fieldCount);
            if (shortLastRecord)
                *shortLastRecord = true;
        }
    }
    return records;
}

std::string formatDataText(const std::vector<Record>& records) {
    std::size_t size = 0;
    for (const Record& record : records)
        for (const std::string& field : record)
            size += field.size() + 3;
    std::string out;
    out.reserve(size + 2 * records.size());
    for (const Record& record : records)
        appendRecord(out, record);
    return out;
}

std::filesystem::path findDataFile(const std::vector<std::filesystem::path>& folders,
                                   std::string_view name) {
    if (name.empty())
        return {};
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path found = findInFolder(folder, name);
        if (!found.empty())
            return found;
    }
    return {};
}

DataTable readDataFile(const std::vector<std::filesystem::path>& folders, std::string_view name,
                       int fieldsPerRecord) {
    DataTable table;
    table.path = findDataFile(folders, name);
    if (table.path.empty())
        return table;
    table.found = true;

    std::string text, reason;
    if (!readWholeFile(table.path, text, reason)) {
        table.error = "Could not read " + fileNameOf(table.path) + ": " + reason;
        return table;
    }
    table.records = parseDataText(text, fieldsPerRecord, &table.shortLastRecord);
    return table;
}

WriteResult writeDataFile(const std::filesystem::path& path, const std::vector<Record>& records) {
    for (std::size_t r = 0; r < records.size(); ++r)
        if (auto field = firstUnwritableField(records[r]))
            return failure(path, describeUnwritableField(records[r], r + 1, *field));
    return replaceFileContents(path, formatDataText(records));
}

WriteResult appendDataRecord(const std::filesystem::path& path, const Record& record) {
    if (auto field = firstUnwritableField(record)) {
        const std::size_t number = numberOfNextRecord(path, record.size());
        return failure(path, describeUnwritableField(record, number, *field));
    }

    std::string text, reason;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !readWholeFile(path, text, reason))
        return failure(path, reason);

    // The old text stays byte for byte; only a missing final line end is supplied.
    if (!text.empty() && !isLineEnd(text.back()))
        text += "\r\n";
    appendRecord(text, record);
    return replaceFileContents(path, text);
}

std::optional<std::size_t> firstUnwritableField(const Record& record) {
    for (std::size_t f = 0; f < record.size(); ++f)
        if (record[f].find_first_of("\"\r\n") != std::string::npos)
            return f;
    return std::nullopt;
}

} // namespace qm
