// The stand-in of the service: the app's REST API on 127.0.0.1, answered from SQLite.
//
//     StandinServer server({.databasePath = QStringLiteral(":memory:")});
//     QString error;
//     if (!server.start(0, &error)) ...           // 0: any free port
//     AppConfig::ScopedOverride api(server.baseUrl());
//
// Every answer is HTTP 200 with the common envelope. A refused request (bad input, unknown
// id) answers `status` 0 with its reason and changes nothing: each request runs in one
// transaction, and files it stored are removed again. A missing or unknown bearer token
// answers `status` 0 "User Not Authorized". An endpoint that is not modelled answers
// `status` 0 "The stand-in does not model <name>", and one console line names it.
#pragma once

#include "platform/json/json.h"
#include "standin/fault_mode.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QDate;
class QDateTime;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;
class QTemporaryDir;

namespace platform::async {
class Clock;
}

namespace standin {

class StandinStore;
class Chart;
class Books;
class BookKeeping;
class EndpointTable;
class SignInEndpoints;
class JobCardEndpoints;
class JobCardFlowEndpoints;
class PartyEndpoints;
class CatalogueEndpoints;
class AccountEndpoints;
class NotificationEndpoints;
class RemarkEndpoints;
class CardMessageEndpoints;
class GarmentEndpoints;
class ItemWorkEndpoints;
class GarageHomeEndpoints;
class JobCardPaymentEndpoints;
class PermissionEndpoints;
class MarketplaceEndpoints;
class PartnerBranchEndpoints;
class BranchEndpoints;
class ReviewEndpoints;
class VehicleEndpoints;
class CustomerBookEndpoints;
class BankEndpoints;
class AmcEndpoints;
class ReminderLeadEndpoints;
class LoginTypeEndpoints;
class BusinessTabEndpoints;
class MenuEndpoints;
class StaffEndpoints;
class SheetEndpoints;
class ProfileEndpoints;
class VoucherEndpoints;
class DuePaymentEndpoints;
class QuickEntryEndpoints;
class AccountPartyEndpoints;
class AccountGroupEndpoints;
class AttendanceEndpoints;
class ReportEndpoints;
class EmployeeReportEndpoints;
class CommissionReportEndpoints;
class InvoiceSettingEndpoints;
class UserSettingEndpoints;
class WhatsAppDashboardEndpoints;
class WhatsAppInboxEndpoints;
class WhatsAppSettingEndpoints;
class WhatsAppTemplateEndpoints;
class WhatsAppCampaignEndpoints;
class BalanceReportEndpoints;
class VoucherNumberEndpoints;
class CommissionEndpoints;
class CustomerBookingEndpoints;
class CustomerHomeEndpoints;
class GatewayEndpoints;
class JobCardPrint;
class AccountingReportEndpoints;
class LedgerReportEndpoints;
class GstReportEndpoints;
class FinalAccountEndpoints;
class SalesmanEndpoints;
class SalesmanReportEndpoints;
struct StandinRequest;
struct UploadedFile;

struct StandinOptions {
    // A file, or ":memory:".
    QString databasePath = QStringLiteral(":memory:");
    // Where uploads go; empty: "<database>-files" beside a database file, a temporary
    // folder for ":memory:".
    QString filesFolder{};
    // Whether console lines also go to standard output (they are always signalled).
    bool printConsole = true;
    // Requests failed on purpose (off by default): see fault_mode.h.
    FaultPlan faults{};
    // The one source of time: every date and time the stand-in answers, stores or seeds, its
    // console's stamps, and its waits (late answers, the gateway's link). Not owned; it outlives
    // the server. None: the dates are the wall clock's, and the waits run on the process's clock
    // (platform::async::Clock::instance()), so that an app test's FakeClock moves them.
    platform::async::Clock* clock = nullptr;
};

class StandinServer final : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 8787;

    explicit StandinServer(StandinOptions options, QObject* parent = nullptr);
    ~StandinServer() override;

    // Opens the database (seeding a new one) and listens on 127.0.0.1:`port` (0: a free
    // port); false with the reason in `error`.
    bool start(quint16 port, QString* error);
    [[nodiscard]] quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT".
    [[nodiscard]] QString baseUrl() const;

    // Fills the first garage with `count` job cards and what they need (customers, vehicles,
    // items, payments). Needs a started server; false with the reason when it failed.
    bool seedJobCards(int count, QString* error);

