// Option parsing with strict value checks: a bad value is an error, never a silent default.
#include "app/CommandLine.h"

#include <charconv>

#include "engine/base/Clock.h"
#include "engine/platform/Application.h"
#include "framework/Locale.h"
#include "services/Edition.h"
#include "services/LocalGameServiceClient.h"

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

bool ParseSeconds(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0 && value <= 3600;
}

} // namespace

bool CommandLine::ParseLevelResource(const std::string& resource, std::string& world, int& levelIndex) {
    static const std::string prefix = "Data/Levels/";
    if (!resource.starts_with(prefix)) {
        return false;
    }
    const std::string rest = resource.substr(prefix.size());
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    const std::string name = rest.substr(0, slash);
    // World folders are plain names: no parent steps, no nested folders.
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    int number = 0;
    if (!ParseInt(rest.substr(slash + 1), number) || number < 1 || number > 10000) {
        return false;
    }
    world = name;
    levelIndex = number - 1;
    return true;
}

std::string CommandLine::Usage() {
    return "usage: corvel [--headless] [--frames N] [--size WxH] [--screenshot FILE.png] [--data-dir DIR]\n"
           "  --headless          render offscreen (no display needed)\n"
           "  --frames N          run N frames, then quit (headless default: 1)\n"
           "  --size WxH          window or offscreen size in pixels (default 1280x720)\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --data-dir DIR      folder for saves, preferences and logs\n"
           "  --level Data/Levels/WORLD/N   play that level straight away\n"
           "  --random            play the random puzzle\n"
           "  --daily N           play daily puzzle N (1 to 4)\n"
           "  --handheld          the phone layout, upright (540x960 unless --size), touches drive input\n"
           "  --autosolve SECONDS with --level: the loop trail solves the level in that time\n"
           "  --lang XX           play this run in a language (en, fr, es, de, it, pt-BR, ru, ja, ko,\n"
           "                      zh-Hans, zh-Hant, sv, da, tr, nl, cs); the stored choice is kept\n"
           "  --date YYYY-MM-DD   play as if on that day (the daily puzzles follow it)\n"
           "  --edition NAME      steam (default), mac, ios or android: the store edition to run as\n"
           "  --app-id ID         store ID as the application identifier (android: \"googleplay\" or\n"
           "                      \"amazon\" in it chooses the store)\n"
           "  --player NAME       sign in to the edition's game service as this local player\n"
           "  --cloud-dir DIR     store DIR as the cloud-save folder (a folder synced between machines)\n"
           "  --editor            open the level editor (levels are saved into data/)\n"
           "  --play SCRIPT       play the actions of a play script (wait, click, rclick, drag, rdrag,\n"
           "                      key, tap, screenshot, quit), then quit; see the README\n"
           "  --screen NAME       open one screen or popup in its state after its transition (with\n"
           "                      --headless --screenshot: a picture of it); --list-screens names them\n"
           "  --stats             log once a second: frames drawn, frame time (median, worst), CPU share\n"
           "  --help              show this text\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    error.clear();
    bool sizeGiven = false;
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
        } else if (name == "--stats") {
            options.stats = true;
        } else if (name == "--frames") {
            if (!takeValue())
                return options;
            if (!ParseInt(value, options.frames) || options.frames < 1) {
                error = "--frames needs a whole number of at least 1, got \"" + value + "\"";
                return options;
            }
        } else if (name == "--size") {
            if (!takeValue())
                return options;
            sizeGiven = true;
            if (!ParseSize(value, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT between 1 and " + std::to_string(kMaxSide) + ", got \"" +
                        value + "\"";
                return options;
            }
        } else if (name == "--screenshot") {
            if (!takeValue())
                return options;
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return options;
            }
            options.screenshot = value;
        } else if (name == "--data-dir") {
            if (!takeValue())
                return options;
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return options;
            }
            options.dataDir = value;
        } else if (name == "--level") {
            if (!takeValue())
                return options;
            std::string world;
            int index = 0;
            if (!ParseLevelResource(value, world, index)) {
                error =
                    "--level needs a level resource such as Data/Levels/tutorial/1, got \"" + value + "\"";
                return options;
            }
            options.level = value;
        } else if (name == "--screen") {
            if (!takeValue())
                return options;
            if (value.empty()) {
                error = "--screen needs a screen name (--list-screens shows them)";
                return options;
            }
            options.screen = value;
        } else if (name == "--list-screens") {
            options.listScreens = true;
        } else if (name == "--examples") {
            options.listExamples = true;
        } else if (name == "--random") {
            options.random = true;
        } else if (name == "--daily") {
            if (!takeValue())
                return options;
            if (!ParseInt(value, options.daily) || options.daily < 1 || options.daily > 4) {
                error = "--daily needs a puzzle number from 1 to 4, got \"" + value + "\"";
                return options;
            }
        } else if (name == "--handheld") {
            options.handheld = true;
        } else if (name == "--editor") {
            options.editor = true;
        } else if (name == "--autosolve") {
            if (!takeValue())
                return options;
            if (!ParseSeconds(value, options.autosolve)) {
                error = "--autosolve needs a number of seconds above 0, got \"" + value + "\"";
                return options;
            }
        } else if (name == "--lang") {
            if (!takeValue())
                return options;
            const Locale locale = LocaleFromColumnHeading(value);
            if (!IsLanguage(locale)) {
                error = "--lang needs a language such as en, ja or pt-BR, got \"" + value + "\"";
                return options;
            }
            options.lang = std::string(LocaleColumnHeading(locale));
        } else if (name == "--date") {
            if (!takeValue())
                return options;
            if (!engine::Clock::ParseDate(value)) {
                error = "--date needs a calendar date such as 2027-03-14 (YYYY-MM-DD), got \"" + value + "\"";
                return options;
            }
            options.date = value;
        } else if (name == "--edition") {
            if (!takeValue())
                return options;
            if (!ParseEdition(value)) {
                error = "--edition needs steam, mac, ios or android, got \"" + value + "\"";
                return options;
            }
            options.edition = value;
        } else if (name == "--app-id") {
            if (!takeValue())
                return options;
            if (!engine::Application::IsValidIdentifier(value)) {
                error =
                    "--app-id needs a package name (letters, digits, '.', '_', '-'), got \"" + value + "\"";
                return options;
            }
            options.appId = value;
        } else if (name == "--player") {
            if (!takeValue())
                return options;
            if (!LocalGameServiceClient::IsValidPlayerName(value)) {
                error = "--player needs 1 to 32 letters, digits, '_' or '-', got \"" + value + "\"";
                return options;
            }
            options.player = value;
        } else if (name == "--cloud-dir") {
            if (!takeValue())
                return options;
            if (value.empty()) {
                error = "--cloud-dir needs a folder";
                return options;
            }
            options.cloudDir = value;
        } else if (name == "--play") {
            if (!takeValue())
                return options;
            if (value.empty()) {
                error = "--play needs a script file";
                return options;
            }
            options.play = value;
        } else {
            error = "unknown option \"" + args[i] + "\"";
            return options;
        }
    }
    if ((options.random ? 1 : 0) + (options.daily > 0 ? 1 : 0) + (options.level.empty() ? 0 : 1) > 1) {
        error = "choose one of --level, --random and --daily";
        return options;
    }
    if (options.editor && options.playsGame()) {
        error = "--editor opens the level editor, not a puzzle: drop --level, --random and --daily";
        return options;
    }
    if (options.autosolve > 0 && options.level.empty()) {
        error = "--autosolve needs --level";
        return options;
    }
    if (!options.play.empty() && options.frames > 0) {
        error = "choose --frames or --play: the script decides how long the run lasts";
        return options;
    }
    if (options.headless && options.frames == 0 && options.play.empty()) {
        options.frames = 1;
    }
    // The handheld layout is a phone held upright.
    if (options.handheld && !sizeGiven) {
        options.width = 540;
        options.height = 960;
    }
    return options;
}

} // namespace app
