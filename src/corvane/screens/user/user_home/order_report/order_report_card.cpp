/*
 * Builds one order card from a report row and runs its call, WhatsApp and bill PDF buttons. Static
 * helpers turn the row into display text without needing a widget, and the constructor lays out
 * their results once, so a card is a snapshot and a changed row needs a new card. Each button
 * starts a coroutine that raises its own loading flag, refreshes the buttons and, after any wait,
 * checks that the card still exists before it lowers the flag. Every step after a wait must come
 * behind that check, because the coroutine does not keep the card alive.
 */
#include "corvane/screens/user/user_home/order_report/order_report_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/json/rules.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using platform::number::Money;
using Partner = GarageShopEmployeeReportDataProfileInfoPartners;

// Missing text and blank text both come out empty, so callers need a single isEmpty() test.
QString trimmed(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// An absent field and a JSON null both give nothing. Other JSON values go through the shared text
// rule, so the name does not have to be a JSON string.
std::optional<QString> serviceNameOf(const OrderReportCard::Row& row) {
    if (!row.serviceName || row.serviceName->is_null())
        return std::nullopt;
    return platform::json::rules::anyAsText(*row.serviceName);
}

// Hands back a copy, so the result does not depend on the row's lifetime. buildActions(),
// makeCall() and recordOf() all choose the partner here, so the phone number that makes the
// buttons appear is the one they use.
std::optional<Partner> firstPartner(const OrderReportCard::Row& row) {
    if (row.profileInfo && row.profileInfo->partners && !row.profileInfo->partners->isEmpty())
        return row.profileInfo->partners->first();
    return std::nullopt;
}

// A true result also proves that shopproduct is set; nameLine() dereferences it on that ground
// without a second check.
bool hasBrandManufacturer(const OrderReportCard::Row& row) {
    return row.shopproduct && !trimmed(row.shopproduct->brandManufacturer).isEmpty();
}

// The one name serves as object name, accessible name and tooltip, so renaming a button also
// changes what a lookup by object name must ask for. The 40 pixel height has to fit the 48 pixel
// strip in buildActions().
QToolButton* actionButton(const QString& icon, const QString& name, const QColor& color,
                          QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, color)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(40, 40);
    return button;
}

QLabel* iconLabel(const QString& icon, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(platform::ui::materialIconPixmap(icon, 16, ThemeColors::mutedText()));
    return label;
}

// Each getter captures its own copy of a value instead of a reference to the row, so the record
// stays valid if the card is deleted while an action is still waiting.
CardRecord recordOf(const OrderReportCard::Row& row) {
    const std::optional<Partner> partner = firstPartner(row);
    CardRecord record;
    record.getPhoneNumber = [partner] {
        return partner ? partner->phoneno : std::optional<QString>();
    };
    record.getCountryCode = [partner] {
        return partner ? partner->countryCode : std::optional<QString>();
    };
    record.getUsername = [partner] {
        return partner ? partner->username : std::optional<QString>();
    };
    // The numeric id becomes text, 42 giving "42", and answers for both the record id and the job
    // card number. A row without an id gives nothing for both.
    const std::optional<QString> id =
        row.id ? std::optional<QString>(QString::number(*row.id)) : std::nullopt;
    record.getId = [id] { return id; };
    record.getJobCardNumber = [id] { return id; };
    const auto status = row.status;
    record.getStatus = [status] { return status; };
    const auto invoiceUrl = row.invoiceUrl;
    record.getInvoiceUrl = [invoiceUrl] { return invoiceUrl; };
    const auto downloadUrl = row.invoiceDownloadUrl;
    record.getInvoiceDownloadUrl = [downloadUrl] { return downloadUrl; };
    const auto invoiceNumber = row.invoiceNumber;
    record.getInvoiceNumber = [invoiceNumber] { return invoiceNumber; };
    const auto qrUrl = row.qrUrl;
    record.getQrUrl = [qrUrl] { return qrUrl; };
    // The vehicle, else the product, else the service.
    std::optional<QString> item;
    // Presence alone decides here, and the vehicle number comes first. title() ranks differently:
    // there a product or service name goes ahead of the vehicle.
    if (row.vehicleInfo && row.vehicleInfo->vehicleNumber)
        item = row.vehicleInfo->vehicleNumber;
    else if (row.shopproduct && row.shopproduct->name)
        item = row.shopproduct->name;
    else
        item = serviceNameOf(row);
    record.getVehicleNumber = [item] { return item; };
    return record;
}

