// Readable class names for log lines: the demangled name without its namespaces ("TouchController").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string ReadableTypeName(const std::type_info& type);

template <class T> std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

} // namespace engine
