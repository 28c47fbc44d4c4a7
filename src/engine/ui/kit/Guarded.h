// Callbacks that reach a scene object through its handle: a widget's or a service's callback can
// outlive the screen or manager that set it (a service answering late, a screen destroyed with its
// buttons), and must then do nothing rather than call a dead object.
//
//   kit::Button(row, "Play").OnClick(kit::Guarded(menu, &UI_MainMenu::OnPlay));
//   slider.OnChange(kit::Guarded(menu, &UI_SettingsMenu::OnMusicVolumeChanged));   // passes the value
//   choice.OnClick(kit::Guarded(dialog, &UI_SignInDialog::OnPlayerChosen, name));  // a bound argument
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine::kit {

// Calls `method` on `object` with the bound arguments, then the values the caller gives, while the
// object lives. A method that takes no given values ignores them (a toggle handler that reads the
// toggle itself).
template <class T, class Method, class... Bound> auto Guarded(T* object, Method method, Bound... bound) {
    return [target = Handle<T>(object), method, bound...](auto&&... given) {
        T* alive = target.Get();
        if (alive == nullptr) {
            return;
        }
        if constexpr (std::is_invocable_v<Method, T*, const Bound&..., decltype(given)...>) {
            std::invoke(method, alive, bound..., std::forward<decltype(given)>(given)...);
        } else {
            std::invoke(method, alive, bound...);
        }
    };
}

} // namespace engine::kit
