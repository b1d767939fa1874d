/*
 * Loads one PDF into memory and switches a three-page stack between spinner, error panel and
 * document view. The constructor builds the widgets and starts fetchPdfFromUrl, which ends either
 * in showBytes or in the error state; the button on the error panel starts the same fetch again.
 * Each page change goes through setState, which keeps the two flags, the visible page and the
 * stateChanged signal in step. The bottom bar starts one coroutine per action: printing prefers
 * the fetched bytes, sharing fills a CardRecord for CardActionHelper, and downloading is left to
 * the host channel. Coroutines that touch the screen after waiting hold a QPointer to it, because
 * it may be closed meanwhile.
 */
#include "corvane/widget/pdf_viewer_screen.h"

#include "corvane/api/api_log_text.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/document_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/host_channels.h"
#include "platform/services/pdf_printer.h"
#include "platform/services/services.h"
#include "platform/ui/material_icon.h"

#include <QBuffer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>
#include <tuple>

namespace corvane {

namespace {

// Kept outside the class, so fetchPdfFromUrl can still log with it after the screen is gone.
const QString kLog = QStringLiteral("PDFViewerScreen: ");

// "first rest of words": the first word, and the others joined by single spaces (none when
// there are no others).
std::pair<std::optional<QString>, std::optional<QString>> firstAndRest(const QString& text) {
    // split() keeps empty parts and returns at least one, so takeFirst() has something to take
    // even for empty text, which gives an empty first word and no rest. "1023 AB 12" gives "1023"
    // and "AB 12".
    QStringList words = text.split(QLatin1Char(' '));
    const QString first = words.takeFirst();
    if (words.isEmpty())
        return {first, std::nullopt};
    return {first, words.join(QLatin1Char(' '))};
}

// Wraps a fixed value as a getter for CardRecord. The lambda holds its own copy, so it stays
// usable after the screen and its params_ are gone.
std::function<std::optional<QString>()> textOf(const std::optional<QString>& value) {
    return [value] { return value; };
}

// The item the share actions read: the document's address and the parts of its title.
CardRecord titleItem(const QString& pdfUrl, const PDFViewerScreen::ParsedTitle& parsed) {
    // Parts that parseTitle did not find are still given a getter, one that returns none. The
    // address getter has a value even when pdfUrl is empty.
    CardRecord item;
    item.getInvoiceUrl = textOf(pdfUrl);
    item.getInvoiceNumber = textOf(parsed.invoiceNumber);
    item.getEstimateNumber = textOf(parsed.estimateNumber);
    item.getVehicleNumber = textOf(parsed.vehicleNumber);
    item.getJobCardNumber = textOf(parsed.jobCardNumber);
    item.getUsername = textOf(parsed.username);
    item.getStatus = textOf(parsed.status);
    return item;
}

// Card actions that open a plain document push this screen itself.
[[maybe_unused]] const bool kViewerPageInstalled = [] {
    // Initialising the constant runs this registration, so no other code has to call it. The page
    // is created without a parent, which leaves its ownership to whoever receives it.
    CardActionHelper::setPdfViewerPageBuilder([](const PdfViewerArguments& a) -> QWidget* {
        return new PDFViewerScreen({.pdfUrl = a.pdfUrl,
                                    .title = a.title,
                                    .pdfDownloadUrl = a.pdfDownloadUrl,
                                    .countryCode = a.countryCode,
                                    .phoneNumber = a.phoneNumber,
                                    .qrUrl = a.qrUrl,
                                    .dueAmount = a.dueAmount});
    });
    return true;
}();

} // namespace

// The order matters: params_ is filled before the bars are built, since both read it, and body_
// exists before the pages that take it as their parent. The fetch starts last, when every page
// that setState can show is in place.
PDFViewerScreen::PDFViewerScreen(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("pdfViewerScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildAppBar());

    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("pdfBody"));
    spinnerPage_ = new QWidget(body_);
    auto* spinnerLayout = new QVBoxLayout(spinnerPage_);
    auto* spinner = new ScrollToLoadSpinner(true);
    spinner->setObjectName(QStringLiteral("pdfSpinner"));
    spinnerLayout->addStretch();
    spinnerLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    spinnerLayout->addStretch();
    errorPage_ = buildErrorState();
    document_ = new QPdfDocument(this);
    pdfView_ = new QPdfView(body_);
    pdfView_->setObjectName(QStringLiteral("pdfView"));
    // The document belongs to the screen and not to the view, so the destructor has to part the
    // two.
    pdfView_->setDocument(document_);
    pdfView_->setPageMode(QPdfView::PageMode::SinglePage);
    pdfView_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    body_->addWidget(spinnerPage_);
    body_->addWidget(errorPage_);
    body_->addWidget(pdfView_);
    layout->addWidget(body_, 1);
    layout->addWidget(buildBottomActionBar());
    // Puts the spinner up before the request starts. The signal sent here comes too early for a
    // listener that connects after construction.
    setState(true, false);

    AppLogger::d(kLog + QStringLiteral("Mobile mode - fetching PDF from ") +
                 ApiLogText::urlText(params_.pdfUrl));
    platform::async::fireAndForget(fetchPdfFromUrl(params_.pdfUrl), this);
}

// Both objects are children of this screen and still exist while this body runs; the base class
// destructors delete them afterwards.
PDFViewerScreen::~PDFViewerScreen() {
    // The view drops its document first.
    pdfView_->setDocument(nullptr);
}

QWidget* PDFViewerScreen::buildAppBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pdfAppBar"));
    bar->setFixedHeight(64);
    bar->setStyleSheet(themed(QStringLiteral("#pdfAppBar { background: white; border: none; "
                                             "border-bottom: 1px solid @gray200; }")));
    auto* row = new QHBoxLayout(bar);
    // The bottom margin of 1 leaves room for the bar's 1px border line.
    row->setContentsMargins(4, 0, 16, 1);
    auto* back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("pdfBack"));
    back->setToolTip(QStringLiteral("Back"));
    back->setAccessibleName(QStringLiteral("Back"));
    back->setAutoRaise(true);
    back->setStyleSheet(themed(QStringLiteral("QToolButton { border: none; border-radius: 24px; }"
                                              "QToolButton:hover { background: @gray100; }")));
    back->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("arrow_back"), 24,
                                                         detail::argb(Shades::gray800))));
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(48, 48);
    connect(back, &QToolButton::clicked, this, [] { AppNavigation::back(); });
    auto* title = new QLabel(params_.title, bar);
    title->setObjectName(QStringLiteral("pdfTitle"));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The weight is set before the font is measured, so the height limit below is worked out from
    // the font that the title is drawn in.
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    // At most five lines.
    title->setMaximumHeight(QFontMetrics(font).lineSpacing() * 5);
    row->addWidget(back);
    row->addWidget(title, 1);
    return bar;
}

