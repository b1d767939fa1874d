// A config member that must be given: it has no default, so a designated initialiser that
// leaves it out does not compile. Built from any callable its function type can hold.
//
//     struct Config { RequiredAccessor<std::function<QString(const T&)>> getName; };
//     Config config{.getName = [](const T& t) { return t.name; }};
#pragma once

#include <concepts>
#include <utility>

namespace corvane {

template <typename F>
class RequiredAccessor final {
public:
    RequiredAccessor() = delete;
    template <typename G>
    requires std::constructible_from<F, G> &&(!std::same_as<std::decay_t<G>, RequiredAccessor>)
        RequiredAccessor(G&& fn) // NOLINT(google-explicit-constructor): initialised by assignment
        : fn_(std::forward<G>(fn)) {}

    [[nodiscard]] const F& function() const { return fn_; }

private:
    F fn_;
};

} // namespace corvane