// "dd-MM-yyyy hh:mm AP" as the app writes payment dates, in the C locale's AM/PM.
std::optional<QDateTime> paymentDateTime(const QString& text) {
    // The C locale keeps AM and PM readable whatever language the desktop uses.
    const QLocale c = QLocale::c();
    // The first format that fits wins: "05-03-2024 09:15 AM" matches the first, the second takes
    // an hour without its leading zero, and a bare "05-03-2024" reaches the third and means
    // midnight.
    for (const char* format : {"dd-MM-yyyy hh:mm AP", "dd-MM-yyyy h:mm AP", "dd-MM-yyyy"}) {
        const QDateTime parsed = c.toDateTime(text, QString::fromLatin1(format));
        if (parsed.isValid())
            return parsed;
    }
    return std::nullopt;
}

} // namespace

// The row is moved into data_, so the body must read data_ and never the moved-from parameter.
OrderReportCard::OrderReportCard(Row data, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent)
    , data_(std::move(data))
    , onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("orderReportCard"));
    // A plain QWidget subclass does not paint a style sheet background by itself; without this
    // attribute the card's surface and border would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(themed(QStringLiteral("#orderReportCard { background: @surface; border: 1px"
                                        " solid @line; border-radius: 16px; }")));
    // Worked out once and handed to the helpers, so the title, the name line and the vehicle row
    // all judge the same kind of business.
    const std::optional<QString> key = coreBusinessKey(data_);
    const bool vehicle = isVehicleRow(data_, key);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* top = new QGridLayout();
    top->setHorizontalSpacing(12);
    top->setVerticalSpacing(2);
    auto* titleLabel = new QLabel(title(data_, key), this);
    titleLabel->setObjectName(QStringLiteral("orderTitle"));
    titleLabel->setStyleSheet(themed(QStringLiteral("color: @headingText; font-size: 15px;"
                                                    " font-weight: 700;")));
    // The label's width hint is ignored, so a long title is cut off instead of widening the card
    // or pushing the amount out. The name line below does the same.
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* nameLabel = new QLabel(nameLine(data_, key), this);
    nameLabel->setObjectName(QStringLiteral("orderNameLine"));
    nameLabel->setStyleSheet(themed(QStringLiteral("color: @mutedText; font-size: 12px;")));
    nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* amountLabel = new QLabel(amountText(data_), this);
    amountLabel->setObjectName(QStringLiteral("orderAmount"));
    amountLabel->setStyleSheet(
        themed(QStringLiteral("color: @fieldValid; font-size: 15px; font-weight: 700;")));
    auto* billLabel = new QLabel(QStringLiteral("Bill Amount"), this);
    billLabel->setStyleSheet(themed(QStringLiteral("color: @mutedText; font-size: 11px;")));
    top->addWidget(titleLabel, 0, 0);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(amountLabel, 0, 1, Qt::AlignRight);
    top->addWidget(billLabel, 1, 1, Qt::AlignRight);
    top->setColumnStretch(0, 1);
    column->addLayout(top);

    // Lays out one icon and text line, with an optional second pair at the right end. The second
    // pair is left out when its text is empty, as on the business line.
    const auto line = [this](const QString& icon, const QString& text, const QString& name,
                             const QString& endIcon = {}, const QString& endText = {},
                             const QString& endName = {}) {
        auto* row = new QHBoxLayout();
        row->setSpacing(6);
        row->addWidget(iconLabel(icon, this));
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setStyleSheet(themed(QStringLiteral("color: @text; font-size: 12px;")));
        row->addWidget(label, 1);
        if (!endText.isEmpty()) {
            row->addWidget(iconLabel(endIcon, this));
            auto* end = new QLabel(endText, this);
            end->setObjectName(endName);
            end->setStyleSheet(themed(QStringLiteral("color: @text; font-size: 12px;")));
            row->addWidget(end);
        }
        return row;
    };
    column->addLayout(
        line(QStringLiteral("store"), businessName(data_), QStringLiteral("orderBusiness")));
    column->addLayout(line(
        QStringLiteral("calendar_today"), QStringLiteral("Date: ") + dateText(data_),
        QStringLiteral("orderDate"), QStringLiteral("schedule"),
        QStringLiteral("Next Service: ") + nextService(data_), QStringLiteral("orderNextService")));
    if (vehicle) {
        // Counts from the payment date only. A row that has just a created date shows that date
        // above but 0 due days here. The number is fixed when the card is built.
        const qint64 days = dueDays(data_.paymentDate, platform::async::Clock::instance().now());
        const QString meter = trimmed(data_.meterReading);
        column->addLayout(
            line(QStringLiteral("timer"), QStringLiteral("Due Days: ") + QString::number(days),
                 QStringLiteral("orderDueDays"), QStringLiteral("speed"),
                 QStringLiteral("KM: ") + (meter.isEmpty() ? QStringLiteral("N/A") : meter),
                 QStringLiteral("orderMeter")));
    }
    column->addWidget(buildActions());
}

