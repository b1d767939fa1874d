// What the menus and buttons of list cards do with a record: call the customer, e-mail them,
// send them the server's WhatsApp message about the record (through the business's WhatsApp
// Web gateway first), view, print, download and share the record's PDF, and send the payment
// QR card. Static operations only; the actions check no permission themselves (the employee
// shells do that first). Every action reads the record through its accessors, bound in a
// CardRecord:
//
//     CardAccessors<JobSheet> accessors;
//     accessors.getPhoneNumber = [](const JobSheet& j) { return j.mobile; };
//     accessors.getId = [](const JobSheet& j) { return j.idText(); };
//     auto sending = CardActionHelper::handleWhatsApp(accessors.bind(job), "jobcard");
//
// Contact actions: widget/card_actions/card_action_helper_contact.cpp (above this folder, as
// the e-mail goes through the shared SendEmailController); PDF actions:
// card_action_helper_pdf.cpp; the payment QR card: card_action_helper_qr.cpp; the employee of
// a card and the serialised employee assignment: card_action_helper_employee.cpp; the export
// menu and the import reply: card_action_helper_export.cpp; the history and activity sheets:
// card_action_helper_sheets.cpp.
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/helper/export_helper.h"

#include <boost/json/fwd.hpp>

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QToolButton;
class QWidget;

namespace corvane {

// A card's record with its accessors bound in: each gives a text (or number) or nothing. An
// accessor that is not given reads as not given, which some steps treat apart from "nothing".
struct CardRecord {
    using Text = std::function<std::optional<QString>()>;
    using Number = std::function<std::optional<double>()>;
    Text getPhoneNumber;
    Text getCountryCode;
    Text getEmail;
    Text getId;
    Text getStatus;
    Text getInvoiceUrl;
    Text getInvoiceDownloadUrl;
    Text getInvoiceNumber;
    Text getEstimateNumber;
    Text getJobCardNumber;
    Text getUsername;
    Text getVehicleNumber;
    Text getQrUrl;
    Text getTitle;
    Text getJobsheetPrintUrl;
    Text getJobsheetPrintDownloadUrl;
    Number getDueAmount;
};

// The accessors of a record type, as the cards give them.
template <typename Record>
struct CardAccessors {
    using Text = std::function<std::optional<QString>(const Record&)>;
    using Number = std::function<std::optional<double>(const Record&)>;
    Text getPhoneNumber;
    Text getCountryCode;
    Text getEmail;
    Text getId;
    Text getStatus;
    Text getInvoiceUrl;
    Text getInvoiceDownloadUrl;
    Text getInvoiceNumber;
    Text getEstimateNumber;
    Text getJobCardNumber;
    Text getUsername;
    Text getVehicleNumber;
    Text getQrUrl;
    Text getTitle;
    Text getJobsheetPrintUrl;
    Text getJobsheetPrintDownloadUrl;
    Number getDueAmount;

