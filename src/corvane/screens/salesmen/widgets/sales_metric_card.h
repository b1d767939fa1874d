// The look shared by the salesman Home's "Garage" and "Plan" cards: a title and at most three
// rows, each the name on the left, the count and, in green, the amount in rupees on the right.
#pragma once

#include "platform/number/money.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvane {

class SalesMetricCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownRows = 3;

    struct Row {
        std::optional<QString> name;
        std::optional<qint64> count;
        std::optional<double> amount;
    };

    // Each row shown as "name|count|₹amount", in order.
    [[nodiscard]] QStringList rowTexts() const;
    [[nodiscard]] QString title() const;

protected:
    SalesMetricCard(const QString& title, QWidget* parent);
    // The first three rows of a list, in its order; a missing name reads "Category " and the
    // position from 1, a missing count 0, a missing amount ₹0; amounts keep their paise.
    void setRows(const QList<Row>& rows);

    platform::state::Subscription watch_;

private:
    QLabel* title_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QStringList texts_;
};

} // namespace corvane