// Needs body_ to exist, because the panel is created as its child. The stretches at both ends of
// the column keep the content vertically centred.
QWidget* PDFViewerScreen::buildErrorState() {
    auto* panel = new QFrame(body_);
    panel->setObjectName(QStringLiteral("pdfErrorPanel"));
    // The #pdfErrorPanel selector limits the background to the panel itself; without it the labels
    // and the button inside would inherit the rule.
    panel->setStyleSheet(themed(QStringLiteral("#pdfErrorPanel { background: @grey50; }")));
    auto* column = new QVBoxLayout(panel);
    column->addStretch();
    auto* iconBox = new QFrame(panel);
    iconBox->setFixedSize(80, 80);
    iconBox->setStyleSheet(themed(QStringLiteral("background: @red100; border-radius: 20px;")));
    auto* iconLayout = new QVBoxLayout(iconBox);
    iconLayout->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("description"), 40,
                                                         detail::argb(Shades::red500), iconBox),
                          0, Qt::AlignCenter);
    column->addWidget(iconBox, 0, Qt::AlignHCenter);
    auto* heading = new QLabel(QStringLiteral("Document not available"), panel);
    heading->setObjectName(QStringLiteral("pdfErrorHeading"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(18);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    column->addWidget(heading, 0, Qt::AlignHCenter);
    auto* text = new QLabel(QStringLiteral("We couldn't load this PDF document.\nPlease check "
                                           "your connection and try again."),
                            panel);
    text->setObjectName(QStringLiteral("pdfErrorText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(themed(QStringLiteral("color: @gray500;")));
    column->addWidget(text, 0, Qt::AlignHCenter);
    auto* tryAgain = new QPushButton(QStringLiteral("Try Again"), panel);
    tryAgain->setObjectName(QStringLiteral("pdfTryAgain"));
    tryAgain->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 20, QColor(Qt::white))));
    tryAgain->setStyleSheet(
        themed(QStringLiteral("QPushButton { background: @blue500; color: white; "
                              "border: none; border-radius: 8px; "
                              "padding: 10px 20px; }")));
    // This button can only be reached on the error page, which is shown after a fetch has ended.
    // Pressing it brings the spinner back, so two fetches do not overlap.
    connect(tryAgain, &QPushButton::clicked, this, &PDFViewerScreen::retry);
    column->addSpacing(12);
    column->addWidget(tryAgain, 0, Qt::AlignHCenter);
    column->addStretch();
    return panel;
}

