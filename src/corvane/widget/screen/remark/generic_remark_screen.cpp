/*
 * Shows one owner's remarks as a chat-like thread with an input card for adding and editing them;
 * the owner is a job sheet, a lead or a salesman's business. The controller holds the remark list
 * and the selected status, and listeners on them redraw the thread, the chip and the input. A send
 * runs from submit() through the controller, then clears the input and scrolls to the end.
 * Embedded, the thread sits in a plain column; as a page it is the rows of a list view. Work after
 * an await first checks that the screen still exists.
 */
#include "corvane/widget/screen/remark/generic_remark_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Family = GenericRemarkController::Family;

// Entries must be lower case and untrimmed text won't match, because isTimeRelated() trims and
// lowers the status before comparing it whole. That is also why "appointment booked" and "booked
// appointment" each need an entry of their own.
const QStringList& timeRelatedStatuses() {
    static const QStringList statuses{
        QStringLiteral("callback scheduled"), QStringLiteral("appointment booked"),
        QStringLiteral("ready for pickup"),   QStringLiteral("booked appointment"),
        QStringLiteral("callback next week"), QStringLiteral("callback next month")};
    return statuses;
}

// Text of blanks alone counts as non-empty here, since nothing is trimmed.
bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Job sheets and leads take a follow-up date; a salesman's business does not.
bool takesFollowUp(Family family) {
    // Gates the date field, the date check in submit(), the date sent and the follow-up line of a
    // bubble, so a family added later takes a date unless it is excluded here.
    return family != Family::SalesmanBusiness;
}

// The tip doubles as the accessible name, because the button has an icon and no text for a screen
// reader to read. The caller's layout places the button; the parent owns it.
QToolButton* iconButton(const QString& name, const QString& icon, const QColor& color, int size,
                        const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, size, color, 2.0)));
    button->setIconSize(QSize(size, size));
    return button;
}

// Wraps by default, so long remarks and headers grow downwards rather than widening the bubble.
QLabel* label(const QString& name, const QString& text, const QString& style, QWidget* parent) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setStyleSheet(style);
    result->setWordWrap(true);
    return result;
}

} // namespace

// ---- Rules ---------------------------------------------------------------------------------

bool GenericRemarkScreen::isTimeRelated(const QString& status) {
    // Case and outer blanks don't matter: " Callback Scheduled " becomes "callback scheduled" and
    // matches. A longer text such as "callback scheduled today" doesn't, as the whole entry is
    // compared.
    return timeRelatedStatuses().contains(status.trimmed().toLower());
}

// Decides the side, the colours and the edit buttons of a bubble. A missing or zero profileId
// marks a remark written by a customer; it is then own when the login type is "customer". Any
// other profileId is own for every login that isn't "customer", whichever profile wrote it:
// profileId 7 is own for a staff login and foreign for a customer. A missing login type counts as
// not a customer.
bool GenericRemarkScreen::isOwnRemark(const RemarkGarageCustomerListData& remark,
                                      const std::optional<QString>& loginType) {
    const bool byCustomer = !remark.profileId || *remark.profileId == 0;
    const bool customerLogin = loginType == QStringLiteral("customer");
    return byCustomer ? customerLogin : !customerLogin;
}

// Takes a date, optionally followed by a time with seconds, a fraction and a zone. Groups that
// didn't match read as 0, so "2024-05-01" gives 00:00:00, while "2024-05-01T14:30:15.250+05:30"
// gives 14:30:15 with fraction and zone dropped. Null or other text gives no value.
std::optional<QDateTime> GenericRemarkScreen::parseFollowUp(const platform::json::Json& value) {
    if (value.is_null())
        return std::nullopt;
    const QString text = platform::json::anyAsText(value).trimmed();
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)"
                       R"((?:Z|z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const QRegularExpressionMatch parts = iso.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    const QDate date(parts.captured(1).toInt(), parts.captured(2).toInt(),
                     parts.captured(3).toInt());
    const QTime time(parts.captured(4).toInt(), parts.captured(5).toInt(),
                     parts.captured(6).toInt());
    // The pattern checks digits, not ranges: "2024-02-30" and an hour of 25 pass it and are turned
    // away here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Shown as written: a zone is not converted.
    return QDateTime(date, time);
}

