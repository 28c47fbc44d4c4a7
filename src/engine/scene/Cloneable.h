// Gives a component Clone() from its copy constructor:
//   class Spinner : public engine::Cloneable<Spinner> { ... };
//   class Shape : public engine::Cloneable<Shape, engine::Renderer> { ... };
#pragma once

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

template <class Derived, class Base = Component> class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