    // The accessors with a copy of `record` bound in.
    [[nodiscard]] CardRecord bind(Record record) const {
        CardRecord bound;
        const auto bindText = [&record](const Text& get) -> CardRecord::Text {
            if (!get)
                return {};
            return [get, record] { return get(record); };
        };
        bound.getPhoneNumber = bindText(getPhoneNumber);
        bound.getCountryCode = bindText(getCountryCode);
        bound.getEmail = bindText(getEmail);
        bound.getId = bindText(getId);
        bound.getStatus = bindText(getStatus);
        bound.getInvoiceUrl = bindText(getInvoiceUrl);
        bound.getInvoiceDownloadUrl = bindText(getInvoiceDownloadUrl);
        bound.getInvoiceNumber = bindText(getInvoiceNumber);
        bound.getEstimateNumber = bindText(getEstimateNumber);
        bound.getJobCardNumber = bindText(getJobCardNumber);
        bound.getUsername = bindText(getUsername);
        bound.getVehicleNumber = bindText(getVehicleNumber);
        bound.getQrUrl = bindText(getQrUrl);
        bound.getTitle = bindText(getTitle);
        bound.getJobsheetPrintUrl = bindText(getJobsheetPrintUrl);
        bound.getJobsheetPrintDownloadUrl = bindText(getJobsheetPrintDownloadUrl);
        if (getDueAmount) {
            const Number get = getDueAmount;
            bound.getDueAmount = [get, record] { return get(record); };
        }
        return bound;
    }
};

// The outcome of the WhatsApp app choice: abandoned, or go on with a package (none when the
// host has no WhatsApp channel and the link goes to the browser).
struct WhatsAppAppChoice {
    bool abandoned = false;
    std::optional<QString> packageName;
};

// What the PDF viewer is opened with.
struct PdfViewerArguments {
    QString pdfUrl{};
    QString title{};
    QString pdfDownloadUrl{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneNumber{};
    std::optional<QString> qrUrl{};
    std::optional<double> dueAmount{};
};

// The business named on the payment QR card; a detail that is missing is left out.
struct QrBusinessDetails {
    std::optional<QString> name;
    std::optional<QString> tradeLine;
    std::optional<QString> logoUrl;
    std::optional<QString> place;
};

// The entries of the export menu, in this order.
enum class ExportAction { excel, pdf, print, whatsapp, voucherSetting };

// What the export menu is built from. A handler given for an entry runs instead of the built-in
// export (not awaited); without it the entry exports `endpoint` with a copy of `extraParams`.
struct ExportMenuOptions {
    // Shown as the button instead of the three-dot icon (the menu button then owns it).
    QPointer<QWidget> child{};
    std::optional<QString> countryCode{};
    std::optional<QString> endpoint{};
    std::optional<ExportParams> extraParams{};
    // The three-dot icon's colour; black when none.
    std::optional<QColor> iconColor{};
    std::function<void()> onExcel{};
    std::function<void()> onPdf{};
    std::function<void()> onPrint{};
    std::function<void()> onVoucherSetting{};
    std::function<void()> onWhatsapp{};
    std::optional<QString> phoneNumber{};
    bool showExportOptions = true;
    std::optional<QString> voucherSettingTitle{};
};

class CardActionHelper final {
public:
    CardActionHelper() = delete;

    // ---- Contact actions ----

    // Dials the record's phone number (with its country code in front when the accessor is
    // given); nothing without a number. A failure of makePhoneCall reaches the caller.
    static QCoro::Task<> handleCall(CardRecord record);
    // Opens a "tel" link of the digits of the country code and the number (a leading "+"
    // kept; nothing else of the text reaches the link). Throws std::runtime_error
    // "Could not launch " + the dialled text when no program takes the link.
    static QCoro::Task<> makePhoneCall(QString phoneNumber,
                                       std::optional<QString> countryCode = std::nullopt);
    // Asks the server to e-mail the record's address (the shared SendEmailController).
    static QCoro::Task<> handleEmail(CardRecord record);
    // Gets the server's message about the record and sends it: through the business's
    // gateway first, else through the WhatsApp app choice and the click-to-chat link. While
    // one runs for a record id and message type, another with the same pair returns at once.
    static QCoro::Task<> handleWhatsApp(CardRecord record, QString messageType);
    // The message the server composes for a record ("direct_whatsapp_send_message"), or
    // nothing (the failure toast shown).
    static QCoro::Task<std::optional<QString>> sendDirectWhatsAppMessage(QString id, QString status,
                                                                         QString type);
    // The calling-code digits, then the number without its leading zeros and "+" signs
    // (other characters stay): "+44", "0012 345" gives "4412 345".
    [[nodiscard]] static QString
    _normalizePhoneNumberForWhatsApp(const std::optional<QString>& countryCode,
                                     const QString& phoneNumber);
    // Opens the URL in the external browser: the host's browser channel first, else the URL
    // launcher. Throws std::runtime_error "Could not launch URL: " + url when neither can.
    static QCoro::Task<> openUrlInChrome(QString url);

