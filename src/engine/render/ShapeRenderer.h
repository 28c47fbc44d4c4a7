// A filled shape in world space: quad, rounded rectangle, circle, ring, convex polygon or a mesh
// (its own or the one its material brings), centred on the object and filled by its material.
// The renderer keeps its own copy of the material, so colour changes touch only this renderer.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Mesh;

class ShapeRenderer : public Cloneable<ShapeRenderer, Renderer> {
  public:
    enum class Shape { Quad = 0, RoundedRect = 1, Circle = 2, Ring = 3, Polygon = 4, Mesh = 5 };

    Shape shape = Shape::Quad;
    // Local extent around the object's origin (circles: the diameters).
    Vector2 size{1, 1};
    float cornerRadius = 0.1f;
    float ringThickness = 0.1f;
    // Polygon shape: a convex outline in local units.
    std::vector<Vector2> points;
    // Mesh shape: this mesh, else the material's.
    const engine::Mesh* mesh = nullptr;

    ShapeRenderer() : _material(Material::Shader::Solid) {}

    Material& material() { return _material; }
    const Material& material() const { return _material; }
    // Copies a shared material (shader, colours, mesh); nullptr keeps the current one.
    void SetMaterial(const Material* shared);

    Color color() const { return _material.color(); }
    void SetColor(Color c) { _material.SetColor(c); }
    void SetColor(std::string_view property, Color c) { _material.SetColor(property, c); }
    Color GetColor(std::string_view property) const { return _material.GetColor(property); }

    void Draw(DrawContext& context) override;

  private:
    void FillOutline(class Painter& painter, float minX, float minY, float w, float h);

    Material _material;
    std::vector<Vector2> _scratch;
    std::vector<Color> _scratchColors;
};

} // namespace engine
