// Taking the data folder's lock at start, and the refusal of a second copy.
#include "app/DataFolderGuard.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"
#include "engine/platform/Application.h"
#include "framework/Locale.h"
#include "framework/zoLocalisationManager.h"
#include "framework/zoPrefs.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace app {

namespace {

// The stored language's name, read straight from the settings file: loading the store could set a
// damaged file aside, and the folder is the other copy's to change.
std::string StoredLanguage() {
    const std::string key = std::string("string ") + zoPrefs::KeyName(zoPrefs::LOCALE) + " ";
    const std::optional<std::string> text = engine::AtomicFile::Read(
        engine::DataFolder::Path() / engine::SettingsStore::FileName, 1u << 20, nullptr);
    for (size_t start = 0; text && start < text->size();) {
        const size_t end = std::min(text->find('\n', start), text->size());
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        if (line.starts_with(key)) {
            return std::string(line.substr(key.size()));
        }
        start = end + 1;
    }
    return "INVALID";
}

} // namespace

std::string SecondCopyMessage(const CommandLine& options) {
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    texts->SetDeviceLanguage(engine::SystemLanguageName(engine::Application::systemLanguage()));
    Locale locale = options.lang.empty() ? Locale::INVALID : LocaleFromColumnHeading(options.lang);
    if (!IsLanguage(locale)) {
        locale = zoLocalisationManager::GetLocaleFromEnumStirng(StoredLanguage());
    }
    if (!IsLanguage(locale)) {
        locale = texts->GetDeviceLocale();
    }
    // A language for this run only: nothing is stored in the folder the other copy owns.
    texts->SetRunLanguage(locale);
    texts->AssignTablesFromResources();
    texts->InitLanguage();
    return texts->GetString("STR_SECOND_COPY_REFUSED");
}

DataFolderHold HoldDataFolder(const CommandLine& options) {
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetOverride(options.dataDir);
    }
    const std::filesystem::path folder = engine::DataFolder::Path();
    engine::DataFolderLock::Result result = engine::DataFolderLock::Acquire(folder);
    DataFolderHold hold;
    switch (result.outcome) {
    case engine::DataFolderLock::Outcome::Acquired:
        hold.lock = std::move(result.lock);
        break;
    case engine::DataFolderLock::Outcome::Unavailable:
        engine::Log::Warning("The data folder cannot be locked (" + result.reason +
                             "); another copy of the game could run on it at the same time");
        break;
    case engine::DataFolderLock::Outcome::HeldByOther: {
        hold.refused = true;
        hold.status = 1;
        const std::string holder =
            result.holder > 0 ? " (process " + std::to_string(result.holder) + ")" : "";
        std::fprintf(stderr,
                     "corvel: another copy of the game%s is running on the data folder %s; nothing was "
                     "started, so nothing of its progress is lost. Close it first, or give this copy its own "
                     "folder with --data-dir.\n",
                     holder.c_str(), folder.string().c_str());
        // The log stays quiet: its file belongs to the other copy.
        engine::Log::SetConsoleEnabled(false);
        const std::string message = SecondCopyMessage(options);
        std::fprintf(stderr, "corvel: %s\n", message.c_str());
        if (!options.headless) {
            engine::Application::ShowStartupMessage("Corvel", message);
        }
        break;
    }
    }
    return hold;
}

} // namespace app
