// The summary cards above a voucher list: the filtered list's totals by voucher kind (journal:
// credit and debit; cash and bank: the total amount; the others: taxable, tax and amount),
// shown only when a total is not zero, and redrawn when a total changes. The accounting reports
// pass their own cards made with buildStatCard instead. The cards flow at 260 wide from a width
// of 700; below it they share rows by their number.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericEntryController;

// The cards laid out for the width they are given; relaid on every resize.
class StatCardsFlow final : public QWidget {
    Q_OBJECT
public:
    explicit StatCardsFlow(const QList<QWidget*>& cards, QWidget* parent = nullptr);

    // Where `count` cards of height `cardHeight` stand in `width`.
    [[nodiscard]] static QList<QRect> layoutRects(int width, int count, int cardHeight);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int cardHeight() const;
    void place();

    QList<QPointer<QWidget>> cards_;
};

// The five list totals the cards read, as the controller holds them.
struct StatTotals {
    QString taxable;
    QString tax;
    QString amount;
    QString credit;
    QString debit;
};

// One card to show: its colour (0xAARRGGBB), Material icon, title and value text.
struct StatCardSpec {
    QRgb colour;
    QString icon;
    QString title;
    QString value;
};

class AccountingStatCards final : public QWidget {
    Q_OBJECT
public:
    // The cards of a voucher kind for its totals; none while every total it reads is zero.
    [[nodiscard]] static QList<StatCardSpec> cardsFor(const QString& entryType,
                                                      const StatTotals& totals);

    // Prepared cards win over the controller's totals.
    explicit AccountingStatCards(GenericEntryController* controller, QList<QWidget*> cards = {},
                                 QWidget* parent = nullptr);

    // One summary card: the icon on a tinted square and the title, the value below in `color`.
    [[nodiscard]] static QWidget* buildStatCard(const QColor& color, const QString& icon,
                                                const QString& title, const QString& valueText,
                                                QWidget* parent = nullptr);
    // "₹" and the value: commas and "₹" dropped, whole numbers without decimals, others with
    // two; a text that does not read as a number is shown trimmed.
    [[nodiscard]] static QString statValueText(const QString& valueText);
    // The titles of the cards shown now (for a screen's checks and tests).
    [[nodiscard]] QStringList titles() const;

private:
    QWidget* buildFromController();

    GenericEntryController* controller_ = nullptr;
    QList<QString> titles_;
};

} // namespace corvane
