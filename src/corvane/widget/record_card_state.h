// What a card shows beyond its record: the actions running for it (their spinners) and any
// open panel or form of the card kind (keyed values). The list view (PagedListView) keeps
// one per record id, so that a card that scrolls out of view and is built again later shows
// the same; a card built outside such a list makes its own.
//
// A running action holds the state it started with, so it can clear its flag even when the
// card that started it is gone. UI thread only.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace corvane {

class RecordCardState final : public QObject {
    Q_OBJECT
public:
    explicit RecordCardState(QObject* parent = nullptr)
        : QObject(parent) {}

    [[nodiscard]] bool isBusy(const QString& action) const { return busy_.contains(action); }
    [[nodiscard]] bool isAnyBusy() const { return !busy_.isEmpty(); }
    // Announces changed() when the flag changes.
    void setBusy(const QString& action, bool busy);

    [[nodiscard]] QVariant value(const QString& key) const { return values_.value(key); }
    // Nothing running and no value kept: the state of a card never touched.
    [[nodiscard]] bool isBlank() const { return busy_.isEmpty() && values_.isEmpty(); }
    // Announces changed() when the value changes; an invalid value removes the key.
    void setValue(const QString& key, const QVariant& value);

signals:
    void changed();

private:
    QSet<QString> busy_;
    QVariantMap values_;
};

} // namespace corvane