    // The WhatsApp app choice shared by the message and the file shares. With
    // `goOnWithoutChannel`, a host without the WhatsApp channel (the desktop) goes on with no
    // package instead of stopping at "not installed".
    static QCoro::Task<WhatsAppAppChoice> chooseWhatsAppApp(bool goOnWithoutChannel);
    // Hands a prepared file (a PDF or the payment card) to the WhatsApp share channel. A
    // refusal or failure shows its toast (`failed` unless the host names its own reason), is
    // logged after `logPrefix`, and deletes the file; nothing is passed on.
    static QCoro::Task<> _sendFileToWhatsApp(QString path, std::optional<QString> packageName,
                                             std::optional<QString> phone, QString failed,
                                             QString logPrefix);
    // Deletes a share's own file after checking that it is there.
    static void _deleteSharedFile(const QString& path);
    // "com.whatsapp" for "whatsapp", "com.whatsapp.w4b" for any other identifier.
    [[nodiscard]] static QString packageNameFor(const QString& appId);
    // A window with an overlay host under the current navigator (toasts and dialogs can show).
    [[nodiscard]] static bool hasScreenContext();

    // ---- PDF actions ----

    // Opens "/pdf-viewer" for the record's document under its title; nothing without an
    // address. Returns at once.
    static void handlePdfView(CardRecord record, bool isInvoice = false);
    // "INV 17 AB12 Job Card No 305 N" or "Est AB12 Job Card No 305 INV 9 N"; blank parts
    // dropped; "Document" when nothing is left.
    [[nodiscard]] static QString generatePdfTitle(const std::optional<QString>& invoiceNumber,
                                                  bool isInvoice,
                                                  const std::optional<QString>& jobCardNumber,
                                                  const std::optional<QString>& username,
                                                  const std::optional<QString>& status,
                                                  const std::optional<QString>& vehicleNumber);
    // Pushes the viewer page itself (not the route) for a plain document address.
    static QCoro::Task<> handlePdfViewSimple(QString url, QString title,
                                             std::optional<QString> parentTitle = std::nullopt);
    // Opens "/pdf-viewer" for the record's job sheet print.
    static QCoro::Task<> handleJobsheetPrint(CardRecord record);
    // "Job Card No 305 AB12 N": absent values as "N/A", empty ones stay empty.
    [[nodiscard]] static QString
    generateJobsheetPrintTitle(const std::optional<QString>& jobCardNumber,
                               const std::optional<QString>& username,
                               const std::optional<QString>& vehicleNumber);
    // Downloads the document and hands it to the system share (on the desktop its folder
    // opens). Failures are logged, never passed on.
    static QCoro::Task<> handlePdfShare(CardRecord record);
    // Downloads the document and hands it to the chosen WhatsApp app.
    static QCoro::Task<> handlePdfShareWhatsApp(CardRecord record);
    // The local path of the downloaded document, or nothing; never fails.
    static QCoro::Task<std::optional<QString>> _downloadPdfToLocal(QString url, QString fileName);
    // The system print dialog for the bytes, the job named `name` or "Document".
    static QCoro::Task<> printPdf(std::optional<QString> name, QByteArray bytes);
    // GETs the document and prints it; throws "Failed to download PDF: " + status otherwise.
    static QCoro::Task<> printPdfFromUrl(QString url, std::optional<QString> name = std::nullopt);

    // The share file names; `nowMs` is the time for "invoice_<ms>.pdf".
    [[nodiscard]] static QString pdfShareFileName(const CardRecord& record, qint64 nowMs);
    [[nodiscard]] static QString pdfShareWhatsAppFileName(const CardRecord& record, qint64 nowMs);
    // The one file-name sanitiser: the nine characters < > : " / \ | ? * become "_"; for a
    // download also the characters 0-31, and a name over 200 characters is cut to exactly
    // 200 keeping its extension (throws std::runtime_error when it has no ".").
    [[nodiscard]] static QString sanitizeFileName(const QString& name, bool forDownload);

    // The page pushed by handlePdfViewSimple; the viewer installs it. Without one the
    // "/pdf-viewer" route is pushed with the same values.
    using PdfViewerPageBuilder = std::function<QWidget*(const PdfViewerArguments&)>;
    static void setPdfViewerPageBuilder(PdfViewerPageBuilder builder);

