#include "corvane/screens/user/user_home/appointment_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane::userhome {

namespace {

QString trimmedOrEmpty(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

QColor greyed() {
    return QColor(AppColors::grey);
}

// A row of the status sheet: the status's icon in a small tinted square, its value, and a check
// mark when it is the current status; grey and inert when it cannot be chosen.
class StatusSheetRow final : public QAbstractButton {
public:
    StatusSheetRow(CompactStatusChip::StatusRow row, bool checked, bool enabled, QWidget* parent)
        : QAbstractButton(parent)
        , row_(std::move(row))
        , checked_(checked) {
        setObjectName(QStringLiteral("appointmentStatusRow"));
        setText(row_.value);
        setAccessibleName(row_.value);
        setEnabled(enabled);
        setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
        setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFixedHeight(56);
    }

    [[nodiscard]] bool isChecked() const { return checked_; }
    [[nodiscard]] QSize sizeHint() const override { return {320, 56}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = isEnabled() ? row_.colour : greyed();
        if (hasFocus() || (isEnabled() && underMouse())) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeColors::rowHighlight());
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 10, 10);
        }
        const QRectF box(16, (height() - 36) / 2.0, 36, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(colour, 0.1));
        p.drawRoundedRect(box, 8, 8);
        const QPixmap icon =
            platform::ui::materialIconPixmap(row_.icon, 20, colour, devicePixelRatioF());
        p.drawPixmap(QPointF(box.center().x() - 10, box.center().y() - 10), icon);
        const AppTextStyle title =
            textStyleW600(isEnabled() ? ThemeColors::headingText() : greyed(), 15, this);
        p.setFont(title.font);
        p.setPen(title.color);
        const QRectF text(box.right() + 14, 0, width() - box.right() - 60, height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, row_.value);
        if (checked_) {
            const QPixmap mark = platform::ui::materialIconPixmap(
                QStringLiteral("check"), 22, isEnabled() ? row_.colour : greyed(),
                devicePixelRatioF());
            p.drawPixmap(QPointF(width() - 40, (height() - 22) / 2.0), mark);
        }
    }
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        update();
    }
    void focusInEvent(QFocusEvent* event) override {
        QAbstractButton::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QAbstractButton::focusOutEvent(event);
        update();
    }

private:
    CompactStatusChip::StatusRow row_;
    bool checked_;
};

