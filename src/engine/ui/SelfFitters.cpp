// The layout self-controllers: the safe-area and aspect-ratio fitters.
#include <algorithm>

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProportionFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace engine {

// Fits an element into the room it is given, one fitter through the anchors and the other through
// sizeDelta. The safe-area fitter starts afresh on each call. The ratio fitter writes into the
// same field it reads its room from, so it keeps the outside value in _base between calls.
void SafeAreaFitter::FitRect(RectTransform& rect) {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (const Canvas* canvas = rect.canvas();
        canvas && canvas->screenSize().x > 0 && canvas->screenSize().y > 0) {
        screen = canvas->screenSize();
    }
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
    if (screen.x <= 0 || screen.y <= 0) {
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        return;
    }
    const Rect safe = Screen::safeArea();
    // On a screen 2000 high, a safe area from 50 to 1900 gives vertical anchors 0.025 and 0.95.
    rect.anchorMin = {std::clamp(safe.x / screen.x, 0.0f, 1.0f), std::clamp(safe.y / screen.y, 0.0f, 1.0f)};
    rect.anchorMax = {std::clamp(safe.xMax() / screen.x, 0.0f, 1.0f),
                      std::clamp(safe.yMax() / screen.y, 0.0f, 1.0f)};
}

void ProportionFitter::FitRect(RectTransform& rect) {
    if (aspectRatio <= 0)
        return;
    // A sizeDelta other than the last one written came from elsewhere and becomes the new base.
    // Taking the last fit as base would lose room for good: a square fitted into 300 by 200 could
    // not grow to 300 once the height does.
    if (!_fitted || rect.sizeDelta != _written)
        _base = rect.sizeDelta;
    const RectTransform* parent = rect.parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{0, 0};
    const Vector2 room{parentSize.x * (rect.anchorMax.x - rect.anchorMin.x) + _base.x,
                       parentSize.y * (rect.anchorMax.y - rect.anchorMin.y) + _base.y};
    Vector2 fit = room;
    if (mode == Mode::WidthFollowsHeight) {
        fit.x = room.y * aspectRatio;
    } else if (room.y > 0 && room.x / room.y > aspectRatio) {
        fit.x = room.y * aspectRatio;
    } else if (aspectRatio > 0) {
        fit.y = room.x / aspectRatio;
    }
    // The anchors' share is already part of room, so only the difference is added to the base.
    rect.sizeDelta = _base + (fit - room);
    _written = rect.sizeDelta;
    _fitted = true;
}

} // namespace engine