OrderReportCard::~OrderReportCard() = default;

// The profile wins over the row, so one customer setting applies to all cards. Registration is
// tested before the lookup, and an exception on the way only means that the row decides.
std::optional<QString> OrderReportCard::coreBusinessKey(const Row& row) {
    try {
        auto& registry = platform::state::Registry::instance();
        if (registry.isRegistered<ProfileDetailController>()) {
            const auto profile = registry.find<ProfileDetailController>();
            const QString core =
                profile ? profile->coreBusinessController.text().trimmed() : QString();
            if (!core.isEmpty())
                return core;
        }
    } catch (...) {
        // Falls through to the row's own service name.
    }
    // A present but blank service name gives an empty key; a missing or null one gives no key at
    // all.
    const auto name = serviceNameOf(row);
    if (!name)
        return std::nullopt;
    return name->trimmed();
}

// Either sign is enough: a garage key, or a vehicle id above zero. An id of 0 counts as no
// vehicle.
bool OrderReportCard::isVehicleRow(const Row& row, const std::optional<QString>& key) {
    return CoreBusinessFlowHelper::isGarageFlow(key) || (row.vehicleId && *row.vehicleId > 0);
}

// A product name comes first, then the service name, then the vehicle number. When the flow tests
// are reached both names are empty, so in a product or service flow the result is the final
// fallback and the vehicle is not consulted. A garage row without names shows its vehicle number,
// or "No Vehicle" when it has no vehicle info.
QString OrderReportCard::title(const Row& row, const std::optional<QString>& key) {
    const QString product = row.shopproduct ? trimmed(row.shopproduct->name) : QString();
    const QString service = trimmed(serviceNameOf(row));
    QString shown;
    if (!product.isEmpty())
        shown = product;
    else if (!service.isEmpty())
        shown = service;
    else if (CoreBusinessFlowHelper::isProductFlow(key))
        shown = product;
    else if (CoreBusinessFlowHelper::isServiceOnlyFlow(key))
        shown = service;
    else if (isVehicleRow(row, key) && !row.vehicleInfo)
        shown = QStringLiteral("No Vehicle");
    else
        shown = row.vehicleInfo ? row.vehicleInfo->vehicleNumber.value_or(QString()) : QString();
    return shown.isEmpty() ? QStringLiteral("No Vehicle Number") : shown;
}

// A product brand replaces the vehicle details entirely: name, variant and company brand are added
// only without one. In a product flow the vehicle is left out even when no brand is known.
QString OrderReportCard::nameLine(const Row& row, const std::optional<QString>& key) {
    const bool productFlow = CoreBusinessFlowHelper::isProductFlow(key);
    const bool brand = hasBrandManufacturer(row);
    QStringList parts;
    if (brand)
        parts << trimmed(row.shopproduct->brandManufacturer);
    else if (!productFlow && row.vehicleInfo)
        parts << row.vehicleInfo->vehicleName.value_or(QString());
    if (!productFlow && !brand && row.vehicleInfo) {
        parts << row.vehicleInfo->vehicleVariant.value_or(QString());
        parts << row.vehicleInfo->companyBrand.value_or(QString());
    }
    // Drops the empty parts before joining, so a vehicle with a name, no variant and a brand reads
    // "name - brand" without a doubled separator.
    parts.removeAll(QString());
    return parts.isEmpty() ? QStringLiteral("No Vehicle Info") : parts.join(QStringLiteral(" - "));
}

