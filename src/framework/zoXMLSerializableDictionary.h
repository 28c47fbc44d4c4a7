// A dictionary with its own XML form, for records stored as XML (the per-world progress):
//     <Field><item><key><string>k</string></key><value><WorldProgress>...</WorldProgress></value></item>...</Field>
// No count, no attributes; an empty dictionary is an empty element. Keys are kept sorted, so the
// written order is deterministic. Reading a key twice, or any other element where item, key or
// value belongs, is an error that fails the whole load.
#pragma once

#include "framework/XmlSerializer.h"

#include <map>
#include <string>
#include <utility>

template <class TKey, class TValue> class zoXMLSerializableDictionary {
  public:
    using Map = std::map<TKey, TValue>;
    using key_type = TKey;
    using mapped_type = TValue;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }

    TValue& operator[](const TKey& key) { return _items[key]; }
    iterator find(const TKey& key) { return _items.find(key); }
    const_iterator find(const TKey& key) const { return _items.find(key); }
    bool ContainsKey(const TKey& key) const { return _items.find(key) != _items.end(); }
    size_t erase(const TKey& key) { return _items.erase(key); }
    // False, and nothing changes, when the key is present already.
    bool Add(const TKey& key, TValue value) { return _items.emplace(key, std::move(value)).second; }
    // The stored value, or nullptr.
    TValue* TryGetValue(const TKey& key) {
        const auto it = _items.find(key);
        return it == _items.end() ? nullptr : &it->second;
    }
    const TValue* TryGetValue(const TKey& key) const {
        const auto it = _items.find(key);
        return it == _items.end() ? nullptr : &it->second;
    }

    bool operator==(const zoXMLSerializableDictionary&) const = default;

    // Adds item elements to `node` (the element the enclosing record named after its field).
    void WriteXml(pugi::xml_node node) const {
        const std::string keyName = zo::xml::TypeName<TKey>();
        const std::string valueName = zo::xml::TypeName<TValue>();
        for (const auto& [key, value] : _items) {
            pugi::xml_node item = node.append_child("item");
            zo::xml::WriteContent(item.append_child("key").append_child(keyName.c_str()), key);
            zo::xml::WriteContent(item.append_child("value").append_child(valueName.c_str()), value);
        }
    }

    // Adds the entries stored under `node` to those already held. Throws zo::xml::XmlError.
    void ReadXml(pugi::xml_node node) {
        const std::string keyName = zo::xml::TypeName<TKey>();
        const std::string valueName = zo::xml::TypeName<TValue>();
        for (const pugi::xml_node item : node.children()) {
            if (Skippable(item)) {
                continue;
            }
            Expect(item, "item");
            pugi::xml_node part = NextContent(item.first_child());
            Expect(part, "key");
            TKey key{};
            zo::xml::ReadContent(SingleElement(part, keyName), key);
            part = NextContent(part.next_sibling());
            Expect(part, "value");
            TValue value{};
            zo::xml::ReadContent(SingleElement(part, valueName), value);
            if (NextContent(part.next_sibling())) {
                zo::xml::detail::ThrowUnexpected(part.next_sibling(), "nothing more", "a dictionary item");
            }
            if (!_items.emplace(std::move(key), std::move(value)).second) {
                zo::xml::detail::ThrowDuplicateKey(node);
            }
        }
    }

  private:
    // Whitespace, comments and processing instructions between the elements carry nothing.
    static bool Skippable(pugi::xml_node node) {
        return node.type() == pugi::node_comment || node.type() == pugi::node_pi ||
               zo::xml::detail::IsBlankText(node);
    }
    static pugi::xml_node NextContent(pugi::xml_node node) {
        while (node && Skippable(node)) {
            node = node.next_sibling();
        }
        return node;
    }
    static void Expect(pugi::xml_node node, const char* name) {
        if (node.type() != pugi::node_element || std::string_view(node.name()) != name) {
            zo::xml::detail::ThrowUnexpected(node, name, "a dictionary");
        }
    }
    static pugi::xml_node SingleElement(pugi::xml_node parent, const std::string& name) {
        const pugi::xml_node element = NextContent(parent.first_child());
        Expect(element, name.c_str());
        if (NextContent(element.next_sibling())) {
            zo::xml::detail::ThrowUnexpected(element.next_sibling(), "nothing more", parent.name());
        }
        return element;
    }

    Map _items;
};
