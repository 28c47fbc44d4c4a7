// Settings store: in-memory map loaded lazily from the data folder, written back atomically.
#include "engine/base/SettingsStore.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// folderGeneration records which data folder the values came from, so that Loaded() can notice a
// switch to another one.
struct StoreState {
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    int folderGeneration = -1;
};

StoreState& State() {
    static StoreState state;
    return state;
}

constexpr std::string_view kHeader = "# Corvel settings: kind key value; the last line counts the entries";

// The whole text must be consumed, so "12x", " 12" and an out-of-range number are all refused
// rather than partly read.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", so finiteness is tested separately, matching the check
    // in SetFloat.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatFloat(float value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 0.1f becomes "0.1".
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// Parses one non-comment line into `values`; false with a reason when the line is malformed.
bool ParseLine(std::string_view line, std::map<std::string, Value, std::less<>>& values, std::string& why) {
    // Splits at the first two spaces only. In "string a\sb x y" the kind is "string", the key "a
    // b" and the value "x y", so unescaped spaces in a hand-edited value survive.
    const size_t kindEnd = line.find(' ');
    if (kindEnd == std::string_view::npos) {
        why = "expected 'kind key value'";
        return false;
    }
    // An editor may strip the trailing space of an empty value, so a missing value reads as empty.
    size_t keyEnd = line.find(' ', kindEnd + 1);
    const std::string_view valueText =
        keyEnd == std::string_view::npos ? std::string_view{} : line.substr(keyEnd + 1);
    // Lets the key run to the end of the line. "string x" then stores an empty text under "x",
    // while "int x" fails later because an empty text is no integer.
    if (keyEnd == std::string_view::npos) {
        keyEnd = line.size();
    }
    const std::string_view kind = line.substr(0, kindEnd);
    std::string key;
    std::string text;
    if (!SettingsStore::UnescapeText(line.substr(kindEnd + 1, keyEnd - kindEnd - 1), key) || key.empty() ||
        !SettingsStore::UnescapeText(valueText, text)) {
        why = "bad escape or empty key";
        return false;
    }
    if (kind == "int") {
        const auto value = ParseInt(text);
        if (!value) {
            why = "bad integer '" + text + "'";
            return false;
        }
        // Entries are stored only once every check has passed, so a refused line changes nothing.
        // A repeated key takes the value of its last valid line, even if the kind differs.
        values[key] = *value;
    } else if (kind == "float") {
        const auto value = ParseFloat(text);
        if (!value) {
            why = "bad float '" + text + "'";
            return false;
        }
        values[key] = *value;
    } else if (kind == "string") {
        values[key] = std::move(text);
    } else {
        why = "unknown kind '" + std::string(kind) + "'";
        return false;
    }
    return true;
}

// Far above any real settings file (a few hundred bytes); a larger file is not ours to read whole.
constexpr std::uintmax_t MaxFileBytes = 1u << 20;

// Files written since the end line came in say so in their first line; older files have the older
// header and no end line, and are still read (both ways: to an older reader the end line is a
// comment).
constexpr std::string_view kEndMark = "# end ";

struct ParsedFile {
    std::map<std::string, Value, std::less<>> values;
    size_t badLines = 0;
    // Why the file is not whole (empty, cut inside a line, the end line missing or counting other
    // entries); empty when it is whole.
    std::string cutShort;
};

ParsedFile ParseFile(const std::filesystem::path& path, std::string_view body) {
    ParsedFile file;
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3); // a byte-order mark left by an editor
    }
    if (body.empty()) {
        file.cutShort = "the file is empty";
        return file;
    }
    const bool counted = body.starts_with(kHeader) && body.substr(kHeader.size()).starts_with('\n');
    // The writer ends every line, so a last line without its end is one the file lost part of.
    if (body.back() != '\n') {
        file.cutShort = "the last line is cut short";
        body.remove_suffix(body.size() -
                           (body.rfind('\n') == std::string_view::npos ? 0 : body.rfind('\n') + 1));
    }
    long endCount = -1; // the end line's count; -1 while no end line ends the file
    size_t entries = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    std::string why;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        std::string_view line = body.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++lineNumber;
        start = end + 1;
        if (line.starts_with(kEndMark)) {
            const std::optional<int> count = ParseInt(line.substr(kEndMark.size()));
            endCount = count && *count >= 0 ? *count : -1;
            continue;
        }
        endCount = -1; // a line after an end line: that was not the end
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++entries;
        if (!ParseLine(line, file.values, why)) {
            Log::Error("Settings file " + path.string() + ": skipped line " + std::to_string(lineNumber) +
                       " (" + why + ")");
            ++file.badLines;
        }
    }
    if (file.cutShort.empty() && counted && endCount != static_cast<long>(entries)) {
        file.cutShort = endCount >= 0 ? "the end line counts " + std::to_string(endCount) +
                                            " entries, the file holds " + std::to_string(entries)
                                      : "the end line is missing";
    }
    return file;
}

std::filesystem::path BackupPath() {
    std::filesystem::path backup = SettingsStore::FilePath();
    backup += SettingsStore::BackupExtension;
    return backup;
}

// The backup's values when it is there and whole.
std::optional<ParsedFile> ReadBackup() {
    const std::filesystem::path backup = BackupPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(backup, ec)) {
        return std::nullopt;
    }
    std::string why;
    const std::optional<std::string> text = AtomicFile::Read(backup, MaxFileBytes, &why);
    if (!text) {
        return std::nullopt;
    }
    ParsedFile parsed = ParseFile(backup, *text);
    if (!parsed.cutShort.empty() || parsed.badLines > 0) {
        Log::Error("The settings backup " + backup.string() + " is not whole either (" +
                   (parsed.cutShort.empty() ? std::string("unreadable lines") : parsed.cutShort) + ")");
        return std::nullopt;
    }
    return parsed;
}