QToolButton* actionButton(const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    AppTheme::makeIconButton(button);
    button->setFixedSize(36, 36);
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// --- The card --------------------------------------------------------------------------------

QString AppointmentCard::statusText(const Appointment& appointment) {
    if (!appointment.status || appointment.status->trimmed().isEmpty())
        return QStringLiteral("Pending");
    return *appointment.status;
}

bool AppointmentCard::isTinted(const QString& status) {
    return status == QLatin1String("Cancel") || status == QLatin1String("Reject");
}

QString AppointmentCard::vehicleNumberLine(const Appointment& appointment) {
    const QString number = appointment.draftJobSheet
                               ? trimmedOrEmpty(appointment.draftJobSheet->vehicleNumber)
                               : QString();
    return number.isEmpty() ? QStringLiteral("No Vehicle Number")
                            : *appointment.draftJobSheet->vehicleNumber;
}

QString AppointmentCard::vehicleInfoLine(const Appointment& appointment) {
    QStringList parts;
    if (const auto& draft = appointment.draftJobSheet) {
        for (const std::optional<QString>& part :
             {draft->vehicleName, draft->vehicleVariant, draft->companyBrand})
            if (part && !part->isEmpty())
                parts.append(*part);
    }
    return parts.isEmpty() ? QStringLiteral("No Vehicle Info") : parts.join(QStringLiteral(" - "));
}

QString AppointmentCard::businessNameLine(const Appointment& appointment) {
    if (!appointment.garageInfo || trimmedOrEmpty(appointment.garageInfo->businessName).isEmpty())
        return QStringLiteral("Unknown Garage");
    return *appointment.garageInfo->businessName;
}

QString AppointmentCard::ageText(const std::optional<QString>& timeAgo) {
    if (!timeAgo || timeAgo->isEmpty())
        return {};
    const qsizetype space = timeAgo->indexOf(QLatin1Char(' '));
    if (space < 0)
        return *timeAgo;
    const QString first = timeAgo->left(space);
    return first.contains(QLatin1Char('-')) ? first : *timeAgo;
}

std::optional<QString> AppointmentCard::businessPhone(const Appointment& appointment) {
    if (!appointment.garageInfo || !appointment.garageInfo->phone ||
        appointment.garageInfo->phone->isEmpty())
        return std::nullopt;
    return appointment.garageInfo->phone;
}

QString AppointmentCard::idText(const Appointment& appointment) {
    return appointment.id ? QString::number(*appointment.id) : QString();
}

QString AppointmentCard::bookedText(const Appointment& appointment) {
    const QString stored = trimmedOrEmpty(appointment.createdAt);
    const QLocale c = QLocale::c();
    const QDateTime at = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (at.isValid())
        return QStringLiteral("Booked on ") +
               c.toString(at, QStringLiteral("dd-MM-yyyy, hh:mm AP"));
    const QDate day = QDate::fromString(stored, QStringLiteral("yyyy-MM-dd"));
    return day.isValid()
               ? QStringLiteral("Booked on ") + c.toString(day, QStringLiteral("dd-MM-yyyy"))
               : QString();
}

QString AppointmentCard::remarkText(const Appointment& appointment) {
    if (trimmedOrEmpty(appointment.remark).isEmpty())
        return {};
    return QStringLiteral("Remark: ") + *appointment.remark;
}

AppointmentCard::AppointmentCard(Appointment appointment, QWidget* parent)
    : QWidget(parent)
    , appointment_(std::move(appointment))
    , status_(statusText(appointment_)) {
    setObjectName(QStringLiteral("customerAppointmentCard"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16 + kShadowRoom, 14 + kShadowRoom, 16 + kShadowRoom,
                               14 + kShadowRoom);
    column->setSpacing(6);

    number_ = new QLabel(vehicleNumberLine(appointment_), this);
    number_->setObjectName(QStringLiteral("appointmentVehicleNumber"));
    textStyleW700(ThemeColors::headingText(), 16, this).applyTo(number_);
    column->addWidget(number_);

    info_ = new QLabel(vehicleInfoLine(appointment_), this);
    info_->setObjectName(QStringLiteral("appointmentVehicleInfo"));
    info_->setWordWrap(true);
    textStyleW400(ThemeColors::secondaryText(), 13, this).applyTo(info_);
    // Up to two lines.
    info_->setMaximumHeight(info_->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(info_);

    auto* businessLine = new QHBoxLayout;
    businessLine->setSpacing(6);
    businessLine->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("store"), 16,
                                                           ThemeColors::mutedText(), this));
    business_ = new QLabel(businessNameLine(appointment_), this);
    business_->setObjectName(QStringLiteral("appointmentBusiness"));
    textStyleW500(ThemeColors::strongText(), 14, this).applyTo(business_);
    businessLine->addWidget(business_, 1);
    age_ = new QLabel(ageText(appointment_.timeAgo), this);
    age_->setObjectName(QStringLiteral("appointmentAge"));
    textStyleW400(ThemeColors::subtleText(), 12, this).applyTo(age_);
    businessLine->addWidget(age_, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(businessLine);

    if (const QString booked = bookedText(appointment_); !booked.isEmpty()) {
        booked_ = new QLabel(booked, this);
        booked_->setObjectName(QStringLiteral("appointmentBooked"));
        textStyleW400(ThemeColors::secondaryText(), 13, this).applyTo(booked_);
        column->addWidget(booked_);
    }
    if (const QString remark = remarkText(appointment_); !remark.isEmpty()) {
        remark_ = new QLabel(remark, this);
        remark_->setObjectName(QStringLiteral("appointmentRemark"));
        remark_->setWordWrap(true);
        // As written: no markup is read from it.
        remark_->setTextFormat(Qt::PlainText);
        textStyleW400(ThemeColors::secondaryText(), 13, this).applyTo(remark_);
        column->addWidget(remark_);
    }

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    if (const std::optional<QString> phone = businessPhone(appointment_)) {
        const QColor green(StandardShades::green);
        call_ = actionButton(QStringLiteral("appointmentCall"), QStringLiteral("Call"), this);
        call_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("phone"), 20, green,
                                                              devicePixelRatioF())));
        whatsApp_ =
            actionButton(QStringLiteral("appointmentWhatsApp"), QStringLiteral("WhatsApp"), this);
        whatsApp_->setIcon(QIcon(QString(AllCustomCard::kWhatsAppImage)));
        const QPointer<AppointmentCard> self(this);
        connect(call_, &QToolButton::clicked, this, [self, phone = *phone] {
            if (self)
                platform::async::fireAndForget(self->_makePhoneCall(phone), self.data());
        });
        connect(whatsApp_, &QToolButton::clicked, this, [self] {
            if (self)
                platform::async::fireAndForget(self->_openWhatsApp(), self.data());
        });
        actions->addWidget(call_);
        actions->addWidget(whatsApp_);
    }
    actions->addStretch(1);
    chip_ = new CompactStatusChip(status_, idText(appointment_), this);
    actions->addWidget(chip_, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(actions);
}

