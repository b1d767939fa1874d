// The journals: debit and credit lines of accounts, saved through "journal_add" and
// "journal_update" and loaded one at a time through "journal_list".
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include <boost/json/object.hpp>

namespace corvane {

class JournalEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit JournalEntryController(const QString& kind = QStringLiteral("Journal"));
    ~JournalEntryController() override;

    // Validates, then posts the journal (`existing`: the stored journal being edited). True
    // when the server accepted it. One save at a time: a press while one runs answers false
    // and sends nothing.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;
    // One stored journal by its id; none when it cannot be loaded.
    QCoro::Task<std::optional<AccountingEntryData>> fetchEntryDetails(qint64 id) override;

    // The body a save sends, in the order the server reads it.
    [[nodiscard]] boost::json::object
    saveBody(const std::optional<AccountingEntryData>& existing) const;

private:
    bool saving_ = false;
};

} // namespace corvane
