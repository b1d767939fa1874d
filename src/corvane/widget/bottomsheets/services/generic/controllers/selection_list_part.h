// One paged list of the service selection: the complaints, the services or the spare parts.
// The selection holds three of these. Each keeps its paged rows and what its last page 1 asked
// for (the search, reused by later pages and by the display order, and for the lists that send
// them the employees), the search text typed into its field with the change counter its pause
// watches, the search text last applied, and whether a page 1 with a search is loading.
//
// A request body holds "search" (the one given, else the last page 1's; null when none),
// "page", for the lists with a status filter "status" and "employee_id" (see employeeText),
// and "core_service_id" when one above 0 is known. A page 1 replaces the rows and keeps every
// picked item in them (mergeFirstPage); a further page adds only rows the list lacks; a page
// brings more while its answer held any row.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "platform/json/json.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;

namespace corvane {

// What the selection shares with its lists: the core business service last given (a page 1
// that names one keeps it) and the employees chosen on the selection.
struct SelectionListShared {
    std::optional<qint64>* coreServiceId = nullptr;
    std::optional<qint64> selectedEmployeeId;
    QList<qint64> selectedEmployeeIds;
};

template <class Row>
class SelectionListPart final {
public:
    using JsonObject = platform::json::JsonObject;
    using Fetch = ServiceSelectionControllerInterface::ListFetch;

    struct Config {
        // The log text of a failed page, before the failure.
        QString logPrefix;
        // The address under the API base URL and "/api/", read for each request.
        std::function<QString()> endpoint;
        // The list's status filter ("all", ...). Without one the list sends neither a status
        // nor employees.
        const platform::state::Rx<QString>* status = nullptr;
        // The rows of an answer.
        std::function<QList<Row>(const JsonObject& answer)> read;
        // A page 1's rows with the picked items refreshed and kept.
        std::function<QList<Row>(QList<Row> rows)> mergeFirstPage;
        // Whether a row matches a search (trimmed, lower case).
        std::function<bool(const Row& row, const QString& search)> matches;
    };

    SelectionListPart(const QObject* owner, Config config);
    SelectionListPart(const SelectionListPart&) = delete;
    SelectionListPart& operator=(const SelectionListPart&) = delete;

    PagedList<Row> list;
    std::optional<QString> lastSearch;
    std::optional<qint64> lastEmployeeId;
    std::optional<QList<qint64>> lastEmployeeIds;
    // A page 1 with a search text is loading.
    platform::state::Rx<bool> isSearching{false};
    // The search text last applied.
    platform::state::Rx<QString> searchQuery;
    // Moves with every change of the search field; the owner's pause watches it.
    platform::state::Rx<int> searchEdits{0};

    [[nodiscard]] const Config& config() const { return config_; }
    // Remembers what a page 1 asks for, then gives the request body of `args`.
    [[nodiscard]] JsonObject requestBody(const Fetch& args, const SelectionListShared& shared);
    // Fetches the page `args` names; true when its answer was applied. The body is made (and a
    // page 1 remembered) before the request is sent.
    QCoro::Task<bool> fetch(Fetch args, SelectionListShared shared);

    // The search field changed: its text is kept and the pause starts again.
    void typed(const QString& text);
    // The pause is over: the page 1 of the typed search (trimmed; empty forgets the search),
    // or nothing for a single character.
    [[nodiscard]] std::optional<Fetch> searchAfterPause(std::optional<qint64> coreServiceId);
    // The next page with what the last page 1 asked for; nothing while one loads or when no
    // page follows.
    [[nodiscard]] std::optional<Fetch> nextPage(std::optional<qint64> coreServiceId) const;
    // The loaded rows in display order: search matches, picked, favourites, then as loaded.
    [[nodiscard]] QList<Row> ordered(const QList<Row>& picked) const;
    // Forgets the searches and the employees.
    void resetSearch();

    // The "employee_id" text: the ids above 0 joined with "," when a list of ids is known;
    // else the single id when above 0.
    [[nodiscard]] static std::optional<QString>
    employeeText(const std::optional<QList<qint64>>& ids, const std::optional<qint64>& single);

private:
    [[nodiscard]] QList<Row> readPage(const JsonObject& answer, bool firstPage);
    QCoro::Task<bool> send(typename PagedList<Row>::Page page, bool searching);

    QPointer<const QObject> owner_;
    Config config_;
    QString typed_;
    // Rows of the page last read, before any merge.
    qsizetype rowsRead_ = 0;
    // The newest page 1 with a search: only its end lowers isSearching.
    quint64 firstPages_ = 0;
};

} // namespace corvane
