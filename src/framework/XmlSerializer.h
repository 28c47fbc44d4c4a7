// A small XML object serializer over pugixml, writing and reading records in the element form other
// XML object serializers use: root element named after the class, one child element per public field
// in declaration order, lists as one element per item named after the item type ("int", "string",
// "boolean", the record's name), booleans as "true"/"false".
//
// A record opts in by naming itself and listing its fields once:
//     struct WorldProgress {
//         static constexpr const char* XmlName = "WorldProgress";
//         bool WorldIsUnlocked = false;
//         int NumLevelsCompleted = 0;
//         template <class V> void VisitFields(V& v) {
//             v("WorldIsUnlocked", WorldIsUnlocked);
//             v("NumLevelsCompleted", NumLevelsCompleted);
//         }
//     };
// A type with its own form (the XML dictionary) provides WriteXml(node) const and ReadXml(node).
// Reading is tolerant like those serializers: missing elements keep the field's default, unknown
// elements are skipped. Malformed values throw zo::xml::XmlError, caught by the file operations.
#pragma once

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zo::xml {

class XmlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept CustomXml = requires(const T& c, T& m, pugi::xml_node node) {
    c.WriteXml(node);
    m.ReadXml(node);
};

template <class T>
concept NamedType = requires {
    { T::XmlName } -> std::convertible_to<const char*>;
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Scalar = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, unsigned> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string>;

// The element name a value of type T gets when nothing else names it (list items, dictionary keys and
// values, the document root).
template <class T> std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "long";
    } else if constexpr (std::is_same_v<T, unsigned>) {
        return "unsignedInt";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (IsVector<T>::value) {
        std::string item = TypeName<typename T::value_type>();
        if (!item.empty() && item[0] >= 'a' && item[0] <= 'z') {
            item[0] = static_cast<char>(item[0] - 'a' + 'A');
        }
        return "ArrayOf" + item;
    } else {
        static_assert(NamedType<T>, "an XML record needs static constexpr const char* XmlName");
        return T::XmlName;
    }
}

namespace detail {

std::string_view Trim(std::string_view text);
// Text of an element: its first text child; an element without one reads as empty.
std::string_view TextOf(pugi::xml_node node);
bool IsBlankText(pugi::xml_node node);
[[noreturn]] void ThrowBadValue(pugi::xml_node node, std::string_view type);
[[noreturn]] void ThrowUnexpected(pugi::xml_node found, std::string_view expected, std::string_view where);
[[noreturn]] void ThrowDuplicateKey(pugi::xml_node dictionary);

std::string FormatBool(bool value);
std::string FormatFloat(double value, bool single);
bool ParseBool(std::string_view text, bool& value);
bool ParseDouble(std::string_view text, double& value);

template <class Int> bool ParseInt(std::string_view text, Int& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace detail

template <class T> void WriteContent(pugi::xml_node node, const T& value);
template <class T> void ReadContent(pugi::xml_node node, T& value);

struct FieldWriter {
    pugi::xml_node node;
    template <class F> void operator()(const char* name, const F& field) {
        WriteContent(node.append_child(name), field);
    }
};

struct FieldReader {
    pugi::xml_node node;
    template <class F> void operator()(const char* name, F& field) {
        if (const pugi::xml_node child = node.child(name)) {
            ReadContent(child, field);
        }
    }
};

// Writes the text or child elements of `node` for `value`; the caller has named the element.
template <class T> void WriteContent(pugi::xml_node node, const T& value) {
    if constexpr (CustomXml<T>) {
        value.WriteXml(node);
    } else if constexpr (std::is_same_v<T, bool>) {
        node.text().set(detail::FormatBool(value).c_str());
    } else if constexpr (std::is_integral_v<T>) {
        node.text().set(std::to_string(value).c_str());
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(detail::FormatFloat(value, std::is_same_v<T, float>).c_str());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.empty()) {
            node.text().set(value.c_str());
        }
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        const std::string itemName = TypeName<Item>();
        for (const Item& item : value) {
            WriteContent(node.append_child(itemName.c_str()), item);
        }
    } else {
        // Visiting does not modify; records list their fields once, through a non-const member.
        FieldWriter writer{node};
        const_cast<T&>(value).VisitFields(writer);
    }
}

// Reads `value` from the element `node`.
template <class T> void ReadContent(pugi::xml_node node, T& value) {
    if constexpr (CustomXml<T>) {
        value.ReadXml(node);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!detail::ParseBool(detail::TextOf(node), value)) {
            detail::ThrowBadValue(node, "boolean");
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!detail::ParseInt(detail::TextOf(node), value)) {
            detail::ThrowBadValue(node, TypeName<T>());
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double parsed = 0;
        if (!detail::ParseDouble(detail::TextOf(node), parsed)) {
            detail::ThrowBadValue(node, TypeName<T>());
        }
        value = static_cast<T>(parsed);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = std::string(detail::TextOf(node));
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        const std::string itemName = TypeName<Item>();
        value.clear();
        for (const pugi::xml_node child : node.children(itemName.c_str())) {
            Item item{};
            ReadContent(child, item);
            value.push_back(std::move(item));
        }
    } else {
        FieldReader reader{node};
        value.VisitFields(reader);
    }
}

// A whole document: declaration with encoding, root element named after T with the namespace
// declarations those serializers write, two-space indentation.
template <class T> std::string WriteDocument(const T& item) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(TypeName<T>().c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    WriteContent(root, item);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(out).str();
}

pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, const std::string& rootName);

// Parses a document whose root must be named after T (a byte-order mark, any declared encoding that
// pugixml knows, CRLF line ends and comments are accepted). Throws XmlError.
template <class T> T ReadDocument(std::string_view text) {
    pugi::xml_document doc;
    const pugi::xml_node root = ParseDocument(doc, text, TypeName<T>());
    T value{};
    ReadContent(root, value);
    return value;
}

} // namespace zo::xml