AppointmentCard::~AppointmentCard() = default;

void AppointmentCard::updateButtons() {
    if (call_)
        call_->setEnabled(!callBusy_);
    if (whatsApp_)
        whatsApp_->setEnabled(!whatsAppBusy_);
}

QCoro::Task<> AppointmentCard::_makePhoneCall(QString phone) {
    if (callBusy_)
        co_return;
    const QPointer<AppointmentCard> self(this);
    callBusy_ = true;
    updateButtons();
    try {
        auto calling = CardActionHelper::makePhoneCall(std::move(phone));
        co_await std::move(calling);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error making call: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    callBusy_ = false;
    updateButtons();
}

QCoro::Task<> AppointmentCard::_openWhatsApp() {
    if (whatsAppBusy_)
        co_return;
    const QPointer<AppointmentCard> self(this);
    whatsAppBusy_ = true;
    updateButtons();
    CardRecord record;
    record.getCountryCode = [] { return std::optional<QString>(QString()); };
    record.getId = [id = idText(appointment_)] { return std::optional<QString>(id); };
    record.getPhoneNumber = [phone = businessPhone(appointment_)] { return phone; };
    try {
        auto sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("inquiry"));
        co_await std::move(sending);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error opening WhatsApp: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    whatsAppBusy_ = false;
    updateButtons();
}

void AppointmentCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame =
        QRectF(rect()).adjusted(kShadowRoom, kShadowRoom - 1, -kShadowRoom, -kShadowRoom - 1);
    if (isTinted(status_)) {
        const QColor orange(StandardShades::orange);
        p.setPen(QPen(orange, 1.5));
        p.setBrush(withAlpha(orange, 0.1));
        p.drawRoundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), kCornerRadius, kCornerRadius);
        return;
    }
    // A soft shadow: a few widening, fading rings below the frame.
    const QColor shadow = ThemeColors::shadow();
    for (int ring = kShadowRoom; ring >= 1; --ring) {
        QColor tint = shadow;
        tint.setAlphaF(shadow.alphaF() / (ring + 1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(frame.adjusted(-ring, -ring + 1.5, ring, ring + 1.5),
                          kCornerRadius + ring, kCornerRadius + ring);
    }
    p.setPen(QPen(ThemeColors::line(), 1));
    p.setBrush(ThemeColors::surface());
    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

// --- The status chip -------------------------------------------------------------------------

QList<CompactStatusChip::StatusRow> CompactStatusChip::statusList() {
    return {
        {QStringLiteral("Pending"), QStringLiteral("schedule"), statusColour({})},
        {QStringLiteral("Accept"), QStringLiteral("check_circle"),
         statusColour(QStringLiteral("Accept"))},
        {QStringLiteral("Reject"), QStringLiteral("cancel"), statusColour({})},
        {QStringLiteral("Cancel"), QStringLiteral("highlight_off"), statusColour({})},
    };
}

QColor CompactStatusChip::statusColour(const QString& status) {
    return status == QLatin1String("Accept") ? QColor(StandardShades::green)
                                             : ThemeColors::accent();
}

bool CompactStatusChip::isRowEnabled(const QString& row, const QString& current,
                                     const QString& appointmentId) {
    // No cancel without an appointment id: the request would name no appointment.
    if (appointmentId.isEmpty())
        return false;
    return row == QLatin1String("Cancel") && row != current &&
           (current == QLatin1String("Created") || current == QLatin1String("Accept"));
}

CompactStatusChip::CompactStatusChip(QString status, QString appointmentId, QWidget* parent)
    : QAbstractButton(parent)
    , status_(std::move(status))
    , appointmentId_(std::move(appointmentId)) {
    setObjectName(QStringLiteral("appointmentStatusChip"));
    setText(status_);
    setAccessibleName(QStringLiteral("Status: ") + status_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    const QPointer<CompactStatusChip> self(this);
    connect(this, &QAbstractButton::clicked, this, [self] {
        if (self)
            platform::async::fireAndForget(self->_showStatusSheet(), self.data());
    });
}

CompactStatusChip::~CompactStatusChip() = default;

QCoro::Task<> CompactStatusChip::_showStatusSheet() {
    // One sheet at a time, and nothing while a chosen change is on its way.
    if (open_ || updating_)
        co_return;
    const QPointer<CompactStatusChip> self(this);
    open_ = true;
    const QString current = status_;
    const QString id = appointmentId_;
    const QPointer<QWidget> host(window());
    SheetStyle style;
    style.backgroundColor = QColor(Qt::transparent);
    style.isScrollControlled = true;
    QVariant chosen;
    try {
        auto showing = AppDialogHelper::showModalBottomSheet(
            this,
            [current, id, host]() -> QWidget* {
                return new AppointmentStatusSheet(current, id, host);
            },
            style);
        chosen = co_await std::move(showing);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error opening the status sheet: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    open_ = false;
    const QString status = chosen.toString();
    if (status.isEmpty() || !isRowEnabled(status, current, id))
        co_return;
    // A cancel cannot be taken back: the customer confirms it first.
    if (status == QLatin1String("Cancel")) {
        updating_ = true;
        // The dialog lock is free again a moment after the sheet closed; a confirmation
        // refused by the lock would drop the cancel without a word.
        for (int wait = 0; wait < 20 && (wait == 0 || AppDialogHelper::isLocked()); ++wait) {
            co_await platform::async::delay(AppDialogHelper::releaseDelayMs + 1);
            if (!self)
                co_return;
        }
        auto* dialog = new YesNoDialog(QStringLiteral("Cancel Appointment"),
                                       QStringLiteral("Cancel this appointment?"),
                                       QStringLiteral("Yes"), QStringLiteral("No"));
        dialog->setObjectName(QStringLiteral("cancelAppointmentDialog"));
        auto asking = AppDialogHelper::getDialog(dialog, true, this);
        const QVariant answer = co_await std::move(asking);
        if (!self)
            co_return;
        updating_ = false;
        if (answer != QVariant(true))
            co_return;
    }
    const std::shared_ptr<GenericUserHomeController> home =
        platform::state::Registry::instance().tryFind<GenericUserHomeController>();
    if (!home)
        co_return;
    updating_ = true;
    update();
    auto updating = home->updateAppointmentStatus(id, status);
    co_await std::move(updating);
    if (!self)
        co_return;
    updating_ = false;
    update();
}

QSize CompactStatusChip::sizeHint() const {
    const AppTextStyle style = textStyleW600(ThemeColors::accent(), 12, this);
    const QFontMetrics metrics(style.font);
    return {metrics.horizontalAdvance(status_) + 12 + 16 + 4 + 10, 28};
}

void CompactStatusChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = _getStatusColor();
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withAlpha(colour, 0.3), 1));
    p.setBrush(withAlpha(colour, 0.1));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const AppTextStyle style = textStyleW600(colour, 12, this);
    p.setFont(style.font);
    p.setPen(colour);
    const QRectF text(12, 0, width() - 12 - 20, height());
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, status_);
    const QPixmap arrow = platform::ui::materialIconPixmap(QStringLiteral("keyboard_arrow_down"),
                                                           16, colour, devicePixelRatioF());
    p.drawPixmap(QPointF(width() - 22, (height() - 16) / 2.0), arrow);
    if (hasFocus()) {
        p.setPen(QPen(ThemeColors::focusRing(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(pill.adjusted(1, 1, -1, -1), pill.height() / 2, pill.height() / 2);
    }
}

// --- The status sheet ------------------------------------------------------------------------

AppointmentStatusSheet::AppointmentStatusSheet(QString current, QString appointmentId,
                                               QWidget* hostWindow, QWidget* parent)
    : QWidget(parent)
    , current_(std::move(current))
    , host_(hostWindow) {
    setObjectName(QStringLiteral("appointmentStatusSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(themed(QStringLiteral("#appointmentStatusSheet { background: @surface;"
                                        " border-top-left-radius: 20px;"
                                        " border-top-right-radius: 20px; }"
                                        "#appointmentStatusHandle { background: @dragHandle;"
                                        " border-radius: 2px; }")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 10, 8, 16);
    column->setSpacing(4);
    auto* handle = new QFrame(this);
    handle->setObjectName(QStringLiteral("appointmentStatusHandle"));
    handle->setFixedSize(40, 4);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto* title = new QLabel(QString(CompactStatusChip::kSheetTitle), this);
    title->setObjectName(QStringLiteral("appointmentStatusTitle"));
    textStyleW700(ThemeColors::headingText(), 17, this).applyTo(title);
    title->setContentsMargins(16, 0, 16, 6);
    column->addWidget(title);
    for (const CompactStatusChip::StatusRow& row : CompactStatusChip::statusList()) {
        const bool enabled = CompactStatusChip::isRowEnabled(row.value, current_, appointmentId);
        auto* button = new StatusSheetRow(row, row.value == current_, enabled, this);
        const QString value = row.value;
        connect(button, &QAbstractButton::clicked, this,
                [this, value] { platform::ui::OverlayHost::closeEnclosing(this, value); });
        rows_.append(button);
        column->addWidget(button);
    }
    if (host_)
        setMaximumHeight(int(host_->height() * CompactStatusChip::kSheetHeightShare));
}

QAbstractButton* AppointmentStatusSheet::rowFor(const QString& value) const {
    for (QAbstractButton* row : rows_)
        if (row->text() == value)
            return row;
    return nullptr;
}

bool AppointmentStatusSheet::isChecked(const QString& value) const {
    const auto* row = static_cast<const StatusSheetRow*>(rowFor(value));
    return row && row->isChecked();
}

void AppointmentStatusSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    for (QAbstractButton* row : rows_) {
        if (row->isEnabled()) {
            row->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void AppointmentStatusSheet::moveFocus(int step) {
    QList<QAbstractButton*> enabled;
    for (QAbstractButton* row : rows_)
        if (row->isEnabled())
            enabled.append(row);
    if (enabled.isEmpty())
        return;
    qsizetype at = enabled.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
    at = at < 0 ? 0 : (at + step + enabled.size()) % enabled.size();
    enabled.at(at)->setFocus(Qt::OtherFocusReason);
}

void AppointmentStatusSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        platform::ui::OverlayHost::closeEnclosing(this);
        return;
    case Qt::Key_Down:
        moveFocus(1);
        return;
    case Qt::Key_Up:
        moveFocus(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* row = qobject_cast<QAbstractButton*>(focusWidget()); row && row->isEnabled()) {
            row->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane::userhome
