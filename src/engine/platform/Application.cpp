// Application services; web links go to xdg-open through fork and exec, never through a shell.
#include "engine/platform/Application.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

// Serves the game's requests to its surroundings: settings, environment variables, the web browser
// and a message box. A single shared state holds the identifier last handed out, an optional
// replacement for the link opener and the quit flag. Links are checked first and only then passed
// to the replacement or to a detached xdg-open process. Quitting merely raises a flag, which the
// frame loop has to poll.
struct AppState {
    std::string identifier = Application::kDefaultIdentifier;
    // The last malformed stored identifier, so that it is reported once rather than on every read.
    std::string reportedBadIdentifier;
    std::function<bool(const std::string&)> opener;
    bool quit = false;
};

AppState& State() {
    static AppState state;
    return state;
}

bool LaunchOpener(const std::string& url) {
    // Double fork: the intermediate child exits at once, so nothing is left to reap later and the
    // main thread waits only for that exit.
    // A pipe closed on exec tells whether the opener started: a failed exec writes one byte into it,
    // a started one closes it unwritten.
    int started[2];
    // Both ends close by themselves when exec succeeds, and that is the signal the parent waits
    // for.
    if (pipe2(started, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(started[0]);
        close(started[1]);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // The address is passed as one argument of its own, so characters such as & or ; in it
            // have no special meaning. execlp returns only when it fails.
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            const char failed = 1;
            [[maybe_unused]] const ssize_t written = write(started[1], &failed, 1);
            // _exit rather than exit, so that the copied process neither runs the game's exit
            // handlers nor flushes its buffered output a second time.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must give up its own writing end before it reads, or the read would never see the
    // end of the pipe and would block for good.
    close(started[1]);
    int status = 0;
    // Collects the intermediate child, whose exit code 0 means that the second fork worked.
    const bool forked = waitpid(child, &status, 0) >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char failed = 0;
    ssize_t got = 0;
    do {
        got = read(started[0], &failed, 1);
    } while (got < 0 && errno == EINTR);
    close(started[0]);
    // Reading 0 bytes means the pipe closed unwritten, so exec went through; 1 byte means it
    // failed. A failed second fork also closes the pipe unwritten, hence the check of forked. True
    // says that xdg-open started, not that a page was shown.
    return forked && got == 0;
}

} // namespace

// Reads the setting anew on each call, so a change shows at once. The reference is to shared state
// whose text a later call may replace; copy it to keep a value.
const std::string& Application::identifier() {
    AppState& s = State();
    std::string stored = SettingsStore::GetString(kIdentifierKey, kDefaultIdentifier);
    if (!IsValidIdentifier(stored)) {
        if (stored != s.reportedBadIdentifier) {
            Log::Warning("Ignored the malformed application identifier setting \"" + stored + "\"; using " +
                         kDefaultIdentifier);
            s.reportedBadIdentifier = stored;
        }
        stored = kDefaultIdentifier;
    }
    if (stored != s.identifier) {
        s.identifier = std::move(stored);
    }
    return s.identifier;
}

// Accepts 1 to 255 characters with no dot at either end: "my.game-2" passes, ".game" and "my game"
// do not.
bool Application::IsValidIdentifier(const std::string& identifier) {
    if (identifier.empty() || identifier.size() > 255 || identifier.front() == '.' ||
        identifier.back() == '.') {
        return false;
    }
    // unsigned char matters here, as isalnum is undefined for negative values.
    for (unsigned char c : identifier) {
        if (std::isalnum(c) == 0 && c != '.' && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// Writes only to the store; the cached copy catches up on the next identifier() call.
void Application::SetIdentifier(std::string identifier) {
    if (!IsValidIdentifier(identifier)) {
        Log::Warning("Refused the application identifier \"" + identifier + "\": not a package name");
        return;
    }
    SettingsStore::SetString(kIdentifierKey, identifier);
}

std::vector<SystemLanguage> Application::systemLanguages() {
    std::vector<SystemLanguage> languages;
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        const std::string_view entries(list);
        // For "cs:de" the entries start at 0 and 3, then start becomes 6, past the size of 5, and
        // the loop ends. Empty entries, as in "cs::de", are skipped.
        for (size_t start = 0; start <= entries.size();) {
            size_t end = entries.find(':', start);
            if (end == std::string_view::npos)
                end = entries.size();
            if (end > start)
                languages.push_back(SystemLanguageFromLocale(entries.substr(start, end - start)));
            start = end + 1;
        }
    }
    // Only the first variable with a value counts, in the order of precedence that locales use.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            languages.push_back(SystemLanguageFromLocale(value));
            break;
        }
    }
    return languages;
}

SystemLanguage Application::systemLanguage() {
    const std::vector<SystemLanguage> languages = systemLanguages();
    return languages.empty() ? SystemLanguage::Unknown : languages.front();
}

const std::filesystem::path& Application::persistentDataPath() {
    return DataFolder::Path();
}

bool Application::IsOpenableUrl(const std::string& url) {
    std::string scheme;
    const size_t colon = url.find("://");
    if (colon == std::string::npos) {
        return false;
    }
    for (size_t i = 0; i < colon; ++i) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const size_t hostStart = colon + 3;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            return false; // spaces and control characters have no place in an address
        }
    }
    // A leading '-' could read as an option to the opener; an address cannot start so anyway.
    return url[0] != '-';
}

// The check comes before the choice of opener, so a replacement set by a test sees only accepted
// addresses.
bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Refused to open the link \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    AppState& s = State();
    const bool opened = s.opener ? s.opener(url) : LaunchOpener(url);
    if (!opened) {
        Log::Error("Could not start the web browser for " + url);
    }
    return opened;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    State().opener = std::move(opener);
}

// The flag stays up until ResetQuit(), so a second run in the same process has to clear it first.
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ResetQuit() {
    State().quit = false;
}

} // namespace engine

namespace engine {

// SDL allows this call before SDL_Init and without a parent window. It blocks until the player
// closes the dialog, and SDL returns 0 for success.
bool Application::ShowStartupMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace engine