// A bill amount that is present wins even when it is 0; the prices are added up only when the
// field is missing.
Money OrderReportCard::amount(const Row& row) {
    if (row.billAmount)
        return Money::fromNumberOrZero(row.billAmount);
    // Services of 250 and 100.50 and a product of 49.50 give 400. A missing list adds nothing.
    Money sum;
    if (row.jobsheetService)
        for (const auto& item : *row.jobsheetService)
            sum = sum + Money::fromNumberOrZero(item.price);
    if (row.jobsheetProduct)
        for (const auto& item : *row.jobsheetProduct)
            sum = sum + Money::fromNumberOrZero(item.price);
    return sum;
}

QString OrderReportCard::amountText(const Row& row) {
    return QStringLiteral("₹") + amount(row).toTextWithoutPointZero();
}

// The reminder month wins over the distance and is shown as stored. Without it, 5000 gives "5000
// KM", while a missing, zero or negative distance gives "N/A".
QString OrderReportCard::nextService(const Row& row) {
    if (!trimmed(row.reminderMonth).isEmpty())
        return *row.reminderMonth;
    const qint64 km = row.reminderKm.value_or(0);
    if (km < 1)
        return QStringLiteral("N/A");
    return QString::number(km) + QStringLiteral(" KM");
}

// The payment date goes before the created date. Trimming only serves the blank test; the stored
// text is shown unchanged.
QString OrderReportCard::dateText(const Row& row) {
    if (!trimmed(row.paymentDate).isEmpty())
        return *row.paymentDate;
    if (!trimmed(row.createdDate).isEmpty())
        return *row.createdDate;
    return QStringLiteral("N/A");
}

QString OrderReportCard::businessName(const Row& row) {
    const QString name = row.profileInfo ? trimmed(row.profileInfo->businessName) : QString();
    return name.isEmpty() ? QStringLiteral("Unknown Business") : name;
}

// The current time comes in as an argument, so the result depends on nothing but its inputs.
qint64 OrderReportCard::dueDays(const std::optional<QString>& date, const QDateTime& now) {
    const QString text = trimmed(date);
    if (text.isEmpty())
        return 0;
    std::optional<QDateTime> when;
    // ISO forms, year first, are tried before the app's own day-first formats; each later attempt
    // runs only when the earlier ones failed.
    QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!iso.isValid())
        iso = QDateTime::fromString(text, Qt::ISODate);
    if (!iso.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (day.isValid())
            iso = day.startOfDay();
    }
    if (iso.isValid())
        when = iso;
    else
        when = paymentDateTime(text);
    if (!when)
        return 0;
    // Integer division drops the part day: 36 hours are 129600 seconds and give 1, and a date 36
    // hours ahead gives -1.
    return when->secsTo(now) / 86400;
}

