/*
 * Draws one garage as a card: its details, the last follow-up, four action buttons and a pill that
 * opens a remark thread underneath. build() makes the content from garage_ and rebuild() replaces
 * it whole, while the remark form sits in its own box below and outlives a rebuild. Cards share a
 * class-wide open id and a table of close callbacks keyed by garage id, so that opening a form on
 * one card closes the form open on another. Call and WhatsApp run as coroutines with a busy flag
 * each. New remarks in the thread flow back through showLastRemark() into garage_ and onto the
 * card.
 */
#include "corvane/screens/salesmen/widgets/follow_up_garage_card.h"

#include "corvane/core/app_logger.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/widgets/sales_garage_getters.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/screen/remark/generic_remark_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

using Getters = SalesGarageGetters;

constexpr int kRadius = 14;

// Size is in pixels, and weight is on the font weight scale that QFont::Weight uses, so 700 is
// bold. Colour goes through the palette rather than a stylesheet, and fromRgb() drops any alpha in
// the value.
QLabel* label(const QString& name, const QString& text, int size, int weight, QRgb color,
              QWidget* parent) {
    auto* out = new QLabel(text, parent);
    out->setObjectName(name);
    QFont font = out->font();
    font.setPixelSize(size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    out->setFont(font);
    QPalette palette = out->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    out->setPalette(palette);
    return out;
}

// A missing value and a JSON null both come out as an empty string, so callers test only for
// emptiness.
QString jsonText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

QString orNa(const QString& text) {
    return SalesGarageGetters::hasText(text) ? text.trimmed() : QStringLiteral("N/A");
}

} // namespace

// One table for the whole class, from garage id to a function that closes that card's form. Being
// a function-local static, it is created on first use.
QHash<QString, std::function<void()>>& FollowUpGarageCard::closeCallbacks() {
    static QHash<QString, std::function<void()>> callbacks;
    return callbacks;
}

// The id of the garage whose remark form is open, empty when there is none. toggleRemarkForm()
// sets it; closeForm() leaves it alone, so its callers have to clear or replace it.
QString& FollowUpGarageCard::openId() {
    static QString id;
    return id;
}

GenericRemarkScreen* FollowUpGarageCard::remarkForm() const {
    return form_.data();
}

QString FollowUpGarageCard::openCardId() {
    return openId();
}

