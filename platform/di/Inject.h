#pragma once

#include <type_traits>

namespace rewinda::platform::di {

class Container;

// Declares constructor injection: a class with `using Inject = di::Deps<IA, IB>;` is built with
// `Impl(std::shared_ptr<IA>, std::shared_ptr<IB>)`, each argument resolved from the container.
template <typename... Ts>
struct Deps {};

template <typename T>
concept HasInjectDeclaration = requires {
    typename T::Inject;
};

// Member injection: a class may declare `void InjectMembers(di::Container&)`; the container calls it
// after constructing the object itself and from Buildup.
template <typename T>
concept HasMemberInjection = requires(T& object, Container& container) {
    object.InjectMembers(container);
};

// A class the container can create without a binding.
template <typename T>
concept SelfCreatable = std::is_class_v<T> && !std::is_abstract_v<T> &&
                        (HasInjectDeclaration<T> || std::is_default_constructible_v<T>);

}  // namespace rewinda::platform::di