// Text that doesn't parse is shown unchanged rather than lost, and null gives an empty string. The
// C locale keeps month and day names independent of the user's system.
QString GenericRemarkScreen::formatFollowUp(const platform::json::Json& value) {
    const std::optional<QDateTime> date = parseFollowUp(value);
    if (!date)
        return value.is_null() ? QString() : platform::json::anyAsText(value);
    // A date without a time parses to midnight, so midnight prints as a date alone. "2024-05-01"
    // and "2024-05-01T00:00" therefore look the same, while 14:30 brings in the format with the
    // time.
    const bool midnight = date->time() == QTime(0, 0);
    return QLocale::c().toString(*date, midnight ? QString(kFollowUpDateFormat)
                                                 : QString(kFollowUpDisplayFormat));
}

// Empty means that the bubble gets no follow-up row. The family must take a date, the value must
// be neither null nor empty text, and the remark's status must be time-related; a stored date
// under another status stays hidden.
QString GenericRemarkScreen::followUpLine(const RemarkGarageCustomerListData& remark,
                                          Family family) {
    if (!takesFollowUp(family) || !remark.followUp || remark.followUp->is_null())
        return {};
    if (platform::json::anyAsText(*remark.followUp).isEmpty())
        return {};
    if (!isTimeRelated(remark.status.value_or(QString())))
        return {};
    return QStringLiteral("Follow-up: ") + formatFollowUp(*remark.followUp);
}

// ---- Screen --------------------------------------------------------------------------------

