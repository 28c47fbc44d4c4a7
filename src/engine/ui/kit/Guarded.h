// Callbacks that reach a scene object through its handle: a widget's or a service's callback can
// outlive the screen or manager that set it (a service answering late, a screen destroyed with its
// buttons), and must then do nothing rather than call a dead object.
//
//   kit::Button(row, "Play").OnClick(kit::Guarded(menu, &UI_MainMenu::OnPlay));
//   slider.OnChange(kit::Guarded(menu, &UI_SettingsMenu::OnMusicVolumeChanged));   // passes the value
//   choice.OnClick(kit::Guarded(dialog, &UI_SignInDialog::OnPlayerChosen, name));  // a bound argument
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine::kit {

namespace detail {

// The call itself, in a template of its own so that every branch depends on the given values'
// types: the branch a method cannot take is then discarded by every compiler, not only checked late.
template <class T, class Method, class BoundTuple, class... Given>
void CallAlive(T* alive, const Method& method, const BoundTuple& bound, Given&&... given) {
    std::apply(
        [&](const auto&... fixed) {
            if constexpr (std::is_invocable_v<const Method&, T*, decltype(fixed)..., Given&&...>) {
                std::invoke(method, alive, fixed..., std::forward<Given>(given)...);
            } else {
                std::invoke(method, alive, fixed...);
            }
        },
        bound);
}

} // namespace detail

// Calls `method` on `object` with the bound arguments, then the values the caller gives, while the
// object lives. A method that takes no given values ignores them (a toggle handler that reads the
// toggle itself).
template <class T, class Method, class... Bound> auto Guarded(T* object, Method method, Bound... bound) {
    return
        [target = Handle<T>(object), method, bound = std::make_tuple(std::move(bound)...)](auto&&... given) {
            if (T* alive = target.Get()) {
                detail::CallAlive(alive, method, bound, std::forward<decltype(given)>(given)...);
            }
        };
}

} // namespace engine::kit
