// The one-line cash book: the user's quick entries (payments and receipts against a cash or bank
// account) page by page with search, account and period filters, and the add/edit form's state,
// checks, save and delete. The list screen registers one instance; the form finds the same one.
//
// The list's newest request wins: a forced fetch (search, filter, preset, clear, refresh) starts
// page 1 at once under a new request generation, also while a further page loads, and an older
// answer is dropped. One save runs at a time.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/widget/screen/account/models/quick_entry_data.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

// How fetchEntryList loads: a forced fetch or a refresh starts again at page 1.
struct QuickEntryFetchArgs {
    bool forceRefresh = false;
    bool isRefresh = false;
    // Reloads without the spinner (after a save).
    bool silent = false;
};

class QuickEntryController final : public platform::state::Controller {
    Q_OBJECT
public:
    using FetchArgs = QuickEntryFetchArgs;

    explicit QuickEntryController(QObject* parent = nullptr);
    ~QuickEntryController() override;

    // ---- the list ----
    PagedList<QuickEntryData> list;
    platform::state::RxList<QuickEntryData>& entries = list.items;
    platform::state::Rx<bool>& isLoadingMore = list.loadingMore;
    platform::state::Rx<bool>& hasMore = list.hasMore;
    // A first page loading (unless silent), or a save running.
    platform::state::Rx<bool> isLoading{false};
    // The next page to fetch.
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<QString> searchQuery;
    DebounceHelper searchDebounce{DebounceHelper::defaultMilliseconds};
    platform::state::Rx<std::optional<QDate>> startDate;
    platform::state::Rx<std::optional<QDate>> endDate;
    // The chosen preset's label; empty for a picked range or none.
    platform::state::Rx<QString> selectedPresetLabel;

    // ---- the form ----
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<std::optional<QuickEntryData>> editingEntry;
    // One value serves the form's account and the list's account filter; 0 is none.
    platform::state::Rx<qint64> cashBankAccountId{0};
    // "Payment" or "Receipt"; empty is none.
    platform::state::Rx<QString> paymentReceiptType;
    platform::state::Rx<std::optional<CustomerListData>> selectedParty;
    platform::state::Rx<std::optional<QDateTime>> voucherDate;
    TextEditingController partyController;
    TextEditingController amountController;
    TextEditingController remarkController;
    platform::state::Rx<bool> cashBankAccountError{false};
    platform::state::Rx<bool> paymentReceiptTypeError{false};
    platform::state::Rx<bool> partyError{false};
    platform::state::Rx<bool> amountError{false};

    // The first or the next page.
    QCoro::Task<> fetchEntryList(FetchArgs args = {});
    // Adds or updates the form's entry; true when saved, or when an edit changed nothing (then
    // nothing is sent). False at once while another save runs.
    QCoro::Task<bool> saveEntry(bool bypassValidation = false);
    // Checks the four required fields and sets their marks.
    bool validateForm();
    // Raises the marks of the empty required fields; clears none.
    void triggerInitialValidation();
    // True when deleted; the rows of that id leave the list (no reload). A second delete of an
    // id whose delete runs is ignored (false).
    QCoro::Task<bool> deleteEntry(qint64 id);
    // Fills the form to edit `entry`.
    void setFormData(const QuickEntryData& entry);
    // A new entry, with the type and account of the newest listed one.
    void resetForm();
    // Stores the text and reloads once no further call came for 500 ms.
    void search(const QString& text);
    void clearDateFilter();
    void handleCustomRangeSelection(const QDate& start, const QDate& end);
    // One of the six presets sets the range and its label; any other name changes no date. The
    // list reloads either way.
    void handlePresetSelection(const QString& name);

    // 2025-04-07: year, month and day, the month and day padded to two digits.
    [[nodiscard]] static QString formatDate(const QDate& date);
    // The English weekday of the date ("Sunday" ... "Saturday").
    [[nodiscard]] static QString weekdayName(const QDate& date);

protected:
    void onInit() override;
    void onClose() override;

private:
    // A reload after a filter, search, preset or range change: rows of the old filter that fail
    // to reload are cleared, so they never show under the new one.
    QCoro::Task<> reloadForFilterChange();
    QCoro::Task<> fetchPage(FetchArgs args, bool filterChanged);
    void syncLoading();
    [[nodiscard]] bool editUnchanged() const;

    bool saving_ = false;
    QSet<qint64> deleting_;
};

} // namespace corvane
