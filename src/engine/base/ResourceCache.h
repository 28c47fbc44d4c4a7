// The one cache of loaded read-only resources (textures, materials, meshes, sound clips), each kind
// in its own table keyed by text. An entry lives until Clear(), which tests run between cases so
// that no test sees what an earlier one loaded. Clear only while nothing holds the resources
// (between scenes, with no engine running): entries are handed out as plain pointers.
//
//   const Mesh* m = ResourceCache::GetOrLoad<Mesh>(path, [&] { return LoadMeshFile(path); });
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class ResourceCache {
  public:
    // The entry under key, made by load() (returning std::unique_ptr<T>) on first ask. A failed load
    // (nullptr) is remembered when rememberMissing, so a missing file is not looked for again.
    template <class T, class Load>
    static const T* GetOrLoad(std::string_view key, Load&& load, bool rememberMissing = true);

    // Drops every kind's entries.
    static void Clear();
    // Entries of one kind, failed loads included.
    template <class T> static size_t Count();
    // Bumped by Clear, for caches derived from the entries (uploaded textures).
    static int Generation();

  private:
    struct TableBase {
        virtual ~TableBase() = default;
        virtual void Clear() = 0;
        virtual size_t Size() const = 0;
    };
    template <class T> struct Table : TableBase {
        std::map<std::string, std::unique_ptr<T>, std::less<>> entries;
        void Clear() override { entries.clear(); }
        size_t Size() const override { return entries.size(); }
    };

    static std::map<std::type_index, std::unique_ptr<TableBase>>& Tables();
    static int& GenerationCounter();
    static TableBase* Find(std::type_index kind);
    static TableBase& Insert(std::type_index kind, std::unique_ptr<TableBase> table);

    template <class T> static Table<T>& TableOf() {
        if (TableBase* found = Find(typeid(T)))
            return static_cast<Table<T>&>(*found);
        return static_cast<Table<T>&>(Insert(typeid(T), std::make_unique<Table<T>>()));
    }
};

template <class T, class Load>
const T* ResourceCache::GetOrLoad(std::string_view key, Load&& load, bool rememberMissing) {
    Table<T>& table = TableOf<T>();
    if (auto it = table.entries.find(key); it != table.entries.end())
        return it->second.get();
    std::unique_ptr<T> loaded = std::forward<Load>(load)();
    if (!loaded && !rememberMissing)
        return nullptr;
    return table.entries.emplace(std::string(key), std::move(loaded)).first->second.get();
}

template <class T> size_t ResourceCache::Count() {
    const TableBase* table = Find(typeid(T));
    return table ? table->Size() : 0;
}

} // namespace engine
