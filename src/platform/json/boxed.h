// An optional nested record kept on the heap: a model member for a large record that most rows
// of a long list lack. A `std::optional<R>` member takes the whole size of R in every row, held
// or not, so a list of thousands of rows with a few such members touches many times the memory
// its answer needs; a Boxed<R> takes one pointer and allocates only when it holds a record.
//
// It reads like `std::optional<R>` (test, `*`, `->`, `value_or`, `emplace`, `reset`, assignment
// from R, from `std::optional<R>` and from `std::nullopt`) and converts to `std::optional<R>`, so
// code written against an optional member keeps working. Copies are deep.
#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace platform::json {

template <class R>
class Boxed final {
public:
    using value_type = R;

    Boxed() noexcept = default;
    Boxed(std::nullopt_t) noexcept {}
    Boxed(const R& record)
        : m_record(std::make_unique<R>(record)) {}
    Boxed(R&& record)
        : m_record(std::make_unique<R>(std::move(record))) {}
    Boxed(const std::optional<R>& record) {
        if (record)
            m_record = std::make_unique<R>(*record);
    }
    Boxed(std::optional<R>&& record) {
        if (record)
            m_record = std::make_unique<R>(std::move(*record));
    }
    Boxed(const Boxed& other) {
        if (other.m_record)
            m_record = std::make_unique<R>(*other.m_record);
    }
    Boxed(Boxed&& other) noexcept = default;
    ~Boxed() = default;

    Boxed& operator=(const Boxed& other) {
        if (this != &other)
            m_record = other.m_record ? std::make_unique<R>(*other.m_record) : nullptr;
        return *this;
    }
    Boxed& operator=(Boxed&& other) noexcept = default;
    Boxed& operator=(std::nullopt_t) noexcept {
        m_record.reset();
        return *this;
    }
    Boxed& operator=(const R& record) {
        emplace(record);
        return *this;
    }
    Boxed& operator=(R&& record) {
        emplace(std::move(record));
        return *this;
    }
    Boxed& operator=(const std::optional<R>& record) { return *this = Boxed(record); }
    Boxed& operator=(std::optional<R>&& record) { return *this = Boxed(std::move(record)); }

    [[nodiscard]] bool has_value() const noexcept { return m_record != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }

    R& operator*() noexcept { return *m_record; }
    const R& operator*() const noexcept { return *m_record; }
    R* operator->() noexcept { return m_record.get(); }
    const R* operator->() const noexcept { return m_record.get(); }

    R& value() {
        if (!m_record)
            throw std::bad_optional_access();
        return *m_record;
    }
    [[nodiscard]] const R& value() const {
        if (!m_record)
            throw std::bad_optional_access();
        return *m_record;
    }
    [[nodiscard]] R value_or(R fallback) const {
        return m_record ? *m_record : std::move(fallback);
    }

    template <class... Args>
    R& emplace(Args&&... args) {
        m_record = std::make_unique<R>(std::forward<Args>(args)...);
        return *m_record;
    }
    void reset() noexcept { m_record.reset(); }

    // The record as a plain optional (a copy).
    [[nodiscard]] std::optional<R> toOptional() const {
        return m_record ? std::optional<R>(*m_record) : std::nullopt;
    }
    operator std::optional<R>() const { return toOptional(); }

    friend bool operator==(const Boxed& boxed, std::nullopt_t) noexcept {
        return !boxed.has_value();
    }

private:
    std::unique_ptr<R> m_record;
};

} // namespace platform::json
