// A config member that must be given: it has no default, so a designated initialiser that
// leaves it out does not compile. Built from anything its type can be made from (a callable for
// a function type, nullptr for "none" where none is allowed, a value).
//
//     struct Config { RequiredInput<std::function<QString(const T&)>> getName; };
//     Config config{.getName = [](const T& t) { return t.name; }};
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace corvane {

template <typename F>
class RequiredInput final {
public:
    RequiredInput() = delete;
    template <typename G>
    requires std::constructible_from<F, G> &&(!std::same_as<std::decay_t<G>, RequiredInput>)
        RequiredInput(G&& value) // NOLINT(google-explicit-constructor): initialised by assignment
        : value_(std::forward<G>(value)) {}

    [[nodiscard]] const F& value() const { return value_; }
    // The same, for a function member.
    [[nodiscard]] const F& function() const { return value_; }

private:
    F value_;
};

} // namespace corvane
