// The picker of EmployeeAssignChip: a header with the title, "Add New" and a close button, a
// search box, the list of candidates (a spinner while loading, "No employees found" with
// "Create Employee", "No matching employees", else one row per match) and the footer
// "Cancel" / "Done". The dialog holds no selection of its own: it asks the chip which rows are
// selected and hands it every tap; "Cancel" and the close button only close it.
//
// 480 wide in a window wider than 600, else the window less 32; at most 75 % of the window's
// height, and only as tall as its content.
#pragma once

#include "corvane/widget/chips/employee_assign_chip_config.h"
#include "corvane/widget/owned_part.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class CustomSearchField;
class PagedListView;

class EmployeeAssignDialog final : public QWidget {
    Q_OBJECT
public:
    using Entry = EmployeeAssignChipSetup::Entry;
    using Entries = EmployeeAssignChipSetup::Entries;

    static constexpr QLatin1String kSingleSelectHint{"Choose an employee to assign"};
    static constexpr QLatin1String kSearchHint{"Search employee..."};
    static constexpr QLatin1String kNoEmployees{"No employees found"};
    static constexpr QLatin1String kNoMatches{"No matching employees"};
    static constexpr QLatin1String kUnnamed{"Unnamed"};

    struct Params {
        QString title{};
        bool singleSelect = false;
        // The window the dialog opens over.
        QSize windowSize{};
        // True while the candidates are being reloaded (shared with the reload).
        std::shared_ptr<platform::state::Rx<bool>> loading{};
        std::function<Entries()> candidates{};
        // Subscribes to changes of the candidates (none: they are not observable).
        std::function<platform::state::Subscription(std::function<void()>)> watchCandidates{};
        std::function<std::optional<QString>(const Entry&)> name{};
        std::function<std::optional<QString>(const Entry&)> subtitle{};
        std::function<bool(const Entry&)> isSelected{};
        std::function<void(const Entry&)> onRowTap{};
        std::function<void()> onDone{};
        std::function<void()> onAddNew{};
    };

    explicit EmployeeAssignDialog(Params params, QWidget* parent = nullptr);
    ~EmployeeAssignDialog() override;

    // Search: the name (missing counts as "") lower-cased contains the query lower-cased and
    // trimmed; an empty query matches every record.
    [[nodiscard]] static bool matches(const std::optional<QString>& name, const QString& query);
    // The dialog's width for a window of `windowWidth`.
    [[nodiscard]] static int widthFor(int windowWidth);

    // For the owner and tests.
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* subtitleLabel() const { return subtitle_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QAbstractButton* addNewButton() const { return addNew_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QAbstractButton* doneButton() const { return done_; }
    // The rows shown now, in list order (empty while a state message shows).
    [[nodiscard]] QList<QAbstractButton*> rows() const;
    // "Create Employee" while the empty state shows, else null.
    [[nodiscard]] QAbstractButton* createButton() const;
    // The spinner, the empty state or the no-match message, else null.
    [[nodiscard]] QWidget* stateWidget() const;
    [[nodiscard]] QString searchText() const { return searchQuery_.get(); }

    // Redraws the rows' marks from the chip's selection.
    void refreshMarks();

    [[nodiscard]] QSize sizeHint() const override;

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    QWidget* buildList();
    // The row of shown candidate `index` (the list builds rows near its view only).
    QWidget* buildRow(QWidget* parent, int index);
    QWidget* buildMessage(const QString& text, bool withCreate);
    void subscribeRebuilds();
    void listRebuilt();

    Params params_;
    platform::state::Rx<QString> searchQuery_{QString()};
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QAbstractButton* addNew_ = nullptr;
    QAbstractButton* close_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    QAbstractButton* done_ = nullptr;
    // The candidates the search leaves, in list order, and the list that shows them.
    Entries shown_;
    QPointer<PagedListView> rowsView_;
    std::vector<platform::state::Subscription> rebuildWatches_;
    // The list, then the search box, go first: they watch the observables above.
    OwnedPart<CustomSearchField> search_;
    OwnedPart<platform::ui::RxRebuilder> list_;
};

} // namespace corvane
