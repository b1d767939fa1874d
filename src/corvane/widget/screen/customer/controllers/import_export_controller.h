// Bulk entry from spreadsheets: uploads a spreadsheet of one record kind for the server to
// import, and hands out the server's sample spreadsheet of a kind (printed, shared on WhatsApp,
// viewed as a PDF or downloaded). The server reads and writes the spreadsheets; the app only
// uploads the picked file and fetches the server's links.
//
// Six kinds share two routines (one table row per kind): customers, account parties, vehicles,
// products, services and complaints. One import runs at a time: while `isImporting` is up a
// second import is ignored; it comes down, and the progress dialog closes, on every path.
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QLatin1String>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class QWidget;

namespace corvane {

class ImportExportController final : public platform::state::Controller {
    Q_OBJECT
public:
    enum class Kind { Customers, AccountsParty, Vehicles, Products, Services, Complaints };

    struct KindInfo {
        QLatin1String importEndpoint;
        QLatin1String exportEndpoint;
        QLatin1String title;
        QLatin1String logWord;
    };
    [[nodiscard]] static const KindInfo& info(Kind kind);

    // An export menu choice ("excel", "pdf", "print", "whatsapp") as (format, action).
    [[nodiscard]] static std::pair<QString, QString> exportChoice(const QString& choice);

    explicit ImportExportController(QObject* parent = nullptr);
    ~ImportExportController() override;

    platform::state::Rx<bool> isImporting{false};

    // Picks one "xlsx" or "xls" file and uploads it as "excel_file"; `onDone` runs only when the
    // server reports success.
    QCoro::Task<> importData(Kind kind, std::function<void()> onDone);
    // `format` "pdf" or "excel"; `action` "print", "whatsapp" or "download".
    QCoro::Task<> exportData(Kind kind, QString format, QString action);

    QCoro::Task<> importCustomers(std::function<void()> onDone);
    QCoro::Task<> importAccountsParty(std::function<void()> onDone);
    QCoro::Task<> importVehicles(std::function<void()> onDone);
    QCoro::Task<> importProducts(std::function<void()> onDone);
    QCoro::Task<> importServices(std::function<void()> onDone);
    QCoro::Task<> importComplaints(std::function<void()> onDone);
    QCoro::Task<> exportCustomers(QString format, QString action);
    QCoro::Task<> exportAccountsParty(QString format, QString action);
    QCoro::Task<> exportVehicles(QString format, QString action);
    QCoro::Task<> exportProducts(QString format, QString action);
    QCoro::Task<> exportServices(QString format, QString action);
    QCoro::Task<> exportComplaints(QString format, QString action);

    // Reloads the business profile settings (and so the import flags) when the shared list
    // controller is registered; a failure is logged only.
    QCoro::Task<> _refreshProfileSettings();

    // The progress dialog's content while an import runs (tests).
    [[nodiscard]] QWidget* progressDialog() const { return dialog_; }

private:
    void showProgress();
    void closeProgress();
    // The WhatsApp share of a spreadsheet sample: saved with ".xlsx", not ".pdf".
    static QCoro::Task<> shareSpreadsheet(QString url, QString title);

    QPointer<QWidget> dialog_;
};

} // namespace corvane
