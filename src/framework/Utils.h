// zo::Utils: the framework's static helpers: the repeatable shuffle, the day number and daily seeding,
// and reading/writing records as JSON files and resources; the XML helpers come with UtilsXML.h.
// JSON records declare to_json/from_json found by ADL (NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE does, for
// every json type); writing prefers nlohmann::ordered_json so members keep declaration order.
#pragma once

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zo::Utils {

// For each i from 0 to n-1, j = Random::Range(i, n), swap(i, j). Daily puzzles depend on this exact
// sequence of draws: do not replace by std::shuffle.
template <class T, size_t Extent> void Shuffle(std::span<T, Extent> items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Range(i, n);
        using std::swap;
        swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
}
template <class T, class A> void Shuffle(std::vector<T, A>& list) {
    Shuffle(std::span<T>(list));
}
template <class T, size_t N> void Shuffle(std::array<T, N>& array) {
    Shuffle(std::span<T, N>(array));
}

// a + b held within int's range: counters stop at their limit instead of wrapping.
int SaturatingAdd(int a, int b);

// Whole days from 29 April 1988 to the given calendar date (1 January 2024 gives 13030).
int DayAsInt(int year, int month, int day);
// DayAsInt of today's local calendar date as engine::Clock tells it (or of the day fixed by
// SetTodayForTests).
int TodayAsInt();
// Pins "today" to a day number so that daily puzzles can be tested; nothing restores the real clock.
void SetTodayForTests(std::optional<int> dayValue);

namespace detail {

void LogSaveFailure(const std::string& filePath, const std::string& reason);
void LogLoadFailure(const std::string& path);
void SetAside(const std::string& path, const std::string& reason);
bool WriteTextFile(const std::string& filePath, const std::string& text, std::string& error);

template <class T>
concept OrderedJsonReadable = requires(const nlohmann::ordered_json& j) {
    j.template get<T>();
};

} // namespace detail

template <class T> std::string ToJsonText(const T& item) {
    if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
        const nlohmann::ordered_json json = item;
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } else {
        const nlohmann::json json = item;
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Throws nlohmann::json::exception on malformed text or a value of the wrong shape.
template <class T> T FromJsonText(std::string_view text) {
    if constexpr (detail::OrderedJsonReadable<T>) {
        return nlohmann::ordered_json::parse(text).template get<T>();
    } else {
        return nlohmann::json::parse(text).template get<T>();
    }
}

// Writes `item` as JSON to `filePath` atomically; on failure logs "Failed to save file + <path>" and
// files a notice for the player.
template <class T> bool SaveJSON(const T& item, const std::string& filePath) {
    std::string text;
    try {
        text = ToJsonText(item);
    } catch (const std::exception& e) {
        detail::LogSaveFailure(filePath, e.what());
        return false;
    }
    std::string error;
    if (!detail::WriteTextFile(filePath, text, error)) {
        detail::LogSaveFailure(filePath, error);
        return false;
    }
    return true;
}

// Far above any real JSON save (an in-level save of the largest board is a few kilobytes).
constexpr std::uintmax_t MaxJsonSaveBytes = 1u << 20;

// Reads a record from a JSON file; logs "Failed to load file + <path>" and yields nothing when the file
// is missing or unreadable. A file that exists but does not parse, or is larger than `maxBytes`, is
// moved aside, never lost.
template <class T>
std::optional<T> LoadJSON(const std::string& path, std::uintmax_t maxBytes = MaxJsonSaveBytes) {
    std::string why;
    const std::optional<std::string> text = engine::AtomicFile::Read(path, maxBytes, &why);
    if (!text) {
        detail::LogLoadFailure(path);
        if (why != "cannot be read") {
            detail::SetAside(path, why);
        }
        return std::nullopt;
    }
    try {
        return FromJsonText<T>(*text);
    } catch (const std::exception& e) {
        detail::LogLoadFailure(path);
        detail::SetAside(path, e.what());
        return std::nullopt;
    }
}

// Authoring only: writes the resource "<resource root>/<resourcePath>.json".
template <class T> bool SaveResourceJSON(const T& item, const std::string& resourcePath) {
    return SaveJSON(item, (engine::Resources::Root() / (resourcePath + ".json")).string());
}

// A record from a packed text resource; nothing when the resource is missing or does not parse
// (the latter logged as "Failed to load resource + <resourcePath>").
template <class T> std::optional<T> LoadResourceJSON(const std::string& resourcePath) {
    const std::optional<std::string> text = engine::Resources::ReadText(resourcePath);
    if (!text) {
        return std::nullopt;
    }
    try {
        return FromJsonText<T>(*text);
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to load resource + " + resourcePath + " (" + e.what() + ")");
        return std::nullopt;
    }
}

} // namespace zo::Utils

#include "framework/UtilsXML.h"
