// Mesh: JSON parsing, ear-clipping of outlines, and the per-run cache of loaded meshes.
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/ResourceCache.h"
#include "engine/base/Resources.h"
#include "engine/render/ColorJson.h"

namespace engine {

namespace {

// Builds meshes from JSON, either with the triangles listed in the file or by cutting the vertex
// outline into triangles. Load goes through the resource cache to FromJson, which validates the
// data and, when no triangles are given, hands the outline to FromOutline and EarClip. Both ways
// end in Finish, which derives the boundary and so must run after vertices and triangles are set.
// Cross is positive when o, a, b turn counter-clockwise with y up, and the clipping relies on that
// sign.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is outside only when the three cross products have mixed signs, so either winding
// works and a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Repeatedly cuts off a corner whose triangle holds no other remaining point, until three points
// are left. The result indexes into pts, and fewer than three points give an empty list.
std::vector<int> EarClip(const std::vector<Vector2>& pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3)
        return out;
    float area = 0;
    for (int i = 0; i < n; ++i)
        area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    std::vector<int> idx(n);
    // The sum above is twice the signed area. A clockwise outline is walked backwards so that
    // convex corners have a positive cross product: (0,0), (0,1), (1,1), (1,0) sums to -2 and is
    // visited as 3, 2, 1, 0, giving triangles 0 3 2 and 2 1 0.
    for (int i = 0; i < n; ++i)
        idx[i] = area >= 0 ? i : n - 1 - i;
    int guard = n * n;
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        const int m = static_cast<int>(idx.size());
        for (int k = 0; k < m; ++k) {
            const int a = idx[(k + m - 1) % m], b = idx[k], c = idx[(k + 1) % m];
            // Reflex and straight corners are no ears; they may become one after a neighbour is
            // cut.
            if (Cross(pts[a], pts[b], pts[c]) <= 0)
                continue;
            bool inside = false;
            for (int q : idx) {
                if (q != a && q != b && q != c && InTriangle(pts[q], pts[a], pts[b], pts[c])) {
                    inside = true;
                    break;
                }
            }
            if (inside)
                continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped)
            break; // not a simple polygon: keep what was cut
    }
    // After an early break more than three points remain, and they are left uncovered.
    if (idx.size() == 3)
        out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

} // namespace

void Mesh::Finish() {
    boundary = Painter::MeshBoundary(vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                                     static_cast<int>(triangles.size()));
}

Mesh Mesh::FromOutline(std::vector<Vector2> outline) {
    Mesh mesh;
    mesh.triangles = EarClip(outline);
    mesh.vertices = std::move(outline);
    mesh.Finish();
    return mesh;
}

std::optional<Mesh> Mesh::FromJson(std::string_view text, std::string_view name) {
    const std::string where = "Mesh " + std::string(name) + ": ";
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        Mesh mesh;
        for (const auto& v : j.at("vertices")) {
            if (!v.is_array() || v.size() < 2)
                throw std::runtime_error("a vertex is not [x, y]");
            const double x = v[0].get<double>();
            const double y = v[1].get<double>();
            // Checked as doubles, before the narrowing to float; written so that NaN fails as
            // well.
            if (!(x >= -1e30 && x <= 1e30 && y >= -1e30 && y <= 1e30))
                throw std::runtime_error("a vertex lies out of range");
            mesh.vertices.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        if (mesh.vertices.size() < 3)
            throw std::runtime_error("fewer than three vertices");
        if (j.contains("colors")) {
            for (const auto& c : j["colors"]) {
                auto color = ColorFromJson(c);
                if (!color)
                    throw std::runtime_error("a colour is not [r, g, b, a] or \"#RRGGBBAA\"");
                mesh.colors.push_back(*color);
            }
            // An empty "colors" list fails here too; leaving the key out is the way to have no
            // colours.
            if (mesh.colors.size() != mesh.vertices.size())
                throw std::runtime_error("colour count differs from vertex count");
        }
        if (j.contains("triangles")) {
            for (const auto& t : j["triangles"]) {
                if (!t.is_number_integer())
                    throw std::runtime_error("a triangle index is not a whole number");
                // Compared in 64 bits, so a huge index cannot wrap into the valid range when
                // narrowed to int.
                const int64_t index = t.get<int64_t>();
                if (index < 0 || index >= static_cast<int64_t>(mesh.vertices.size()))
                    throw std::runtime_error("triangle index out of range");
                const int i = static_cast<int>(index);
                if (i < 0 || i >= static_cast<int>(mesh.vertices.size()))
                    throw std::runtime_error("triangle index out of range");
                mesh.triangles.push_back(i);
            }
            if (mesh.triangles.size() % 3 != 0 || mesh.triangles.empty())
                throw std::runtime_error("triangle list is not whole triangles");
            mesh.Finish();
        } else {
            // The assignment below replaces the whole mesh, so the colours are set aside first.
            // FromOutline keeps the vertex order, so colour i still belongs to vertex i.
            std::vector<Color> colors = std::move(mesh.colors);
            mesh = FromOutline(std::move(mesh.vertices));
            mesh.colors = std::move(colors);
        }
        return mesh;
    } catch (const std::exception& e) {
        // JSON syntax errors, missing keys and the throws above all end here, so a bad file costs
        // a log line and an empty result.
        Log::Error(where + e.what());
        return std::nullopt;
    }
}

const Mesh* Mesh::Load(std::string_view path) {
    return ResourceCache::GetOrLoad<Mesh>(path, [path] {
        // Stays null when the text cannot be read or parsed, and that null is what the cache
        // receives.
        std::unique_ptr<Mesh> loaded;
        if (auto text = Resources::ReadText(path, {".json"})) {
            if (auto mesh = FromJson(*text, path))
                loaded = std::make_unique<Mesh>(std::move(*mesh));
        }
        return loaded;
    });
}

} // namespace engine
