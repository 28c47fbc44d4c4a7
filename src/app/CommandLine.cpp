// Option parsing with strict value checks: a bad value is an error, never a silent default.
#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

constexpr int kMaxSide = 16384;

bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    int w = 0, h = 0;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) {
        return false;
    }
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

} // namespace

std::string CommandLine::Usage() {
    return "usage: corvel [--headless] [--frames N] [--size WxH] [--screenshot FILE.png] [--data-dir DIR]\n"
           "  --headless          render offscreen (no display needed)\n"
           "  --frames N          run N frames, then quit (headless default: 1)\n"
           "  --size WxH          window or offscreen size in pixels (default 1280x720)\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --data-dir DIR      folder for saves, preferences and logs\n"
           "  --help              show this text\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (hasValue) {
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "missing value for " + name;
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--frames") {
            if (!takeValue()) return options;
            if (!ParseInt(value, options.frames) || options.frames < 1) {
                error = "--frames needs a whole number of at least 1, got \"" + value + "\"";
                return options;
            }
        } else if (name == "--size") {
            if (!takeValue()) return options;
            if (!ParseSize(value, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT between 1 and " + std::to_string(kMaxSide) + ", got \"" + value +
                        "\"";
                return options;
            }
        } else if (name == "--screenshot") {
            if (!takeValue()) return options;
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return options;
            }
            options.screenshot = value;
        } else if (name == "--data-dir") {
            if (!takeValue()) return options;
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return options;
            }
            options.dataDir = value;
        } else {
            error = "unknown option \"" + args[i] + "\"";
            return options;
        }
    }
    if (options.headless && options.frames == 0) {
        options.frames = 1;
    }
    return options;
}

} // namespace app
