// The text of a field, kept apart from the field so that a controller (or a screen) can own,
// read and set it. Several fields may show one controller; a field made without one creates
// its own.
#pragma once

#include "corvane/widget/text_editing_value.h"

#include <QObject>
#include <QString>

namespace corvane {

class TextEditingController final : public QObject {
    Q_OBJECT
public:
    explicit TextEditingController(QObject* parent = nullptr);
    explicit TextEditingController(const QString& text, QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return value_.text; }
    [[nodiscard]] const TextEditingValue& value() const { return value_; }

    // Replaces the text and puts the caret at its end.
    void setText(const QString& text);
    // Replaces the whole value (text, selection, composing range).
    void setValue(const TextEditingValue& value);
    void clear() { setText(QString()); }

signals:
    // Any change of the value (text or selection).
    void valueChanged();
    // Only when the text itself changed.
    void textChanged(const QString& text);

private:
    TextEditingValue value_;
};

} // namespace corvane
