#include "standin/standin_server.h"

#include "platform/async/clock.h"

#include "standin/account_endpoints.h"
#include "standin/account_group_endpoints.h"
#include "standin/account_party_endpoints.h"
#include "standin/accounting_report_endpoints.h"
#include "standin/amc_endpoints.h"
#include "standin/app_support_endpoints.h"
#include "standin/attendance_endpoints.h"
#include "standin/balance_report_endpoints.h"
#include "standin/bank_endpoints.h"
#include "standin/book_keeping.h"
#include "standin/books.h"
#include "standin/books_seed.h"
#include "standin/branch_endpoints.h"
#include "standin/business_tab_endpoints.h"
#include "standin/card_message_endpoints.h"
#include "standin/catalogue_endpoints.h"
#include "standin/chart.h"
#include "standin/commission_endpoints.h"
#include "standin/commission_report_endpoints.h"
#include "standin/customer_account_endpoints.h"
#include "standin/customer_book_endpoints.h"
#include "standin/customer_booking_endpoints.h"
#include "standin/customer_home_endpoints.h"
#include "standin/customer_tab_endpoints.h"
#include "standin/due_payment_endpoints.h"
#include "standin/employee_report_endpoints.h"
#include "standin/endpoint_table.h"
#include "standin/export_endpoints.h"
#include "standin/favourite_endpoints.h"
#include "standin/final_account_endpoints.h"
#include "standin/garage_home_endpoints.h"
#include "standin/garment_endpoints.h"
#include "standin/gateway_endpoints.h"
#include "standin/gst_report_endpoints.h"
#include "standin/invoice_setting_endpoints.h"
#include "standin/item_work_endpoints.h"
#include "standin/job_card_endpoints.h"
#include "standin/job_card_flow_endpoints.h"
#include "standin/job_card_payment_endpoints.h"
#include "standin/job_card_print.h"
#include "standin/ledger_report_endpoints.h"
#include "standin/login_type_endpoints.h"
#include "standin/marketplace_endpoints.h"
#include "standin/menu_endpoints.h"
#include "standin/notification_endpoints.h"
#include "standin/partner_branch_endpoints.h"
#include "standin/party_endpoints.h"
#include "standin/permission_endpoints.h"
#include "standin/places_endpoints.h"
#include "standin/profile_endpoints.h"
#include "standin/quick_entry_endpoints.h"
#include "standin/remark_endpoints.h"
#include "standin/reminder_lead_endpoints.h"
#include "standin/report_endpoints.h"
#include "standin/request_refused.h"
#include "standin/review_endpoints.h"
#include "standin/salesman_endpoints.h"
#include "standin/salesman_report_endpoints.h"
#include "standin/sheet_endpoints.h"
#include "standin/sign_in_endpoints.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_request.h"
#include "standin/standin_store.h"
#include "standin/user_setting_endpoints.h"
#include "standin/vehicle_endpoints.h"
#include "standin/voucher_endpoints.h"
#include "standin/voucher_number_endpoints.h"
#include "standin/whatsapp_campaign_endpoints.h"
#include "standin/whatsapp_dashboard_endpoints.h"
#include "standin/whatsapp_inbox_endpoints.h"
#include "standin/whatsapp_setting_endpoints.h"
#include "standin/whatsapp_template_endpoints.h"
#include <QTcpSocket>

#include "platform/json/text_forms.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QUuid>

#include <cstdio>

namespace standin {

namespace {

using platform::json::JsonObject;

// Takes one path segment of 1 to 100 letters, digits, underscores or hyphens, with an optional
// closing slash that is not captured: "/api/menu_list/" gives "menu_list", while "/api/menu/list"
// does not match and ends as a 404 in dispatch().
const QRegularExpression& endpointName() {
    static const QRegularExpression pattern(QStringLiteral("^/api/([A-Za-z0-9_-]{1,100})/?$"));
    return pattern;
}

// Must accept exactly the names storeUpload() makes: 32 lower-case hex digits, a dot and an ending
// that storedSuffix() can return. The captured name holds no slash, so joining it to the files
// folder stays within that folder. An ending added in storedSuffix() has to be added here too, or
// its files are stored but answered as not found.
const QRegularExpression& uploadName() {
    static const QRegularExpression pattern(
        QStringLiteral("^/uploads/([0-9a-f]{32}\\.(jpg|jpeg|png|gif|webp|pdf|xlsx))$"));
    return pattern;
}

// The stored file's ending: the uploaded name's, when it is one the stand-in serves.
QString storedSuffix(const QString& fileName) {
    // Lower-cased before the lookup, so "scan.PDF" is kept as "pdf". A name with another ending,
    // or none, is stored as "jpg": "photo.heic" becomes a ".jpg" file with its content unchanged.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    static const QStringList known{QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                   QStringLiteral("png"),  QStringLiteral("gif"),
                                   QStringLiteral("webp"), QStringLiteral("pdf"),
                                   QStringLiteral("xlsx")};
    return known.contains(suffix) ? suffix : QStringLiteral("jpg");
}

// Expects a lower-case suffix without the dot, which uploadName() already ensures. Both "jpg" and
// "jpeg" reach the last line, as does an ending added elsewhere without a case here.
QByteArray mimeTypeOf(const QString& suffix) {
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("webp"))
        return "image/webp";
    if (suffix == QLatin1String("pdf"))
        return "application/pdf";
    if (suffix == QLatin1String("xlsx"))
        return SheetEndpoints::kXlsxType;
    return "image/jpeg";
}

