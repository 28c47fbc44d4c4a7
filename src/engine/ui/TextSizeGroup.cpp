// One size for a group of texts.
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {

TextSizeGroup* TextSizeGroup::ShareBelow(GameObject* object) {
    if (object == nullptr)
        return nullptr;
    TextSizeGroup* group = object->GetComponent<TextSizeGroup>();
    if (group == nullptr)
        group = object->AddComponent<TextSizeGroup>();
    std::vector<Text*> texts;
    object->GetComponentsInChildren(texts, true);
    for (Text* text : texts) {
        if (text->bestFit)
            group->Add(text);
    }
    return group;
}

void TextSizeGroup::Add(Text* text) {
    if (text == nullptr)
        return;
    text->sizeGroup = Handle<TextSizeGroup>(this);
    _members.emplace_back(text);
    _frame = -1;
}

std::vector<Text*> TextSizeGroup::members() const {
    std::vector<Text*> alive;
    for (const Handle<Text>& member : _members) {
        if (Text* text = member.Get())
            alive.push_back(text);
    }
    return alive;
}

int TextSizeGroup::SharedSize(float pixelsPerUnit) {
    const int64_t frame = Time::frameCount();
    if (frame == _frame && pixelsPerUnit == _scale)
        return _size;
    int size = 0;
    for (const Handle<Text>& member : _members) {
        Text* text = member.Get();
        if (text == nullptr || !text->gameObject()->activeInHierarchy() || text->text.empty())
            continue;
        const int own = text->BestFitSize(pixelsPerUnit);
        size = size == 0 ? own : std::min(size, own);
    }
    _frame = frame;
    _scale = pixelsPerUnit;
    _size = size;
    return size;
}

} // namespace engine
