// The totals card of the ledgers and registers: an icon on a tinted square and the title on one
// line (cut with an ellipsis), the value below in bold, both in the colour the title picks. A
// value that reads as a number shows as money, as the rows above it do: whole rupees bare, any
// other amount with two decimals, rounded half a paisa away from zero on the decimal value
// ("1,234.56" shows ₹1234.56, "591.2" ₹591.20, "1500" ₹1500); any other value shows as given
// with "₹" in front unless it already starts with "₹" or "-₹". An empty value or "-" shows no
// card at all.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;

namespace corvane::account_report {

class ReportStatCard final : public QWidget {
    Q_OBJECT
public:
    // Every report passes this width.
    static constexpr int kWidth = 140;

    ReportStatCard(const QString& title, const QString& value, int width = kWidth,
                   QWidget* parent = nullptr);

    // The value as shown; none when the card shows nothing.
    [[nodiscard]] static std::optional<QString> shownValue(const QString& value);
    // The Material icon and the colour of a title (the first rule whose word it contains).
    [[nodiscard]] static QString iconFor(const QString& title);
    [[nodiscard]] static QColor colourFor(const QString& title);

    [[nodiscard]] QString title() const { return title_; }
    // What the card shows; empty when it shows nothing.
    [[nodiscard]] QString valueText() const { return shown_; }
    // Shows `value` in place, as a card made with it would; false (the card unchanged) when
    // that card would show a value where this one shows none or the other way round, since
    // its room in the row changes: the owner builds a new card then.
    bool setValue(const QString& value);
    // setValue of each value on the card at its place; false when a card is gone or would come
    // or go (the owner builds its cards again then).
    static bool setValues(const QList<QPointer<ReportStatCard>>& cards, const QStringList& values);

private:
    QString title_;
    QString shown_;
    QLabel* valueLabel_ = nullptr;
};

} // namespace corvane::account_report