// id_ is read from the member garage_, because the parameter has been moved from by then. garage_
// must therefore be initialised before id_.
FollowUpGarageCard::FollowUpGarageCard(Garage garage, Actions actions, QWidget* parent)
    : QWidget(parent)
    , garage_(std::move(garage))
    , actions_(std::move(actions))
    , id_(Getters::id(garage_)) {
    setObjectName(QStringLiteral("followUpGarageCard"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(12, 12, 12, 12);
    column_->setSpacing(10);
    registerClose();
    build();
}

// The child widgets go with the card through Qt's ownership, but the class-wide entries do not, so
// they are removed here.
FollowUpGarageCard::~FollowUpGarageCard() {
    forget();
}

// A garage without an id gets no entry, and toggleRemarkForm() refuses to open a form for it.
// Inserting under an id that is already present replaces the earlier callback.
void FollowUpGarageCard::registerClose() {
    if (id_.isEmpty())
        return;
    // The callback lives in a class-wide table, so it holds a guarded pointer and does nothing
    // once the card is gone.
    const QPointer<FollowUpGarageCard> self(this);
    closeCallbacks().insert(id_, [self] {
        if (self && self->formOpen_)
            self->closeForm();
    });
}

// Undoes registerClose() for the current id_. The open id is cleared only if it is this card's
// own, so the mark of another card's open form stays.
void FollowUpGarageCard::forget() {
    if (id_.isEmpty())
        return;
    closeCallbacks().remove(id_);
    if (openId() == id_)
        openId().clear();
}

// With the same id only the content is redrawn and an open form stays open. With a new id the form
// is closed first, since its thread belongs to the old garage.
void FollowUpGarageCard::setGarage(Garage garage) {
    const QString id = Getters::id(garage);
    if (id != id_) {
        if (formOpen_)
            closeForm();
        // Must run while id_ still holds the old id; after the assignment it would look for the
        // new one and leave the old entry in the table.
        forget();
        id_ = id;
        registerClose();
    }
    garage_ = std::move(garage);
    rebuild();
}

QString FollowUpGarageCard::nameText(const Garage& garage) {
    return orNa(garage.businessName.value_or(QString()));
}

// Zero or less counts as not rated and gives no badge. Otherwise one decimal is shown, so 4
// becomes "4.0".
std::optional<QString> FollowUpGarageCard::ratingText(const Garage& garage) {
    const double rating = Getters::rating(garage);
    if (rating <= 0.0)
        return std::nullopt;
    return QString::number(rating, 'f', 1);
}

// Parts without text are left out along with their separator: a city "Pune " and a country "India"
// with no state give "Pune, India".
QString FollowUpGarageCard::placeText(const Garage& garage) {
    QStringList parts;
    for (const QString& part :
         {Getters::city(garage), Getters::state(garage), Getters::country(garage)})
        if (Getters::hasText(part))
            parts.append(part.trimmed());
    return parts.join(QStringLiteral(", "));
}

// An empty result means no chip is drawn. A stored " interested " is shown as "INTERESTED".
QString FollowUpGarageCard::callStatusChip(const Garage& garage) {
    if (!garage.lastFollowup)
        return {};
    const QString status = garage.lastFollowup->callStatus.value_or(QString());
    return Getters::hasText(status) ? status.trimmed().toUpper() : QString();
}

// Decides whether Call and WhatsApp are enabled; a missing or null number disables both.
bool FollowUpGarageCard::hasPhone(const Garage& garage) {
    return !jsonText(garage.businessPhoneno).isEmpty();
}

// Replaces content_ with a new one built from the current garage_. The form box is a separate item
// of column_ and is not touched.
void FollowUpGarageCard::rebuild() {
    if (content_ != nullptr) {
        column_->removeWidget(content_);
        // deleteLater() waits for the event loop, so the old content is hidden at once to keep it
        // from showing together with the new one.
        content_->hide();
        content_->deleteLater();
    }
    // The buttons and the pill are children of the old content and die with it, so these pointers
    // must not outlast it.
    call_ = whatsApp_ = history_ = activity_ = nullptr;
    pill_ = nullptr;
    build();
}

void FollowUpGarageCard::build() {
    content_ = new QWidget(this);
    auto* content = new QVBoxLayout(content_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(10);
    // Index 0 keeps the content above the form box when a rebuild happens with the form open.
    column_->insertWidget(0, content_);

    // Header: picture, name with rating, place, services, tags.
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    const QStringList images = Getters::images(garage_);
    QWidget* picture = nullptr;
    // Only the first image is used. Both branches end in a plain QWidget, so the fixed size below
    // applies to picture and placeholder alike.
    if (!images.isEmpty()) {
        picture = new CustomNetworkImage(images.constFirst(), kPictureSize, kPictureSize,
                                         CustomNetworkImage::Fit::Cover, nullptr, content_);
    } else {
        auto* placeholder = new QLabel(content_);
        placeholder->setObjectName(QStringLiteral("followUpPlaceholder"));
        placeholder->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("image"), 30,
                                                                detail::argb(Shades::grey500)));
        placeholder->setAlignment(Qt::AlignCenter);
        placeholder->setStyleSheet(
            QStringLiteral("background:%1;border-radius:8px;").arg(AppColors::grey200.name()));
        picture = placeholder;
    }
    picture->setFixedSize(kPictureSize, kPictureSize);
    header->addWidget(picture, 0, Qt::AlignTop);
    auto* details = new QVBoxLayout;
    details->setSpacing(3);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    QLabel* name = label(QStringLiteral("followUpName"), nameText(garage_), 15, 700,
                         Shades::neutralTone10, content_);
    // With the horizontal size hint ignored, a long name is cut off instead of forcing the whole
    // card wider.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nameRow->addWidget(name, 1);
    if (const auto rating = ratingText(garage_)) {
        QLabel* badge = label(QStringLiteral("followUpRating"), QStringLiteral("★ ") + *rating, 11,
                              700, Shades::amber600, content_);
        badge->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;padding:1px 6px;")
                                 .arg(detail::argb(Shades::amber50).name()));
        nameRow->addWidget(badge);
    }
    details->addLayout(nameRow);
    details->addWidget(label(QStringLiteral("followUpPlace"), placeText(garage_), 12, 400,
                             Shades::grey600, content_));
    const QString services = Getters::services(garage_);
    if (Getters::hasText(services))
        details->addWidget(label(QStringLiteral("followUpServices"), services, 12, 500,
                                 Shades::indigo600, content_));
    auto* tags = new QHBoxLayout;
    tags->setSpacing(6);
    const QString distance = Getters::distance(garage_);
    if (Getters::hasText(distance))
        tags->addWidget(label(QStringLiteral("followUpDistance"), QStringLiteral("📍 ") + distance,
                              11, 500, Shades::grey600, content_));
    const QString category = Getters::category(garage_);
    if (Getters::hasText(category))
        tags->addWidget(label(QStringLiteral("followUpCategory"), category, 11, 600,
                              ThemeColors::accent().rgba(), content_));
    tags->addStretch(1);
    details->addLayout(tags);
    header->addLayout(details, 1);
    content->addLayout(header);

    // The last follow-up.
    if (garage_.lastFollowup) {
        const SalesGarageAddListGarageLastFollowup& last = *garage_.lastFollowup;
        auto* box = new QWidget(content_);
        box->setObjectName(QStringLiteral("lastFollowUpBox"));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#lastFollowUpBox{background:%1;border-radius:8px;}")
                               .arg(AppColors::grey100.name()));
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(10, 8, 10, 8);
        rows->setSpacing(4);
        auto* title = new QHBoxLayout;
        title->addWidget(label(QStringLiteral("lastFollowUpTitle"),
                               QStringLiteral("Last Follow-up Details"), 12, 700,
                               Shades::neutralTone10, box));
        title->addStretch(1);
        const QString chip = callStatusChip(garage_);
        if (!chip.isEmpty())
            title->addWidget(
                label(QStringLiteral("callStatusChip"), chip, 10, 700, Shades::indigo600, box));
        rows->addLayout(title);
        // Adds one caption and value line. The caption label takes the value's object name plus
        // "Label", for example "followUpDateLabel", and its fixed width lines the values up in a
        // column.
        const auto row = [box, rows](const QString& name, const QString& caption,
                                     const QString& value) {
            auto* line = new QHBoxLayout;
            QLabel* key =
                label(name + QStringLiteral("Label"), caption, 11, 600, Shades::grey600, box);
            key->setFixedWidth(70);
            line->addWidget(key);
            QLabel* text = label(name, value, 11, 400, Shades::neutralTone10, box);
            text->setWordWrap(true);
            line->addWidget(text, 1);
            rows->addLayout(line);
        };
        row(QStringLiteral("followUpEmployee"), QStringLiteral("Employee:"),
            orNa(last.assignedEmployee.value_or(QString())));
        row(QStringLiteral("followUpVisitDate"), QStringLiteral("Visit Date:"),
            orNa(jsonText(last.lastVisitDate)));
        row(QStringLiteral("followUpDate"), QStringLiteral("Follow-up:"),
            orNa(jsonText(last.followUpDate)));
        const QString remark = last.remark.value_or(QString());
        if (Getters::hasText(remark))
            row(QStringLiteral("followUpRemark"), QStringLiteral("Remark:"), remark);
        content->addWidget(box);
    }

    // The actions and the pill.
    actionRow_ = new QHBoxLayout;
    actionRow_->setSpacing(8);
    // Passing the current flags carries a running call or message over a rebuild, so the new
    // buttons still show as loading.
    call_ = makeCall(isCalling_);
    whatsApp_ = makeWhatsApp(isSendingWhatsApp_);
    history_ = makeButton(
        QStringLiteral("history"), nullptr, detail::argb(Shades::indigo600), false, false,
        [this] { runPlain(actions_.onHistory); }, QStringLiteral("History"));
    activity_ = makeButton(
        QStringLiteral("timeline"), nullptr, detail::argb(Shades::indigo600), false, false,
        [this] { runPlain(actions_.onActivity); }, QStringLiteral("Activity"));
    for (ActionIconButton* button : {call_, whatsApp_, history_, activity_})
        actionRow_->addWidget(button);
    actionRow_->addStretch(1);
    auto* pill = new QToolButton(content_);
    pill->setObjectName(QStringLiteral("selectStatusPill"));
    pill->setAccessibleName(QStringLiteral("Select Status"));
    pill->setCursor(Qt::PointingHandCursor);
    pill->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right-to-left order puts the arrow icon after the text instead of before it.
    pill->setLayoutDirection(Qt::RightToLeft);
    pill->setStyleSheet(
        QStringLiteral("QToolButton{color:%1;background:%2;border-radius:14px;"
                       "padding:4px 12px;font-weight:600;}")
            .arg(detail::argb(Shades::indigo600).name(), detail::argb(Shades::indigo50).name()));
    connect(pill, &QToolButton::clicked, this, [this] { toggleRemarkForm(); });
    pill_ = pill;
    updatePill();
    actionRow_->addWidget(pill);
    content->addLayout(actionRow_);
}