    // A demo business: one that a seed made (any business that did not sign up through the
    // sign-in steps) or filled (`seedJobCards`), or a test names. Only a demo business gets the
    // demo rows on first use (WhatsApp templates, campaigns with the messages they sent, and
    // chats, a week of attendance, the "HDFC Bank" account, the shared catalogue); every other
    // business starts with what its owner enters.
    void markDemoBusiness(qint64 ownerId);
    [[nodiscard]] bool isDemoBusiness(qint64 ownerId);

    // Used by the endpoint groups.
    [[nodiscard]] StandinStore& store() { return *m_store; }
    // The chart of accounts of every business.
    [[nodiscard]] Chart& chart() { return *m_chart; }
    // The postings of every business: every write posts, every report reads them.
    [[nodiscard]] Books& books() { return *m_books; }
    // Grants of the employees' permissions (tests and seeding).
    [[nodiscard]] PermissionEndpoints& permissions() { return *m_permissions; }
    // The AMC plans (tests and seeding).
    [[nodiscard]] AmcEndpoints& amc() { return *m_amc; }
    [[nodiscard]] BusinessTabEndpoints& businessTabs() { return *m_businessTabs; }
    // The seeded employees (seeding).
    [[nodiscard]] StaffEndpoints& staff() { return *m_staff; }
    // The WhatsApp Web gateway under "/api/whatsapp/" (tests).
    [[nodiscard]] GatewayEndpoints& gateway() { return *m_gateway; }
    // The job cards' print and invoice PDFs under "/prints/".
    [[nodiscard]] JobCardPrint& jobCardPrints() { return *m_jobCardPrints; }
    // The demo salesman's registration step (the sign-in answers it).
    [[nodiscard]] SalesmanEndpoints& salesmen() { return *m_salesmen; }
    // The fault mode: what it injected, and a fault forced on the next request (tests).
    [[nodiscard]] FaultMode& faults() { return m_faults; }
    // The name of every endpoint the stand-in models, sorted.
    [[nodiscard]] QStringList endpoints() const;
    // Runs `endpoint` with `fields` as the signed-in user `userId`, inside the transaction that
    // is open (seeding through the endpoints themselves); throws what the endpoint throws.
    platform::json::JsonObject callAs(qint64 userId, const QString& endpoint,
                                      const platform::json::JsonObject& fields);
    // Whether the user `userId` is signed in as a customer (login type "customer" or "user",
    // also a business owner switched to customer mode).
    [[nodiscard]] bool isCustomer(qint64 userId);
    // One line on the console: the stand-in's own log and its text messages.
    void console(const QString& line);
    // The stand-in's SMS or e-mail: prints the one-time code for `recipient` on one line.
    void sendCode(const QString& recipient, const QString& code);
    // Stores an uploaded file under a fresh name in the files folder; the name is kept
    // only when the request succeeds.
    QString storeUpload(const UploadedFile& file);
    // Removes a stored upload once the request that dropped it has succeeded.
    void removeUploadLater(const QString& storedName);
    // The address under which a stored upload is served.
    [[nodiscard]] QString uploadUrl(const QString& storedName) const;

    // The clock of the options, else the wall clock's dates with the process's waits.
    [[nodiscard]] platform::async::Clock& clock() const;
    // The local date and time by that clock.
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] QDate today() const;
    // The local time as the answers carry it: "2024-03-05 14:05:00".
    [[nodiscard]] QString nowText() const;
    // The answer envelope: `status`, `message`.
    [[nodiscard]] static platform::json::JsonObject envelope(int status, const QString& message);

signals:
    void consoleLine(const QString& line);
    // A one-time code was "sent": `recipient` is the phone number with its country code or
    // the e-mail address.
    void codeSent(const QString& recipient, const QString& code);

