// The PDF actions of CardActionHelper: view under a title the viewer reads back, print,
// download to a local file and share it (system share, WhatsApp). Also the desktop host's
// document fetcher, so that the host's download answers use the app's request rules.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/services/desktop_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/services/pdf_printer.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

using platform::services::HostCallError;
using platform::services::Services;

// Both ways of opening the viewer use this name: the named navigation in pushViewerRoute and the
// page pushed directly by handlePdfViewSimple. The page therefore has the same route name
// whichever way it was opened.
const QString kPdfViewerRoute = QStringLiteral("/pdf-viewer");

// A record may leave a getter unset, so the getter itself is tested before it is called. An unset
// getter and one that yields nothing both come out as nullopt, and callers need no second check.
std::optional<QString> read(const CardRecord::Text& get) {
    return get ? get() : std::nullopt;
}

// Missing, empty and whitespace-only text all count as blank. The handlers run this on the URL
// first and dereference the optional afterwards without another test, so the check has to stay
// ahead of those uses.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

// Looser than isBlank: nothing is trimmed, so text made of spaces still counts as given.
bool isGiven(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Delivered and closed jobs carry an invoice; every other status an estimate.
bool isInvoicedStatus(const QString& status) {
    // The comparison is exact, so callers must pass lower-cased text. "Delivered" as it stands
    // would be taken for an estimate.
    return status == QLatin1String("delivered") || status == QLatin1String("closed job");
}

// The time comes from the platform clock, not straight from QDateTime. It ends up in the names of
// invoices that have no number.
qint64 nowMs() {
    return platform::async::Clock::instance().now().toMSecsSinceEpoch();
}

// The builder lives in a function-local static, which is constructed on first use, so it can be
// set at any point of startup. It stays empty until setPdfViewerPageBuilder is called, and
// handlePdfViewSimple then takes the named route.
CardActionHelper::PdfViewerPageBuilder& pdfViewerPageBuilder() {
    static CardActionHelper::PdfViewerPageBuilder builder;
    return builder;
}

// Missing text becomes an invalid QVariant, not an empty string. The key stays in the argument
// map, and the receiver can still tell "absent" from "empty".
QVariant optionalText(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant();
}

// The navigation task is handed to fireAndForget, so callers go on without waiting for it.
// handlePdfView is a plain function and could not await it.
void pushViewerRoute(const QVariantMap& arguments) {
    auto opening = AppNavigation::toNamed(kPdfViewerRoute, arguments);
    platform::async::fireAndForget(std::move(opening));
}

// The desktop host's downloads GET through the app's document request.
QCoro::Task<platform::services::FetchedDocument> fetchDocument(QString url) {
    QCoro::Task<DocumentAnswer> getting = DocumentRequest::get(url);
    const DocumentAnswer answer = co_await std::move(getting);
    // The status code is passed on unjudged, a 404 just like a 200, so the host side has to look
    // at it. Exceptions from the request are not caught here either.
    platform::services::FetchedDocument document{answer.statusCode, answer.body};
    co_return document;
}

// Initialising this constant is what registers the fetcher: the lambda runs once during static
// initialisation. Nothing reads the value, hence maybe_unused, and deleting it as a leftover would
// drop the registration.
[[maybe_unused]] const bool kDocumentFetcherInstalled = [] {
    platform::services::DesktopHostChannels::setDocumentFetcher(&fetchDocument);
    return true;
}();

} // namespace

// Replaces the builder for later calls. An empty builder brings back the named route, and a page
// already pushed keeps the copy it captured.
void CardActionHelper::setPdfViewerPageBuilder(PdfViewerPageBuilder builder) {
    pdfViewerPageBuilder() = std::move(builder);
}