GenericRemarkScreen::GenericRemarkScreen(std::optional<QString> jobsheetId,
                                         std::optional<QString> leadId,
                                         std::optional<QString> salesmanGarageShopId,
                                         std::optional<QString> currentStatus,
                                         StatusUpdate onStatusUpdate, StatusList getStatusList,
                                         QString controllerTag, bool embedded, QWidget* parent)
    : QWidget(parent)
    , owner_{std::move(jobsheetId), std::move(leadId), std::move(salesmanGarageShopId)}
    , currentStatus_(std::move(currentStatus))
    , onStatusUpdate_(std::move(onStatusUpdate))
    , getStatusList_(std::move(getStatusList))
    , tag_(std::move(controllerTag))
    , embedded_(embedded) {
    setObjectName(QStringLiteral("genericRemarkScreen"));
    // Creation and removal go by the same tag, which registration_ keeps for its destructor. This
    // must come before the widgets, since the chip and the thread watch the controller's values as
    // soon as they are built.
    controller_ = platform::state::Registry::instance().put<GenericRemarkController>(
        [] { return std::make_shared<GenericRemarkController>(); }, tag_);
    registration_.tag = tag_;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("remarkContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    // Input card.
    auto* card = new QFrame(content);
    card->setObjectName(QStringLiteral("remarkInputCard"));
    card->setStyleSheet(AppTheme::cardSheet(QStringLiteral("#remarkInputCard"),
                                            CardLook().withOutline(AppColors::grey200)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(12, 12, 12, 12);
    cardColumn->setSpacing(10);
    // Rebuilt whenever selectedStatus changes, so code that changes the status sets that value and
    // leaves the chip alone.
    chip_ = new platform::ui::RxRebuilder([this] { return buildStatusChip(); }, card);
    chip_->setObjectName(QStringLiteral("statusChipHolder"));
    chip_->watch(controller_->selectedStatus);
    cardColumn->addWidget(chip_, 0, Qt::AlignLeft);

    followUp_ = new CustomDateTimePicker(card);
    followUp_->setObjectName(QStringLiteral("followUpPicker"));
    followUp_->setLabel(QStringLiteral("Select Follow-up Date"));
    followUp_->setIncludeTime(true);
    // A pick goes through setFollowUpDate(), which keeps the date and its text in step.
    followUp_->setOnDateSelected(
        [this](std::optional<QDateTime> date) { setFollowUpDate(std::move(date)); });
    cardColumn->addWidget(followUp_);

    auto* inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    remarkField_ = new BorderTextField(card);
    remarkField_->setObjectName(QStringLiteral("remarkField"));
    remarkField_->setHint(QStringLiteral("Add remark..."));
    remarkField_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    remarkField_->setMaxLines(2);
    // Typing can turn an empty input into one that may be sent, so each change works out the
    // button's state again.
    remarkField_->setOnChanged([this](const QString&) { refreshInput(); });
    inputRow->addWidget(remarkField_, 1);
    cancelEdit_ = iconButton(QStringLiteral("cancelEditButton"), QStringLiteral("close"),
                             AppColors::grey600, 18, QStringLiteral("Cancel edit"), card);
    connect(cancelEdit_, &QToolButton::clicked, this, &GenericRemarkScreen::cancelEdit);
    inputRow->addWidget(cancelEdit_);
    send_ = iconButton(QStringLiteral("sendButton"), QStringLiteral("send"), Qt::white, 20,
                       QStringLiteral("Send"), card);
    // The 44 pixel square and the 22 pixel radius set in refreshInput() make a circle; change the
    // two together.
    send_->setFixedSize(44, 44);
    connect(send_, &QToolButton::clicked, this, [this] {
        if (submitting_)
            return;
        platform::async::fireAndForget(submit(), this);
    });
    inputRow->addWidget(send_);
    sendSpinner_ = new ScrollToLoadSpinner(false, 0, 20, ThemeColors::accent(), 2.5, card);
    sendSpinner_->setObjectName(QStringLiteral("sendSpinner"));
    inputRow->addWidget(sendSpinner_);
    cardColumn->addLayout(inputRow);
    column->addWidget(card);

    // Either thread_ or list_ is set, depending on this branch. bubbles() and scrollToEndSoon()
    // look at list_ to tell the two layouts apart.
    if (embedded_) {
        // Inside a card's panel, which scrolls with its own list: the remarks follow the input.
        outer->addWidget(content);
        thread_ = new platform::ui::RxRebuilder([this] { return buildThread(); }, content);
        thread_->setObjectName(QStringLiteral("remarkThread"));
        thread_->watch(controller_->remarkList);
        column->addWidget(thread_);
        column->addStretch(1);
    } else {
        // A page of its own: the remarks are the rows of a list view under the input card,
        // which scrolls with them.
        auto* list = new PagedListView(this);
        list->setObjectName(QStringLiteral("remarkScroll"));
        list->setAccessibleName(QStringLiteral("Remarks"));
        list->setRowInsets(kMargin, kMargin);
        list->setHeader(content);
        list->setRows([this] { return static_cast<int>(controller_->remarkList.size()); },
                      [this](QWidget* parent, int index) { return buildRow(parent, index); });
        list->keep(controller_->remarkList.listen(
            [this](const QList<RemarkGarageCustomerListData>&) { showRemarks(); }));
        outer->addWidget(list);
        // Must be set before showRemarks() runs, which uses list_ without a check.
        list_ = list;
        showRemarks();
    }

    // Registered after the input widgets exist, because refreshInput() touches the picker, the
    // field, both buttons and the spinner. The direct call that follows sets their first state
    // without waiting for a change.
    subscriptions_.push_back(
        controller_->selectedStatus.listen([this](const QString&) { refreshInput(); }));
    subscriptions_.push_back(controller_->isSaving.listen([this](bool) { refreshInput(); }));
    refreshInput();

    // The remarks load after the first frame.
    QTimer::singleShot(0, this, [this] { platform::async::fireAndForget(load(), this); });
}

GenericRemarkScreen::~GenericRemarkScreen() = default;

// Takes the controller out of the registry as the screen's members are destroyed. A save or delete
// still running holds its own shared pointer, so the controller lives until that call ends.
GenericRemarkScreen::Registration::~Registration() {
    platform::state::Registry::instance().remove<GenericRemarkController>(tag);
}

// With several ids given, the salesman's business wins over the lead, and the lead over the job
// sheet: lead "12" with job sheet "40" is a Lead. With no id at all the answer is JobSheet, and
// ownerId() is then empty.
Family GenericRemarkScreen::family() const {
    if (nonEmpty(owner_.salesmanGarageShopId))
        return Family::SalesmanBusiness;
    if (nonEmpty(owner_.leadId))
        return Family::Lead;
    return Family::JobSheet;
}

// Dereferencing is sound in the first two cases because family() returns them only for an id that
// is present and not empty. Keep the two methods in step when adding a family.
QString GenericRemarkScreen::ownerId() const {
    switch (family()) {
    case Family::SalesmanBusiness:
        return *owner_.salesmanGarageShopId;
    case Family::Lead:
        return *owner_.leadId;
    case Family::JobSheet:
        break;
    }
    return owner_.jobsheetId.value_or(QString());
}

// Lets a parent reuse the screen for another owner. The old id and the status comparison are taken
// before the members are overwritten, and both new values are in place before load() reads them. A
// changed status of a lead goes straight to takeStatus(), without onStatusUpdate_, as it comes
// from the owner itself.
void GenericRemarkScreen::updateOwner(Owner owner, std::optional<QString> currentStatus) {
    const QString before = ownerId();
    const bool statusChanged = currentStatus != currentStatus_;
    owner_ = std::move(owner);
    currentStatus_ = std::move(currentStatus);
    if (ownerId() != before)
        platform::async::fireAndForget(load(), this);
    if (family() == Family::Lead && statusChanged && nonEmpty(currentStatus_))
        takeStatus(*currentStatus_);
}

// Does nothing for an empty id, so a screen without an owner makes no request. Only a lead starts
// with its current status selected, once the fetch has ended; for the other families the chip is
// left as it is.
QCoro::Task<> GenericRemarkScreen::load() {
    const QPointer<GenericRemarkScreen> self(this);
    // Id and family are read before the wait, so one fetch uses a matching pair even if
    // updateOwner() changes the owner meanwhile.
    const QString id = ownerId();
    const Family kind = family();
    if (id.isEmpty())
        co_return;
    auto fetching = controller_->fetchList(kind, id);
    co_await std::move(fetching);
    if (!self)
        co_return;
    if (kind == Family::Lead && nonEmpty(currentStatus_))
        takeStatus(*currentStatus_);
}

void GenericRemarkScreen::takeStatus(const QString& status) {
    // The text goes first: setting selectedStatus runs the listener that calls refreshInput(),
    // which reads statusText_ to decide whether there is something to send.
    statusText_ = status;
    controller_->selectedStatus.set(status);
    refreshInput();
}

// Asks the owner's update first and selects the status only if that agrees. A refusal returns
// false and leaves the earlier selection standing. Without an onStatusUpdate_ the status is taken
// at once. False also comes back when the screen has gone during the wait, even if the update
// itself went through.
QCoro::Task<bool> GenericRemarkScreen::pickStatus(QString status) {
    const QPointer<GenericRemarkScreen> self(this);
    AppLogger::d(QStringLiteral("Remark status picked: ") + status);
    if (onStatusUpdate_) {
        auto updating = onStatusUpdate_(ownerId(), status);
        const bool taken = co_await std::move(updating);
        if (!taken) {
            AppLogger::w(QStringLiteral("Remark status refused by the owner's update"));
            co_return false;
        }
    }
    if (!self)
        co_return false;
    takeStatus(status);
    co_return true;
}

bool GenericRemarkScreen::showsFollowUpField() const {
    return takesFollowUp(family()) && isTimeRelated(controller_->selectedStatus.get());
}

// The single way to change the date: no value clears both the date and its text. A date picked by
// the user is already in the picker, so the picker is written only when it differs, as after an
// edit starts or the input is cleared.
void GenericRemarkScreen::setFollowUpDate(std::optional<QDateTime> date) {
    followUpDate_ = std::move(date);
    followUpText_ = followUpDate_
                        ? QLocale::c().toString(*followUpDate_, QString(kFollowUpDisplayFormat))
                        : QString();
    if (followUp_->selectedDate() != followUpDate_)
        followUp_->setSelectedDate(followUpDate_);
}

// Derives the whole input card from the current state, so it can be called at any time and as
// often as needed. Call it after changing submitting_, editing_ or statusText_, which have no
// listeners of their own.
void GenericRemarkScreen::refreshInput() {
    const bool busy = submitting_ || controller_->isSaving.get();
    const bool editing = editing_.has_value();
    const QDateTime now = platform::async::Clock::instance().now();
    // The allowed range is measured from now at each refresh, so a screen left open doesn't keep
    // the limits of the moment it was built.
    followUp_->setFirstDate(now);
    followUp_->setLastDate(now.addDays(followUpDays));
    followUp_->setVisible(showsFollowUpField());
    remarkField_->setHint(editing ? QStringLiteral("Edit remark...")
                                  : QStringLiteral("Add remark..."));
    cancelEdit_->setVisible(editing);
    // Either part is enough to send: a status with no remark, or a remark with no status. Blanks
    // alone count as nothing, as in submit().
    const bool empty = remarkField_->text().trimmed().isEmpty() && statusText_.trimmed().isEmpty();
    send_->setEnabled(!busy && !empty);
    send_->setVisible(!busy);
    sendSpinner_->setVisible(busy);
    send_->setIcon(QIcon(platform::ui::materialIconPixmap(
        editing ? QStringLiteral("check") : QStringLiteral("send"), 20, Qt::white, 2.0)));
    // Reads isEnabled(), so it has to follow setEnabled() above; placed earlier it would paint the
    // previous state's colour.
    send_->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border-radius: 22px; }")
            .arg((send_->isEnabled() ? ThemeColors::accent() : AppColors::grey400).name()));
}

// Supplies the chip with two ways to report a status: the first takes it directly, the second goes
// through pickStatus() and answers whether the owner accepted it. Both hold a guarded pointer, as
// a callback may come after the screen is gone. Without a getStatusList_ the list of choices is
// empty.
QWidget* GenericRemarkScreen::buildStatusChip() {
    const QString selected = controller_->selectedStatus.get();
    const QPointer<GenericRemarkScreen> self(this);
    StatusDropDownChip* chip = StatusDropdownHelper::buildGenericStatusDropdown(
        selected, ownerId(),
        [self](QString status) {
            AppLogger::d(QStringLiteral("Remark status changed: ") + status);
            if (self)
                self->takeStatus(status);
        },
        [self](QString, QString status) -> QCoro::Task<bool> {
            if (!self)
                co_return false;
            auto picking = self->pickStatus(std::move(status));
            const bool taken = co_await std::move(picking);
            co_return taken;
        },
        getStatusList_ ? getStatusList_() : QList<StatusEntry>{});
    chip->setObjectName(QStringLiteral("statusChip"));
    return chip;
}

// Checks the input, then adds a remark or updates the one being edited. Returns false with a
// message for an empty input or a missing follow-up date, and false without one while another send
// is running. A failed save leaves the input as typed, so the user can send it again.
QCoro::Task<bool> GenericRemarkScreen::submit() {
    const QPointer<GenericRemarkScreen> self(this);
    if (submitting_)
        co_return false;
    const QString remark = remarkField_->text().trimmed();
    const QString status = statusText_.trimmed();
    AppLogger::d(QStringLiteral("Remark submit: checking the input"));
    if (remark.isEmpty() && status.isEmpty()) {
        AppLogger::w(QStringLiteral("Remark submit refused: no status and no remark"));
        ModernToast::showError(QStringLiteral("Please select a status or enter a remark"));
        co_return false;
    }
    const Family kind = family();
    // The follow-up date is asked for only where its field shows.
    const bool needsDate = takesFollowUp(kind) && !status.isEmpty() && isTimeRelated(status);
    // With "callback scheduled" and no date the send stops here; with a status that isn't
    // time-related, or for a salesman's business, it goes on without one.
    if (needsDate && !followUpDate_) {
        AppLogger::w(QStringLiteral("Remark submit refused: no follow-up date"));
        ModernToast::showError(QStringLiteral("Please select a follow-up date"));
        co_return false;
    }
    std::optional<QString> followUp;
    // Looks at the family and the held date, not at the status. An edited remark thus keeps the
    // date loaded by startEdit() even when its status isn't in the list.
    if (takesFollowUp(kind) && followUpDate_)
        followUp = QLocale::c().toString(*followUpDate_, QString(kFollowUpSendFormat));
    // No id means a new remark; an id names the one to update.
    const std::optional<qint64> remarkId = editing_ ? editing_->id : std::nullopt;
    AppLogger::d(QStringLiteral("Remark submit: sending"));
    // Set before the wait, so a second click is turned away both in the click handler and at the
    // top of submit(). The refresh then swaps the button for the spinner.
    submitting_ = true;
    refreshInput();
    // A copy of its own keeps the controller alive until the save ends, even if the screen closes
    // and its registration is removed.
    const std::shared_ptr<GenericRemarkController> controller = controller_;
    auto saving = controller->addOrUpdate(kind, ownerId(), remark, status, remarkId, followUp);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return saved;
    submitting_ = false;
    if (saved) {
        clearInput();
        scrollToEndSoon();
    }
    refreshInput();
    co_return saved;
}

// Ends edit mode first, so that a refresh set off by the changes below already shows the "add"
// hint and icon. statusText_ is likewise emptied before selectedStatus tells its listeners.
void GenericRemarkScreen::clearInput() {
    editing_.reset();
    remarkField_->controller()->clear();
    statusText_.clear();
    setFollowUpDate(std::nullopt);
    controller_->selectedStatus.set(QString());
    refreshInput();
}

// Fills the input from a copy of the remark and keeps that copy as the mark of edit mode; submit()
// takes the id from it. Starting another edit simply replaces what was in the input.
void GenericRemarkScreen::startEdit(const RemarkGarageCustomerListData& remark) {
    editing_ = remark;
    remarkField_->controller()->setText(remark.remark.value_or(QString()));
    const QString status = remark.status.value_or(QString());
    // A status is carried over only if the list offers it, compared exactly. With choices "Open"
    // and "Done", a remark with "Closed" opens with no status selected; the same happens when
    // there is no list.
    bool listed = false;
    if (!status.isEmpty() && getStatusList_) {
        for (const StatusEntry& entry : getStatusList_())
            listed = listed || entry.value == status;
    }
    statusText_ = listed ? status : QString();
    controller_->selectedStatus.set(statusText_);
    const std::optional<QDateTime> date =
        remark.followUp ? parseFollowUp(*remark.followUp) : std::nullopt;
    setFollowUpDate(date);
    if (date)
        followUpText_ = QLocale::c().toString(*date, QString(kFollowUpDateFormat));
    refreshInput();
    scrollToEndSoon();
}

void GenericRemarkScreen::cancelEdit() {
    clearInput();
}

// Only asks; runDelete() does the work. The shared busy flag shows progress in the dialog and also
// stops a second confirm while the first is running.
void GenericRemarkScreen::confirmDelete(const RemarkGarageCustomerListData& remark) {
    const QPointer<GenericRemarkScreen> self(this);
    auto busy = std::make_shared<platform::state::Rx<bool>>(false);
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Remark");
    params.message = QStringLiteral("Are you sure you want to delete this remark?");
    params.icon = QStringLiteral("delete");
    params.color = AppColors::red700;
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.confirmLoading = busy;
    // The dialog asking, closed by identity once the remark is deleted.
    const auto asking = std::make_shared<QPointer<QWidget>>();
    // This handler is stored in the parameters before the dialog exists, so it holds a shared slot
    // that is filled once the dialog is made and read at the moment of the click.
    params.onConfirm = [self, remark, busy, asking] {
        if (!self || busy->get())
            return;
        busy->set(true);
        platform::async::fireAndForget(self->runDelete(remark, busy, *asking), self.data());
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    *asking = dialog;
    dialog->setObjectName(QStringLiteral("deleteRemarkDialog"));
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, false, this), this);
}