    // ---- Payment QR card ----

    // Draws the card for the record's QR address and due amount, stores it as a PNG file and
    // hands it to the chosen WhatsApp app.
    static QCoro::Task<> handlePdfShareQrCodeWhatsApp(CardRecord record);
    // The card as an 800 x 1200 PNG (400 x 600 at pixel ratio 2); the placeholder image when
    // the card cannot be drawn; nothing when neither can.
    static QCoro::Task<std::optional<QByteArray>>
    generateQrCodeImage(QString qrUrl, std::optional<QString> businessName,
                        std::optional<double> amount, std::optional<QString> address,
                        std::optional<QString> logoUrl, std::optional<QString> subtitle);
    // The 400 x 400 placeholder with the amount; nothing when it cannot be drawn.
    [[nodiscard]] static std::optional<QByteArray>
    _generateQrCodeImageFallback(std::optional<double> amount);
    // "Amount: ₹1500.0" for an amount above 0; nothing otherwise.
    [[nodiscard]] static std::optional<QString> amountLine(std::optional<double> amount);
    // The QR modules of the text (error correction M, 8-bit mode); empty when it cannot be
    // encoded. Row-major, `width` modules a side.
    [[nodiscard]] static QList<bool> qrModules(const QString& text, int* width);

    // The business details of the signed-in profile. The reader fills what it finds and may
    // throw part-way; what it filled stays and the place is left out then.
    using BusinessDetailsReader = std::function<void(QrBusinessDetails& details)>;
    static void setBusinessDetailsReader(BusinessDetailsReader reader);
    [[nodiscard]] static QrBusinessDetails collectBusinessDetails();

    // ---- Export menu and import reply ----

    // The three-dot export menu button of a list or report. Its entries are built each time
    // it opens: the voucher setting entry first when `onVoucherSetting` is given, then, with
    // `showExportOptions`, "Excel File", "PDF File", "Print" and "Whatsapp".
    [[nodiscard]] static QToolButton* buildExportMenu(const QString& title,
                                                      ExportMenuOptions options = {},
                                                      QWidget* parent = nullptr);
    // What a choice of the menu does (the caller's handler, or the built-in export); returns
    // without waiting for either.
    static void runExportAction(ExportAction action, const QString& title,
                                const ExportMenuOptions& options);
    // The record the menu's WhatsApp entry shares: the export URL, the phone number and
    // country code, the title as invoice number, status "delivered", the rest empty.
    [[nodiscard]] static CardRecord exportShareRecord(const QString& url, const QString& title,
                                                      const std::optional<QString>& phoneNumber,
                                                      const std::optional<QString>& countryCode);

    // Exports `endpoint` as the export menus' entries do: mode "print" prints the PDF, mode
    // "whatsapp" shares it (the title as its name, "delivered", no phone), format "pdf" opens
    // it in the viewer titled `title` (under `parentTitle`), anything else downloads the file
    // inside the app. Throws what building the link, printing, sharing or the download throws.
    static QCoro::Task<> exportAs(QString endpoint, ExportParams params, QString format,
                                  QString mode, QString title,
                                  std::optional<QString> parentTitle = std::nullopt);

    // The server's reply to a spreadsheet import: status 1 shows its message (when there is
    // one) and calls `onSuccess`; status 0 shows the error toast, a tap on it opening the
    // server's file of rejected rows; any other status shows its message, if any.
    static void handleImportResponse(const boost::json::object& response,
                                     const std::function<void()>& onSuccess);

    // How long the card waits for its logo (on the app's Clock).
    static constexpr int kLogoWaitMs = 5000;

    // ---- History and activity sheets ----