// The word order depends on the kind of document. With invoice number 102, vehicle AB12, job card
// 7 and username user1, an invoice gives "INV 102 AB12 Job Card No 7 user1" and an estimate gives
// "Est AB12 Job Card No 7 INV 102 user1". Since the viewer reads the title back, the prefixes and
// their order are a format, not just wording.
QString CardActionHelper::generatePdfTitle(const std::optional<QString>& invoiceNumber,
                                           bool isInvoice,
                                           const std::optional<QString>& jobCardNumber,
                                           const std::optional<QString>& username,
                                           const std::optional<QString>& status,
                                           const std::optional<QString>& vehicleNumber) {
    // Either source is enough. The flag makes an invoice of a job in any status, and a delivered
    // or closed job is an invoice even when the flag is false. Lower-casing happens here because
    // isInvoicedStatus compares exactly.
    const bool invoiced = isInvoice || isInvoicedStatus(status.value_or(QString()).toLower());
    QStringList parts;
    // A missing or empty value is skipped together with its prefix, so no bare "Job Card No " is
    // left in the title.
    const auto add = [&parts](const std::optional<QString>& value, const QString& prefix = {}) {
        if (isGiven(value))
            parts.append(prefix + *value);
    };
    if (invoiced) {
        parts.append(QStringLiteral("INV"));
        add(invoiceNumber);
        add(vehicleNumber);
        add(jobCardNumber, QStringLiteral("Job Card No "));
        add(username);
    } else {
        parts.append(QStringLiteral("Est"));
        add(vehicleNumber);
        add(jobCardNumber, QStringLiteral("Job Card No "));
        add(invoiceNumber, QStringLiteral("INV "));
        add(username);
    }
    // The add lambda lets text made of spaces through, and this removes it so the join leaves no
    // run of blanks. A value with a prefix stays, because the prefix itself is visible text.
    parts.removeIf([](const QString& part) { return part.trimmed().isEmpty(); });
    const QString title = parts.join(QLatin1Char(' '));
    return title.isEmpty() ? QStringLiteral("Document") : title;
}

// Unlike generatePdfTitle, this keeps every position and fills a missing value with "N/A": job
// card 7 and username user1 without a vehicle give "Job Card No 7 N/A user1". Only a missing value
// is replaced; an empty string is used as it is.
QString CardActionHelper::generateJobsheetPrintTitle(const std::optional<QString>& jobCardNumber,
                                                     const std::optional<QString>& username,
                                                     const std::optional<QString>& vehicleNumber) {
    const QString na = QStringLiteral("N/A");
    return QStringLiteral("Job Card No ") + jobCardNumber.value_or(na) + QLatin1Char(' ') +
           vehicleNumber.value_or(na) + QLatin1Char(' ') + username.value_or(na);
}

// A record without a usable invoice URL ends the call silently, with neither a message nor a log
// line.
void CardActionHelper::handlePdfView(CardRecord record, bool isInvoice) {
    const std::optional<QString> url = read(record.getInvoiceUrl);
    if (isBlank(url))
        return;
    const QString title = generatePdfTitle(read(record.getInvoiceNumber), isInvoice,
                                           read(record.getJobCardNumber), read(record.getUsername),
                                           read(record.getStatus), read(record.getVehicleNumber));
    // Every key is put in the map even when the record has no value for it. A missing download URL
    // becomes an empty string, while a missing country code, phone number or QR address becomes an
    // invalid QVariant.
    QVariantMap arguments{
        {QStringLiteral("pdfUrl"), url->trimmed()},
        {QStringLiteral("title"), title},
        {QStringLiteral("pdfDownloadUrl"), read(record.getInvoiceDownloadUrl).value_or(QString())},
        {QStringLiteral("countryCode"), optionalText(read(record.getCountryCode))},
        {QStringLiteral("phoneNumber"), optionalText(read(record.getPhoneNumber))},
        {QStringLiteral("qrUrl"), optionalText(read(record.getQrUrl))},
    };
    // The amount has its own getter type, so read() does not fit and the same test is written out.
    // A missing amount stays an invalid QVariant instead of 0, which keeps "unknown" apart from
    // "nothing due".
    const std::optional<double> due =
        record.getDueAmount ? record.getDueAmount() : std::optional<double>();
    arguments.insert(QStringLiteral("dueAmount"), due ? QVariant(*due) : QVariant());
    pushViewerRoute(arguments);
}

