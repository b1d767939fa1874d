/*
 * Turns sections, given as titles and row counts, into one flat run of rows that a single
 * PagedListView asks for by index. showSections stores the titles, the flat rows and the row
 * builder, then swaps the header and resets the list; the list's count and factory callbacks read
 * those members, so they have to be in place first. loading_ and fetched_ are handed to the list
 * by address and flipped together, while refreshing_ marks a refresh under way and turns a second
 * one away.
 */
#include "corvane/widget/screen/account/widgets/generic_account_list_layout.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/fire_and_forget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* styledText(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                   QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    // The colour goes into the palette's WindowText role, which QLabel draws its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

AccountListLayoutCore::AccountListLayoutCore(QList<TableColumnDetail> columns, QWidget* parent)
    : QWidget(parent)
    , columns_(std::move(columns)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("accountListView"));
    layout->addWidget(list_);
    PagedListView::Config config;
    // The list is given the flags' addresses, so later set() calls reach it without another
    // configure().
    config.isLoading = &loading_;
    config.hasFetched = &fetched_;
    config.emptyText = [] { return QStringLiteral("No data found"); };
    config.onRefresh = [this] { refresh(); };
    config.count = [this] { return int(rows_.size()); };
    // The id is a place in the flat list and not a record's own: #0 is the first section's title,
    // whatever that section holds.
    config.idAt = [](int index) { return QStringLiteral("#%1").arg(index); };
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildRow(parent, index);
    };
    list_->configure(std::move(config));
}

QWidget* AccountListLayoutCore::buildTableHeader(const QList<TableColumnDetail>& columns,
                                                 QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("accountTableHeader"));
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(themed(QStringLiteral("#accountTableHeader { background: @grey100; }")));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);
    for (const TableColumnDetail& column : columns) {
        auto* cell = styledText(column.title, 13, QFont::Bold, ThemeColors::text(), header);
        cell->setAlignment(column.alignment | Qt::AlignVCenter);
        // A fixed width wins when both are set. The other cells share what the fixed ones leave by
        // their flex: 2 beside an absent one gives 2 to 1.
        if (column.width) {
            cell->setFixedWidth(*column.width);
            row->addWidget(cell);
        } else {
            row->addWidget(cell, column.flex.value_or(1));
        }
    }
    return header;
}

// Sizes {2, 0} give Title 0, Row 0/0, Row 0/1, Gap 0, Title 1, Gap 1: six rows. An empty section
// still gets its title and its gap.
QList<AccountListLayoutCore::FlatRow> AccountListLayoutCore::flatten(const QList<int>& sizes) {
    QList<FlatRow> rows;
    for (int section = 0; section < sizes.size(); ++section) {
        rows.append({FlatRow::Kind::Title, section, 0});
        for (int row = 0; row < sizes.at(section); ++row)
            rows.append({FlatRow::Kind::Row, section, row});
        rows.append({FlatRow::Kind::Gap, section, 0});
    }
    return rows;
}

void AccountListLayoutCore::setLoading(bool loading) {
    loading_.set(loading);
    fetched_.set(!loading);
}

void AccountListLayoutCore::setRefreshAction(std::function<QCoro::Task<>()> refresh) {
    refreshAction_ = std::move(refresh);
}

void AccountListLayoutCore::refresh() {
    if (!refreshAction_ || refreshing_.get())
        return;
    refreshing_.set(true);
    const QPointer<AccountListLayoutCore> self(this);
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine
    // copies its parameters into its own frame, while captures would die with the lambda object
    // when refresh() returns. The QPointer reads null if the layout is destroyed during the wait,
    // and the flag is then left alone.
    auto run = [](QPointer<AccountListLayoutCore> layout,
                  std::function<QCoro::Task<>()> action) -> QCoro::Task<> {
        co_await action();
        if (layout)
            layout->refreshing_.set(false);
    };
    platform::async::fireAndForget(run(self, refreshAction_), this);
}

void AccountListLayoutCore::showSections(
    QList<QString> titles, QList<int> sizes,
    std::function<QWidget*(QWidget* parent, int section, int row)> rowBuilder) {
    titles_ = std::move(titles);
    rows_ = flatten(sizes);
    rowBuilder_ = std::move(rowBuilder);
    // The header shows with the sections only: not over the spinner or the empty text.
    list_->setTopBar(titles_.isEmpty() ? nullptr : buildTableHeader(columns_));
    list_->rowsReset();
    list_->update();
}

QWidget* AccountListLayoutCore::buildRow(QWidget* parent, int index) {
    // rows_.at() needs a valid index, so one outside the present rows is answered with null first.
    if (index < 0 || index >= rows_.size())
        return nullptr;
    const FlatRow& row = rows_.at(index);
    switch (row.kind) {
    case FlatRow::Kind::Title: {
        auto* title = new QLabel(titles_.value(row.section), parent);
        title->setObjectName(QStringLiteral("sectionTitle"));
        // A sheet, as the list's own sheet would override a palette colour.
        title->setStyleSheet(themed(QStringLiteral("#sectionTitle { color: @materialRed700;"
                                                   " font-size: 14px; font-weight: 700; }")));
        title->setContentsMargins(16, 12, 16, 4);
        return title;
    }
    case FlatRow::Kind::Row:
        return rowBuilder_ ? rowBuilder_(parent, row.section, row.row) : nullptr;
    case FlatRow::Kind::Gap: {
        auto* gap = new QWidget(parent);
        gap->setFixedHeight(12);
        return gap;
    }
    }
    return nullptr;
}

} // namespace corvane
