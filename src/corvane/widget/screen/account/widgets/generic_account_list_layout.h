// A list of rows grouped into titled sections under a column header: the spinner while a
// first load runs with no sections, "No data found" when there are none, otherwise the header
// row (not scrolling) and the sections in the one list view (red titles, the rows from the
// owner's builder, a gap after each). The refresh button and F5 run the owner's refresh; the
// layout shows it running until its task ends.
#pragma once

#include "corvane/widget/paged_list_view.h"
#include "platform/state/rx.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct TableColumnDetail {
    QString title;
    std::optional<int> width{};
    // 1 when absent.
    std::optional<int> flex{};
    Qt::Alignment alignment = Qt::AlignLeft;
};

template <typename T>
struct SectionData {
    QString title;
    QList<T> rows;
};

// The layout without its row type: the sections as counts and row builders.
class AccountListLayoutCore : public QWidget {
    Q_OBJECT
public:
    // What one flat row of the list is: a section's title, one of its rows, or the gap after it.
    struct FlatRow {
        enum class Kind { Title, Row, Gap } kind;
        int section = 0;
        int row = 0;
    };

    AccountListLayoutCore(QList<TableColumnDetail> columns, QWidget* parent = nullptr);

    // The header row's cells for `columns` (fixed widths, else shares by flex, 1 when absent).
    [[nodiscard]] static QWidget* buildTableHeader(const QList<TableColumnDetail>& columns,
                                                   QWidget* parent = nullptr);
    [[nodiscard]] static QList<FlatRow> flatten(const QList<int>& sectionSizes);

    void setLoading(bool loading);
    // Runs the refresh and keeps `isRefreshing` up until it ends.
    void setRefreshAction(std::function<QCoro::Task<>()> refresh);
    void refresh();

    [[nodiscard]] PagedListView* listView() const { return list_; }
    [[nodiscard]] bool isRefreshing() const { return refreshing_.get(); }
    [[nodiscard]] PagedListView::Shown shown() const { return list_->shown(); }

protected:
    void showSections(QList<QString> titles, QList<int> sizes,
                      std::function<QWidget*(QWidget* parent, int section, int row)> rowBuilder);

private:
    QWidget* buildRow(QWidget* parent, int index);

    QList<TableColumnDetail> columns_;
    PagedListView* list_ = nullptr;
    platform::state::Rx<bool> loading_{false};
    platform::state::Rx<bool> refreshing_{false};
    platform::state::Rx<bool> fetched_{true};
    std::function<QCoro::Task<>()> refreshAction_;
    QList<QString> titles_;
    QList<FlatRow> rows_;
    std::function<QWidget*(QWidget*, int, int)> rowBuilder_;
};

template <typename T>
class GenericAccountListLayout final : public AccountListLayoutCore {
public:
    using RowBuilder = std::function<QWidget*(const T& row, QWidget* parent)>;

    GenericAccountListLayout(QList<TableColumnDetail> columns, RowBuilder builder,
                             QWidget* parent = nullptr)
        : AccountListLayoutCore(std::move(columns), parent)
        , builder_(std::move(builder)) {}

    void setSections(QList<SectionData<T>> sections) {
        sections_ = std::move(sections);
        QList<QString> titles;
        QList<int> sizes;
        for (const SectionData<T>& section : sections_) {
            titles.append(section.title);
            sizes.append(int(section.rows.size()));
        }
        showSections(titles, sizes, [this](QWidget* parent, int section, int row) {
            return builder_(sections_.at(section).rows.at(row), parent);
        });
    }
    [[nodiscard]] const QList<SectionData<T>>& sections() const { return sections_; }

private:
    RowBuilder builder_;
    QList<SectionData<T>> sections_;
};

} // namespace corvane