// Opens the viewer for a bare URL, which serves both for viewing and for downloading. With a page
// builder and a current navigator the page is pushed directly with typed arguments; if either is
// missing, the same three values travel as a map through the named route.
QCoro::Task<> CardActionHelper::handlePdfViewSimple(QString url, QString title,
                                                    std::optional<QString> parentTitle) {
    Q_UNUSED(parentTitle); // Callers pass it; the viewer has no use for it.
    if (url.isEmpty()) {
        AppLogger::w(QStringLiteral("No PDF URL to view"));
        co_return;
    }
    const PdfViewerArguments arguments{.pdfUrl = url, .title = title, .pdfDownloadUrl = url};
    // The lambda below captures copies of the builder and the arguments. The navigator may build
    // the page after this coroutine has ended, when references to its locals would dangle.
    const PdfViewerPageBuilder builder = pdfViewerPageBuilder();
    auto* navigator = platform::nav::Navigator::current();
    if (builder && navigator != nullptr) {
        navigator->push([builder, arguments](
                            const platform::nav::RouteSettings&) { return builder(arguments); },
                        kPdfViewerRoute);
        co_return;
    }
    pushViewerRoute({{QStringLiteral("pdfUrl"), url},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("pdfDownloadUrl"), url}});
}

// Nothing is sent to a printer here: the job sheet opens in the same viewer as an invoice. Its map
// lacks the qrUrl and dueAmount keys that handlePdfView sets, so the viewer has to cope without
// them.
QCoro::Task<> CardActionHelper::handleJobsheetPrint(CardRecord record) {
    const std::optional<QString> url = read(record.getJobsheetPrintUrl);
    if (isBlank(url))
        co_return;
    const QString title = generateJobsheetPrintTitle(
        read(record.getJobCardNumber), read(record.getUsername), read(record.getVehicleNumber));
    pushViewerRoute({
        {QStringLiteral("pdfUrl"), url->trimmed()},
        {QStringLiteral("title"), title},
        {QStringLiteral("pdfDownloadUrl"),
         read(record.getJobsheetPrintDownloadUrl).value_or(QString())},
        {QStringLiteral("countryCode"), optionalText(read(record.getCountryCode))},
        {QStringLiteral("phoneNumber"), optionalText(read(record.getPhoneNumber))},
    });
    co_return;
}

// Works at two strengths. Without forDownload, only the nine characters listed here are replaced,
// one for one: "INV 10/7.pdf" becomes "INV 10_7.pdf". With it, control characters are replaced too
// and the length is limited. The share names pass through both, which does no harm, as "_" is not
// itself refused.
QString CardActionHelper::sanitizeFileName(const QString& name, bool forDownload) {
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString out = name;
    for (QChar& c : out) {
        if (refused.contains(c) || (forDownload && c.unicode() < 32))
            c = QLatin1Char('_');
    }
    if (forDownload && out.size() > 200) {
        // The text after the last dot counts as the extension and survives the cut. A long name
        // without a dot throws, which _downloadPdfToLocal turns into a failed download.
        const qsizetype dot = out.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            throw std::runtime_error("The file name is too long and has no extension");
        const QString extension = out.mid(dot + 1);
        // The 199 leaves room for the dot: with "pdf", 196 characters are kept and 196 + 1 + 3
        // makes 200. The lower bound of 0 matters because QString::left() returns the whole string
        // for a negative count.
        const qsizetype keep = std::max<qsizetype>(0, 199 - extension.size());
        out = out.left(dot).left(keep) + QLatin1Char('.') + extension;
    }
    return out;
}

// Leaves out whatever the record lacks. A delivered job with invoice number 102, vehicle AB12 and
// job card 7 but no username gives "INV 102 AB12 Job Card No 7.pdf"; in another status the same
// record gives "Est AB12 Job Card No 7 INV 102.pdf". The time is passed in, so the name depends on
// the arguments alone.
QString CardActionHelper::pdfShareFileName(const CardRecord& record, qint64 nowMs) {
    const QString status = read(record.getStatus).value_or(QString()).toLower().trimmed();
    const std::optional<QString> invoiceNumber = read(record.getInvoiceNumber);
    const std::optional<QString> estimateNumber = read(record.getEstimateNumber);
    const QString vehicle = read(record.getVehicleNumber).value_or(QString());
    const QString jobCard = read(record.getJobCardNumber).value_or(QString());
    const QString username = read(record.getUsername).value_or(QString());
    QStringList parts;
    // Appends to parts at the moment it is called, so the place of the call sets the order: after
    // the number for an invoice, before it for an estimate.
    const auto addTail = [&] {
        if (!vehicle.isEmpty())
            parts.append(vehicle);
        if (!jobCard.isEmpty())
            parts.append(QStringLiteral("Job Card No ") + jobCard);
    };
    QString name;
    if (isInvoicedStatus(status)) {
        if (isGiven(invoiceNumber)) {
            parts << QStringLiteral("INV") << *invoiceNumber;
            addTail();
            if (!username.isEmpty())
                parts.append(username);
            name = parts.join(QLatin1Char(' ')) + QStringLiteral(".pdf");
        } else {
            // Without an invoice number, the vehicle, job card and username are dropped too, and
            // the time alone tells such files apart.
            name = QStringLiteral("invoice_%1.pdf").arg(nowMs);
        }
    } else {
        // The estimate number is used only when the invoice number is missing altogether. An
        // invoice number that is present but empty still wins, and the "INV" part is then left
        // out.
        const QString number = invoiceNumber ? *invoiceNumber : estimateNumber.value_or(QString());
        parts.append(QStringLiteral("Est"));
        addTail();
        if (!number.isEmpty())
            parts.append(QStringLiteral("INV ") + number);
        if (!username.isEmpty())
            parts.append(username);
        name = parts.join(QLatin1Char(' ')) + QStringLiteral(".pdf");
    }
    // Only the light pass runs here. Control characters and the length are dealt with in
    // _downloadPdfToLocal, just before the name goes to the host.
    return sanitizeFileName(name, false);
}