    // What an activity sheet is opened with; ids as texts, nothing where absent.
    struct ActivitySheetArgs {
        std::optional<QString> actionModal{};
        std::optional<QString> activityId{};
        std::optional<QString> jobsheetId{};
        std::optional<QString> leadId{};
        std::optional<QString> orderId{};
        std::optional<QString> profileId{};
        std::optional<QString> endpoint{};
    };
    // The sheets live above this layer; the widget layer installs what opens them. Each opens
    // its sheet as a bottom sheet of `context`'s window and returns without waiting for it.
    struct SheetOpeners {
        std::function<void(QWidget* context, QString vehicleId, QString title)> history{};
        std::function<void(QWidget* context, QString customerId, QString name)> customerHistory{};
        std::function<void(QWidget* context, QString title, ActivitySheetArgs args)> activity{};
    };
    static void setSheetOpeners(SheetOpeners openers);

    // A record accessor: a value as text, or nothing.
    template <typename T>
    using TextOf = std::function<std::optional<QString>(const T&)>;

    // The repair history of the record's vehicle, titled with getTitle (or "Unknown
    // Vehicle"). Without an id, `errorMessage` (when given) as an error toast.
    template <typename T>
    static void handleHistory(QWidget* context, const T& record, const TextOf<T>& getId,
                              const TextOf<T>& getTitle,
                              std::optional<QString> errorMessage = std::nullopt) {
        openHistory(context, readField(record, getId), readField(record, getTitle),
                    std::move(errorMessage));
    }
    // The history of the record's customer, or the toast "No customer data available for this
    // report" without a customer id.
    template <typename T>
    static void handleHistoryForCustomer(QWidget* context, const T& record,
                                         const TextOf<T>& getCustomerId,
                                         const TextOf<T>& getCustomerName) {
        openCustomerHistory(context, readField(record, getCustomerId),
                            readField(record, getCustomerName));
    }
    // The record's activity accessors; only the given ones are read.
    template <typename T>
    struct ActivityAccessors {
        std::optional<QString> errorMessage{};
        TextOf<T> getActivityId{};
        TextOf<T> getJobsheetId{};
        TextOf<T> getLeadId{};
        TextOf<T> getOrderId{};
    };
    // The activity log of the record under `actionModal` ("job_sheet", "order", ...), titled
    // with getTitle (or "Activity"); without any id, `errorMessage` (when given) as a toast.
    template <typename T>
    static void handleActivity(QString actionModal, QWidget* context, const T& record,
                               const TextOf<T>& getTitle,
                               const ActivityAccessors<T>& options = {}) {
        ActivitySheetArgs args;
        args.actionModal = std::move(actionModal);
        args.activityId = readField(record, options.getActivityId);
        args.jobsheetId = readField(record, options.getJobsheetId);
        args.leadId = readField(record, options.getLeadId);
        args.orderId = readField(record, options.getOrderId);
        openActivity(context, readField(record, getTitle), std::move(args), options.errorMessage);
    }
    // The activity ("salesman_user_activity") and the visit history ("salesman_user_history")
    // of a salesman's business; nothing, and no toast, without a profile id.
    template <typename T>
    static void handleSalesmanUserActivity(QWidget* context, const T& record,
                                           const TextOf<T>& getName,
                                           const TextOf<T>& getProfileId) {
        openSalesmanSheet(context, readField(record, getName), readField(record, getProfileId),
                          QStringLiteral("salesman_user_activity"));
    }
    template <typename T>
    static void handleSalesmanUserHistory(QWidget* context, const T& record,
                                          const TextOf<T>& getName, const TextOf<T>& getProfileId) {
        openSalesmanSheet(context, readField(record, getName), readField(record, getProfileId),
                          QStringLiteral("salesman_user_history"));
    }

    // The steps of the handlers above once the record has been read.
    static void openHistory(QWidget* context, std::optional<QString> id,
                            std::optional<QString> title, std::optional<QString> errorMessage);
    static void openCustomerHistory(QWidget* context, std::optional<QString> customerId,
                                    std::optional<QString> name);
    static void openActivity(QWidget* context, std::optional<QString> title, ActivitySheetArgs args,
                             std::optional<QString> errorMessage);
    static void openSalesmanSheet(QWidget* context, std::optional<QString> name,
                                  std::optional<QString> profileId, QString endpoint);

