// The local analytics back end: JSON lines in the data folder.
#include "services/AnalyticsEventFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

namespace {

// Each event becomes one line of JSON appended to the file, which is opened and closed again for
// every event, so no state is held between calls. The ordered JSON type writes the members in the
// order they are set: name, parameters, time. The time is read while the line is being built, in
// UTC with milliseconds. A failed write is logged and not reported to the caller.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

} // namespace

std::filesystem::path AnalyticsEventFile::FilePath() {
    return engine::DataFolder::Path() / FileName;
}

void AnalyticsEventFile::Send(std::string_view name, const Parameters& parameters) {
    nlohmann::ordered_json line;
    line["name"] = name;
    // Starting from an explicit object makes an event without parameters write {} instead of null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (const std::string* text = std::get_if<std::string>(&value)) {
            values[key] = *text;
        } else {
            values[key] = std::get<int>(value);
        }
    }
    line["parameters"] = std::move(values);
    line["time"] = UtcNow();
    // An indent of -1 keeps the JSON on one line, and line breaks inside strings are escaped. The
    // replace handler substitutes invalid UTF-8, where the default handler would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    const std::filesystem::path path = FilePath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing first brings a failed buffered write into the stream's state, so the check below
    // catches it as well as a failed open.
    out.flush();
    if (!out) {
        engine::Log::Error("Failed to write analytics event " + std::string(name) + " to " + path.string());
    }
}
