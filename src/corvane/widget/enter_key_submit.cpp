#include "corvane/widget/enter_key_submit.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/normal_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace corvane {

namespace {

// A text field written over several lines (remarks, notes): Enter there is the user's line,
// never the form's submit.
bool inMultilineField(const QWidget* focus) {
    if (qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus))
        return true;
    for (const QWidget* w = focus; w != nullptr; w = w->parentWidget())
        if (const auto* field = qobject_cast<const BorderTextField*>(w))
            return field->isMultiline();
    return false;
}

} // namespace

EnterKeySubmit* EnterKeySubmit::install(QWidget* form, QAbstractButton* button) {
    return new EnterKeySubmit(form, button);
}

EnterKeySubmit::EnterKeySubmit(QWidget* form, QAbstractButton* button)
    : QObject(form)
    , button_(button) {
    form->installEventFilter(this);
}

bool EnterKeySubmit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    // A key that reached the form from a multi-line editor is that editor's line break.
    if (inMultilineField(QApplication::focusWidget()))
        return QObject::eventFilter(watched, event);
    QAbstractButton* button = button_;
    auto* form = qobject_cast<QWidget*>(watched);
    if (!button || !form || !button->isVisibleTo(form) || !button->isEnabled())
        return QObject::eventFilter(watched, event);
    key->accept();
    // A busy button takes no press: the form already sends.
    const auto* normal = qobject_cast<const NormalButton*>(button);
    if (!normal || normal->isPressable())
        button->click();
    return true;
}

} // namespace corvane