// The file could not be used as it is: its last good copy, when there is one, replaces it (the file
// is moved aside and the player told the copy was loaded); otherwise what could be read is kept and
// so is a copy of the file.
void LoadInstead(StoreState& state, const std::filesystem::path& path, const std::string& why,
                 ParsedFile* partial) {
    if (std::optional<ParsedFile> backup = ReadBackup()) {
        Log::Error("Settings file " + path.string() + " is damaged (" + why + "); its backup " +
                   BackupPath().string() + " is loaded instead");
        AtomicFile::MoveAside(path, why);
        AtomicFile::NoteBackupLoaded(path, BackupPath());
        state.values = std::move(backup->values);
        return;
    }
    if (partial == nullptr) {
        Log::Error("Settings file " + path.string() + " is unreadable (" + why +
                   "); starting with empty settings");
        AtomicFile::MoveAside(path, why);
        return;
    }
    Log::Error("Settings file " + path.string() + " is damaged (" + why +
               "), with no backup: its whole lines are kept");
    AtomicFile::KeepCopy(path, why);
    state.values = std::move(partial->values);
}

void LoadFromDisk(StoreState& state) {
    state.values.clear();
    state.loaded = true;
    state.folderGeneration = DataFolder::Generation();
    const std::filesystem::path path = SettingsStore::FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return;
    }
    std::string why;
    const std::optional<std::string> text = AtomicFile::Read(path, MaxFileBytes, &why);
    if (!text) {
        LoadInstead(state, path, why, nullptr);
        return;
    }
    ParsedFile parsed = ParseFile(path, *text);
    if (!parsed.cutShort.empty()) {
        LoadInstead(state, path, parsed.cutShort, &parsed);
        return;
    }
    // A bad line costs that entry only; the file as it was is kept beside for study, since the next
    // save rewrites it without the line.
    state.values = std::move(parsed.values);
    if (parsed.badLines > 0) {
        AtomicFile::KeepCopy(path, std::to_string(parsed.badLines) + " unreadable line(s) skipped");
    }
}

// Readers, setters, deletions and Save reach the values through here. If the data folder has
// changed since the last load, the new folder's file is read first and unsaved changes are
// dropped.
StoreState& Loaded() {
    StoreState& state = State();
    if (!state.loaded || state.folderGeneration != DataFolder::Generation()) {
        LoadFromDisk(state);
    }
    return state;
}

template <class T> const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    // get_if yields null when the entry holds another kind, so a mismatch looks like an absent key
    // to the getters: GetInt on a stored float returns the default, with no conversion.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

std::filesystem::path SettingsStore::FilePath() {
    return DataFolder::Path() / FileName;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True for an entry of whichever kind, so it can be true for a key on which GetInt still returns
// its default.
bool SettingsStore::HasKey(std::string_view key) {
    const auto& values = Loaded().values;
    return values.find(key) != values.end();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    // Replaces the entry whole, including its kind: after SetInt on a key that held a text,
    // GetString returns its default.
    Loaded().values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // Not a number or infinite would be written as a text no reader takes back: keep the old value.
    if (!std::isfinite(value)) {
        Log::Error("Refused a float setting that is not finite: " + std::string(key));
        return;
    }
    Loaded().values.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Loaded().values.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    const auto it = values.find(key);
    if (it != values.end()) {
        values.erase(it);
    }
}

void SettingsStore::DeleteAll() {
    // Goes through Loaded() so that the store is marked as loaded; otherwise the next access would
    // bring the file's values back. The file itself keeps its entries until Save.
    Loaded().values.clear();
}

bool SettingsStore::Save(std::string* reason) {
    const StoreState& state = Loaded();
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : state.values) {
        if (const int* i = std::get_if<int>(&value)) {
            text += "int " + EscapeText(key) + " " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            text += "float " + EscapeText(key) + " " + FormatFloat(*f);
        } else {
            text += "string " + EscapeText(key) + " " + EscapeText(std::get<std::string>(value));
        }
        text += '\n';
    }
    text += std::string(kEndMark) + std::to_string(state.values.size()) + "\n";
    std::string error;
    if (!AtomicFile::Write(FilePath(), text, &error)) {
        Log::Error("Failed to save settings to " + FilePath().string() + ": " + error);
        if (reason != nullptr) {
            *reason = error;
        }
        return false;
    }
    // The last good copy, for a file that is later found cut short; the settings themselves are saved.
    if (!AtomicFile::Write(BackupPath(), text, &error)) {
        Log::Error("Failed to refresh the settings backup " + BackupPath().string() + ": " + error);
    }
    return true;
}

void SettingsStore::Reload() {
    LoadFromDisk(State());
}

void SettingsStore::ResetForTests() {
    StoreState& state = State();
    state.values.clear();
    // Clearing this flag is enough to force a load on the next use, whatever generation is still
    // recorded.
    state.loaded = false;
}

// Backslash escapes keep every entry on one line and keys free of the field separator.
std::string SettingsStore::EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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
        case '\t':
            out += "\\t";
            break;
        case ' ':
            out += "\\s";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// Reverses EscapeText. On failure out holds the part decoded so far, so callers must ignore it
// when the result is false.
bool SettingsStore::UnescapeText(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has nothing to
        // escape and makes the text malformed.
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        default:
            // An unknown escape is refused rather than copied through, so ParseLine reports the
            // line instead of storing a guess.
            return false;
        }
    }
    return true;
}

} // namespace engine
