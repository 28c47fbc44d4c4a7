// zo::Utils XML helpers: write a record as an XML document to a path, read one from a packed text
// resource. The element form is XmlSerializer.h's.
#pragma once

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/XmlSerializer.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace zo::Utils {

// Writes atomically; on failure logs "Exception thrown in SerializeXML. Path = <path>" and returns false.
template <class T> bool SerializeXML(const T& item, const std::string& path) {
    std::string error;
    try {
        if (engine::AtomicFile::Write(path, zo::xml::WriteDocument(item), &error)) {
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    engine::Log::Error("Exception thrown in SerializeXML. Path = " + path);
    engine::Log::Info("SerializeXML failure: " + error);
    return false;
}

// Far above any real resource document (the world catalogue is a few tens of kilobytes).
constexpr std::uintmax_t MaxResourceXmlBytes = 16u << 20;

// The record in the text resource at `resourcePath`; nothing when there is no such resource, and
// nothing after "Exception thrown in DeserializeResourceXML. resourcePath = <path>" when it does not
// parse or is larger than `maxBytes` (refused before it is read).
template <class T>
std::optional<T> DeserializeResourceXML(const std::string& resourcePath,
                                        std::uintmax_t maxBytes = MaxResourceXmlBytes) {
    const auto file = engine::Resources::ResolvePath(resourcePath, engine::Resources::TextExtensions);
    if (!file) {
        return std::nullopt;
    }
    std::string why;
    try {
        if (const std::optional<std::string> text = engine::AtomicFile::Read(*file, maxBytes, &why)) {
            return zo::xml::ReadDocument<T>(*text);
        }
    } catch (const std::exception& e) {
        why = e.what();
    }
    engine::Log::Error("Exception thrown in DeserializeResourceXML. resourcePath = " + resourcePath);
    engine::Log::Info("DeserializeResourceXML failure: " + why);
    return std::nullopt;
}

} // namespace zo::Utils
