// A model could not be read: a value had a kind that its field's reading rule refuses. The
// whole read of the answer stops; the controller that asked for it decides what follows.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::json {

class ModelTypeError final : public std::exception {
public:
    // `expected` says what the rule takes ("an integer", "an object"); `got` names the kind
    // found ("text"). The path starts empty and grows while the error leaves nested reads.
    ModelTypeError(std::string_view expected, std::string_view got);

    // Path of the value from the root of the answer: "data[3].jobsheet_service[0].price".
    [[nodiscard]] QString path() const;
    [[nodiscard]] const std::string& pathUtf8() const { return m_path; }
    // The reason without the path: "expected an integer, got text".
    [[nodiscard]] QString reason() const;
    // "ModelTypeError at data[3].price: expected an integer, got text".
    [[nodiscard]] QString message() const;
    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }

    // Used by the engine while the error leaves a nested read.
    void prependKey(std::string_view key);
    void prependIndex(qsizetype index);

private:
    void rebuild();

    std::string m_reason;
    std::string m_path;
    std::string m_what;
};

} // namespace platform::json
