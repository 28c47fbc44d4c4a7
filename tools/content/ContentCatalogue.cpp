// Catalogue XML through pugixml, written and read in the serialiser's element form.
#include "ContentCatalogue.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace {

// The order is the one ParseCatalogueXml demands of each world's children. CatalogueToXml writes
// the same sequence with its own literals, so a new or moved field has to be changed in both
// places.
const char* const FieldNames[] = {"Identifier", "PuzzleType", "PuzzleSize", "NumberOfLevels", "UnlockCost"};

// Accepts only text that is an integer from first to last character: "12" and "-3" pass, while "12
// ", "+12" and "1x" do not, nor does a number too large for an int. out may have been changed even
// when the result is false, as "1x" stores 1.
bool ParseInt(const char* text, int& out) {
    const std::string s(text);
    if (s.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

std::string CatalogueToXml(const std::vector<CatalogueWorld>& worlds) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node list = doc.append_child("PermanentGameData").append_child("Worlds");
    for (const CatalogueWorld& w : worlds) {
        pugi::xml_node node = list.append_child("PermanentWorldData");
        node.append_child("Identifier").text() = w.Identifier.c_str();
        node.append_child("PuzzleType").text() = w.PuzzleType.c_str();
        node.append_child("PuzzleSize").text() = w.PuzzleSize.c_str();
        node.append_child("NumberOfLevels").text() = w.NumberOfLevels;
        node.append_child("UnlockCost").text() = w.UnlockCost;
    }
    std::ostringstream out;
    // Saving to a string stream keeps LF line ends on every platform, which matters because
    // CheckContent reports a CR as a problem.
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::optional<std::vector<CatalogueWorld>> ParseCatalogueXml(const std::string& text,
                                                             std::vector<std::string>& problems) {
    // The caller's list may already hold entries, so success is judged by whether this call added
    // more.
    const size_t before = problems.size();
    pugi::xml_document doc;
    // pugixml drops the declaration by default; without parse_declaration, the test of the first
    // node below would refuse every catalogue.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    if (!parsed) {
        problems.push_back(std::string("catalogue is not XML: ") + parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node decl = doc.first_child();
    if (decl.type() != pugi::node_declaration || std::string(decl.attribute("version").value()) != "1.0" ||
        std::string(decl.attribute("encoding").value()) != "utf-8") {
        // A bad declaration does not stop the parse, so problems further down are still listed,
        // but the final count test refuses the catalogue.
        problems.push_back("catalogue does not start with the declaration version 1.0, encoding utf-8");
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "PermanentGameData") {
        problems.push_back("catalogue root is <" + std::string(root.name()) + ">, not <PermanentGameData>");
        return std::nullopt;
    }
    const pugi::xml_node list = root.first_child();
    if (std::string(list.name()) != "Worlds" || list.next_sibling()) {
        problems.push_back("<PermanentGameData> must hold exactly one <Worlds>");
        return std::nullopt;
    }
    std::vector<CatalogueWorld> worlds;
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
        const std::string where = "world " + std::to_string(worlds.size() + 1) + ": ";
        if (node.type() != pugi::node_element || std::string(node.name()) != "PermanentWorldData") {
            problems.push_back(where + "<" + std::string(node.name()) + "> is not <PermanentWorldData>");
            continue;
        }
        CatalogueWorld w;
        // The cursor advances in step with FieldNames. A missing, renamed or swapped field ends
        // the world at once, because the later positions no longer correspond. A bad integer only
        // marks the world as refused, so a second bad integer in it is reported too.
        pugi::xml_node field = node.first_child();
        bool ok = true;
        for (const char* name : FieldNames) {
            if (!field || std::string(field.name()) != name) {
                problems.push_back(where + "expected <" + name + "> in field order");
                ok = false;
                break;
            }
            const char* value = field.child_value();
            const std::string n(name);
            if (n == "Identifier") {
                w.Identifier = value;
            } else if (n == "PuzzleType") {
                w.PuzzleType = value;
            } else if (n == "PuzzleSize") {
                w.PuzzleSize = value;
            } else if (!ParseInt(value, n == "NumberOfLevels" ? w.NumberOfLevels : w.UnlockCost)) {
                problems.push_back(where + "<" + n + "> is not an integer");
                ok = false;
            }
            field = field.next_sibling();
        }
        // After a full match the cursor should have run off the end; whatever it still points at
        // is an extra element.
        if (ok && field) {
            problems.push_back(where + "unexpected <" + std::string(field.name()) + ">");
            ok = false;
        }
        if (ok) {
            worlds.push_back(w);
        }
    }
    // One problem anywhere refuses the whole catalogue, so a caller never receives a partial list
    // of worlds.
    if (problems.size() != before) {
        return std::nullopt;
    }
    return worlds;
}
