// Texts that belong together (the labels of one list or one row of buttons) drawn at one size: the
// largest that every one of them fits, so a list never shows several sizes. Lives on an object above
// its texts; each member's Text::sizeGroup points here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Text;

class TextSizeGroup : public Component {
  public:
    // Joins every best-fit text below object (active or not) to a group on object.
    static TextSizeGroup* ShareBelow(GameObject* object);
    // For the rows of a list: the texts at the same place in each child of list (each button's label,
    // each card's caption) share one size, one group per place; called again after the list was
    // rebuilt, it regroups.
    static void ShareAcrossChildren(GameObject* list);

    void Add(Text* text);
    void Clear();
    // The smallest best-fit size among the active members at this pixel scale, worked out once per
    // frame and scale.
    int SharedSize(float pixelsPerUnit);
    // The members still alive.
    std::vector<Text*> members() const;

  private:
    std::vector<Handle<Text>> _members;
    int64_t _frame = -1;
    float _scale = -1;
    int _size = 0;
};

} // namespace engine
