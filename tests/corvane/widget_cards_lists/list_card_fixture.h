// A record with every field the order, employee and report cards read, what their actions did,
// and what a generic record card shows, shared by the list card tests.
#pragma once

#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace listcards {

using OptText = std::optional<QString>;

struct Rec {
    QString id{};
    QString status{};
    OptText headline{};
    OptText first{};
    OptText second{};
    OptText third{};
    OptText owner{};
    OptText mobile{};
    OptText amount{};
    OptText billingDate{};
    OptText employee{};
    OptText meter{};
};

using Record = std::shared_ptr<const Rec>;

inline OptText text(const char* value) {
    return QString::fromUtf8(value);
}

inline Record rec(Rec value) {
    return std::make_shared<const Rec>(std::move(value));
}

// The ids of the records each action was given, as `name:<id>`.
struct Journal {
    QStringList calls;

    std::function<QCoro::Task<>(Record)> action(const QString& name) {
        return [this, name](Record record) { return run(this, name, std::move(record)); };
    }

    static QCoro::Task<> run(Journal* self, QString name, Record record) {
        self->calls.append(name + QLatin1Char(':') + record->id);
        co_return;
    }
};

inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline QString labelText(const QWidget* card, const char* name) {
    const auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// "₹4600|Bill Amount", or "<none>" without an amount.
inline QString amountText(const QWidget* card) {
    if (!card->findChild<QLabel*>(QStringLiteral("cardHeaderValue")))
        return QStringLiteral("<none>");
    return labelText(card, "cardHeaderValue") + QLatin1Char('|') +
           labelText(card, "cardHeaderLabel");
}

// The status chip's text, the text of the list's status control, or "<none>".
inline QString statusShown(const QWidget* card) {
    if (const auto* own = card->findChild<QLabel*>(QStringLiteral("listStatusControl")))
        return QStringLiteral("list:") + own->text();
    if (const auto* chip = card->findChild<QWidget*>(QStringLiteral("statusChip")))
        return QStringLiteral("chip:") + chip->property("text").toString();
    return QStringLiteral("<none>");
}

inline QStringList buttonNames(const corvane::AllCustomCard& card) {
    QStringList names;
    for (auto* b : card.actionButtons())
        names.append(b->objectName() +
                     (b->params().isDisabled ? QStringLiteral("(grey)") : QString()));
    return names;
}

inline corvane::ActionIconButton* button(const QWidget* card, const QString& name) {
    for (auto* found : card->findChildren<corvane::ActionIconButton*>(name))
        if (!found->isHidden())
            return found;
    return nullptr;
}

// The list's status control: a label with the status and record number it was given.
inline std::function<QWidget*(QString, QString)> statusBuilder(QStringList* given) {
    return [given](QString status, QString id) {
        given->append(status + QLatin1Char('/') + id);
        auto* label = new QLabel(status);
        label->setObjectName(QStringLiteral("listStatusControl"));
        return label;
    };
}

// Shows the card 420 wide and clicks its body near the top left corner.
inline void clickBody(QWidget* card) {
    card->resize(420, card->heightForWidth(420));
    card->show();
    settle();
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(6, 6));
    settle();
}

} // namespace listcards
