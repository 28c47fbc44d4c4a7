// The play-script parser and the key-name table it reads key actions with.
#include "app/PlayScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace app {

namespace {

using engine::KeyCode;

// Works byte by byte on its own copy. The unsigned char parameter matters: std::tolower is
// undefined for the negative values a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strips the carriage return too: Load reads in binary mode, so a Windows line end leaves one on
// each line. For two spaces, "key z" and a carriage return, first is 2 and the last kept position
// 6, which gives 5 characters.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // A blank text must leave here, as substr throws when its start is npos.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits at any run of whitespace, so extra spaces between words do no harm. A blank text gives an
// empty list.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole text must be the number: "12px" stops at the p and fails, although value may already
// hold 12, so callers use value only on true. from_chars ignores the locale and takes neither a
// leading space nor a plus sign. It does accept "inf" and "nan", which is why isfinite is tested.
bool ParseNumber(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The names SDL gives the keys the game reads (lower case), and the short forms of modifiers.
const std::array<std::pair<const char*, KeyCode>, 42> kNamedKeys{{
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"keypad enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"ac back", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"insert", KeyCode::Insert},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"pageup", KeyCode::PageUp},
    {"pagedown", KeyCode::PageDown},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"shift", KeyCode::LeftShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"ctrl", KeyCode::LeftControl},
    {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},
    {"alt", KeyCode::LeftAlt},
    {"-", KeyCode::Minus},
    {"keypad -", KeyCode::Minus},
    {"=", KeyCode::Equals},
    {"+", KeyCode::Plus},
    {"keypad +", KeyCode::Plus},
    {",", KeyCode::Comma},
    {".", KeyCode::Period},
    {"/", KeyCode::Slash},
    {"f10", KeyCode::F10},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
    {"esc", KeyCode::Escape},
    {"del", KeyCode::Delete},
    {"ins", KeyCode::Insert},
    {"page up", KeyCode::PageUp},
}};

// Decides which keys may stand before the last one in a combination; left and right versions both
// count.
bool IsModifier(KeyCode key) {
    return key == KeyCode::LeftShift || key == KeyCode::RightShift || key == KeyCode::LeftControl ||
           key == KeyCode::RightControl || key == KeyCode::LeftAlt || key == KeyCode::RightAlt;
}

// "ctrl+shift+z" -> LeftControl, LeftShift, Z; "ctrl++" ends with the plus key. Empty when any part
// is unknown, or when a part before the last is not a modifier.
std::vector<KeyCode> ParseKeyCombination(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        // A plus separates only when text has been collected before it. In "ctrl++" the first plus
        // closes "ctrl" and the second, met with current empty, becomes the text of the last part.
        if (text[i] == '+' && !current.empty()) {
            parts.push_back(Trim(current));
            current.clear();
        } else {
            current += text[i];
        }
    }
    // Added even when empty, so "ctrl+" ends in an empty name, which is no key, and the whole
    // combination is refused.
    parts.push_back(Trim(current));
    std::vector<KeyCode> keys;
    for (size_t i = 0; i < parts.size(); ++i) {
        const KeyCode key = KeyFromName(parts[i]);
        // The last part may be any known key, a modifier included, so "shift" alone is valid.
        if (key == KeyCode::None || (i + 1 < parts.size() && !IsModifier(key))) {
            return {};
        }
        keys.push_back(key);
    }
    return keys;
}

struct LineParser {
    int width;
    int height;
    std::string error;

    // Appends to points only when both numbers parse and the point lies in the window; on failure
    // the list keeps what it had.
    bool Point(const std::string& x, const std::string& y, std::vector<engine::Vector2>& points) {
        float px = 0, py = 0;
        if (!ParseNumber(x, px) || !ParseNumber(y, py)) {
            error = "\"" + x + " " + y + "\" is not a point (two numbers of window pixels)";
            return false;
        }
        // The far edges are excluded: in a window 1280 wide, 1279.5 is accepted and 1280 is not.
        if (px < 0 || py < 0 || px >= static_cast<float>(width) || py >= static_cast<float>(height)) {
            error = "the point " + x + " " + y + " lies outside the " + std::to_string(width) + "x" +
                    std::to_string(height) + " window";
            return false;
        }
        points.push_back({px, py});
        return true;
    }

