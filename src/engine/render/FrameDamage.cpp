// FrameDamage: the changed region between two recorded frames.
#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace engine {

// Keeps two lists of hashed primitives, the frame on screen and the one being recorded, and
// reduces their difference to one rectangle. A frame goes through BeginRecord, Add for each
// primitive in drawing order, Changed, and Commit once it is drawn. A new target size makes the
// shown list useless for comparison, so the next Changed answers with the whole target until
// Commit clears the flag.
void FrameDamage::SetTargetSize(int width, int height) {
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        _invalid = true;
    }
}

void FrameDamage::BeginRecord() {
    _current.clear();
}

void FrameDamage::Add(uint64_t hash, const SDL_Rect& bounds) {
    _current.push_back({hash, bounds});
}

bool FrameDamage::Changed(SDL_Rect& box) const {
    const SDL_Rect target{0, 0, _width, _height};
    if (_invalid) {
        box = target;
        return _width > 0 && _height > 0;
    }
    // What both frames share at their start and end is drawn alike; everything between, in either
    // frame, is where pixels may differ.
    const size_t a = _shown.size(), b = _current.size();
    size_t head = 0;
    // Only hashes are compared, so a primitive that moves must hash differently. With A B C D
    // shown and A X C D recorded, head is 1 and tail 2, leaving B and X.
    while (head < a && head < b && _shown[head].hash == _current[head].hash) {
        ++head;
    }
    size_t tail = 0;
    // Subtracting head keeps the tail from counting an entry twice: for A A against A, tail stays
    // 0 and the dropped A is still taken.
    while (tail < a - head && tail < b - head && _shown[a - 1 - tail].hash == _current[b - 1 - tail].hash) {
        ++tail;
    }
    bool any = false;
    SDL_Rect all{0, 0, 0, 0};
    const auto take = [&](const std::vector<Primitive>& list, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const SDL_Rect& r = list[i].bounds;
            if (r.w <= 0 || r.h <= 0) {
                continue;
            }
            if (!any) {
                all = r;
                any = true;
            } else {
                SDL_UnionRect(&all, &r, &all);
            }
        }
    };
    take(_shown, head, a - tail);
    take(_current, head, b - tail);
    if (!any) {
        return false;
    }
    // A change wholly outside the target leaves no intersection and counts as no change.
    return SDL_IntersectRect(&all, &target, &box) == SDL_TRUE;
}

SDL_Rect FrameDamage::BoundsSince(int first) const {
    SDL_Rect all{0, 0, 0, 0};
    bool any = false;
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < _current.size(); ++i) {
        const SDL_Rect& r = _current[i].bounds;
        if (r.w <= 0 || r.h <= 0) {
            continue;
        }
        if (any) {
            SDL_UnionRect(&all, &r, &all);
        } else {
            all = r;
            any = true;
        }
    }
    return all;
}

void FrameDamage::Commit() {
    // Swapping keeps the storage of both lists for the following frames.
    std::swap(_shown, _current);
    _current.clear();
    _invalid = false;
}

} // namespace engine
