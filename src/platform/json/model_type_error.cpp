/*
 * Builds the text of a refused read from a fixed reason and a path that grows at its front as the
 * error passes outward through nested reads. The constructor and both prepend methods end in
 * rebuild, so the text that what() and message() return matches the current path.
 */
#include "platform/json/model_type_error.h"

namespace platform::json {

namespace {

// "an integer" / "a text": the article that reads naturally before a kind name.
std::string withArticle(std::string_view kind) {
    if (kind.empty())
        return {};
    if (kind == "null")
        return "null";
    const char first = kind.front();
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return std::string(vowel ? "an " : "a ") + std::string(kind);
}

} // namespace

ModelTypeError::ModelTypeError(std::string_view expected, std::string_view got)
    : m_reason("expected " + std::string(expected) + ", got " + withArticle(got)) {
    rebuild();
}

QString ModelTypeError::path() const {
    return QString::fromStdString(m_path);
}

QString ModelTypeError::reason() const {
    return QString::fromStdString(m_reason);
}

QString ModelTypeError::message() const {
    return QString::fromStdString(m_what);
}

void ModelTypeError::prependKey(std::string_view key) {
    if (m_path.empty())
        m_path = std::string(key);
    else if (m_path.front() == '[')
        m_path = std::string(key) + m_path;
    else
        m_path = std::string(key) + '.' + m_path;
    rebuild();
}

// Index 0 before "price" gives "[0].price"; prependKey("rows") then gives "rows[0].price", with no
// dot before a bracket.
void ModelTypeError::prependIndex(qsizetype index) {
    std::string prefix = '[' + std::to_string(index) + ']';
    if (m_path.empty() || m_path.front() == '[')
        m_path = prefix + m_path;
    else
        m_path = prefix + '.' + m_path;
    rebuild();
}

// The text is kept as a member because what() hands out a pointer into it; a later prepend can
// invalidate that pointer.
void ModelTypeError::rebuild() {
    m_what = m_path.empty() ? "ModelTypeError: " + m_reason
                            : "ModelTypeError at " + m_path + ": " + m_reason;
}

} // namespace platform::json
