// Non-template parts of the XML serializer: value texts and document parsing.
#include "framework/XmlSerializer.h"

#include <limits>

namespace zo::xml::detail {

// Converts between values and their XML texts for the serializer templates, and opens documents
// for them. On reading, ReadContent hands TextOf's result to a parser that returns false on bad
// input, and ThrowBadValue turns that into an XmlError. On writing, WriteContent stores what the
// Format functions return. ParseDocument checks the root's name before any field is read.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 42 " first is 1 and the last non-blank is 2, giving a length of 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The view points into the pugixml document, so it must not outlive that document.
std::string_view TextOf(pugi::xml_node node) {
    const pugi::xml_text text = node.text();
    return text ? std::string_view(text.get()) : std::string_view{};
}

// Only text and CDATA nodes can be blank here; an element is not, even when empty.
bool IsBlankText(pugi::xml_node node) {
    return (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
           Trim(node.value()).empty();
}

void ThrowBadValue(pugi::xml_node node, std::string_view type) {
    throw XmlError("Element <" + std::string(node.name()) + "> holds '" + std::string(TextOf(node)) +
                   "', not a " + std::string(type));
}

void ThrowUnexpected(pugi::xml_node found, std::string_view expected, std::string_view where) {
    std::string message = "Expected ";
    message.append(expected).append(" in ").append(where).append(", found ");
    if (!found) {
        message += "nothing";
    } else if (found.type() == pugi::node_element) {
        message.append("<").append(found.name()).append(">");
    } else {
        message += "text";
    }
    throw XmlError(message);
}

void ThrowDuplicateKey(pugi::xml_node dictionary) {
    throw XmlError(std::string("An item with the same key has already been added to <")
                       .append(dictionary.name())
                       .append(">"));
}

std::string FormatBool(bool value) {
    return value ? "true" : "false";
}

std::string FormatFloat(double value, bool single) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    char text[64];
    // to_chars writes the shortest text that reads back as the same value. Narrowing to float
    // first lets 0.1f print as "0.1" instead of the longer digits of its double value.
    const auto [end, ec] = single ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                                  : std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// Spellings are case-sensitive, so "True" is refused; on refusal value keeps what it held.
bool ParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

bool ParseDouble(std::string_view text, double& value) {
    text = Trim(text);
    if (text == "INF") {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-INF") {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "1.5x". from_chars also understands
    // spellings such as "inf" and "nan", which isfinite rejects, leaving the three exact names
    // above as the only non-finite inputs.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace zo::xml::detail

namespace zo::xml {

// The returned node belongs to doc, so the caller must keep doc alive while reading from it;
// load_buffer makes its own copy of text.
pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, const std::string& rootName) {
    // A lone whitespace text is kept so that a string of spaces survives; indentation between
    // elements is still dropped.
    const pugi::xml_parse_result result = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result) {
        throw XmlError(std::string("XML parse error: ") + result.description() + " at offset " +
                       std::to_string(result.offset));
    }
    const pugi::xml_node root = doc.document_element();
    if (rootName != root.name()) {
        throw XmlError("Root element <" + std::string(root.name()) + "> where <" + rootName +
                       "> was expected");
    }
    return root;
}

} // namespace zo::xml
