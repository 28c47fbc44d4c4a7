// Material: named colours, gradient evaluation and the JSON form.
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/ResourceCache.h"
#include "engine/base/Resources.h"
#include "engine/render/ColorJson.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
// Holds a material's colours as a short list searched by name and works out the fill colour from
// them. FromJson builds a material through the constructor, which sets white defaults for the
// shader, then overwrites or adds the colours in the file; Load puts the resource cache in front
// of it. Evaluate multiplies the main colour by the gradient blends channel by channel, alpha
// included, so white leaves the other factors unchanged.
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

Material::Material(Shader s) : shader(s) {
    SetColor("_Color", Color::White());
    // A shader's own properties exist from the start, so setting them later replaces a value and
    // does not grow the list.
    if (s != Shader::Solid) {
        SetColor("_TopColor", Color::White());
        SetColor("_BottomColor", Color::White());
    }
    if (s == Shader::Gradient4) {
        SetColor("_LeftColor", Color::White());
        SetColor("_RightColor", Color::White());
    }
}

void Material::SetColor(std::string_view property, Color color) {
    for (auto& [key, value] : _colors) {
        if (key == property) {
            value = color;
            return;
        }
    }
    // The size before the append is the index the new entry gets.
    if (property == "_Color")
        _mainSlot = static_cast<int>(_colors.size());
    _colors.emplace_back(std::string(property), color);
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& [key, value] : _colors) {
        if (key == property)
            return value;
    }
    return Color::White();
}

bool Material::HasProperty(std::string_view property) const {
    for (const auto& entry : _colors) {
        if (entry.first == property)
            return true;
    }
    return false;
}

Color Material::Evaluate(float u, float v) const {
    Color c = color();
    if (shader == Shader::Solid)
        return c;
    // With "_Color" red at 0.5, bottom red 0, top red 1 and v = 0.5, the blend is 0.5 and the
    // product 0.25.
    c = Mul(c, Color::Lerp(GetColor("_BottomColor"), GetColor("_TopColor"), v));
    if (shader == Shader::Gradient4)
        c = Mul(c, Color::Lerp(GetColor("_LeftColor"), GetColor("_RightColor"), u));
    return c;
}

std::optional<Material> Material::FromJson(std::string_view text, std::string_view name) {
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        Shader shader = Shader::Solid;
        // A file without "shader" is Solid, while an unknown name is refused below.
        const std::string kind = j.value("shader", std::string("Solid"));
        if (kind == "Gradient2") {
            shader = Shader::Gradient2;
        } else if (kind == "Gradient4") {
            shader = Shader::Gradient4;
        } else if (kind != "Solid") {
            throw std::runtime_error("unknown shader \"" + kind + "\"");
        }
        Material m(shader);
        m.name = std::string(name);
        if (j.contains("colors")) {
            for (const auto& [key, value] : j["colors"].items()) {
                auto c = ColorFromJson(value);
                if (!c)
                    throw std::runtime_error("colour " + key + " is not [r, g, b, a] or \"#RRGGBBAA\"");
                m.SetColor(key, *c);
            }
        }
        if (j.contains("mesh")) {
            const std::string meshPath = j["mesh"].get<std::string>();
            m.mesh = Mesh::Load(meshPath);
            // A mesh that cannot be loaded is logged but does not reject the material, which keeps
            // its colours and a null mesh.
            if (!m.mesh)
                Log::Error("Material " + std::string(name) + ": mesh not found: " + meshPath);
        }
        return m;
    } catch (const std::exception& e) {
        // Parse errors, wrong JSON types and the throws above end here, so the caller sees only
        // nullopt.
        Log::Error("Material " + std::string(name) + ": " + e.what());
        return std::nullopt;
    }
}

const Material* Material::Load(std::string_view path) {
    return ResourceCache::GetOrLoad<Material>(path, [path] {
        std::unique_ptr<Material> loaded;
        // A missing file and a malformed one both leave the pointer empty; FromJson has logged the
        // malformed one.
        if (auto text = Resources::ReadText(path, {".json"})) {
            if (auto m = FromJson(*text, path))
                loaded = std::make_unique<Material>(std::move(*m));
        }
        return loaded;
    });
}

} // namespace engine
