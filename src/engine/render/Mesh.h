// A small 2D triangle mesh from a resource file of ours (JSON under "Meshes/"):
//   {"vertices": [[x, y], ...], "triangles": [i, j, k, ...], "colors": [[r, g, b, a], ...]}
// "triangles" may be left out when the vertices are one simple outline (they are then cut into
// triangles); "colors" is optional. The outline edges are found once, for feathering.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/render/Painter.h"

namespace engine {

class Mesh {
  public:
    std::vector<Vector2> vertices;
    std::vector<Color> colors; // empty or one per vertex
    std::vector<int> triangles;
    std::vector<BoundaryEdge> boundary;

    // Parses the JSON form; logs what is wrong (with `name`) and yields nothing on bad input.
    static std::optional<Mesh> FromJson(std::string_view text, std::string_view name);
    // The mesh at a resource path (cached for the run); nullptr when missing or malformed.
    static const Mesh* Load(std::string_view path);
    // Convex or simple polygon outline → mesh.
    static Mesh FromOutline(std::vector<Vector2> outline);

    // Recomputes the outline edges after editing vertices or triangles.
    void Finish();
    bool IsValid() const { return vertices.size() >= 3 && triangles.size() >= 3; }
};

} // namespace engine