QWidget* PDFViewerScreen::buildBottomActionBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pdfBottomBar"));
    bar->setFixedHeight(80);
    bar->setStyleSheet(themed(QStringLiteral("#pdfBottomBar { background: white; border: none; "
                                             "border-top: 1px solid @gray200; }")));
    auto* row = new QHBoxLayout(bar);
    // A missing and an empty QR address count the same: no fifth button. With one, five buttons
    // share the row, so margins, gaps, icons, text and padding all take their smaller sizes.
    const bool withQr = params_.qrUrl.has_value() && !params_.qrUrl->isEmpty();
    row->setContentsMargins(withQr ? 4 : 8, 4, withQr ? 4 : 8, 4);
    row->setSpacing(withQr ? 2 : 4);
    const QColor green = detail::argb(Shades::green600);
    auto* print = buildActionButton(QStringLiteral("pdfPrint"), QStringLiteral("Print"),
                                    QStringLiteral("print"), ThemeColors::accent(), withQr);
    // The click lambdas are ordinary functions that call a member coroutine and hand the task on.
    // They are not coroutines themselves, so no suspended code depends on their captures.
    connect(print, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(printPdf(), this); });
    auto* share =
        buildActionButton(QStringLiteral("pdfShare"), QStringLiteral("Share"),
                          QStringLiteral("share"), detail::argb(Shades::green700), withQr);
    connect(share, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(handleSharePdf(), this); });
    auto* download =
        buildActionButton(QStringLiteral("pdfDownload"), QStringLiteral("Download"),
                          QStringLiteral("download"), detail::argb(Shades::orange700), withQr);
    connect(download, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(handleDownloadPdf(), this); });
    auto* whatsApp = buildActionButton(QStringLiteral("pdfWhatsApp"), QStringLiteral("WhatsApp"),
                                       QStringLiteral("message"), green, withQr);
    connect(whatsApp, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(shareToWhatsApp(), this); });
    // The equal stretch of 1, together with the Ignored width policy from buildActionButton,
    // shares the row evenly. The QR button below is added with the same stretch.
    for (QToolButton* button : {print, share, download, whatsApp})
        row->addWidget(button, 1);
    if (withQr) {
        auto* qrWhatsApp =
            buildActionButton(QStringLiteral("pdfQrWhatsApp"), QStringLiteral("QR WhatsApp"),
                              QStringLiteral("qr_code"), green, true);
        connect(qrWhatsApp, &QToolButton::clicked, this,
                [this] { platform::async::fireAndForget(shareQrCodeToWhatsApp(), this); });
        row->addWidget(qrWhatsApp, 1);
    }
    return bar;
}

