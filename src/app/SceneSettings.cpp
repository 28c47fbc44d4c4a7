// Reading the scene settings.
#include "app/SceneSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/JsonNumbers.h"

namespace {

template <class T> void Read(const nlohmann::json& object, const char* key, T& value) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if (!it->is_number()) {
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", nullptr);
    }
    const std::optional<T> number = zo::json::NumberAs<T>(*it);
    if (!number) {
        engine::Log::Error("Scene settings: " + std::string(key) + " = " + it->dump() +
                           " is out of range, its default is kept");
        return;
    }
    value = *number;
}

void ReadText(const nlohmann::json& object, const char* key, std::string& value) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if (!it->is_string()) {
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not a text", nullptr);
    }
    value = it->get<std::string>();
}

} // namespace

SceneSettings SceneSettings::Parse(const std::string& text, const std::string& origin) {
    SceneSettings settings;
    try {
        const nlohmann::json object = nlohmann::json::parse(text);
        if (!object.is_object()) {
            throw nlohmann::json::type_error::create(302, "not a JSON object", nullptr);
        }
        Read(object, "UniquePuzzlesNeededToUnlockDaily", settings.UniquePuzzlesNeededToUnlockDaily);
        Read(object, "UniquePuzzlesNeededToUnlockRandom", settings.UniquePuzzlesNeededToUnlockRandom);
        Read(object, "_hintsAwardedPerWorldCompletion", settings.hintsAwardedPerWorldCompletion);
        Read(object, "MenuTransitionTime", settings.MenuTransitionTime);
        Read(object, "PopupTransitionTime", settings.PopupTransitionTime);
        Read(object, "PuzzleCompleteStartDelay", settings.PuzzleCompleteStartDelay);
        Read(object, "LongPressTime", settings.LongPressTime);
        ReadText(object, "PrivacyPolicyURL", settings.PrivacyPolicyURL);
        ReadText(object, "_rateURL", settings.RateURL);
        ReadText(object, "QuillhavenMacStoreURL", settings.QuillhavenMacStoreURL);
        ReadText(object, "QuillhavenIOSURL", settings.QuillhavenIOSURL);
        ReadText(object, "QuillhavenGooglePlayURL", settings.QuillhavenGooglePlayURL);
        ReadText(object, "QuillhavenAmazonURL", settings.QuillhavenAmazonURL);
        ReadText(object, "QuillhavenWebURL", settings.QuillhavenWebURL);
        ReadText(object, "ScreenshotKey", settings.ScreenshotKey);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("Scene settings " + origin +
                           " are malformed, the defaults are used: " + error.what());
        return SceneSettings{};
    }
    return settings;
}

SceneSettings SceneSettings::Load() {
    const std::optional<std::string> text = engine::Resources::ReadText(Resource);
    if (!text) {
        engine::Log::Error(std::string("Scene settings ") + Resource + " not found, the defaults are used");
        return SceneSettings{};
    }
    return Parse(*text, Resource);
}
