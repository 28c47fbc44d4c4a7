// One size for a group of texts.
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {

// Makes best-fit texts share the smallest of their own sizes. ShareBelow puts all those under one
// object into one group, while ShareAcrossChildren makes a group for each place that recurs in a
// list's children. Add links both ways through handles: the group lists the text, and the text's
// SizeFor then asks SharedSize, which calls BestFitSize on the members. The result is kept for one
// frame and scale, and Add and Clear discard it.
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

void TextSizeGroup::ShareAcrossChildren(GameObject* list) {
    if (list == nullptr)
        return;
    std::vector<TextSizeGroup*> groups;
    for (int i = 0; i < list->componentCount(); ++i) {
        if (auto* group = dynamic_cast<TextSizeGroup*>(list->component(i))) {
            // Groups from an earlier call are emptied and used again, so repeated calls do not
            // pile up components.
            group->Clear();
            groups.push_back(group);
        }
    }
    std::vector<std::string> places;
    std::vector<Text*> texts;
    for (GameObject* child : list->children()) {
        texts.clear();
        child->GetComponentsInChildren(texts, true);
        for (Text* text : texts) {
            if (!text->bestFit)
                continue;
            std::string place;
            // Builds the path of names from below the child down to the text, such as
            // "/Row/Label"; a text on the child itself gets an empty path. Texts with equal paths
            // share a group.
            for (GameObject* up = text->gameObject(); up != nullptr && up != child; up = up->parent())
                place = "/" + up->name + place;
            const size_t index =
                static_cast<size_t>(std::find(places.begin(), places.end(), place) - places.begin());
            if (index == places.size())
                places.push_back(place);
            // Keeps groups[i] matched to places[i], adding a component only when the reused ones
            // run out.
            while (groups.size() <= index)
                groups.push_back(list->AddComponent<TextSizeGroup>());
            groups[index]->Add(text);
        }
    }
}

void TextSizeGroup::Clear() {
    for (const Handle<Text>& member : _members) {
        if (Text* text = member.Get())
            text->sizeGroup = {};
    }
    _members.clear();
    _frame = -1;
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
        // Hidden or empty texts must not shrink the others.
        if (text == nullptr || !text->gameObject()->activeInHierarchy() || text->text.empty())
            continue;
        const int own = text->BestFitSize(pixelsPerUnit);
        // 0 stands for no size yet: members fitting at 30, 22 and 26 give 22, and no eligible
        // member leaves 0.
        size = size == 0 ? own : std::min(size, own);
    }
    _frame = frame;
    _scale = pixelsPerUnit;
    _size = size;
    return size;
}

} // namespace engine