// Takes the remark, flag and dialog by value, since the caller's own may be gone by the time the
// wait ends. The flag is lowered on failure too, which leaves the dialog open and ready for
// another try.
QCoro::Task<> GenericRemarkScreen::runDelete(RemarkGarageCustomerListData remark,
                                             std::shared_ptr<platform::state::Rx<bool>> busy,
                                             QPointer<QWidget> dialog) {
    const QPointer<GenericRemarkScreen> self(this);
    const std::shared_ptr<GenericRemarkController> controller = controller_;
    auto deleting = controller->remove(family(), ownerId(), remark.id.value_or(0));
    const bool deleted = co_await std::move(deleting);
    busy->set(false);
    if (!deleted)
        co_return;
    // Runs even when the screen has gone, so the dialog doesn't stay behind; the guarded pointer
    // covers a dialog that closed in the meantime.
    if (auto* navigator = platform::nav::Navigator::current(); navigator && dialog)
        navigator->close(dialog);
    // Leaves edit mode if the deleted remark was the one being edited; otherwise the next send
    // would try to update a remark that no longer exists.
    if (self && self->editing_ && self->editing_->id == remark.id)
        self->cancelEdit();
}

// Waits for the next turn of the event loop so that layout changes can reach the scroll bar before
// its maximum is read. A page scrolls its own list; embedded, the nearest scroll area among the
// parents is used, and without one nothing happens.
void GenericRemarkScreen::scrollToEndSoon() {
    const QPointer<GenericRemarkScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        QAbstractScrollArea* area = self->list_ ? self->list_->scrollArea() : nullptr;
        for (QWidget* up = self->parentWidget(); area == nullptr && up != nullptr;
             up = up->parentWidget())
            area = qobject_cast<QAbstractScrollArea*>(up);
        if (area == nullptr)
            return;
        QScrollBar* bar = area->verticalScrollBar();
        // With no start value given, the glide begins where the bar stands. The bar owns the
        // animation, so closing the view during the glide ends both.
        auto* glide = new QPropertyAnimation(bar, "value", bar);
        glide->setDuration(scrollDurationMs);
        glide->setEasingCurve(QEasingCurve::OutCubic);
        glide->setEndValue(bar->maximum());
        glide->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

// Gives the bubbles built at this moment, from top to bottom in the page layout. Rows for which
// the list has no card are skipped, so there can be fewer bubbles than remarks.
QList<QWidget*> GenericRemarkScreen::bubbles() const {
    QList<QWidget*> found;
    if (list_) {
        for (int row = 0; row < list_->rowCount(); ++row) {
            if (QWidget* card = list_->cardAt(row))
                found.append(card->findChildren<QWidget*>(QStringLiteral("remarkBubble")));
        }
        return found;
    }
    if (thread_ == nullptr || thread_->child() == nullptr)
        return found;
    for (QWidget* child : thread_->child()->findChildren<QWidget*>(QStringLiteral("remarkBubble")))
        found.append(child);
    return found;
}

// For the page layout only, since list_ is null when embedded. An existing placeholder is kept, so
// repeated empty results don't build a new one each time.
void GenericRemarkScreen::showRemarks() {
    if (controller_->remarkList.isEmpty()) {
        if (!list_->placeholder()) {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(kMargin, 0, kMargin, 0);
            column->addWidget(buildEmpty(box));
            column->addStretch(1);
            list_->setPlaceholder(box);
        }
    } else {
        list_->setPlaceholder(nullptr);
    }
    // The new rows are placed at once, not on the next turn of the event loop.
    list_->resetRows();
    list_->layoutNow();
}

// The controller's list runs newest first and the rows the other way round: of three remarks, row
// 0 shows item 2 and row 2 shows item 0. An index outside the list gives null. The gap sits above
// each row except the first, so none is left at the top.
QWidget* GenericRemarkScreen::buildRow(QWidget* parent, int index) {
    const QList<RemarkGarageCustomerListData>& remarks = controller_->remarkList.get();
    if (index < 0 || index >= remarks.size())
        return nullptr;
    // The newest remark last, 10 between bubbles.
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, index == 0 ? 0 : kBubbleSpacing, 0, 0);
    column->addWidget(buildBubble(remarks.at(remarks.size() - 1 - index), row));
    return row;
}

