// The log facade: error, warning and information lines go to every installed sink. The console sink
// is on by default; a file sink can be added; tests install a LogCapture to assert exact texts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Error, Warning, Info };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
  public:
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void Info(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks are not owned; a sink removes itself before it dies.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    // The console sink writes to standard error; quiet runs (tests, tools) turn it off.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
    // Information lines are dropped from the console unless verbose.
    static void SetConsoleVerbose(bool verbose);
    // Since the program started; every line of a log file begins with it.
    static int64_t MillisecondsSinceStart();
};

// Appends every line to a file, in the console's form after the milliseconds since the start
// ("[1234 ms] [info] ..."), and with the information lines the console leaves out, flushing after
// each so that a crash loses nothing.
class FileLogSink : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    // The log of one run: an earlier file at `path` is kept as path + ".1" (replacing the one before
    // it) and a fresh file begins. Not open (IsOpen) when the folder cannot be written.
    static std::unique_ptr<FileLogSink> ForRun(const std::filesystem::path& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    bool IsOpen() const { return _file != nullptr; }
    void Write(LogLevel level, std::string_view text) override;

  private:
    std::FILE* _file = nullptr;
    // A write was refused (a full disk, the file-size limit): the rest of the run logs elsewhere only.
    bool _refused = false;
};

// Records every line while alive, and silences the console meanwhile so that expected errors do not
// clutter test output.
class LogCapture : public LogSink {
  public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

  private:
    std::vector<LogLine> _lines;
    bool _consoleWasEnabled;
};

} // namespace engine