// The button's parent is content_, so build() has to create content_ before it calls this, and a
// rebuild disposes of the buttons along with it.
ActionIconButton* FollowUpGarageCard::makeButton(const QString& icon, QWidget* child,
                                                 const QColor& color, bool disabled, bool loading,
                                                 std::function<void()> onTap, const QString& name) {
    auto* button = new ActionIconButton({.icon = icon,
                                         .child = child,
                                         .color = color,
                                         .onTap = std::move(onTap),
                                         .tooltip = name,
                                         .size = kButtonSize,
                                         .iconSize = 17,
                                         .isLoading = loading,
                                         .isDisabled = disabled},
                                        content_);
    button->setAccessibleName(name);
    return button;
}

ActionIconButton* FollowUpGarageCard::makeCall(bool loading) {
    ActionIconButton* button = makeButton(
        QStringLiteral("phone"), nullptr, detail::argb(Shades::materialGreen800),
        !hasPhone(garage_), loading, [this] { runBusy(Busy::Call); }, QStringLiteral("Call"));
    button->setObjectName(QStringLiteral("followUpCall"));
    return button;
}

// Uses the bundled logo, scaled to fit 17 by 17 pixels, when the resource loads. If it does not,
// child stays null and only the "chat" icon name is passed.
ActionIconButton* FollowUpGarageCard::makeWhatsApp(bool loading) {
    QWidget* logo = nullptr;
    const QPixmap asset(QStringLiteral(":/corvane/assets/images/whatsapp.png"));
    if (!asset.isNull()) {
        auto* image = new QLabel;
        image->setPixmap(asset.scaled(17, 17, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        logo = image;
    }
    ActionIconButton* button = makeButton(
        QStringLiteral("chat"), logo, detail::argb(Shades::materialGreen800), !hasPhone(garage_),
        loading, [this] { runBusy(Busy::WhatsApp); }, QStringLiteral("WhatsApp"));
    button->setObjectName(QStringLiteral("followUpWhatsApp"));
    return button;
}

// Swaps a button for a newly made one in the same place of the row. The pointer is taken by
// reference, so the caller's field ends up at the replacement.
void FollowUpGarageCard::replaceButton(ActionIconButton*& button, ActionIconButton* replacement) {
    if (button == nullptr) {
        // There is nothing to replace, and the new button would otherwise stay as a stray child of
        // content_.
        delete replacement;
        return;
    }
    // replaceWidget() returns the old layout item, and the caller owns it.
    if (QLayoutItem* item = actionRow_->replaceWidget(button, replacement))
        delete item;
    button->hide();
    // The swap can be started by the tap of this very button, so its deletion is left to the event
    // loop.
    button->deleteLater();
    button = replacement;
}

// Runs Call or WhatsApp with its loading state. The flag is set before the action starts, so a
// second tap during the run is ignored. Without an action set, it returns before showing anything
// as busy.
void FollowUpGarageCard::runBusy(Busy busy) {
    const bool call = busy == Busy::Call;
    bool& flag = call ? isCalling_ : isSendingWhatsApp_;
    const Action& action = call ? actions_.onCall : actions_.onWhatsApp;
    if (flag || !action)
        return;
    flag = true;
    replaceButton(call ? call_ : whatsApp_, call ? makeCall(true) : makeWhatsApp(true));
    const QPointer<FollowUpGarageCard> self(this);
    // The lambda captures nothing and takes all it needs as parameters, because those are copied
    // into the coroutine frame. Captures would belong to the local task object, which is gone once
    // runBusy() returns while the action may still be waiting.
    auto task = [](Action act, Garage garage, QPointer<FollowUpGarageCard> card,
                   bool isCall) -> QCoro::Task<> {
        // A failing action clears its busy state first and is logged: it never reaches the
        // event loop.
        QString failure;
        try {
            QCoro::Task<> running = act(std::move(garage));
            co_await std::move(running);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        // The card may have been destroyed while the action ran; then only the logging is left to
        // do.
        if (card) {
            (isCall ? card->isCalling_ : card->isSendingWhatsApp_) = false;
            card->replaceButton(isCall ? card->call_ : card->whatsApp_,
                                isCall ? card->makeCall(false) : card->makeWhatsApp(false));
        }
        // Tests for null rather than empty, so an exception with an empty message is still logged.
        if (!failure.isNull())
            AppLogger::e(QStringLiteral("Follow-up card action failed: "), failure);
    };
    platform::async::fireAndForget(task(action, garage_, self, call));
}

// For History and Activity, which have no loading state, so a second tap starts the action again.
// The coroutine works on its own copies and never goes back to the card, so it needs no guarded
// pointer.
void FollowUpGarageCard::runPlain(const Action& action) {
    if (!action)
        return;
    auto task = [](Action act, Garage garage) -> QCoro::Task<> {
        try {
            QCoro::Task<> running = act(std::move(garage));
            co_await std::move(running);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Follow-up card action failed: "),
                         QString::fromUtf8(error.what()));
        }
    };
    platform::async::fireAndForget(task(action, garage_));
}

// Closes this card's form if it is open; otherwise closes the one open on another card and then
// opens its own.
void FollowUpGarageCard::toggleRemarkForm() {
    if (id_.isEmpty())
        return;
    if (formOpen_) {
        closeForm();
        if (openId() == id_)
            openId().clear();
        return;
    }
    if (!openId().isEmpty() && openId() != id_) {
        // value() returns a copy, and an empty function if that id has no entry, hence the test
        // before the call.
        const std::function<void()> closeOther = closeCallbacks().value(openId());
        if (closeOther)
            closeOther();
    }
    openForm();
    // Set after the other form is closed; this also overwrites the other card's id, which
    // closeForm() leaves in place.
    openId() = id_;
}

QList<StatusEntry> FollowUpGarageCard::callStatuses() {
    // The salesman's call statuses, as the lead form offers them ("sales_telecaller_call_status").
    QList<StatusEntry> entries;
    const auto home =
        platform::state::Registry::instance().tryFind<GenericSalesmenHomeController>();
    // Without a home controller or its list controller the form is offered no statuses.
    if (!home || !home->customListController)
        return entries;
    // Names are trimmed, and blank or missing ones are dropped. The list is read anew on each
    // call, so later changes to it are picked up.
    for (const auto& status : home->customListController->telecallerStatusList.get())
        if (status.name && !status.name->trimmed().isEmpty())
            entries.append(StatusEntry{.value = status.name->trimmed()});
    return entries;
}

// Builds the box with a new remark thread for id_, watches its remarks and slides the box open.
// formOpen_ is set first because updatePill() at the end picks the arrow by it.
void FollowUpGarageCard::openForm() {
    formOpen_ = true;
    formBox_ = new QWidget(this);
    formBox_->setObjectName(QStringLiteral("remarkFormBox"));
    formBox_->setAttribute(Qt::WA_StyledBackground);
    formBox_->setStyleSheet(
        QStringLiteral("#remarkFormBox{background:%1;border:1px solid %2;"
                       "border-radius:10px;}")
            .arg(QColor(Qt::white).name(), detail::argb(Shades::hairline).name()));
    auto* inside = new QVBoxLayout(formBox_);
    inside->setContentsMargins(1, 1, 1, 1);
    // The thread scrolls itself inside the box (at most 500 high).
    form_ = new GenericRemarkScreen(
        std::nullopt, std::nullopt, id_, std::nullopt,
        [](QString, QString) -> QCoro::Task<bool> { co_return true; },
        [] { return callStatuses(); }, QStringLiteral("profile_") + id_, false, formBox_);
    form_->setMinimumHeight(kFormMinHeight);
    if (const auto thread = form_->controller()) {
        const QPointer<FollowUpGarageCard> self(this);
        remarksWatch_ =
            thread->remarkList.listen([self](const QList<RemarkGarageCustomerListData>& remarks) {
                if (!self || remarks.isEmpty())
                    return;
                // Newest means the highest id, not the place in the list, and a missing id counts
                // as 0. With ids 12, none and 15 the remark with 15 is taken.
                const auto newest = std::max_element(remarks.begin(), remarks.end(),
                                                     [](const auto& a, const auto& b) {
                                                         return a.id.value_or(0) < b.id.value_or(0);
                                                     });
                self->showLastRemark(*newest);
            });
    }
    inside->addWidget(form_);
    // Starts the box at no height before it joins the column, so it does not flash at full size
    // before the animation.
    formBox_->setMaximumHeight(0);
    column_->addWidget(formBox_);
    // The box is the animation's parent, so closing the form midway ends the animation along with
    // the box.
    auto* opening = new QPropertyAnimation(formBox_, "maximumHeight", formBox_);
    opening->setDuration(kFormAnimationMs);
    opening->setEasingCurve(QEasingCurve::InOutCubic);
    opening->setStartValue(0);
    opening->setEndValue(kFormMaxHeight);
    opening->start(QAbstractAnimation::DeleteWhenStopped);
    formBox_->setMinimumHeight(0);
    updatePill();
}

// Copies the newest remark's text, status and day into the last follow-up, starting from an empty
// one if the garage has none. Blank values never overwrite what is there.
void FollowUpGarageCard::showLastRemark(const RemarkGarageCustomerListData& remark) {
    SalesGarageAddListGarageLastFollowup last =
        garage_.lastFollowup.value_or(SalesGarageAddListGarageLastFollowup{});
    const QString text = remark.remark.value_or(QString()).trimmed();
    const QString status = remark.status.value_or(QString()).trimmed();
    // The first ten characters keep the day of a timestamp written as year-month-day and drop the
    // time after it.
    const QString day = remark.createdDate.value_or(QString()).left(10);
    bool changed = false;
    if (!text.isEmpty() && last.remark.value_or(QString()) != text) {
        last.remark = text;
        changed = true;
    }
    if (!status.isEmpty() && last.callStatus.value_or(QString()) != status) {
        last.callStatus = status;
        changed = true;
    }
    if (!day.isEmpty() && jsonText(last.lastVisitDate) != day) {
        // The field holds JSON rather than plain text, so the day is first turned into a JSON
        // string; the comparison above uses the text form.
        last.lastVisitDate = platform::json::Json(platform::json::toJsonString(day));
        changed = true;
    }
    // An update that brings nothing new ends here, which spares a rebuild of the content.
    if (!changed)
        return;
    garage_.lastFollowup = std::move(last);
    // Only content_ is replaced, so the thread whose change is being handled here stays in place.
    rebuild();
    updatePill();
}

// The remark watch is cancelled first, so that a thread on its way out no longer changes the card.
// Calling this with no box present only resets the state and the pill.
void FollowUpGarageCard::closeForm() {
    remarksWatch_.cancel();
    formOpen_ = false;
    if (formBox_ != nullptr) {
        // The thread goes with the box (its remark registration too); a new one starts fresh.
        column_->removeWidget(formBox_);
        formBox_->hide();
        formBox_->deleteLater();
        formBox_ = nullptr;
    }
    form_ = nullptr;
    updatePill();
}

void FollowUpGarageCard::updatePill() {
    auto* pill = qobject_cast<QToolButton*>(pill_);
    if (pill == nullptr)
        return;
    pill->setText(QStringLiteral("Select Status"));
    pill->setIcon(QIcon(platform::ui::materialIconPixmap(
        formOpen_ ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"), 18,
        detail::argb(Shades::indigo600))));
    // Exposes the state as a dynamic property, readable from outside the class.
    pill->setProperty("open", formOpen_);
}

void FollowUpGarageCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel inwards puts the one-pixel outline on whole pixels: on a card 300 wide the path
    // runs from 0.5 to 299.5, so the line covers the first and the last column without being
    // clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(path, Qt::white);
    painter.setPen(detail::argb(Shades::hairline));
    painter.drawPath(path);
}

} // namespace corvane