private:
    class Listener;
    friend class Listener;

    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    // Hands the request to what serves its path; throws what that throws.
    void dispatch(const QHttpServerRequest& request, QHttpServerResponder& responder);
    // Answers a request of the REST API with the fault the fault mode draws for it; false
    // when it draws none (or the request is no JSON endpoint), and nothing was answered.
    bool answerWithFault(const QHttpServerRequest& request, QTcpSocket* socket);
    [[nodiscard]] QByteArray answerApi(const QString& endpoint, const QHttpServerRequest& request);
    [[nodiscard]] platform::json::JsonObject runEndpoint(const StandinRequest& request);
    void serveUpload(const QString& name, QHttpServerResponder& responder);
    // A sample workbook, opened as a link with the session token in "userToken".
    void serveSample(const QString& endpoint, const QHttpServerRequest& request,
                     QHttpServerResponder& responder);

    StandinOptions m_options;
    std::unique_ptr<QTemporaryDir> m_temporaryFiles;
    std::unique_ptr<StandinStore> m_store;
    std::unique_ptr<Chart> m_chart;
    std::unique_ptr<Books> m_books;
    std::unique_ptr<BookKeeping> m_bookKeeping;
    std::unique_ptr<EndpointTable> m_table;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<VoucherNumberEndpoints> m_voucherNumbers;
    std::unique_ptr<UserSettingEndpoints> m_userSettings;
    std::unique_ptr<WhatsAppSettingEndpoints> m_whatsAppSettings;
    std::unique_ptr<WhatsAppTemplateEndpoints> m_whatsAppTemplates;
    std::unique_ptr<WhatsAppCampaignEndpoints> m_whatsAppCampaigns;
    std::unique_ptr<WhatsAppDashboardEndpoints> m_whatsAppDashboard;
    std::unique_ptr<WhatsAppInboxEndpoints> m_whatsAppInbox;
    std::unique_ptr<BalanceReportEndpoints> m_balanceReports;
    std::unique_ptr<InvoiceSettingEndpoints> m_invoiceSettings;
    std::unique_ptr<SignInEndpoints> m_signIn;
    std::unique_ptr<JobCardEndpoints> m_jobCards;
    std::unique_ptr<JobCardFlowEndpoints> m_jobCardFlows;
    std::unique_ptr<PartyEndpoints> m_parties;
    std::unique_ptr<CatalogueEndpoints> m_catalogue;
    std::unique_ptr<AccountEndpoints> m_account;
    std::unique_ptr<NotificationEndpoints> m_notifications;
    std::unique_ptr<ReviewEndpoints> m_reviews;
    std::unique_ptr<RemarkEndpoints> m_remarks;
    std::unique_ptr<CardMessageEndpoints> m_cardMessages;
    std::unique_ptr<GarmentEndpoints> m_garments;
    std::unique_ptr<ItemWorkEndpoints> m_itemWork;
    std::unique_ptr<GarageHomeEndpoints> m_garageHome;
    std::unique_ptr<JobCardPaymentEndpoints> m_jobCardPayments;
    std::unique_ptr<PermissionEndpoints> m_permissions;
    std::unique_ptr<MarketplaceEndpoints> m_marketplace;
    std::unique_ptr<PartnerBranchEndpoints> m_partnerBranches;
    std::unique_ptr<BranchEndpoints> m_branches;
    std::unique_ptr<VehicleEndpoints> m_vehicles;
    std::unique_ptr<CustomerBookEndpoints> m_customerBook;
    std::unique_ptr<BankEndpoints> m_banks;
    std::unique_ptr<AmcEndpoints> m_amc;
    std::unique_ptr<ReminderLeadEndpoints> m_reminderLeads;
    std::unique_ptr<LoginTypeEndpoints> m_loginType;
    std::unique_ptr<BusinessTabEndpoints> m_businessTabs;
    std::unique_ptr<MenuEndpoints> m_menus;
    std::unique_ptr<StaffEndpoints> m_staff;
    std::unique_ptr<SheetEndpoints> m_sheets;
    std::unique_ptr<ProfileEndpoints> m_profile;
    std::unique_ptr<VoucherEndpoints> m_vouchers;
    std::unique_ptr<DuePaymentEndpoints> m_duePayments;
    std::unique_ptr<QuickEntryEndpoints> m_quickEntries;
    std::unique_ptr<AccountPartyEndpoints> m_accountParties;
    std::unique_ptr<AccountGroupEndpoints> m_accountGroups;
    std::unique_ptr<AttendanceEndpoints> m_attendance;
    std::unique_ptr<ReportEndpoints> m_reports;
    std::unique_ptr<EmployeeReportEndpoints> m_employeeReport;
    std::unique_ptr<CommissionReportEndpoints> m_commissionReport;
    std::unique_ptr<CommissionEndpoints> m_commissions;
    std::unique_ptr<CustomerBookingEndpoints> m_customerBooking;
    std::unique_ptr<CustomerHomeEndpoints> m_customerHome;
    std::unique_ptr<GatewayEndpoints> m_gateway;
    std::unique_ptr<JobCardPrint> m_jobCardPrints;
    std::unique_ptr<AccountingReportEndpoints> m_accountingReports;
    std::unique_ptr<GstReportEndpoints> m_gstReports;
    std::unique_ptr<FinalAccountEndpoints> m_finalAccounts;
    std::unique_ptr<SalesmanEndpoints> m_salesmen;
    std::unique_ptr<SalesmanReportEndpoints> m_salesmanReport;
    std::unique_ptr<LedgerReportEndpoints> m_ledgerReports;
    FaultMode m_faults;
    quint16 m_port = 0;
    QStringList m_storedThisRequest;
    QStringList m_removeAfterRequest;
};

} // namespace standin