QByteArray jsonBytes(const JsonObject& answer) {
    return QByteArray::fromStdString(platform::json::compactJsonUtf8(answer));
}

// The clock of a stand-in given none: the wall clock's date and time, and the process's clock
// for the waits. The dates then stay the wall clock's while a test's FakeClock, installed for
// the app's timers, moves the waits.
class WallDatesClock final : public platform::async::Clock {
public:
    [[nodiscard]] qint64 nowMs() const override {
        return platform::async::Clock::instance().nowMs();
    }
    [[nodiscard]] QDateTime now() const override { return platform::async::Clock::system().now(); }
    platform::async::Timer callAfter(qint64 ms, const QObject* context,
                                     std::function<void()> fn) override {
        // The process's clock is looked up at each call rather than kept, so a clock installed
        // after this object was made still drives the waits that are asked for later.
        return platform::async::Clock::instance().callAfter(ms, context, std::move(fn));
    }
    platform::async::Timer callEvery(qint64 ms, const QObject* context,
                                     std::function<void()> fn) override {
        return platform::async::Clock::instance().callEvery(ms, context, std::move(fn));
    }
};

} // namespace

// Joins Qt's server class to StandinServer. It keeps a plain pointer to its owner, so it must be
// gone before the owner's members are.
class StandinServer::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(StandinServer* owner)
        : m_owner(owner) {}