// The caller connects the click and places the button in a layout. The compact form uses a 20
// pixel icon and 10px text instead of 24 and 12.
QToolButton* PDFViewerScreen::buildActionButton(const QString& objectName, const QString& label,
                                                const QString& icon, const QColor& color,
                                                bool compact) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(label);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    const int iconSize = compact ? 20 : 24;
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, iconSize, color)));
    button->setIconSize(QSize(iconSize, iconSize));
    // Ignored leaves the label's own width out of the layout, so a long label such as "QR
    // WhatsApp" gets no more room than "Print" and cannot force the bar wider.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The theme colours are filled in first and the three numbered places afterwards, in the order
    // colour, font size, padding. QColor::name() gives "#rrggbb", so any transparency in the
    // colour is dropped.
    button->setStyleSheet(themed(QStringLiteral("QToolButton { color: %1; font-size: %2px; "
                                                "border-radius: 12px; padding: %3px; }"
                                                "QToolButton:hover { background: @gray100; }"))
                              .arg(color.name())
                              .arg(compact ? 10 : 12)
                              .arg(compact ? 2 : 6));
    return button;
}

// Loading wins over error, so (true, true) would show the spinner; (false, false) means the
// document is ready. The signal goes out after the page has changed, and also when the state is
// the same as before, so listeners read the new values but must accept repeats.
void PDFViewerScreen::setState(bool loading, bool error) {
    isLoading_ = loading;
    hasLoadError_ = error;
    if (loading)
        body_->setCurrentWidget(spinnerPage_);
    else if (error)
        body_->setCurrentWidget(errorPage_);
    else
        body_->setCurrentWidget(pdfView_);
    emit stateChanged();
}

// Bytes kept from an earlier answer stay in pdfBytes_ until showBytes replaces them.
void PDFViewerScreen::retry() {
    setState(true, false);
    platform::async::fireAndForget(fetchPdfFromUrl(params_.pdfUrl), this);
}

// Keeps the bytes for printing, then loads them into the document. Both happen on each call, so
// after a retry the newest answer replaces the old one in both places.
void PDFViewerScreen::showBytes(const QByteArray& bytes) {
    pdfBytes_ = bytes;
    // The document reads from the buffer while pages are drawn, so the buffer must outlive this
    // method; as a child of document_ it lives as long as the document does.
    auto* buffer = new QBuffer(document_);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    // The buffer is already complete in memory and allows random access, so the status can be
    // checked straight after this call without waiting for a signal.
    document_->load(buffer);
    // A body that is not a readable PDF shows the error panel instead of an empty view.
    const bool loaded =
        document_->status() == QPdfDocument::Status::Ready && document_->pageCount() > 0;
    if (!loaded)
        AppLogger::e(kLog + QStringLiteral("The document could not be read as a PDF"));
    setState(false, !loaded);
}