    std::optional<PlayAction> Parse(const std::string& content) {
        const std::vector<std::string> words = Words(content);
        const std::string verb = Lower(words.front());
        const std::string rest = Trim(content.substr(content.find(words.front()) + words.front().size()));
        const size_t args = words.size() - 1;
        PlayAction action;
        if (verb == "wait") {
            action.kind = PlayAction::Kind::Wait;
            if (args != 1 || !ParseNumber(words[1], action.seconds) || action.seconds <= 0 ||
                action.seconds > 3600) {
                error = "wait needs one number of seconds above 0 (at most 3600)";
                return std::nullopt;
            }
        } else if (verb == "click" || verb == "rclick") {
            action.kind = PlayAction::Kind::Click;
            action.button = verb == "rclick" ? 1 : 0;
            if (args != 2) {
                error = verb + " needs X Y";
                return std::nullopt;
            }
            if (!Point(words[1], words[2], action.points)) {
                return std::nullopt;
            }
        } else if (verb == "drag" || verb == "rdrag") {
            action.kind = PlayAction::Kind::Drag;
            action.button = verb == "rdrag" ? 1 : 0;
            if (args < 4 || args % 2 != 0) {
                error = verb + " needs two or more points: X1 Y1 X2 Y2 [X3 Y3 ...]";
                return std::nullopt;
            }
            for (size_t i = 1; i < words.size(); i += 2) {
                if (!Point(words[i], words[i + 1], action.points)) {
                    return std::nullopt;
                }
            }
        } else if (verb == "key") {
            action.kind = PlayAction::Kind::Key;
            action.keys = ParseKeyCombination(rest);
            if (rest.empty() || action.keys.empty()) {
                error = "key needs a key name such as Escape, Return, F11, z or ctrl+z, got \"" + rest + "\"";
                return std::nullopt;
            }
        } else if (verb == "pad") {
            action.kind = PlayAction::Kind::Pad;
            const std::string stroke = args == 2 ? Lower(words[2]) : "";
            if (args < 1 || args > 2 || !PadButtonFromName(words[1], action.pad) ||
                (args == 2 && stroke != "down" && stroke != "up")) {
                error = "pad needs a controller button (a, b, x, y, dpup, dpdown, dpleft, dpright, "
                        "leftshoulder, rightshoulder, start, back) and maybe down or up, got \"" +
                        rest + "\"";
                return std::nullopt;
            }
            action.stroke = stroke == "down" ? PlayAction::PadStroke::Down
                            : stroke == "up" ? PlayAction::PadStroke::Up
                                             : PlayAction::PadStroke::Tap;
        } else if (verb == "tap") {
            action.kind = PlayAction::Kind::Tap;
            action.text = rest;
            if (rest.empty() || rest.front() == '/' || rest.back() == '/' ||
                rest.find("//") != std::string::npos) {
                error = "tap needs an object's path of names, such as Canvas/MainMenu/Play";
                return std::nullopt;
            }
        } else if (verb == "screenshot") {
            action.kind = PlayAction::Kind::Screenshot;
            action.text = rest;
            if (rest.empty()) {
                error = "screenshot needs a file name";
                return std::nullopt;
            }
        } else if (verb == "quit") {
            action.kind = PlayAction::Kind::Quit;
            if (args != 0) {
                error = "quit takes nothing after it";
                return std::nullopt;
            }
        } else {
            error = "unknown action \"" + words.front() +
                    "\" (wait, click, rclick, drag, rdrag, key, pad, tap, screenshot, quit)";
            return std::nullopt;
        }
        return action;
    }
};

} // namespace

// Tries the computed ranges first, then the table. Letters, digits and F1 to F9 are offsets from
// the first key of their range, so "f5" is F1 plus 4; this needs those KeyCode values to stay
// consecutive. F10 to F12 have three characters and come from the table.
KeyCode KeyFromName(const std::string& name) {
    const std::string key = Lower(Trim(name));
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key[0] - 'a'));
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
    }
    if (key.size() == 2 && key[0] == 'f' && key[1] >= '1' && key[1] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key[1] - '1'));
    }
    // The name is already in lower case, so a table entry with a capital letter would never match.
    for (const auto& [keyName, code] : kNamedKeys) {
        if (key == keyName) {
            return code;
        }
    }
    return KeyCode::None;
}

bool PadButtonFromName(const std::string& name, engine::PadButton& button) {
    using engine::PadButton;
    // SDL's own names for the controller buttons.
    static constexpr std::pair<const char*, PadButton> kNames[] = {
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"guide", PadButton::Guide},
        {"start", PadButton::Start},
        {"leftstick", PadButton::LeftStick},
        {"rightstick", PadButton::RightStick},
        {"leftshoulder", PadButton::LeftShoulder},
        {"rightshoulder", PadButton::RightShoulder},
        {"dpup", PadButton::DpadUp},
        {"dpdown", PadButton::DpadDown},
        {"dpleft", PadButton::DpadLeft},
        {"dpright", PadButton::DpadRight},
    };
    const std::string wanted = Lower(Trim(name));
    for (const auto& [padName, code] : kNames) {
        if (wanted == padName) {
            button = code;
            return true;
        }
    }
    return false;
}

std::optional<PlayScript> PlayScript::Parse(const std::string& text, int width, int height,
                                            std::string& error) {
    PlayScript script;
    LineParser parser{width, height, {}};
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        // Words are split at spaces and tabs only: any other control character (a vertical tab, a
        // form feed) is a bad line rather than a word or a separator.
        const auto control = std::find_if(line.begin(), line.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7f;
        });
        if (control != line.end()) {
            error = "line " + std::to_string(lineNumber) + ": holds the control character " +
                    std::to_string(static_cast<unsigned char>(*control)) +
                    "; separate words with spaces or tabs";
            return std::nullopt;
        }
        if (Trim(line).empty()) {
            continue;
        }
        std::optional<PlayAction> action = parser.Parse(Trim(line));
        if (!action) {
            error = "line " + std::to_string(lineNumber) + ": " + parser.error;
            return std::nullopt;
        }
        action->line = lineNumber;
        script.actions.push_back(std::move(*action));
    }
    error.clear();
    return script;
}

// Reads the whole file into memory and leaves the rest to Parse. An empty file therefore gives an
// empty script, while one that cannot be opened gives an error without a line number.
std::optional<PlayScript> PlayScript::Load(const std::string& path, int width, int height,
                                           std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the play script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), width, height, error);
}

} // namespace app
