/*
 * Lays out a titled card whose rows are thrown away and built anew at each setRows call. The
 * constructor makes the title, an empty rows_ layout and a stretch below it; a subclass then
 * passes its data to setRows. Each row is also kept as one joined text in texts_, which rowTexts
 * returns, so labels and texts change together.
 */
#include "corvane/screens/salesmen/widgets/sales_metric_card.h"

#include "corvane/utils/theme_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

using platform::number::Money;

SalesMetricCard::SalesMetricCard(const QString& title, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesMetricCard"));
    // A plain QWidget subclass paints no style sheet background without this attribute. The
    // "#salesMetricCard" selector keeps the border off the labels inside.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#salesMetricCard { background: @surface; border: 1px "
                                        "solid @line; border-radius: 12px; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("salesMetricTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    column->addWidget(title_);
    rows_ = new QVBoxLayout();
    rows_->setSpacing(6);
    column->addLayout(rows_);
    // Takes up the spare height, so a card with few rows keeps them at the top.
    column->addStretch(1);
    setAccessibleName(title);
}

QString SalesMetricCard::title() const {
    return title_->text();
}

QStringList SalesMetricCard::rowTexts() const {
    return texts_;
}

void SalesMetricCard::setRows(const QList<Row>& rows) {
    // takeAt hands the layout item to the caller, hence the delete. The row widget still belongs
    // to the card and goes through deleteLater, so it isn't destroyed in the middle of handling an
    // event.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    texts_.clear();
    for (int i = 0; i < rows.size() && i < kShownRows; ++i) {
        const Row& row = rows.at(i);
        // i starts at 0, so a nameless second row reads "Category 2"; a name that is present but
        // empty stays empty.
        const QString name =
            row.name.value_or(QStringLiteral("Category ") + QString::number(i + 1));
        const QString count = QString::number(row.count.value_or(0));
        const QString amount =
            QStringLiteral("₹") + Money::fromNumberOrZero(row.amount).toTextWithoutPointZero();
        texts_.append(name + u'|' + count + u'|' + amount);

        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("salesMetricRow"));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* nameLabel = new QLabel(name, line);
        // Keeps a name that contains markup from being rendered as rich text.
        nameLabel->setTextFormat(Qt::PlainText);
        nameLabel->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @text;")));
        layout->addWidget(nameLabel, 1);
        auto* countLabel = new QLabel(count, line);
        countLabel->setTextFormat(Qt::PlainText);
        countLabel->setStyleSheet(
            themed(QStringLiteral("font-size: 13px; font-weight: 700; color: @strongText;")));
        layout->addWidget(countLabel);
        auto* amountLabel = new QLabel(amount, line);
        amountLabel->setObjectName(QStringLiteral("salesMetricAmount"));
        amountLabel->setTextFormat(Qt::PlainText);
        amountLabel->setStyleSheet(
            themed(QStringLiteral("font-size: 13px; font-weight: 600; color: @fieldValid;")));
        layout->addWidget(amountLabel);
        rows_->addWidget(line);
    }
}

} // namespace corvane