// The address is taken by value because the coroutine goes on after its caller's expression has
// ended, when a reference could point to nothing. There are three ways to the error page from
// here: an exception, a status other than 200, and a spreadsheet answer.
QCoro::Task<> PDFViewerScreen::fetchPdfFromUrl(QString url) {
    QPointer<PDFViewerScreen> self(this);
    AppLogger::d(kLog + QStringLiteral("Fetching PDF: ") + ApiLogText::urlText(url));
    DocumentAnswer answer;
    try {
        QCoro::Task<DocumentAnswer> getting = DocumentRequest::get(url);
        answer = co_await std::move(getting);
    } catch (const std::exception& error) {
        AppLogger::e(kLog + QStringLiteral("Error fetching PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // The screen may have been closed while the request ran. The failure is logged either way,
        // but the state is touched only if the screen still exists.
        if (self)
            self->setState(false, true);
        co_return;
    }
    // Nothing below waits again, so this one check is enough for the direct member calls that
    // follow.
    if (!self)
        co_return;
    AppLogger::d(kLog + QStringLiteral("Response Status: ") + QString::number(answer.statusCode));
    AppLogger::d(kLog + QStringLiteral("Response Content-Type: ") + answer.contentType);
    AppLogger::d(kLog + QStringLiteral("Response Length: ") + QString::number(answer.body.size()));
    // Only 200 counts as success; another 2xx status such as 204 also leads to the error page.
    if (answer.statusCode != 200) {
        AppLogger::e(kLog + QStringLiteral("Failed to load PDF. Status: ") +
                     QString::number(answer.statusCode));
        setState(false, true);
        co_return;
    }
    // Lower case makes the match independent of how the server writes the type:
    // "application/vnd.ms-excel" is caught by "excel". Types that match neither word, even a
    // general "application/octet-stream", go on to showBytes, which judges the body by loading it.
    const QString type = answer.contentType.toLower();
    if (type.contains(QLatin1String("spreadsheet")) || type.contains(QLatin1String("excel"))) {
        AppLogger::w(kLog + QStringLiteral("Received EXCEL instead of PDF!"));
        setState(false, true);
        co_return;
    }
    AppLogger::d(kLog + QStringLiteral("PDF bytes loaded successfully"));
    showBytes(answer.body);
}

// Uses the fetched bytes when there are some, which saves a second request. Before the first fetch
// has delivered, or after it failed without a body, the helper is given the address instead.
QCoro::Task<> PDFViewerScreen::printPdf() {
    QPointer<PDFViewerScreen> self(this);
    const QString title = params_.title;
    // An empty title is passed as no job name rather than as an empty one.
    const std::optional<QString> jobName =
        title.isEmpty() ? std::nullopt : std::optional<QString>(title);
    try {
        if (pdfBytes_) {
            QCoro::Task<> printing = CardActionHelper::printPdf(jobName, *pdfBytes_);
            co_await std::move(printing);
        } else {
            QCoro::Task<> printing = CardActionHelper::printPdfFromUrl(params_.pdfUrl, jobName);
            co_await std::move(printing);
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Print error: ") +
                     ControllerRequest::errorText(std::current_exception()));
        // The message needs a living screen to appear on; if the user has left, the log line above
        // is the only trace.
        if (self)
            ModernToast::showError(QStringLiteral("Something went wrong. Please try again.") +
                                       QStringLiteral(": ") +
                                       ControllerRequest::errorText(std::current_exception()),
                                   self);
    }
}

QCoro::Task<> PDFViewerScreen::handleSharePdf() {
    // The record lives in the coroutine's frame, so it stays valid until the awaited sharing ends.
    // No member is read after the wait, so no QPointer is needed.
    CardRecord item = titleItem(params_.pdfUrl, parseTitle(params_.title));
    item.getTitle = textOf(params_.title);
    QCoro::Task<> sharing = CardActionHelper::handlePdfShare(item);
    co_await std::move(sharing);
}

QCoro::Task<> PDFViewerScreen::shareToWhatsApp() {
    CardRecord item = titleItem(params_.pdfUrl, parseTitle(params_.title));
    // The contact values are passed on as they came, and either may be none.
    item.getCountryCode = textOf(params_.countryCode);
    item.getPhoneNumber = textOf(params_.phoneNumber);
    QCoro::Task<> sharing = CardActionHelper::handlePdfShareWhatsApp(item);
    co_await std::move(sharing);
}

QCoro::Task<> PDFViewerScreen::shareQrCodeToWhatsApp() {
    // Repeats the condition under which the button is built, so a call from elsewhere without a QR
    // address does nothing.
    if (!params_.qrUrl || params_.qrUrl->isEmpty())
        co_return;
    CardRecord item;
    item.getQrUrl = textOf(params_.qrUrl);
    item.getCountryCode = textOf(params_.countryCode);
    item.getPhoneNumber = textOf(params_.phoneNumber);
    // The amount is copied into a local first, so the getter holds the number itself and not a
    // pointer to this screen. textOf does not fit here because it deals in text.
    const std::optional<double> due = params_.dueAmount;
    item.getDueAmount = [due] { return due; };
    QCoro::Task<> sharing = CardActionHelper::handlePdfShareQrCodeWhatsApp(item);
    co_await std::move(sharing);
}

// The host fetches the file itself from the address it is given; pdfBytes_ is not used, so
// downloading works even when the viewer shows the error page.
QCoro::Task<> PDFViewerScreen::handleDownloadPdf() {
    QPointer<PDFViewerScreen> self(this);
    // A separate download address takes precedence; when it is empty, the address on view is used.
    const QString url = params_.pdfDownloadUrl.isEmpty() ? params_.pdfUrl : params_.pdfDownloadUrl;
    const QString fileName = downloadFileName(params_.title);
    QString failure;
    try {
        QCoro::Task<QVariant> calling =
            platform::services::Services::instance().hostChannels().invokeMethod(
                QString(platform::services::host_channel::downloadToPublic),
                QStringLiteral("downloadToPublicFolder"),
                QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("fileName"), fileName}});
        const QVariant answer = co_await std::move(calling);
        // Success needs a map whose "success" entry equals true. Another type of answer, a missing
        // entry or false all fall through to "Download failed".
        if (answer.typeId() == QMetaType::QVariantMap &&
            answer.toMap().value(QStringLiteral("success")) == QVariant(true)) {
            if (self)
                ModernToast::showSuccess(QStringLiteral("Invoice downloaded to Downloads folder"),
                                         self);
            // Leaves on success whether or not the screen still exists, so the error message below
            // is reached only with failure filled in.
            co_return;
        }
        failure = QStringLiteral("Download failed");
    } catch (const std::exception& error) {
        failure = ControllerRequest::errorText(std::current_exception());
    }
    if (self)
        ModernToast::showError(
            QStringLiteral("Failed to download invoice") + QStringLiteral(": ") + failure, self);
}

