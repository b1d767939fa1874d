// What form validation needs of a field: whether the field is in error, and how to give it
// the keyboard focus once a failed submit has scrolled to it.
#pragma once

namespace corvane {

class ValidationTarget {
public:
    ValidationTarget() = default;
    ValidationTarget(const ValidationTarget&) = delete;
    ValidationTarget& operator=(const ValidationTarget&) = delete;
    virtual ~ValidationTarget();

    // The owner's error flag of the field.
    [[nodiscard]] virtual bool isError() const = 0;
    // Whether the field takes the focus after a failed submit scrolled to it.
    [[nodiscard]] virtual bool focusesOnError() const { return false; }
    // Gives the field the keyboard focus (nothing for fields that take none).
    virtual void requestFocus() {}
};

} // namespace corvane
