// Option parsing with strict value checks: a bad value is an error, never a silent default. CLI11
// reads the arguments and writes --help; each option's own check gives its message.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <functional>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/Version.h"
#include "engine/platform/Application.h"
#include "framework/Locale.h"
#include "services/Edition.h"
#include "services/LocalGameServiceClient.h"

namespace app {

namespace {

// Inclusive upper bound for each side given to --size; the rejection message prints this same
// constant.
constexpr int kMaxSide = 16384;

// True if the whole text is one int that fits. from_chars reports how far it read, so "12px" stops
// at the 'p' and fails, as do an empty text, a leading space or '+', and a number too large for
// int. On false, value may still have changed: "12px" leaves 12 in it.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x' or 'X', so "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because "720x2" is not one whole number.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    // Both numbers go to locals first, so a refused text leaves width and height as they were.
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

// Takes decimals and exponents, up to an hour: "0.5" and "1e2" (100) pass. from_chars also reads
// "inf" and "nan"; the upper bound refuses the first, and the comparisons are false for the
// second.
bool ParseSeconds(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0 && value <= 3600;
}

std::string Quoted(const std::string& value) {
    return "\"" + value + "\"";
}

// A rejected value: its message is the whole error line.
[[noreturn]] void Reject(const std::string& message) {
    // The one-argument form keeps the message as it is, with no option name put before it. CLI11
    // lets the exception through to Parse, which copies its text into the error.
    throw CLI::ValidationError(message);
}

// One option that takes a value; `take` stores it or rejects it with its own message. The checks run
// as each option is read, so the first bad option on the line is the one reported.
void AddValue(CLI::App& cli, const std::string& name, const std::string& type, const std::string& help,
              std::function<void(const std::string&)> take) {
    // Exactly one value is taken, so the argument after it is read as an option of its own.
    // Without trigger_on_parse the callbacks would wait until the whole line had been read.
    cli.add_option_function<std::string>(name, std::move(take), help)
        ->type_name(type)
        ->expected(1)
        ->allow_extra_args(false)
        ->trigger_on_parse();
}

// A folder, file or script name: anything but empty.
std::function<void(const std::string&)> NonEmpty(std::string& target, std::string message) {
    // The target is held by reference, so the field must outlive the parser. The message is copied
    // because the parameter is gone once this function returns.
    return [&target, message](const std::string& value) {
        if (value.empty()) {
            Reject(message);
        }
        target = value;
    };
}

void AddRunOptions(CLI::App& cli, CommandLine& o, bool& sizeGiven) {
    cli.add_flag("--headless", o.headless, "render offscreen (no display needed)");
    AddValue(cli, "--frames", "N", "run N frames, then quit (headless default: 1)",
             [&o](const std::string& v) {
                 // ParseInt writes straight into o.frames, so a refused value such as 0 can stay
                 // there beside the error. Demanding at least 1 keeps 0 free to mean "not given",
                 // which CheckCombinations tests.
                 if (!ParseInt(v, o.frames) || o.frames < 1) {
                     Reject("--frames needs a whole number of at least 1, got " + Quoted(v));
                 }
             });
    AddValue(cli, "--size", "WxH", "window or offscreen size in pixels (default 1280x720)",
             [&o, &sizeGiven](const std::string& v) {
                 // Remembers that a size was asked for. Comparing width and height with the
                 // defaults could not tell an explicit 1280x720 from no --size, and --handheld
                 // must override just the latter.
                 sizeGiven = true;
                 if (!ParseSize(v, o.width, o.height)) {
                     Reject("--size needs WIDTHxHEIGHT between 1 and " + std::to_string(kMaxSide) + ", got " +
                            Quoted(v));
                 }
             });
    AddValue(cli, "--screenshot", "FILE", "save the last frame as PNG",
             NonEmpty(o.screenshot, "--screenshot needs a file name"));
    AddValue(cli, "--data-dir", "DIR", "folder for saves, preferences and logs",
             NonEmpty(o.dataDir, "--data-dir needs a folder"));
    cli.add_flag("--stats", o.stats,
                 "log once a second: frames drawn, frame time (median, worst), CPU share");
    cli.add_flag("--handheld", o.handheld,
                 "the phone layout, upright (540x960 unless --size); touches drive input");
    AddValue(cli, "--lang", "XX",
             "play this run in a language (en, fr, es, de, it, pt-BR, ru, ja, ko, zh-Hans, zh-Hant, sv, da, "
             "tr, nl, cs); the stored choice is kept",
             [&o](const std::string& v) {
                 const Locale locale = LocaleFromColumnHeading(v);
                 if (!IsLanguage(locale)) {
                     Reject("--lang needs a language such as en, ja or pt-BR, got " + Quoted(v));
                 }
                 // Keeps the heading that belongs to the locale found, not the text as typed, so
                 // later readers meet one spelling per language.
                 o.lang = std::string(LocaleColumnHeading(locale));
             });
    AddValue(cli, "--date", "YYYY-MM-DD", "play as if on that day (the daily puzzles follow it)",
             [&o](const std::string& v) {
                 // The parsed date serves as a check here; the option keeps the text, which its
                 // user has to parse again.
                 if (!engine::Clock::ParseDate(v)) {
                     Reject("--date needs a calendar date such as 2027-03-14 (YYYY-MM-DD), got " + Quoted(v));
                 }
                 o.date = v;
             });
}

void AddPuzzleOptions(CLI::App& cli, CommandLine& o) {
    AddValue(
        cli, "--level", "Data/Levels/WORLD/N", "play that level straight away", [&o](const std::string& v) {
            // The two parts are thrown away after the check. The option stores the full resource,
            // and ParseLevelResource splits it again where the world and index are needed.
            std::string world;
            int index = 0;
            if (!CommandLine::ParseLevelResource(v, world, index)) {
                Reject("--level needs a level resource such as Data/Levels/tutorial/1, got " + Quoted(v));
            }
            o.level = v;
        });
    cli.add_flag("--random", o.random, "play the random puzzle");
    AddValue(cli, "--daily", "N", "play daily puzzle N (1 to 4)", [&o](const std::string& v) {
        // 0 is refused because CheckCombinations takes it to mean that no daily puzzle was chosen.
        if (!ParseInt(v, o.daily) || o.daily < 1 || o.daily > 4) {
            Reject("--daily needs a puzzle number from 1 to 4, got " + Quoted(v));
        }
    });
    AddValue(cli, "--autosolve", "SECONDS", "with --level: the loop trail solves the level in that time",
             [&o](const std::string& v) {
                 if (!ParseSeconds(v, o.autosolve)) {
                     Reject("--autosolve needs a number of seconds above 0, got " + Quoted(v));
                 }
             });
    cli.add_flag("--editor", o.editor, "open the level editor (levels are saved into data/)");
}

// Apart from the cloud folder, each value is judged by a function of the code that owns the rule,
// so the command line needs no second copy of what a valid edition, identifier or player name is.
void AddServiceOptions(CLI::App& cli, CommandLine& o) {
    AddValue(cli, "--edition", "NAME", "steam (default), mac, ios or android: the store edition to run as",
             [&o](const std::string& v) {
                 if (!ParseEdition(v)) {
                     Reject("--edition needs steam, mac, ios or android, got " + Quoted(v));
                 }
                 o.edition = v;
             });
    AddValue(
        cli, "--app-id", "ID",
        "store ID as the application identifier (android: \"googleplay\" or \"amazon\" in it chooses the "
        "store)",
        [&o](const std::string& v) {
            if (!engine::Application::IsValidIdentifier(v)) {
                Reject("--app-id needs a package name (letters, digits, '.', '_', '-'), got " + Quoted(v));
            }
            o.appId = v;
        });
    AddValue(cli, "--player", "NAME", "sign in to the edition's game service as this local player",
             [&o](const std::string& v) {
                 // The name becomes part of a path in the service's players folder, so it must be
                 // a valid file name before it is stored.
                 if (!LocalGameServiceClient::IsValidPlayerName(v)) {
                     Reject("--player needs a name of letters, digits, '_', '-' and inner spaces (at most 32 "
                            "bytes), got " +
                            Quoted(v));
                 }
                 o.player = v;
             });
    AddValue(cli, "--cloud-dir", "DIR",
             "store DIR as the cloud-save folder (a folder synced between machines)",
             NonEmpty(o.cloudDir, "--cloud-dir needs a folder"));
}

// The script file and the screen name are checked here for being non-empty and no further; a
// missing file or an unknown screen passes this stage.
void AddScriptOptions(CLI::App& cli, CommandLine& o) {
    AddValue(cli, "--play", "SCRIPT",
             "play the actions of a play script (wait, click, rclick, drag, rdrag, key, tap, screenshot, "
             "quit), then quit; see the README",
             NonEmpty(o.play, "--play needs a script file"));
    AddValue(cli, "--screen", "NAME",
             "open one screen or popup in its state after its transition (with --headless --screenshot: a "
             "picture of it); --list-screens names them",
             NonEmpty(o.screen, "--screen needs a screen name (--list-screens shows them)"));
    cli.add_flag("--list-screens", o.listScreens, "print the names of the screens --screen opens");
    cli.add_flag("--examples", o.listExamples, "with --list-screens: every name with example arguments");
}

// The whole command line, its options writing into `o`.
std::unique_ptr<CLI::App> MakeParser(CommandLine& o, bool& sizeGiven) {
    // The options registered below keep references to o and sizeGiven, so both must live as long
    // as the returned parser.
    auto cli =
        std::make_unique<CLI::App>("Corvel, a loop puzzle game: draw sides between the dots until every "
                                   "number has that many sides around it and the sides form closed loops.",
                                   "corvel");
    cli->set_help_flag("-h,--help", "show this text and exit");
    cli->add_flag("--version", o.version, "print the version and exit");
    // Unknown arguments are collected instead of thrown as a CLI11 error, so Parse can report them
    // in its own words through remaining().
    cli->allow_extras();
    // An option copies these defaults when it is created, so this must come before the Add
    // functions.
    cli->option_defaults()->always_capture_default(false);
    cli->get_formatter()->column_width(32);
    AddRunOptions(*cli, o, sizeGiven);
    AddPuzzleOptions(*cli, o);
    AddServiceOptions(*cli, o);
    AddScriptOptions(*cli, o);
    cli->footer("Escape goes back, F11 toggles full screen. Saves, preferences and the log (corvel.log) are "
                "kept in the data folder (--data-dir).");
    return cli;
}

// The name of the option an argument error is about ("--edition: ..." -> "--edition").
std::string OptionOf(const std::string& message) {
    // The first colon ends the name; a message without one is returned whole.
    const size_t colon = message.find(':');
    return colon == std::string::npos ? message : message.substr(0, colon);
}

// Judges the options together, which is possible only after the full line is read, since they may
// come in any order. Returns an empty text if they fit. The refusals come first, then the values
// that depend on other options are filled in.
std::string CheckCombinations(CommandLine& o, bool sizeGiven) {
    // Counts the puzzle choices: "--random --daily 2" gives 1 + 1 + 0 = 2 and is refused, while
    // one choice or none passes.
    if ((o.random ? 1 : 0) + (o.daily > 0 ? 1 : 0) + (o.level.empty() ? 0 : 1) > 1) {
        return "choose one of --level, --random and --daily";
    }
    if (o.editor && o.playsGame()) {
        return "--editor opens the level editor, not a puzzle: drop --level, --random and --daily";
    }
    if (o.autosolve > 0 && o.level.empty()) {
        return "--autosolve needs --level";
    }
    // This must run before the headless default below, so that a count above 0 here can only come
    // from --frames.
    if (!o.play.empty() && o.frames > 0) {
        return "choose --frames or --play: the script decides how long the run lasts";
    }
    // With neither --frames nor --play nothing sets the length of an offscreen run, so it gets one
    // frame, enough for "--headless --screenshot FILE".
    if (o.headless && o.frames == 0 && o.play.empty()) {
        o.frames = 1;
    }
    // The handheld layout is a phone held upright.
    if (o.handheld && !sizeGiven) {
        // "--handheld" alone gives 540x960; "--handheld --size 720x1280" keeps 720x1280.
        o.width = 540;
        o.height = 960;
    }
    return "";
}

} // namespace

// Splits a resource into its world and a zero-based index: "Data/Levels/tutorial/1" gives
// "tutorial" and 0. The outputs are written after the last check, so on false they keep their old
// values.
bool CommandLine::ParseLevelResource(const std::string& resource, std::string& world, int& levelIndex) {
    static const std::string prefix = "Data/Levels/";
    if (!resource.starts_with(prefix)) {
        return false;
    }
    const std::string rest = resource.substr(prefix.size());
    const size_t slash = rest.find('/');
    // Refuses a resource without a level number ("Data/Levels/tutorial") and one with an empty
    // world ("Data/Levels//1").
    if (slash == std::string::npos || slash == 0) {
        return false;
    }
    const std::string name = rest.substr(0, slash);
    // World folders are plain names: no parent steps, no nested folders.
    for (const char c : name) {
        // A dot is not in the list, which rules out "." and ".." as well as file extensions.
        // Spelled-out ranges keep the test to ASCII, whatever the C locale.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    int number = 0;
    // ParseInt must use up the rest of the text, so a further folder, as in "tutorial/1/2", fails
    // here on "1/2".
    if (!ParseInt(rest.substr(slash + 1), number) || number < 1 || number > 10000) {
        return false;
    }
    world = name;
    // Resources number levels from 1, the game's index starts at 0: 10000 becomes 9999.
    levelIndex = number - 1;
    return true;
}

std::string CommandLine::Usage() {
    // Nothing is parsed here; the parser merely needs fields to bind its options to while it
    // formats the help.
    CommandLine unused;
    bool sizeGiven = false;
    return MakeParser(unused, sizeGiven)->help();
}

std::string CommandLine::VersionLine() {
    return std::string("corvel ") + engine::Version();
}

// An empty error means success. Callbacks write into the options while the line is being read, so
// after an error the result may be half filled and must not be used. Help also returns early, with
// an empty error and without the combination check.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    error.clear();
    bool sizeGiven = false;
    // Declared after options and sizeGiven, so the parser is destroyed before the variables it
    // refers to.
    const auto cli = MakeParser(options, sizeGiven);
    // CLI11 takes the arguments last first. "--name=" is an empty value, which the option's own check
    // judges, not a missing one.
    std::vector<std::string> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        // Matches when the sole '=' is the last character: "--lang=" becomes "--lang" and an empty
        // value. "--date=a=" has an earlier '=' and is passed on whole.
        if (it->starts_with("--") && it->size() > 3 && it->back() == '=' && it->find('=') == it->size() - 1) {
            // The list runs backwards, so the empty value goes in before the name and CLI11 reads
            // it after the name.
            reversed.emplace_back();
            reversed.push_back(it->substr(0, it->size() - 1));
        } else {
            reversed.push_back(*it);
        }
    }
    try {
        cli->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.help = true;
        return options;
    } catch (const CLI::ValidationError& e) {
        // ValidationError and ArgumentMismatch both derive from ParseError, so their handlers must
        // stand before the general one. The text from Reject is passed on unchanged.
        error = e.what();
        return options;
    } catch (const CLI::ArgumentMismatch& e) {
        // CLI11's own wording is replaced, with just the option's name kept: a line ending in
        // "--edition" gives "missing value for --edition".
        error = "missing value for " + OptionOf(e.what());
        return options;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return options;
    }
    // Stray words land here as well as misspelled options; the first one is named. A bad value is
    // reported before this, because it already ended the parse.
    if (const std::vector<std::string> extra = cli->remaining(); !extra.empty()) {
        error = "unknown option " + Quoted(extra.front());
        return options;
    }
    // sizeGiven has its final value only now, since the --size callback sets it during the parse.
    error = CheckCombinations(options, sizeGiven);
    return options;
}

} // namespace app