QWidget* GenericRemarkScreen::buildEmpty(QWidget* parent) {
    auto* empty = new QWidget(parent);
    empty->setObjectName(QStringLiteral("emptyRemarks"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(empty);
    icon->setPixmap(
        platform::ui::materialIconPixmap(QStringLiteral("comment"), 48, AppColors::grey400, 2.0));
    emptyColumn->addWidget(icon, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(label(QStringLiteral("emptyTitle"), QStringLiteral("No remarks yet"),
                                 QStringLiteral("font-size: 16px; font-weight: 600; color: %1;")
                                     .arg(AppColors::grey700.name()),
                                 empty),
                           0, Qt::AlignHCenter);
    emptyColumn->addWidget(
        label(QStringLiteral("emptyText"), QStringLiteral("Be the first to add a remark"),
              QStringLiteral("font-size: 13px; color: %1;").arg(AppColors::grey500.name()), empty),
        0, Qt::AlignHCenter);
    return empty;
}

// The embedded counterpart of showRemarks() and buildRow(): builds all bubbles anew on each change
// of the list, in the same reversed order. The box is made without a parent and handed to the
// rebuilder that asked for it.
QWidget* GenericRemarkScreen::buildThread() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBubbleSpacing);
    const QList<RemarkGarageCustomerListData>& remarks = controller_->remarkList.get();
    if (remarks.isEmpty()) {
        column->addWidget(buildEmpty(box));
        return box;
    }
    for (auto it = remarks.crbegin(); it != remarks.crend(); ++it)
        column->addWidget(buildBubble(*it, box));
    return box;
}

// Builds a full-width row with the bubble at one side: own remarks on the right in the accent
// colour, others on the left in white with a thin border. Header, text and follow-up line are left
// out when they have nothing to show; the footer is always there.
QWidget* GenericRemarkScreen::buildBubble(const RemarkGarageCustomerListData& remark,
                                          QWidget* parent) {
    const bool own = isOwnRemark(remark, controller_->loginType);
    auto* row = new QWidget(parent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* bubble = new QFrame(row);
    bubble->setObjectName(QStringLiteral("remarkBubble"));
    bubble->setProperty("own", own);
    bubble->setMaximumWidth(520);
    const QString text = own ? QStringLiteral("white") : QStringLiteral("black");
    const QString muted =
        own ? QColor::fromRgba(Shades::whiteA200).name(QColor::HexArgb) : AppColors::grey600.name();
    // The border is the accent at alpha 50 of 255. It has to be written out as HexArgb below,
    // because the default colour name drops the alpha and would give a solid line.
    QColor accentBorder = ThemeColors::accent();
    accentBorder.setAlpha(50);
    // The corner on the writer's side is the sharp one.
    bubble->setStyleSheet(
        own ? QStringLiteral("#remarkBubble { background: %1; border-radius: 12px; "
                             "border-top-right-radius: 4px; }")
                  .arg(ThemeColors::accent().name())
            : QStringLiteral("#remarkBubble { background: white; border: 1px solid %1; "
                             "border-radius: 12px; border-top-left-radius: 4px; }")
                  .arg(accentBorder.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(bubble);
    column->setContentsMargins(12, 10, 12, 8);
    column->setSpacing(6);

    // The customer's name goes before the business name. With the name "Front Desk" and the status
    // "Open" the header reads "Front Desk • Open"; with just one of them it stands without the
    // dot, and with neither there is no header.
    std::optional<QString> name;
    if (nonEmpty(remark.customerName))
        name = remark.customerName;
    else if (nonEmpty(remark.businessName))
        name = remark.businessName;
    const QString status = remark.status.value_or(QString());
    if (name || !status.isEmpty()) {
        QStringList parts;
        if (name)
            parts << *name;
        if (!status.isEmpty())
            parts << status;
        column->addWidget(label(
            QStringLiteral("bubbleHeader"), parts.join(QStringLiteral(" • ")),
            QStringLiteral("font-size: 12px; font-weight: 600; color: %1;").arg(muted), bubble));
    }
    if (nonEmpty(remark.remark)) {
        column->addWidget(label(QStringLiteral("bubbleText"), *remark.remark,
                                QStringLiteral("font-size: 14px; color: %1;").arg(text), bubble));
    }
    const QString followUp = followUpLine(remark, family());
    if (!followUp.isEmpty()) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        auto* calendar = new QLabel(bubble);
        calendar->setPixmap(platform::ui::materialIconPixmap(
            QStringLiteral("event"), 14, own ? QColor(Qt::white) : ThemeColors::accent(), 2.0));
        line->addWidget(calendar);
        line->addWidget(label(QStringLiteral("followUpLine"), followUp,
                              QStringLiteral("font-size: 12px; color: %1;").arg(muted), bubble),
                        1);
        column->addLayout(line);
    }
    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    // The ready-made relative time wins whenever it is present; the creation date is the fallback.
    footer->addWidget(
        label(QStringLiteral("bubbleFooter"),
              remark.timeAgo ? *remark.timeAgo : remark.createdDate.value_or(QString()),
              QStringLiteral("font-size: 11px; color: %1;").arg(muted), bubble),
        1);
    // Both conditions must hold: the remark is on the user's own side and the controller allows
    // editing it. The one check covers deleting as well.
    if (own && controller_->canEditRemark(remark)) {
        const QColor iconColor = own ? QColor(Qt::white) : AppColors::grey600;
        auto* edit = iconButton(QStringLiteral("editRemark"), QStringLiteral("edit"), iconColor, 16,
                                QStringLiteral("Edit remark"), bubble);
        // The click handlers hold a copy of the remark, because the list behind the reference can
        // be replaced while the bubble is still on screen.
        connect(edit, &QToolButton::clicked, this, [this, remark] { startEdit(remark); });
        footer->addWidget(edit);
        auto* remove = iconButton(QStringLiteral("deleteRemark"), QStringLiteral("delete"),
                                  iconColor, 16, QStringLiteral("Delete remark"), bubble);
        connect(remove, &QToolButton::clicked, this, [this, remark] { confirmDelete(remark); });
        footer->addWidget(remove);
    }
    column->addLayout(footer);

    // The stretch takes up the free width and so pushes the bubble to its side: before it for own
    // remarks, after it for the others.
    if (own) {
        rowLayout->addStretch(1);
        rowLayout->addWidget(bubble);
    } else {
        rowLayout->addWidget(bubble);
        rowLayout->addStretch(1);
    }
    return row;
}

} // namespace corvane