// The prefix decides the status, and the rest is read only if " Job Card No " occurs exactly once;
// otherwise the status is the only part set. Prefixes are case-sensitive, and a title with
// neither, such as the default "PDF Viewer", gives no parts at all.
PDFViewerScreen::ParsedTitle PDFViewerScreen::parseTitle(const QString& title) {
    ParsedTitle parsed;
    const QString jobCard = QStringLiteral(" Job Card No ");
    if (title.startsWith(QLatin1String("INV "))) {
        parsed.status = QStringLiteral("delivered");
        // mid(4) drops "INV ". "INV 1023 AB 12 Job Card No 57 Some Name" splits into "1023 AB 12"
        // and "57 Some Name", giving invoice 1023, vehicle "AB 12", job card 57 and username "Some
        // Name".
        const QStringList parts = title.mid(4).split(jobCard);
        if (parts.size() == 2) {
            std::tie(parsed.invoiceNumber, parsed.vehicleNumber) = firstAndRest(parts[0]);
            std::tie(parsed.jobCardNumber, parsed.username) = firstAndRest(parts[1]);
        }
        return parsed;
    }
    if (title.startsWith(QLatin1String("Est "))) {
        parsed.status = QStringLiteral("pending");
        const QStringList parts = title.mid(4).split(jobCard);
        if (parts.size() == 2) {
            parsed.vehicleNumber = parts[0].trimmed();
            // Here the invoice number follows the job card: "Est AB 12 Job Card No 57 INV 1023
            // Some Name" gives vehicle "AB 12", job card 57, invoice 1023 and username "Some
            // Name". Without exactly one " INV " in this half, only the vehicle and the status are
            // known.
            const QStringList sub = parts[1].split(QStringLiteral(" INV "));
            if (sub.size() == 2) {
                parsed.jobCardNumber = sub[0].trimmed();
                std::tie(parsed.invoiceNumber, parsed.username) = firstAndRest(sub[1]);
            }
        }
        return parsed;
    }
    return parsed;
}

QString PDFViewerScreen::downloadFileName(const QString& title) {
    QString name = title.trimmed();
    // Characters are replaced one for one, so the length stays the same: "INV 7/8" becomes "INV
    // 7_8".
    for (QChar& c : name) {
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    // Comes before the suffix step, so the fallback name gets its ".pdf" there as well.
    if (name.isEmpty())
        name = QStringLiteral("Document");
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

} // namespace corvane