protected:
    // A fault is tried first, and only when none was answered does the request go on to handle().
    // Both ways return true, which tells Qt that the request was taken; returning false would make
    // Qt call missingHandler(), which sends nothing.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (m_owner->m_faults.enabled() && m_owner->answerWithFault(request, socket))
            return true;
        m_owner->handle(request, makeResponder(request, socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

public:
    // makeResponder() is protected in Qt's class, so this opens it to answerWithFault(), which
    // belongs to the outer class and has only the request and the socket.
    static QHttpServerResponder responderFor(const QHttpServerRequest& request,
                                             QTcpSocket* socket) {
        return makeResponder(request, socket);
    }

private:
    StandinServer* m_owner;
};

// The faults are read from m_options because the options parameter has been moved from by then.
// This relies on m_options being declared before m_faults, as members are initialised in the order
// of their declaration.
StandinServer::StandinServer(StandinOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_table(std::make_unique<EndpointTable>())
    , m_faults(m_options.faults) {
    QString files = m_options.filesFolder;
    // Without a folder of its own, an in-memory database gets a temporary folder that is deleted
    // with the server, so files and rows vanish together. A database on disk gets a folder beside
    // it, named after it without its last ending: "data/shop.db" uses "data/shop-files", and
    // "data/shop.v2.db" uses "data/shop.v2-files".
    if (files.isEmpty()) {
        if (m_options.databasePath == QLatin1String(":memory:")) {
            m_temporaryFiles = std::make_unique<QTemporaryDir>();
            files = m_temporaryFiles->path();
        } else {
            const QFileInfo database(m_options.databasePath);
            files = database.absoluteDir().filePath(database.completeBaseName() +
                                                    QStringLiteral("-files"));
        }
    }
    // The store exists before any group receives this server, but its database is opened only in
    // start(). The group constructors and addTo() therefore run without an open database; work
    // that needs one belongs in the seeding steps of start().
    m_store = std::make_unique<StandinStore>(m_options.databasePath, files);
    m_chart = std::make_unique<Chart>(*this);
    m_books = std::make_unique<Books>(*this);
    m_bookKeeping = std::make_unique<BookKeeping>(*this);
    m_signIn = std::make_unique<SignInEndpoints>(*this);
    m_jobCards = std::make_unique<JobCardEndpoints>(*this);
    m_jobCardFlows = std::make_unique<JobCardFlowEndpoints>(*this);
    m_parties = std::make_unique<PartyEndpoints>(*this);
    m_catalogue = std::make_unique<CatalogueEndpoints>(*this);
    m_account = std::make_unique<AccountEndpoints>(*this);
    m_notifications = std::make_unique<NotificationEndpoints>(*this);
    m_vehicles = std::make_unique<VehicleEndpoints>(*this);
    m_customerBook = std::make_unique<CustomerBookEndpoints>(*this);
    m_banks = std::make_unique<BankEndpoints>(*this);
    m_reviews = std::make_unique<ReviewEndpoints>(*this);
    m_remarks = std::make_unique<RemarkEndpoints>(*this);
    m_cardMessages = std::make_unique<CardMessageEndpoints>(*this);
    m_garments = std::make_unique<GarmentEndpoints>(*this);
    m_itemWork = std::make_unique<ItemWorkEndpoints>(*this);
    m_garageHome = std::make_unique<GarageHomeEndpoints>(*this);
    m_jobCardPayments = std::make_unique<JobCardPaymentEndpoints>(*this);
    m_permissions = std::make_unique<PermissionEndpoints>(*this);
    m_marketplace = std::make_unique<MarketplaceEndpoints>(*this);
    m_partnerBranches = std::make_unique<PartnerBranchEndpoints>(*this);
    m_branches = std::make_unique<BranchEndpoints>(*this);
    m_amc = std::make_unique<AmcEndpoints>(*this);
    m_reminderLeads = std::make_unique<ReminderLeadEndpoints>(*this);
    m_loginType = std::make_unique<LoginTypeEndpoints>(*this);
    m_businessTabs = std::make_unique<BusinessTabEndpoints>(*this);
    m_menus = std::make_unique<MenuEndpoints>(*this);
    m_staff = std::make_unique<StaffEndpoints>(*this);
    m_sheets = std::make_unique<SheetEndpoints>(*this);
    m_profile = std::make_unique<ProfileEndpoints>(*this);
    m_vouchers = std::make_unique<VoucherEndpoints>(*this);
    m_duePayments = std::make_unique<DuePaymentEndpoints>(*this);
    m_quickEntries = std::make_unique<QuickEntryEndpoints>(*this);
    m_accountParties = std::make_unique<AccountPartyEndpoints>(*this);
    m_accountGroups = std::make_unique<AccountGroupEndpoints>(*this);
    m_attendance = std::make_unique<AttendanceEndpoints>(*this);
    m_reports = std::make_unique<ReportEndpoints>(*this);
    m_employeeReport = std::make_unique<EmployeeReportEndpoints>(*this);
    m_commissionReport = std::make_unique<CommissionReportEndpoints>(*this);
    m_invoiceSettings = std::make_unique<InvoiceSettingEndpoints>(*this);
    m_voucherNumbers = std::make_unique<VoucherNumberEndpoints>(*this);
    m_commissions = std::make_unique<CommissionEndpoints>(*this);
    m_userSettings = std::make_unique<UserSettingEndpoints>(*this);
    m_whatsAppSettings = std::make_unique<WhatsAppSettingEndpoints>(*this);
    m_whatsAppTemplates = std::make_unique<WhatsAppTemplateEndpoints>(*this);
    m_whatsAppCampaigns = std::make_unique<WhatsAppCampaignEndpoints>(*this);
    m_whatsAppDashboard = std::make_unique<WhatsAppDashboardEndpoints>(*this);
    m_whatsAppInbox = std::make_unique<WhatsAppInboxEndpoints>(*this);
    m_balanceReports = std::make_unique<BalanceReportEndpoints>(*this);
    m_customerBooking = std::make_unique<CustomerBookingEndpoints>(*this);
    // Takes the job card group itself besides the server, so it has to be made after m_jobCards.
    m_customerHome = std::make_unique<CustomerHomeEndpoints>(*this, *m_jobCards);
    m_gateway = std::make_unique<GatewayEndpoints>(*this);
    m_jobCardPrints = std::make_unique<JobCardPrint>(*this);
    m_accountingReports = std::make_unique<AccountingReportEndpoints>(*this);
    m_gstReports = std::make_unique<GstReportEndpoints>(*this);
    m_finalAccounts = std::make_unique<FinalAccountEndpoints>(*this);
    m_salesmen = std::make_unique<SalesmanEndpoints>(*this);
    m_salesmanReport = std::make_unique<SalesmanReportEndpoints>(*this);
    m_ledgerReports = std::make_unique<LedgerReportEndpoints>(*this);
    // From here the order of the calls is part of the behaviour. A group that wraps an entry needs
    // that entry to be in the table already, so when adding a group, place it after those it
    // builds on and before those that wrap its endpoints.
    m_signIn->addTo(*m_table);
    m_jobCards->addTo(*m_table);
    m_jobCardFlows->addTo(*m_table); // wraps the job card saves and list just added
    m_parties->addTo(*m_table);
    m_catalogue->addTo(*m_table);
    m_account->addTo(*m_table);
    m_invoiceSettings->addTo(*m_table); // wraps the invoice settings update just added
    m_profile->addTo(*m_table);
    m_notifications->addTo(*m_table);
    m_vehicles->addTo(*m_table);
    m_customerBook->addTo(*m_table);
    m_banks->addTo(*m_table);          // after the party list it extends
    m_duePayments->addTo(*m_table);    // after the bank list it extends
    m_accountParties->addTo(*m_table); // after the party, bank and cash lists it extends
    m_reviews->addTo(*m_table);
    m_remarks->addTo(*m_table);
    m_cardMessages->addTo(*m_table);
    m_garments->addTo(*m_table);
    m_itemWork->addTo(*m_table);
    m_garageHome->addTo(*m_table);
    m_jobCardPayments->addTo(*m_table);
    m_permissions->addTo(*m_table);
    m_marketplace->addTo(*m_table);
    m_partnerBranches->addTo(*m_table);
    m_branches->addTo(*m_table); // answers the branch list from here on
    m_amc->addTo(*m_table);
    m_reminderLeads->addTo(*m_table); // after the job card list and customer save it builds on
    m_loginType->addTo(*m_table);
    m_businessTabs->addTo(*m_table);
    m_menus->addTo(*m_table);
    m_staff->addTo(*m_table); // after the sign-in step it extends
    m_sheets->addTo(*m_table);
    m_vouchers->addTo(*m_table);
    m_quickEntries->addTo(*m_table);
    m_accountGroups->addTo(*m_table);
    m_attendance->addTo(*m_table);
    m_reports->addTo(*m_table);        // after the job card list it reads
    m_voucherNumbers->addTo(*m_table); // wraps the voucher types' list just added
    m_commissions->addTo(*m_table);
    m_userSettings->addTo(*m_table); // wraps the profile setting and month lists
    m_whatsAppSettings->addTo(*m_table);
    m_whatsAppTemplates->addTo(*m_table);
    m_whatsAppCampaigns->addTo(*m_table);
    m_whatsAppDashboard->addTo(*m_table);
    m_whatsAppInbox->addTo(*m_table);
    m_balanceReports->addTo(*m_table);
    m_customerBooking->addTo(*m_table);
    m_customerHome->addTo(*m_table);
    m_accountingReports->addTo(*m_table);
    m_gstReports->addTo(*m_table);
    m_finalAccounts->addTo(*m_table);
    m_salesmen->addTo(*m_table);
    m_salesmanReport->addTo(*m_table);
    m_ledgerReports->addTo(*m_table);
    // The employee and commission reports read the job card list.
    m_employeeReport->addTo(*m_table);
    m_commissionReport->addTo(*m_table);
    // Wraps the switch, the login type and the customer's business list added above.
    CustomerAccountEndpoints::install(*this, *m_table);
    CustomerTabEndpoints::install(*this, *m_table);
    FavouriteEndpoints::install(*this, *m_table);
    AppSupportEndpoints::install(*this, *m_table);
    m_remarks->logCardActions(*m_table); // wraps the job card writes added above
    // Last: every write endpoint above also posts to the books.
    m_bookKeeping->addTo(*m_table);
}

StandinServer::~StandinServer() {
    // The listener goes first, while the table, the store and the endpoint groups it leads to
    // still exist. Left to the automatic destruction of members, its turn would depend on where
    // the header declares it.
    m_listener.reset();
}

// Returns false with the reason in *error when the database cannot be opened, when seeding fails
// or when the port cannot be taken. Listening comes last, so no request is served from a
// half-prepared database.
bool StandinServer::start(quint16 port, QString* error) {
    if (!m_store->open(error))
        return false;
    // The first seeds go in as one transaction and only for a new database: if the catalogue
    // fails, the sign-in seeds are undone with it.
    if (m_store->isNew()) {
        try {
            m_store->begin();
            m_signIn->seed();
            m_catalogue->seed();
            m_store->commit();
        } catch (const std::exception& failure) {
            m_store->rollback();
            *error = QStringLiteral("seeding failed: ") + QString::fromUtf8(failure.what());
            return false;
        }
    }
    // The demo salesman is made at every start when missing (found again by his number).
    try {
        // This second transaction runs at every start, also right after the first seeding, so each
        // step in it has to bear being repeated on a database that already has its result. A
        // failure in any of them undoes them all and stops the start.
        m_store->begin();
        m_salesmen->seed();
        m_jobCardPrints->prepare();
        // The message log of a database an older stand-in wrote is brought up to date; the
        // dashboard's former table of its own is gone (it counts the log).
        WhatsAppCampaignEndpoints::upgradeLog(*this);
        m_store->exec(QStringLiteral("DROP TABLE IF EXISTS whatsapp_dashboard_messages"));
        // A database an older stand-in wrote gets its books from what it holds, once.
        m_bookKeeping->postOnce();
        m_store->commit();
    } catch (const std::exception& failure) {
        m_store->rollback();
        *error =
            QStringLiteral("seeding the salesman failed: ") + QString::fromUtf8(failure.what());
        return false;
    }
    m_listener = std::make_unique<Listener>(this);
    // The returned port is kept because it can differ from the one asked for: asking for 0 lets
    // the system choose a free port, and baseUrl() must name the real one. Zero as the result
    // means that listening failed.
    m_port = m_listener->listen(QHostAddress::LocalHost, port);
    if (m_port == 0) {
        m_listener.reset();
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port);
        return false;
    }
    return true;
}

// Holds the real port only after start() has succeeded, since m_port is set there.
QString StandinServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Fills the database with demo job cards, books and vouchers in one transaction, so a failure
// leaves none of them behind. The database must already be open, so start() comes first.
bool StandinServer::seedJobCards(int count, QString* error) {
    try {
        m_store->begin();
        m_jobCards->seed(count);
        QList<qint64> suppliers;
        // The first garage is the user with the lowest id of that login type, and coalesce turns
        // "no garage" into 0. With no garage, or with a count of 0, the books are not seeded and
        // the vouchers get an empty supplier list.
        if (const qint64 garage = m_store->number(QStringLiteral(
                "SELECT coalesce(min(id), 0) FROM users WHERE login_type = 'garage'"));
            count > 0 && garage != 0) {
            // The books begin before everything the seeds date: the job cards, and the 60 days
            // of vouchers.
            const QDate cards = QDate::fromString(
                m_store
                    ->row(QStringLiteral("SELECT min(substr(created_at, 1, 10)) AS day FROM"
                                         " job_cards WHERE owner_id = ?"),
                          {garage})
                    ->value(QStringLiteral("day"))
                    .toString(),
                Qt::ISODate);
            // The books start on the earlier of this day and the oldest job card's day. If today
            // is 30 June, this is 1 May: a card of 10 April moves the start to 10 April, while a
            // card of 20 May leaves it at 1 May. With no cards, min() still returns one row, but
            // its null gives an invalid date, and this day is used alone.
            const QDate vouchers = today().addDays(-60);
            suppliers = BooksSeed(*this).run(garage, cards.isValid() ? std::min(cards, vouchers)
                                                                     : vouchers);
        }
        m_vouchers->seed(count, suppliers);
        // The seeds date and finish what they made afterwards: the books follow.
        m_bookKeeping->postEverything();
        m_store->commit();
    } catch (const std::exception& failure) {
        m_store->rollback();
        *error = QString::fromUtf8(failure.what());
        return false;
    }
    return true;
}

void StandinServer::markDemoBusiness(qint64 ownerId) {
    m_store->exec(QStringLiteral("INSERT OR IGNORE INTO demo_businesses (owner_id) VALUES (?)"),
                  {ownerId});
}

// An owner counts as a demo business when marked as one or when no sign-up is recorded for it. An
// owner found in neither table is therefore a demo business, one found only in signed_up_users is
// not, and one found in both is, because the mark wins.
bool StandinServer::isDemoBusiness(qint64 ownerId) {
    return m_store->number(
               QStringLiteral("SELECT count(*) FROM demo_businesses WHERE owner_id = ?"),
               {ownerId}) > 0 ||
           m_store->number(QStringLiteral("SELECT count(*) FROM signed_up_users WHERE user_id = ?"),
                           {ownerId}) == 0;
}

QStringList StandinServer::endpoints() const {
    return m_table->names();
}

// Runs an endpoint's handler for a given user without HTTP, with no files, no token and 0 as the
// session id. Unlike runEndpoint(), it neither checks access nor swaps an employee for the
// business, and it opens no transaction: what the handler writes belongs to the caller's
// transaction if one is open. An unknown endpoint throws instead of giving an answer with status
// 0.
JsonObject StandinServer::callAs(qint64 userId, const QString& endpoint, const JsonObject& fields) {
    const EndpointTable::Endpoint* found = m_table->find(endpoint);
    if (found == nullptr)
        throw std::runtime_error(("not modelled: " + endpoint).toStdString());
    StandinRequest request;
    request.endpoint = endpoint;
    request.fields = fields;
    EndpointCall call{request, FieldReader(request.fields), EndpointCall::Session{userId, 0}};
    return found->handler(call);
}

void StandinServer::console(const QString& line) {
    // The time comes from now(), so under a clock given in the options the printed stamps follow
    // that clock. The signal carries the line without the stamp.
    const QString stamped = now().toString(QStringLiteral("HH:mm:ss ")) + line;
    if (m_options.printConsole) {
        std::fputs(stamped.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
        // Flushed at once because output to a pipe or a file is otherwise held in a buffer, and a
        // one-time code would show up late.
        std::fflush(stdout);
    }
    emit consoleLine(line);
}

// The code is handed over only through the console and the signal, so whoever signs in reads it
// there.
void StandinServer::sendCode(const QString& recipient, const QString& code) {
    console(QStringLiteral("==> One-time code for %1: %2").arg(recipient, code));
    emit codeSent(recipient, code);
}

// Stores the content under a fresh random name and returns that name, not a path or a link; the
// uploaded name gives only the ending. A failed or short write throws, which makes the request
// fail.
QString StandinServer::storeUpload(const UploadedFile& file) {
    const QString name =
        QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char('.') + storedSuffix(file.fileName);
    QFile out(QDir(m_store->filesFolder()).filePath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size())
        throw std::runtime_error("cannot store the uploaded file");
    // Noted so that answerApi() can delete the file again if the request fails later, when the
    // rows that would have named it are rolled back.
    m_storedThisRequest.append(name);
    return name;
}

// Only notes the name. Deleting at once would lose the file if the handler failed afterwards,
// because the rolled-back row would still point to it.
void StandinServer::removeUploadLater(const QString& storedName) {
    m_removeAfterRequest.append(storedName);
}

// The link contains the current port, so it can go stale when the next start listens on another
// one. The stored name is the part that lasts.
QString StandinServer::uploadUrl(const QString& storedName) const {
    return baseUrl() + QStringLiteral("/uploads/") + storedName;
}

// The login type is compared without regard to case, and both "customer" and "user" count. An id
// with no user row gives an empty type and so false.
bool StandinServer::isCustomer(qint64 userId) {
    const auto user =
        m_store->row(QStringLiteral("SELECT login_type FROM users WHERE id = ?"), {userId});
    const QString type =
        user ? user->value(QStringLiteral("login_type")).toString().toLower() : QString();
    return type == QLatin1String("customer") || type == QLatin1String("user");
}

// A clock given in the options wins and must outlive the server, which keeps only a pointer to it.
// Otherwise all servers in the process share one WallDatesClock, which has no state of its own.
platform::async::Clock& StandinServer::clock() const {
    static WallDatesClock wallDates;
    return m_options.clock != nullptr ? *m_options.clock : wallDates;
}

QDateTime StandinServer::now() const {
    return clock().now();
}

QDate StandinServer::today() const {
    return now().date();
}

// The fixed width and the order from year to second make these texts sort by time when compared as
// text, and their first 10 characters are the date.
QString StandinServer::nowText() const {
    return now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The common shape of short answers. In this code status 0 marks a refusal or a failure, and it
// mostly travels with HTTP 200, so a client has to read the body to notice it.
JsonObject StandinServer::envelope(int status, const QString& message) {
    JsonObject answer;
    answer["status"] = status;
    answer["message"] = platform::json::toJsonString(message);
    return answer;
}

void StandinServer::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    // A request that fails outside an endpoint's own answer (a print, an export or a sample
    // link over a database another program holds locked, say) is answered as a failed request;
    // the stand-in serves on.
    try {
        // The responder is lent by reference and not moved, so the catch blocks below still have
        // it to answer with.
        dispatch(request, responder);
    } catch (const std::exception& failure) {
        console(QStringLiteral("%1 failed: %2")
                    .arg(request.url().path(), QString::fromUtf8(failure.what())));
        responder.write(
            jsonBytes(envelope(0, QStringLiteral("The request could not be carried out"))),
            "application/json");
    } catch (...) {
        console(QStringLiteral("%1 failed").arg(request.url().path()));
        responder.write(
            jsonBytes(envelope(0, QStringLiteral("The request could not be carried out"))),
            "application/json");
    }
}

// Picks the first kind of path that matches. The export checks must stay ahead of the last line:
// exports answer with files and write to the responder themselves, whereas answerApi() can only
// give JSON.
void StandinServer::dispatch(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    const QString path = request.url().path();
    if (const auto upload = uploadName().match(path); upload.hasMatch()) {
        serveUpload(upload.captured(1), responder);
        return;
    }
    if (PlacesEndpoints::isPlacesPath(path)) {
        PlacesEndpoints::serve(request, responder);
        return;
    }
    if (JobCardPrint::isPrintPath(path)) {
        m_jobCardPrints->serve(path, responder);
        return;
    }
    if (GatewayEndpoints::isGatewayPath(path)) {
        m_gateway->serve(request, responder);
        return;
    }
    const auto api = endpointName().match(path);
    // A path outside "/api/" gets a real 404. A well-formed but unknown endpoint name passes this
    // check and is answered by runEndpoint() with status 0 under HTTP 200.
    if (!api.hasMatch()) {
        responder.write(jsonBytes(envelope(0, QStringLiteral("Not found: ") + path)),
                        "application/json", QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    if (DuePaymentEndpoints::isExport(api.captured(1))) {
        m_duePayments->serve(request, responder);
        return;
    }
    if (AttendanceEndpoints::isExport(api.captured(1))) {
        m_attendance->serve(api.captured(1), request, responder);
        return;
    }
    if (SheetEndpoints::isSampleExport(api.captured(1))) {
        serveSample(api.captured(1), request, responder);
        return;
    }
    if (ExportEndpoints::isExport(api.captured(1))) {
        ExportEndpoints::serve(*this, api.captured(1), request, responder);
        return;
    }
    responder.write(answerApi(api.captured(1), request), "application/json");
}

// Returns true when it has taken over the answer, and false to let the request be handled
// normally. Only JSON endpoints can be hit: other paths and the exports leave before m_faults is
// asked for its next fault.
bool StandinServer::answerWithFault(const QHttpServerRequest& request, QTcpSocket* socket) {
    const auto api = endpointName().match(request.url().path());
    if (!api.hasMatch())
        return false;
    const QString endpoint = api.captured(1);
    if (DuePaymentEndpoints::isExport(endpoint) || AttendanceEndpoints::isExport(endpoint) ||
        SheetEndpoints::isSampleExport(endpoint) || ExportEndpoints::isExport(endpoint))
        return false;
    const std::optional<FaultKind> fault =
        m_faults.next(endpoint, FaultMode::isSaveEndpoint(endpoint));
    if (!fault)
        return false;
    console(QStringLiteral("fault: %1 on %2").arg(faultName(*fault), endpoint));

    // A whole HTTP answer written on the socket itself, for the faults a responder cannot
    // make (a body cut short, an answer sent twice).
    const auto rawAnswer = [](const QByteArray& body) {
        return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                 "Content-Length: ") +
               QByteArray::number(body.size()) + QByteArrayLiteral("\r\n\r\n") + body;
    };
    // The first three faults answer or hang up without running the endpoint, so nothing is saved.
    // The others run it through answerApi() first: a save is then committed although the app gets
    // a damaged, doubled or late answer, and a repeated attempt by the app meets data that is
    // already there.
    switch (*fault) {
    case FaultKind::StatusZero:
        Listener::responderFor(request, socket)
            .write(jsonBytes(envelope(0, QStringLiteral("The service could not complete this"
                                                        " request, please try again"))),
                   "application/json");
        return true;
    case FaultKind::ServerErrorHtml:
        Listener::responderFor(request, socket)
            .write(QByteArrayLiteral("<!DOCTYPE html><html><head><title>500 Internal Server"
                                     " Error</title></head><body><h1>Internal Server Error</h1>"
                                     "</body></html>"),
                   "text/html", QHttpServerResponder::StatusCode::InternalServerError);
        return true;
    case FaultKind::DropConnection:
        // abort() closes the connection at once without sending anything, unlike the
        // disconnectFromHost() used below, which first sends what is still waiting to be written.
        socket->abort();
        return true;
    case FaultKind::CutBody: {
        // For a body of 101 bytes behind 90 bytes of headers, the whole is 191 bytes and 191 - 101
        // + 50 = 140 are sent: all the headers, which announce 101 bytes, and the first 50 of the
        // body.
        const QByteArray body = answerApi(endpoint, request);
        const QByteArray whole = rawAnswer(body);
        // The headers promise the whole body; half of it comes.
        socket->write(whole.left(whole.size() - body.size() + body.size() / 2));
        socket->disconnectFromHost();
        return true;
    }
    case FaultKind::DoubleAnswer: {
        // The endpoint runs once and its answer is sent twice, so the data changes only once.
        const QByteArray once = rawAnswer(answerApi(endpoint, request));
        socket->write(once + once);
        socket->disconnectFromHost();
        return true;
    }
    case FaultKind::LateBeyondLimit:
    case FaultKind::LateJustUnder: {
        // A responder can only be moved, while the std::function that callAfter() takes needs a
        // callable that can be copied; the shared pointer makes the lambda copyable and keeps the
        // responder alive until it is used.
        auto responder =
            std::make_shared<QHttpServerResponder>(Listener::responderFor(request, socket));
        // The endpoint runs now, while the lambda is being made, and only the sending waits. The
        // wait is measured by clock(), so a test's clock can move it.
        clock().callAfter(m_faults.delayMs(*fault), socket,
                          [responder, answer = answerApi(endpoint, request)] {
                              responder->write(answer, "application/json");
                          });
        return true;
    }
    }
    return false;
}

// Answers with a sample workbook for a signed-in user. It checks the session itself because this
// path does not go through runEndpoint(), and it leaves the session's last_active as it was.
void StandinServer::serveSample(const QString& endpoint, const QHttpServerRequest& request,
                                QHttpServerResponder& responder) {
    const QUrlQuery query(request.url());
    QString token = query.queryItemValue(QStringLiteral("userToken"), QUrl::FullyDecoded);
    // The token in the query comes first, since a link opened in a browser cannot carry the
    // header. Otherwise the header is used without its 7 leading characters: "Bearer abc" gives
    // "abc". A header of another scheme leaves the token empty, and the request is refused.
    if (token.isEmpty()) {
        const QByteArray bearer = request.value("Authorization");
        if (bearer.startsWith("Bearer "))
            token = QString::fromUtf8(bearer.mid(7)).trimmed();
    }
    const bool signedIn =
        !token.isEmpty() &&
        m_store->number(QStringLiteral("SELECT count(*) FROM sessions WHERE token = ?"), {token}) >
            0;
    if (!signedIn) {
        responder.write(jsonBytes(envelope(0, QStringLiteral("User Not Authorized"))),
                        "application/json");
        return;
    }
    const QString format = query.queryItemValue(QStringLiteral("format"));
    // A missing format is taken as excel; any other value is refused with a message instead of
    // being answered with a file of the wrong kind.
    if (!format.isEmpty() && format != QLatin1String("excel")) {
        console(QStringLiteral("%1 refused: format %2").arg(endpoint, format));
        responder.write(
            jsonBytes(envelope(0, QStringLiteral("The stand-in makes this sample as an Excel file"
                                                 " only (format=excel)"))),
            "application/json");
        return;
    }
    QByteArray workbook;
    try {
        // The workbook is complete before anything is written to the responder, so a failure here
        // can still be answered as JSON.
        workbook = SheetEndpoints::sample(endpoint, today());
    } catch (const std::exception& failure) {
        console(QStringLiteral("%1 failed: %2").arg(endpoint, QString::fromUtf8(failure.what())));
        responder.write(
            jsonBytes(envelope(0, QStringLiteral("The request could not be carried out"))),
            "application/json");
        return;
    }
    const QByteArray disposition =
        "attachment; filename=\"" + SheetEndpoints::sampleFileName(endpoint).toUtf8() + "\"";
    responder.write(workbook, {{"Content-Type", SheetEndpoints::kXlsxType},
                               {"Content-Disposition", disposition}});
}

void StandinServer::serveUpload(const QString& name, QHttpServerResponder& responder) {
    QFile file(QDir(m_store->filesFolder()).filePath(name));
    // A missing file gives a bare 404 without the JSON envelope used elsewhere.
    if (!file.open(QIODevice::ReadOnly)) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    responder.write(file.readAll(), mimeTypeOf(QFileInfo(name).suffix()));
}

// Runs one endpoint and turns every outcome into JSON, with no exception leaving the reading or
// the handler. The two lists of file names are members that serve one request at a time, so a
// handler must not come back in here, which would clear them; callAs() reaches another endpoint
// without touching them.
QByteArray StandinServer::answerApi(const QString& endpoint, const QHttpServerRequest& http) {
    m_storedThisRequest.clear();
    m_removeAfterRequest.clear();
    JsonObject answer;
    bool succeeded = false;
    try {
        // The query is passed still encoded, so that "%26" inside a value is not mistaken for the
        // "&" between two fields.
        const StandinRequest request = StandinRequest::read(
            endpoint, http.url().query(QUrl::FullyEncoded).toUtf8(), http.headers(), http.body());
        answer = runEndpoint(request);
        // Reached whenever nothing was thrown, and so after the commit. A handler that returns
        // status 0 without throwing also counts as succeeded: its writes and its stored files
        // stay. To undo them it has to throw.
        succeeded = true;
    } catch (const RequestRefused& refused) {
        // A refusal's own message goes to the app. For the other failures below, the details go
        // only to the console and the app gets a general sentence.
        console(QStringLiteral("%1 refused: %2").arg(endpoint, refused.message()));
        answer = envelope(0, refused.message());
    } catch (const std::exception& failure) {
        console(QStringLiteral("%1 failed: %2").arg(endpoint, QString::fromUtf8(failure.what())));
        answer = envelope(0, QStringLiteral("The request could not be carried out"));
    } catch (...) {
        console(QStringLiteral("%1 failed").arg(endpoint));
        answer = envelope(0, QStringLiteral("The request could not be carried out"));
    }
    const QDir files(m_store->filesFolder());
    // Keeps the folder in step with the database. When a photo is replaced, the new file is in one
    // list and the old one in the other: after success the old file is deleted, and after a
    // failure the new one is, leaving the old file that the unchanged row still names.
    for (const QString& name : succeeded ? m_removeAfterRequest : m_storedThisRequest)
        QFile::remove(files.filePath(name));
    m_storedThisRequest.clear();
    m_removeAfterRequest.clear();
    return jsonBytes(answer);
}

JsonObject StandinServer::runEndpoint(const StandinRequest& request) {
    const EndpointTable::Endpoint* endpoint = m_table->find(request.endpoint);
    EndpointCall call{request, FieldReader(request.fields), std::nullopt};
    // An unknown endpoint is treated as one that needs a session, so a caller who is not signed in
    // gets "User Not Authorized" and only a signed-in one learns that the endpoint is not
    // modelled.
    const bool needsSession =
        endpoint == nullptr || endpoint->access == EndpointTable::Access::SignedIn;
    // An open endpoint also looks up a token when one was sent, so its handler can know the user.
    // If that token matches no session, the call simply goes on without one; only endpoints that
    // need a session refuse it.
    if (needsSession || !request.token.isEmpty()) {
        const auto session =
            request.token.isEmpty()
                ? std::nullopt
                : m_store->row(QStringLiteral("SELECT id, user_id FROM sessions WHERE token = ?"),
                               {request.token});
        if (session) {
            // The session id always stays that of the caller, while the user id may be swapped.
            // For employee 7 of business 3, a handler sees user 3, but on an endpoint for the
            // employee's own account it sees user 7.
            call.session =
                EndpointCall::Session{session->value(QStringLiteral("user_id")).toLongLong(),
                                      session->value(QStringLiteral("id")).toLongLong()};
            // An employee works on its business's data, but for its own account.
            if (!StaffEndpoints::isOwnAccountEndpoint(request.endpoint))
                call.session->userId = m_staff->businessOf(call.session->userId);
            // Written before the transaction begins, so the time of last use stays recorded even
            // when the handler fails and is rolled back.
            m_store->exec(QStringLiteral("UPDATE sessions SET last_active = ? WHERE id = ?"),
                          {now().toString(Qt::ISODate), call.session->sessionId});
        } else if (needsSession) {
            return envelope(0, QStringLiteral("User Not Authorized"));
        }
    }
    if (endpoint == nullptr) {
        console(QStringLiteral("Not modelled: ") + request.endpoint);
        return envelope(0, QStringLiteral("The stand-in does not model ") + request.endpoint);
    }
    // All that the handler writes is kept or undone together. Handlers run inside this transaction
    // and so must not begin one of their own.
    m_store->begin();
    try {
        JsonObject answer = endpoint->handler(call);
        m_store->commit();
        return answer;
    } catch (...) {
        m_store->rollback();
        // Passed on after the rollback so that answerApi() can choose the message and delete the
        // files stored during this request.
        throw;
    }
}

} // namespace standin