    // Whether a status locks a card's employee chip ("delivered" or "closed job", any case).
    [[nodiscard]] static bool isAssignmentLockedStatus(const QString& status);

    // ---- Employee of a card and employee assignment ----

    // The employee shown as a card's assignee: none when the id is absent or below 1;
    // otherwise a new record with that id and, as its username, the trimmed name (none when
    // the name is absent or blank).
    [[nodiscard]] static std::optional<EmployeeListData>
    selectedEmployee(std::optional<qint64> id, const std::optional<QString>& name);

    template <typename T>
    [[nodiscard]] static std::optional<EmployeeListData>
    getSelectedEmployee(const T& record,
                        const std::function<std::optional<qint64>(const T&)>& getEmployeeId,
                        const std::function<std::optional<QString>(const T&)>& getEmployeeName) {
        if (!getEmployeeId)
            return std::nullopt;
        const std::optional<qint64> id = getEmployeeId(record);
        if (!id || *id < 1)
            return std::nullopt;
        return selectedEmployee(id, getEmployeeName ? getEmployeeName(record) : std::nullopt);
    }

    // The change handler of a card's employee chip: assigns the employees whose ids `ids`
    // names ("7,,3,7": blanks dropped, each id once in order of first mention, ids that match
    // no employee of getEmployees() dropped) to record `key` through `onAssign`. A blank
    // `ids` assigns nobody (an empty list). Changes of one record run one after the other in
    // the order they were made; changes of different records run side by side.
    //
    // Answers true only when onAssign was called and answered true: false when no employee
    // matched (nothing was sent), when onAssign answered false or when it failed (logged,
    // never thrown), so the chip never shows an assignment the server did not take.
    template <typename E>
    static QCoro::Task<bool>
    assignEmployeesSerialised(QString key, QString ids, std::function<QList<E>()> getEmployees,
                              std::function<std::optional<qint64>(const E&)> getEmployeeId,
                              std::function<QCoro::Task<bool>(QString, QList<E>)> onAssign) {
        AssignmentSend send = [key, ids, getEmployees = std::move(getEmployees),
                               getEmployeeId = std::move(getEmployeeId),
                               onAssign =
                                   std::move(onAssign)]() -> std::optional<QCoro::Task<bool>> {
            if (!onAssign)
                return std::nullopt;
            if (ids.trimmed().isEmpty())
                return onAssign(key, QList<E>{});
            QList<E> taken;
            const QList<E> employees = getEmployees ? getEmployees() : QList<E>{};
            for (const qint64 id : assignmentIds(ids)) {
                for (const E& employee : employees) {
                    if (getEmployeeId && getEmployeeId(employee) == id) {
                        taken.append(employee);
                        break;
                    }
                }
            }
            if (taken.isEmpty())
                return std::nullopt;
            return onAssign(key, std::move(taken));
        };
        auto running = runSerialisedAssignment(std::move(key), std::move(send));
        const bool sent = co_await running;
        co_return sent;
    }

    // What one assignment sends, made once its turn has come: the onAssign task, or none
    // when there is nothing to send.
    using AssignmentSend = std::function<std::optional<QCoro::Task<bool>>()>;
    // Runs `send` for record `key` after every earlier assignment of that record has ended;
    // false when nothing was sent or the send answered false or failed.
    static QCoro::Task<bool> runSerialisedAssignment(QString key, AssignmentSend send);
    // The ids above 0 of a joined ids text, in order of first mention, each once.
    [[nodiscard]] static QList<qint64> assignmentIds(const QString& ids);
    // Whether an assignment of record `key` is in the table (running, or ended less than
    // kAssignmentReleaseMs ago).
    [[nodiscard]] static bool hasAssignmentEntry(const QString& key);
    // How long an ended assignment stays in the table (on the app's Clock).
    static constexpr int kAssignmentReleaseMs = 300;

private:
    template <typename T>
    static std::optional<QString> readField(const T& record, const TextOf<T>& get) {
        return get ? get(record) : std::nullopt;
    }
};

} // namespace corvane