// Creates only the buttons the row has data for; the pointers of the others stay null. The strip
// scrolls sideways when the card is too narrow for them.
QWidget* OrderReportCard::buildActions() {
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("orderActions"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFixedHeight(48);
    auto* strip = new QWidget(area);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const std::optional<Partner> partner = firstPartner(data_);
    const QPointer<OrderReportCard> self(this);
    // Call and WhatsApp share this condition, so they appear together or not at all.
    if (partner && !trimmed(partner->phoneno).isEmpty()) {
        call_ = actionButton(QStringLiteral("call"), QStringLiteral("Call"),
                             ThemeColors::fieldValid(), strip);
        connect(call_, &QToolButton::clicked, this, [self] {
            if (self)
                platform::async::fireAndForget(self->makeCall(), self);
        });
        row->addWidget(call_);
        whatsApp_ = actionButton(QStringLiteral("chat"), QStringLiteral("WhatsApp"),
                                 ThemeColors::fieldValid(), strip);
        connect(whatsApp_, &QToolButton::clicked, this, [self] {
            if (self)
                platform::async::fireAndForget(self->openWhatsApp(), self);
        });
        row->addWidget(whatsApp_);
    }
    if (!trimmed(data_.invoiceUrl).isEmpty()) {
        pdf_ = actionButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Bill PDF"),
                            ThemeColors::accent(), strip);
        connect(pdf_, &QToolButton::clicked, this, [self] {
            if (self)
                platform::async::fireAndForget(self->openPdf(), self);
        });
        row->addWidget(pdf_);
    }
    row->addStretch(1);
    // Set after the layout is filled, as QScrollArea expects; the area then owns the strip.
    area->setWidget(strip);
    return area;
}

// Must follow every change of a loading flag, since nothing else keeps the buttons in step. The
// null tests cover buttons the row did not call for.
void OrderReportCard::updateButtons() {
    if (call_)
        call_->setEnabled(!isCallLoading_);
    if (whatsApp_)
        whatsApp_->setEnabled(!isWhatsAppLoading_);
    if (pdf_)
        pdf_->setEnabled(!isPdfLoading_);
}

// The flag is tested here as well as shown on the button, because the method is public and can be
// called without a click.
QCoro::Task<> OrderReportCard::makeCall() {
    if (isCallLoading_)
        co_return;
    const QPointer<OrderReportCard> self(this);
    // Raised before the first wait, so a second call made meanwhile returns at once.
    isCallLoading_ = true;
    updateButtons();
    // Phone and code are copied into the coroutine before it waits, so the call does not lean on
    // the card's data.
    const std::optional<Partner> partner = firstPartner(data_);
    const QString phone = partner ? partner->phoneno.value_or(QString()) : QString();
    const QString code = partner ? partner->countryCode.value_or(QString()) : QString();
    try {
        // An empty phone dials nothing, but the flag still goes up and down. A missing country
        // code adds nothing, so the phone goes out alone.
        if (!phone.isEmpty()) {
            auto dialling = CardActionHelper::makePhoneCall(code + phone);
            co_await std::move(dialling);
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error making call: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The card may have been deleted during the call, for example when its list was rebuilt;
    // touching a member before this test would then use freed memory.
    if (!self)
        co_return;
    isCallLoading_ = false;
    updateButtons();
}

// Follows the same pattern as makeCall() with a flag of its own, so a running call does not block
// a message.
QCoro::Task<> OrderReportCard::openWhatsApp() {
    if (isWhatsAppLoading_)
        co_return;
    const QPointer<OrderReportCard> self(this);
    isWhatsAppLoading_ = true;
    updateButtons();
    try {
        auto sending = CardActionHelper::handleWhatsApp(recordOf(data_), QStringLiteral("inquiry"));
        co_await std::move(sending);
    } catch (...) {
        // The error is logged and goes no further, so the code below still lowers the flag and the
        // button works again.
        AppLogger::e(QStringLiteral("Error opening WhatsApp: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    isWhatsAppLoading_ = false;
    updateButtons();
}

QCoro::Task<> OrderReportCard::openPdf() {
    if (isPdfLoading_)
        co_return;
    const QPointer<OrderReportCard> self(this);
    isPdfLoading_ = true;
    updateButtons();
    try {
        CardActionHelper::handlePdfView(recordOf(data_));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error opening PDF: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The viewer is on its way: the flag stays up until the next turn, so a second click in
    // the same burst opens nothing more.
    auto turn = platform::async::nextTurn();
    co_await std::move(turn);
    // Even a single turn of the event loop is long enough for the card to be deleted.
    if (!self)
        co_return;
    isPdfLoading_ = false;
    updateButtons();
}

// Acts on release, and only inside the card, so dragging off the card before letting go cancels
// the tap. Other mouse buttons go to the base class.
void OrderReportCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Calling an empty std::function would throw, so a card without a tap action just accepts
        // the click.
        if (onTap_)
            onTap_();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
