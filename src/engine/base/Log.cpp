// Log facade and its sinks.
#include "engine/base/Log.h"

#include "engine/base/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// Set while the program loads, before main: the log's clock starts with the run.
const std::chrono::steady_clock::time_point g_runStart = std::chrono::steady_clock::now();

struct LogState {
    std::vector<LogSink*> sinks;
    bool console = true;
    bool verbose = false;
};

// Built on the first call, so a line logged from another file's static initialiser finds the state
// ready.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "error";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Info:
        return "info";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "?";
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

// The console switches filter standard error only: with verbose off, an Info line skips the
// console but still reaches every sink.
void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.console && (level != LogLevel::Info || state.verbose)) {
        // A string_view need not end in a null character, so the length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Copy: a sink may remove itself while being written to.
    const std::vector<LogSink*> sinks = state.sinks;
    for (LogSink* sink : sinks) {
        sink->Write(level, text);
    }
}

void Log::AddSink(LogSink* sink) {
    auto& sinks = State().sinks;
    // A sink added twice is kept once; otherwise it would get each line twice.
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) {
        sinks.push_back(sink);
    }
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    // Removing a sink that was never added changes nothing, which the destructor of a FileLogSink
    // that failed to open relies on.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}
bool Log::ConsoleEnabled() {
    return State().console;
}
void Log::SetConsoleVerbose(bool verbose) {
    State().verbose = verbose;
}

int64_t Log::MillisecondsSinceStart() {
    // The steady clock ignores changes to the system time, and the cast drops fractions: 1.9 ms
    // gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 g_runStart)
        .count();
}

FileLogSink::FileLogSink(const std::string& path) {
    TreatFileSizeLimitAsFullDisk();
    _file = std::fopen(path.c_str(), "a");
    // A sink whose file did not open is never registered, so Log never calls its Write with a null
    // _file.
    if (_file != nullptr) {
        Log::AddSink(this);
    }
}

std::unique_ptr<FileLogSink> FileLogSink::ForRun(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous += ".1";
        // Must come before the sink is made, because the constructor opens for appending:
        // "run.log" becomes "run.log.1" first. If the rename fails, the new run's lines follow the
        // old ones.
        std::filesystem::rename(path, previous, ec);
        if (ec) {
            Log::Warning("Could not keep the previous log " + path.string() + ": " + ec.message());
        }
    }
    auto sink = std::make_unique<FileLogSink>(path.string());
    if (!sink->IsOpen()) {
        Log::Warning("Could not write the log file " + path.string());
    }
    return sink;
}

FileLogSink::~FileLogSink() {
    // Unregistered before the file is closed, so that no line is sent to a closed file.
    Log::RemoveSink(this);
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
    if (_refused) {
        return;
    }
    const int written =
        std::fprintf(_file, "[%lld ms] [%s] %.*s\n", static_cast<long long>(Log::MillisecondsSinceStart()),
                     LogLevelName(level), static_cast<int>(text.size()), text.data());
    // fprintf may only fill the buffer, so a full disk can first show in fflush; both results are
    // checked.
    if (written < 0 || std::fflush(_file) != 0) {
        _refused = true;
        // Written directly to standard error, so it appears even with the console off, and only
        // once, as _refused stops later calls.
        std::fprintf(stderr,
                     "corvel: the log file cannot be written (%s); the rest of this run is not in it\n",
                     std::strerror(errno));
    }
}

// The console setting is read before the body turns it off, so nested captures destroyed in
// reverse order each restore what they found.
LogCapture::LogCapture() : _consoleWasEnabled(Log::ConsoleEnabled()) {
    Log::SetConsoleEnabled(false);
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
    Log::SetConsoleEnabled(_consoleWasEnabled);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    // The text is copied because the view may not outlive the call.
    _lines.push_back({level, std::string(text)});
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    // Matches the whole text, not a part: "disk" does not find "disk full".
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.text == text; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

} // namespace engine