// A fixed pattern, where pdfShareFileName drops missing parts: no vehicle gives "INV 102 N/A Job
// Card No 7 user1.pdf". An invoiced job without a number gets a name made from the time here as
// well.
QString CardActionHelper::pdfShareWhatsAppFileName(const CardRecord& record, qint64 nowMs) {
    const QString status = read(record.getStatus).value_or(QString()).toLower().trimmed();
    const QString na = QStringLiteral("N/A");
    const std::optional<QString> invoiceNumber = read(record.getInvoiceNumber);
    const std::optional<QString> estimateNumber = read(record.getEstimateNumber);
    const QString vehicle = read(record.getVehicleNumber).value_or(na);
    const QString jobCard = read(record.getJobCardNumber).value_or(na);
    const QString username = read(record.getUsername).value_or(QString());
    QString name;
    if (isInvoicedStatus(status)) {
        if (isGiven(invoiceNumber))
            name = QStringLiteral("INV ") + *invoiceNumber + QLatin1Char(' ') + vehicle +
                   QStringLiteral(" Job Card No ") + jobCard + QLatin1Char(' ') + username +
                   QStringLiteral(".pdf");
        else
            name = QStringLiteral("invoice_%1.pdf").arg(nowMs);
    } else {
        // "N/A" appears only when the record has neither an invoice number nor an estimate number.
        const QString number = invoiceNumber ? *invoiceNumber : estimateNumber.value_or(na);
        name = QStringLiteral("Est ") + vehicle + QStringLiteral(" Job Card No ") + jobCard +
               QStringLiteral(" INV ") + number + QLatin1Char(' ') + username +
               QStringLiteral(".pdf");
    }
    return sanitizeFileName(name, false);
}

