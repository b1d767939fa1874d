// A list view of painted rows with a widget above the first row that scrolls with them (the
// totals of a ledger over its lines). The owner's model and delegate stay as they are: the view
// shows one row of its own before the owner's rows, drawn by nothing but covered by the header
// widget, so the header moves with every scroll step while the rows are painted by the owner's
// delegate. The header row takes the header's height at the view's width and follows it when
// the header changes (a rebuilt totals block). Rows may differ in height, so uniform item sizes
// stay off; ask for the owner's rows through rowIndex and rowOf.
#pragma once

#include <QListView>
#include <QPointer>

class QConcatenateTablesProxyModel;
class QStandardItemModel;

namespace corvane {

class HeaderListView final : public QListView {
    Q_OBJECT
public:
    explicit HeaderListView(QWidget* parent = nullptr);
    ~HeaderListView() override;

    // The owner's rows (the view does not take the model).
    void setRows(QAbstractItemModel* rows);
    [[nodiscard]] QAbstractItemModel* rows() const { return rows_; }
    // The widget over the header row; the view takes it. Null leaves the row at no height.
    void setHeader(QWidget* header);
    [[nodiscard]] QWidget* header() const { return header_; }

    // The view's index of the owner's row `row`, and the owner's row of a view index (-1 for
    // the header row or an index of another model).
    [[nodiscard]] QModelIndex rowIndex(int row) const;
    [[nodiscard]] int rowOf(const QModelIndex& index) const;
    // The header row's height as laid out.
    [[nodiscard]] int headerHeight() const { return headerHeight_; }

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class HeaderRowDelegate;

    // The header's height at the viewport's width; a change lays the rows out again.
    void measureHeader();
    void placeHeader();

    QStandardItemModel* headerRow_ = nullptr;
    QConcatenateTablesProxyModel* joined_ = nullptr;
    QPointer<QAbstractItemModel> rows_;
    QPointer<QWidget> header_;
    int headerHeight_ = 0;
};

} // namespace corvane
