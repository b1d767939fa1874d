// Shared pieces of the suggestion and speech field tests: a shown window with a field and a
// field after it, the fake clock, and helpers that let queued turns and animations finish.
#pragma once

#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/suggestion_row.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace suggesttest {

inline void settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Runs every animation under `root` to its end in the direction it runs.
inline void finishAnimations(QObject* root) {
    for (auto* a : root->findChildren<QVariantAnimation*>()) {
        if (a->state() != QAbstractAnimation::Running)
            continue;
        a->setCurrentTime(a->direction() == QAbstractAnimation::Forward ? a->duration() : 0);
    }
    settle();
}

// A window with a text suggestion field over a plain line edit (the next field).
struct SuggestHost {
    platform::async::FakeClock clock;
    platform::async::ScopedClock scoped{clock};
    QWidget window;
    corvane::TextEditingController controller;
    corvane::ModernSuggestionField<QString>* field;
    QLineEdit* next;
    QStringList changes;
    QStringList picks;

    explicit SuggestHost(const QString& label = QStringLiteral("Brand")) {
        window.resize(420, 600);
        auto* column = new QVBoxLayout(&window);
        field = new corvane::ModernSuggestionField<QString>(&window);
        field->setController(&controller);
        field->setLabel(label);
        field->setHint(QStringLiteral("Type a brand"));
        field->setDebounceDuration(500);
        field->setDisplayStringForOption([](const QString& s) { return s; });
        field->setOnChanged([this](const QString& text) { changes << text; });
        field->setOnSelected([this](const QString& item) { picks << item; });
        next = new QLineEdit(&window);
        next->setObjectName(QStringLiteral("nextField"));
        next->setAccessibleName(QStringLiteral("Next"));
        column->addWidget(field);
        column->addWidget(next);
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        settle();
    }

    corvane::FormattedLineEdit* editor() const { return field->editor(); }

    // Focuses the field by Tab-like code focus and forgets the focus-gain search.
    void focusField() {
        editor()->setFocus(Qt::TabFocusReason);
        settle();
        changes.clear();
    }
    // Types `text` and lets the quiet time pass, the way an owner's fetch would start.
    void typeAndSettle(const QString& text) {
        QTest::keyClicks(editor(), text);
        clock.advance(field->debounceDuration());
        settle();
    }
    QList<corvane::SuggestionRow*> rows() const {
        return field->overlay() ? field->overlay()->rows() : QList<corvane::SuggestionRow*>{};
    }
};

} // namespace suggesttest
