// Dropdown: the caption and the temporary option list built under the root canvas.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Keeps a chosen index in step with a caption and builds a new pop-up of rows each time it opens.
// A click runs Show or Hide, depending on whether the list handle is alive; a row's click closes
// the pop-up and goes on to SetValue, which clamps, redraws the caption and notifies. The pop-up
// hangs under the root canvas rather than this object, so the two handles are how Hide, also run
// on destruction, finds it.
void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    captionText = map.Remap(captionText);
}

void Dropdown::SetValue(int v, bool notify) {
    // An empty list gives 0 without calling clamp, whose upper bound would be -1, below its lower
    // one. With three options 7 becomes 2 and -4 becomes 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != _value;
    _value = v;
    RefreshShownValue();
    if (changed && notify)
        onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    if (!captionText)
        return;
    // options is public and can shrink without touching _value: after ClearOptions a value of 2
    // lies past the end, and the caption goes blank.
    captionText->text = _value >= 0 && _value < static_cast<int>(options.size())
                            ? options[static_cast<size_t>(_value)]
                            : std::string();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable())
        return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get())
        Destroy(list);
    if (GameObject* blocker = _blocker.Get())
        Destroy(blocker);
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::Show() {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    Scene* scene = gameObject()->scene();
    if (!canvas || !scene || options.empty())
        return;
    canvas = canvas->rootCanvas();
    GameObject* root = canvas->gameObject();

    GameObject* blocker = scene->CreateObject("Blocker", root);
    blocker->AddComponent<RectTransform>()->StretchToParent();
    auto* shade = blocker->AddComponent<Image>();
    // A clear Image draws nothing but keeps raycastTarget at its default true, so clicks beside
    // the list can reach this button and close it.
    shade->color = Color::Clear();
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    _blocker = blocker->handle();

    const Affine2D m = rt->canvasMatrix();
    const Rect r = rt->rect();
    const Vector2 lowLeft = m.Apply({r.x, r.y}), upRight = m.Apply({r.xMax(), r.yMax()});
    // Items as high as the closed drop-down unless a height is set.
    const float rowHeight = itemHeight > 0 ? itemHeight : r.height;
    const int rowFont = itemFontSize > 0 ? itemFontSize : std::max(1, static_cast<int>(rowHeight * 0.5f));
    const float height = rowHeight * static_cast<float>(options.size());
    float top = lowLeft.y;
    // The list hangs from its top edge. With 120 units of rows under a lower edge at 100 it would
    // end at -20, so it moves up: an upper edge at 140 gives 260, which puts the list's bottom on
    // 140, unless the canvas height caps it.
    if (top - height < 0)
        top = std::min(upRight.y + height, canvas->GetComponent<RectTransform>()->size().y);

    GameObject* list = scene->CreateObject("Dropdown List", root);
    auto* lrt = list->AddComponent<RectTransform>();
    lrt->anchorMin = lrt->anchorMax = {0, 0};
    lrt->pivot = {0, 1};
    lrt->anchoredPosition = {lowLeft.x, top};
    lrt->sizeDelta = {upRight.x - lowLeft.x, height};
    list->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = scene->CreateObject("Item " + std::to_string(i), list);
        auto* irt = item->AddComponent<RectTransform>();
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        irt->anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
        irt->sizeDelta = {0, rowHeight};
        auto* back = item->AddComponent<Image>();
        back->color = static_cast<int>(i) == _value ? Color(1, 1, 1, 0.15f) : Color::Clear();
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([this, index] {
            // Closing first means onValueChanged listeners already see IsExpanded as false.
            Hide();
            SetValue(index);
        });
        GameObject* label = scene->CreateObject("Item Label", item);
        auto* trt = label->AddComponent<RectTransform>();
        trt->StretchToParent();
        trt->sizeDelta = {-20, 0};
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = rowFont;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        if (captionText)
            text->font = captionText->font;
    }
    _list = list->handle();
}

} // namespace engine