// Reports failure through the result: a standard exception is logged and becomes nullopt, so
// callers test the optional. Cleaning the name sits inside the try for the same reason, since it
// can throw. The host decides where the file goes and answers with its path.
QCoro::Task<std::optional<QString>> CardActionHelper::_downloadPdfToLocal(QString url,
                                                                          QString fileName) {
    try {
        const QString name = sanitizeFileName(fileName, true);
        QCoro::Task<QVariant> calling = Services::instance().hostChannels().invokeMethod(
            QString(platform::services::host_channel::pdfDownload), QStringLiteral("downloadPdf"),
            {{QStringLiteral("url"), url}, {QStringLiteral("fileName"), name}});
        const QVariant answer = co_await std::move(calling);
        // An invalid QVariant converts to an empty string, so one test covers both a null answer
        // and an empty path.
        const QString path = answer.toString();
        if (!path.isEmpty()) {
            AppLogger::d(QStringLiteral("PDF downloaded successfully via native code: ") + path);
            std::optional<QString> local = path;
            co_return local;
        }
        AppLogger::e(QStringLiteral("PDF download failed - native method returned null or empty"));
    } catch (const HostCallError& error) {
        // The two handlers differ only in the log prefix and both end at the nullopt below.
        // errorText is given the exception in flight, not just its message.
        AppLogger::e(QStringLiteral("Platform error downloading PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error downloading PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

// Failures end in the log only: the user sees no message and the caller gets no exception.
// handlePdfShareWhatsApp, by contrast, shows a message and rethrows errors met while preparing.
QCoro::Task<> CardActionHelper::handlePdfShare(CardRecord record) {
    const std::optional<QString> url = read(record.getInvoiceUrl);
    if (isBlank(url)) {
        AppLogger::w(QStringLiteral("No invoice URL to share"));
        co_return;
    }
    // Declared outside the try so the handler can tell whether a file was already downloaded when
    // something failed.
    std::optional<QString> path;
    try {
        const QString name = pdfShareFileName(record, nowMs());
        AppLogger::d(QStringLiteral("Preparing to download PDF: ") + ApiLogText::urlText(*url));
        AppLogger::d(QStringLiteral("Target filename: ") + name);
        QCoro::Task<std::optional<QString>> downloading = _downloadPdfToLocal(url->trimmed(), name);
        path = co_await std::move(downloading);
        if (!path) {
            AppLogger::w(
                QStringLiteral("Failed to prepare PDF for sharing - download returned null"));
            co_return;
        }
        AppLogger::d(QStringLiteral("PDF prepared for sharing at: ") + *path);
        const QString title = record.getTitle
                                  ? record.getTitle().value_or(QStringLiteral("PDF Document"))
                                  : QStringLiteral("PDF Document");
        // A title "Service bill" gives "PDF Document: Service bill"; an empty title gives the
        // plain words without a trailing colon.
        const QString text = title.isEmpty() ? QStringLiteral("PDF Document")
                                             : QStringLiteral("PDF Document: ") + title;
        QCoro::Task<QVariant> sharing = Services::instance().hostChannels().invokeMethod(
            QString(platform::services::host_channel::nativeShare), QStringLiteral("shareFile"),
            {{QStringLiteral("filePath"), *path}, {QStringLiteral("text"), text}});
        co_await std::move(sharing);
        AppLogger::d(QStringLiteral("PDF shared successfully via native share"));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error sharing PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // Removes the file when sharing failed after the download. After a successful share it
        // stays in place. QFile::remove() reports failure by its return value, so a failed removal
        // is only logged.
        if (path) {
            if (!QFile::exists(*path)) {
                AppLogger::d(QStringLiteral("Could not delete temporary file (may not exist): ") +
                             *path);
            } else {
                QFile file(*path);
                if (file.remove())
                    AppLogger::d(QStringLiteral("Cleaned up temporary file: ") + *path);
                else
                    AppLogger::d(
                        QStringLiteral("Could not delete temporary file (may not exist): ") +
                        file.errorString());
            }
        }
    }
}

// Runs in two stages with different error rules. Naming, download and the choice of app happen
// inside the try, whose handler shows a message, deletes the file and rethrows. Sending comes
// after it and deals with its own errors.
QCoro::Task<> CardActionHelper::handlePdfShareWhatsApp(CardRecord record) {
    const std::optional<QString> url = read(record.getInvoiceUrl);
    if (isBlank(url)) {
        ModernToast::showError(QStringLiteral("No PDF available to share"));
        co_return;
    }
    const QString failed = QStringLiteral("Failed to share PDF to WhatsApp");
    std::optional<QString> path;
    std::optional<QString> packageName;
    std::optional<QString> phone;
    try {
        const QString name = pdfShareWhatsAppFileName(record, nowMs());
        const std::optional<QString> rawPhone = read(record.getPhoneNumber);
        // The number is normalised before the download, so an exception here leaves no file to
        // clean up. Without a number, phone stays empty and the share call carries none.
        if (isGiven(rawPhone))
            phone = _normalizePhoneNumberForWhatsApp(read(record.getCountryCode), *rawPhone);
        QCoro::Task<std::optional<QString>> downloading = _downloadPdfToLocal(url->trimmed(), name);
        path = co_await std::move(downloading);
        if (!path) {
            ModernToast::showError(QStringLiteral("Failed to prepare PDF for sharing"));
            co_return;
        }
        QCoro::Task<WhatsAppAppChoice> choosing = chooseWhatsAppApp(false);
        const WhatsAppAppChoice choice = co_await std::move(choosing);
        // Giving up the choice is not an error: no message is shown. The downloaded file has no
        // further use and is deleted.
        if (choice.abandoned) {
            CardActionHelper::_deleteSharedFile(*path);
            co_return;
        }
        packageName = choice.packageName;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error sharing PDF to WhatsApp: ") +
                     ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(failed);
        // The path is set only if the download had succeeded, so there is something to delete only
        // when a later step threw.
        if (path)
            CardActionHelper::_deleteSharedFile(*path);
        throw;
    }

    // Kept outside the try above so that a failed send is neither reported nor cleaned up twice.
    // The path is certain to be set here, because every way of missing it has returned or thrown.
    QCoro::Task<> sending = _sendFileToWhatsApp(*path, packageName, phone, failed,
                                                QStringLiteral("Error sharing PDF to WhatsApp: "));
    co_await std::move(sending);
}

// Shared by the PDF and the QR card. The parameters are taken by value, so the coroutine owns them
// while it is suspended. A failed send deletes the file and shows a message; after a successful
// one the file is left in place.
QCoro::Task<> CardActionHelper::_sendFileToWhatsApp(QString path,
                                                    std::optional<QString> packageName,
                                                    std::optional<QString> phone, QString failed,
                                                    QString logPrefix) {
    // The two optional values are passed on differently: a missing package name is sent as an
    // empty string, while a missing phone number leaves its key out.
    QVariantMap arguments{{QStringLiteral("filePath"), path},
                          {QStringLiteral("packageName"), packageName.value_or(QString())}};
    if (phone)
        arguments.insert(QStringLiteral("phoneNumber"), *phone);
    try {
        QCoro::Task<QVariant> sharing = Services::instance().hostChannels().invokeMethod(
            QString(platform::services::host_channel::whatsappShare),
            QStringLiteral("shareFileToWhatsApp"), arguments);
        co_await std::move(sharing);
    } catch (const HostCallError& error) {
        // The host's error code picks the message. SHARE_FAILED shows the host's own text if it
        // sent one, INVALID_ARGUMENTS a fixed text, and any other code the caller's general
        // message.
        if (error.code() == QLatin1String("SHARE_FAILED"))
            ModernToast::showError(error.hostMessage() && !error.hostMessage()->isEmpty()
                                       ? *error.hostMessage()
                                       : failed);
        else if (error.code() == QLatin1String("INVALID_ARGUMENTS"))
            ModernToast::showError(QStringLiteral("Invalid file path or arguments"));
        else
            ModernToast::showError(failed);
        _deleteSharedFile(path);
    } catch (const std::exception& error) {
        AppLogger::e(logPrefix + ControllerRequest::errorText(std::current_exception()));
        ModernToast::showError(failed);
        _deleteSharedFile(path);
    }
}

// A file that is already gone is accepted, so a second call does no harm. A removal that fails is
// logged and does not throw, which lets error handlers call this freely.
void CardActionHelper::_deleteSharedFile(const QString& path) {
    if (!QFile::exists(path))
        return;
    QFile file(path);
    if (!file.remove())
        AppLogger::e(QStringLiteral("Error deleting temporary file: ") + file.errorString());
}

QCoro::Task<> CardActionHelper::printPdf(std::optional<QString> name, QByteArray bytes) {
    try {
        QCoro::Task<bool> printing = Services::instance().pdfPrinter().printPdf(
            bytes, name.value_or(QStringLiteral("Document")));
        // The bool answer is not looked at; only an exception counts as a failure here.
        co_await std::move(printing);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error printing PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
        throw;
    }
}

QCoro::Task<> CardActionHelper::printPdfFromUrl(QString url, std::optional<QString> name) {
    try {
        QCoro::Task<DocumentAnswer> getting = DocumentRequest::get(url);
        const DocumentAnswer answer = co_await std::move(getting);
        // Any status but 200 is refused before the body reaches the printer. A 404 raises "Failed
        // to download PDF: 404", which the handler below logs and passes on to the caller.
        if (answer.statusCode != 200)
            throw std::runtime_error(
                QStringLiteral("Failed to download PDF: %1").arg(answer.statusCode).toStdString());
        // printPdf logs its own failure and rethrows, so a printer error appears in the log twice,
        // first under its prefix and then under the one below.
        QCoro::Task<> printing = printPdf(name, answer.body);
        co_await std::move(printing);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error printing PDF from URL: ") +
                     ControllerRequest::errorText(std::current_exception()));
        throw;
    }
}

} // namespace corvane
