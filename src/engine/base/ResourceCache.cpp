// The tables of the resource cache.
#include "engine/base/ResourceCache.h"

namespace engine {

// Function-local statics, so the tables exist before any static initialiser asks for them.
std::map<std::type_index, std::unique_ptr<ResourceCache::TableBase>>& ResourceCache::Tables() {
    static std::map<std::type_index, std::unique_ptr<TableBase>> tables;
    return tables;
}

int& ResourceCache::GenerationCounter() {
    static int generation = 1;
    return generation;
}

ResourceCache::TableBase* ResourceCache::Find(std::type_index kind) {
    auto& tables = Tables();
    const auto it = tables.find(kind);
    return it == tables.end() ? nullptr : it->second.get();
}

ResourceCache::TableBase& ResourceCache::Insert(std::type_index kind, std::unique_ptr<TableBase> table) {
    return *Tables().emplace(kind, std::move(table)).first->second;
}

void ResourceCache::Clear() {
    for (auto& [kind, table] : Tables())
        table->Clear();
    ++GenerationCounter();
}

int ResourceCache::Generation() {
    return GenerationCounter();
}

} // namespace engine
