// A list model whose rows may end with one more row for the spinner of a further page: the
// row is inserted after the records when it shows (only while there are records) and removed
// when it goes, so a view keeps its place and lays out only that row. `Base` is the list model
// the rows derive from (QAbstractListModel or one that follows a list).
#pragma once

#include <QAbstractListModel>

namespace corvane {

template <class Base>
class LoadingRowModel : public Base {
public:
    [[nodiscard]] bool showsLoadingRow() const { return loadingRow_; }

protected:
    using Base::Base;

    // The records before the spinner row.
    [[nodiscard]] virtual int recordRows() const = 0;

    void setLoadingRowShown(bool shown) {
        shown = shown && recordRows() > 0;
        if (shown == loadingRow_)
            return;
        const int row = recordRows();
        if (shown) {
            this->beginInsertRows({}, row, row);
            loadingRow_ = true;
            this->endInsertRows();
        } else {
            this->beginRemoveRows({}, row, row);
            loadingRow_ = false;
            this->endRemoveRows();
        }
    }
    // The records and the spinner row, when it shows.
    [[nodiscard]] int recordAndLoadingRows() const { return recordRows() + (loadingRow_ ? 1 : 0); }
    // The records are replaced (inside a model reset): the spinner row goes with them.
    void dropLoadingRow() { loadingRow_ = false; }

private:
    bool loadingRow_ = false;
};

} // namespace corvane
