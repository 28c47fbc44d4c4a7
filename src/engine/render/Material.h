// How a renderer fills its shape: a shader kind and named colour properties. "_Color" is the main
// colour (multiplied into everything); the two-colour gradient reads "_TopColor" and "_BottomColor",
// the four-colour one also "_LeftColor" and "_RightColor" (vertical times horizontal blend).
// Material files of ours (JSON under "Materials/"):
//   {"shader": "Solid" | "Gradient2" | "Gradient4", "colors": {"_Color": [1, 1, 1, 1], ...},
//    "mesh": "Meshes/..."}      (mesh: optional shape the material brings, drawn by shape renderers)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

class Mesh;

class Material {
  public:
    enum class Shader { Solid = 0, Gradient2 = 1, Gradient4 = 2 };

    Material() = default;
    explicit Material(Shader shader);

    std::string name;
    Shader shader = Shader::Solid;
    // A shape that comes with the material (tile backgrounds swap shapes by swapping materials).
    const Mesh* mesh = nullptr;

    // Unknown properties are added on first set (no allocation once they exist).
    void SetColor(std::string_view property, Color color);
    // A missing property reads as white.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    Color color() const {
        return _mainSlot >= 0 ? _colors[static_cast<size_t>(_mainSlot)].second : Color::White();
    }
    void SetColor(Color c) { SetColor("_Color", c); }

    // The gradient colour at (u, v) in [0, 1]² of the shape's bounds (v up), times "_Color".
    Color Evaluate(float u, float v) const;
    bool IsGradient() const { return shader != Shader::Solid; }

    static std::optional<Material> FromJson(std::string_view text, std::string_view name);
    // The shared material at a resource path (cached for the run); nullptr when missing or malformed.
    static const Material* Load(std::string_view path);

  private:
    std::vector<std::pair<std::string, Color>> _colors;
    // Where "_Color" sits in _colors (-1: not set): renderers read it every frame, by name it costs
    // a string compare each time. Entries are never removed, so the slot stays valid.
    int _mainSlot = -1;
};

} // namespace engine
