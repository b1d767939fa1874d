/*
 * Builds the reviews screen and turns taps on it into calls of GarageReviewController. The screen
 * keeps no copy of the loading state: body_ watches the controller's isLoading and reviews, and
 * buildBody() picks the page from shownState(), so a write shows its progress and its result by
 * changing the controller alone. Cards call back into the screen, which opens a reply sheet or a
 * confirmation, and those start the request. Callbacks that can outlive their widget hold a
 * QPointer, while the sheet and the dialogs share ownership of the controller.
 */
#include "corvane/screens/garage/garage_review.h"

#include "corvane/screens/garage/garage_review_controller.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/review/review_item_card.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Takes one step back in the current navigator, which closes the sheet or dialog that called it if
// that is on top. Without a navigator it does nothing.
void closeTop() {
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
}

// Converts the entity's reply to the form the card takes. The id becomes text here, so an absent
// id reaches the edit and delete callbacks as an empty string.
ReviewReplyData replyData(const ReviewListReviewReplyList& reply) {
    ReviewReplyData data;
    data.id = GarageReview::idText(reply.id);
    data.garageName = reply.garageName;
    data.message = reply.message;
    data.timeAgo = reply.timeAgo;
    return data;
}

// Sends the reply of the sheet; the button stays disabled until the answer.
QCoro::Task<> sendReply(std::shared_ptr<GarageReviewController> controller,
                        QPointer<QPushButton> button, std::shared_ptr<bool> busy, QString reviewId,
                        QString text, bool isEdit, QString replyId,
                        std::function<void()> updateButton) {
    *busy = true;
    // This part still runs inside the click, so the button exists. The parameters are taken by
    // value because the coroutine uses them after the click handler has returned.
    button->setEnabled(false);
    // An edit without a reply id has nothing to update, so it takes the add path with the review
    // id instead.
    if (isEdit && !replyId.isEmpty()) {
        auto updating = controller->updateUserReview(replyId, text);
        co_await std::move(updating);
    } else {
        // The bool result is not used: the controller shows the toasts, and it closes the sheet on
        // success. After a refusal the sheet stays with its text, ready to be sent again.
        auto adding = controller->addReview(reviewId, text);
        co_await std::move(adding);
    }
    *busy = false;
    // A stored reply closes the sheet, so the button may be gone by now. The busy flag is shared
    // and can still be written.
    if (!button.isNull())
        updateButton();
}

} // namespace

// Decides the card's actions from the viewer and the review alone. A customer gets only the delete
// action. For a business, no check flag and no replies gives both reply actions; no flag but one
// reply in the list gives reply without replyToReview; a flag of "1" leaves only manageReplies.
GarageReview::CardActions GarageReview::cardActionsFor(const ReviewListReview& review,
                                                       bool viewerIsCustomer) {
    CardActions actions;
    if (viewerIsCustomer) {
        actions.deleteReview = true;
        return actions;
    }
    const bool replied = GarageReviewController::hasReplyAddedByCheck(review);
    actions.reply = !replied;
    actions.manageReplies = true;
    // Stricter than reply: an absent list counts as empty, but a single listed reply is enough to
    // hide this button, whoever wrote it.
    actions.replyToReview =
        !replied && review.replyList.value_or(QList<ReviewListReviewReplyList>{}).isEmpty();
    return actions;
}

// An id of 0 is present and gives "0"; only an absent id gives the empty string, which the
// callbacks treat as "nothing to act on".
QString GarageReview::idText(const std::optional<qint64>& id) {
    return id.has_value() ? QString::number(*id) : QString();
}

// The login type is read once, here, so a later change of it does not alter the cards of an open
// screen. controller_ must not be null, since the body reads it.
GarageReview::GarageReview(std::shared_ptr<GarageReviewController> controller, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller))
    , isCustomer_(LoginTypeHelper::isCustomer()) {
    setObjectName(QStringLiteral("garageReview"));
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Reviews & Ratings"), {}, this));
    body_ = new platform::ui::RxRebuilder([this] { return buildBody(); }, this);
    // Both values have to be watched: isLoading switches to and from the spinner, and reviews
    // decides between the empty page and the list and replaces the cards.
    body_->watch(controller_->isLoading);
    body_->watch(controller_->reviews);
    layout->addWidget(body_, 1);
}

GarageReview::~GarageReview() = default;

// Loading is tested first, so during a refresh or a write the spinner replaces the list even
// though the old reviews are still held.
QString GarageReview::shownState() const {
    if (controller_->isLoading.get())
        return QStringLiteral("loading");
    return controller_->reviews.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

// Focus leaves the child widgets before the load starts, because raising isLoading rebuilds the
// body they may belong to.
void GarageReview::refresh() {
    dropFocus();
    platform::async::fireAndForget(controller_->fetchUserReviewList(), this);
}

// F5 arrives here when the screen has the focus, or when a focused child ignores the key and Qt
// passes it up. Other keys go on to QWidget.
void GarageReview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GarageReview::mousePressEvent(QMouseEvent* event) {
    dropFocus();
    QWidget::mousePressEvent(event);
}

// Takes the focus from a widget inside this screen and gives it to the screen itself, so F5 still
// reaches keyPressEvent(). A focused widget in another window is not asked to clear its focus.
void GarageReview::dropFocus() {
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

// Run again on a change of the watched values. Each call returns a new page without a parent, so
// nothing may keep a pointer to a page or its children from an earlier call.
QWidget* GarageReview::buildBody() {
    const QString state = shownState();
    if (state == QLatin1String("loading")) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("loadingPage"));
        auto* layout = new QVBoxLayout(page);
        layout->addStretch();
        layout->addWidget(new ScrollToLoadSpinner, 0, Qt::AlignHCenter);
        layout->addStretch();
        return page;
    }
    return state == QLatin1String("empty") ? buildEmpty() : buildList();
}

QWidget* GarageReview::buildEmpty() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("emptyPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* icon = new QLabel(QStringLiteral("\u2605"), page);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(themed(QStringLiteral("font-size: 48px; color: @grey500;")));
    auto* title = new QLabel(QStringLiteral("No reviews yet"), page);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    auto* hint = new QLabel(QStringLiteral("Pull to refresh"), page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(themed(QStringLiteral("color: @grey600;")));
    auto* button = new QPushButton(QStringLiteral("Refresh"), page);
    button->setObjectName(QStringLiteral("refreshButton"));
    // The button lives in a page that the refresh itself replaces; the connection's context is the
    // screen, which stays.
    connect(button, &QPushButton::clicked, this, [this] { refresh(); });
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget* GarageReview::buildList() {
    // Cards are built only for the reviews in and near the view: a business may have hundreds.
    auto* list = new PagedListView;
    list->setObjectName(QStringLiteral("reviewList"));
    list->setAccessibleName(QStringLiteral("Reviews"));
    // The list works on this snapshot. Row count and row builder share it, so an index stays valid
    // even if the controller's list changes before the body is rebuilt. The QList copy shares its
    // data and costs little.
    const QList<ReviewListReview> reviews = controller_->reviews.get();
    list->setRows([reviews] { return int(reviews.size()); },
                  [this, reviews](QWidget* parent, int index) {
                      // buildCard() returns a card without a parent; the row's parent given by the
                      // list takes it over.
                      QWidget* card = buildCard(reviews.at(index));
                      card->setParent(parent);
                      return card;
                  });
    return list;
}

// Maps one review to the card's parameters. A callback is set only if cardActionsFor() allows its
// action, and absent fields get defaults: a review with no name and no rating shows "Unknown User"
// with 0.0.
QWidget* GarageReview::buildCard(const ReviewListReview& review) {
    const CardActions actions = cardActionsFor(review, isCustomer_);
    const QString reviewId = idText(review.id);
    ReviewItemCard::Params params;
    params.userName = review.userName.value_or(QStringLiteral("Unknown User"));
    params.rating = static_cast<double>(review.rating.value_or(0));
    params.timeAgo = review.timeAgo.value_or(QString());
    params.message = review.message.value_or(QString());
    for (const ReviewListReviewReplyList& reply :
         review.replyList.value_or(QList<ReviewListReviewReplyList>{}))
        params.replies.append(replyData(reply));
    // The card's callbacks are stored in the card, so each one checks that the screen still exists
    // before using it.
    const QPointer<GarageReview> self(this);
    const auto openReply = [self, reviewId] {
        if (self.isNull())
            return;
        self->dropFocus();
        // Without a review id the tap only drops the focus, as a request could not name the
        // review.
        if (!reviewId.isEmpty())
            self->showReplySheet(reviewId);
    };
    // Both reply actions open the same sheet; they differ only in where the card offers them.
    if (actions.reply)
        params.onReplyTap = openReply;
    if (actions.replyToReview) {
        params.showReplyButton = true;
        params.onReplyToReview = openReply;
    }
    if (actions.deleteReview) {
        params.onDeleteTap = [self, reviewId] {
            if (self.isNull())
                return;
            self->dropFocus();
            if (!reviewId.isEmpty())
                self->showDeleteReviewConfirmation(reviewId);
        };
    }
    if (actions.manageReplies) {
        params.canManageReplies = true;
        params.onEditReply = [self, reviewId](const ReviewReplyData& reply) {
            if (self.isNull())
                return;
            self->dropFocus();
            // The sheet starts with the reply's present text. A missing reply id is passed on as
            // an empty string, and sendReply() decides what to do with it.
            self->showReplySheet(reviewId, reply.message.value_or(QString()), true,
                                 reply.id.value_or(QString()));
        };
        params.onDeleteReply = [self](const ReviewReplyData& reply) {
            if (self.isNull())
                return;
            self->dropFocus();
            const QString replyId = reply.id.value_or(QString());
            if (!replyId.isEmpty())
                self->showDeleteConfirmation(replyId);
        };
    }
    auto* card = new ReviewItemCard(std::move(params));
    // Lets a card be matched to its review from outside; it is empty when the review has no id.
    card->setProperty("reviewId", reviewId);
    return card;
}

void GarageReview::showReplySheet(const QString& reviewId, const QString& currentMessage,
                                  bool isEdit, const QString& replyId) {
    SheetStyle style;
    style.isScrollControlled = true;
    auto opening = AppDialogHelper::showModalBottomSheet(
        this,
        [this, reviewId, currentMessage, isEdit, replyId] {
            return buildReplySheet(reviewId, currentMessage, isEdit, replyId);
        },
        style);
    platform::async::fireAndForget(std::move(opening), this);
}

// Builds the sheet for both a new reply and an edit; isEdit changes the labels and, through
// sendReply(), the request. The busy flag is shared by the button's state, the click handler and
// the running request.
QWidget* GarageReview::buildReplySheet(QString reviewId, QString currentMessage, bool isEdit,
                                       QString replyId) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("replySheet"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(20, 12, 20, 20);
    layout->setSpacing(12);
    auto* handle = new QFrame(sheet);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(AppTheme::dragHandleSheet());
    layout->addWidget(handle, 0, Qt::AlignHCenter);
    auto* heading = new QLabel(
        isEdit ? QStringLiteral("Edit reply") : QStringLiteral("Reply to review"), sheet);
    heading->setObjectName(QStringLiteral("sheetHeading"));
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    layout->addWidget(heading);
    auto* field = new BorderTextField(sheet);
    field->setObjectName(QStringLiteral("replyField"));
    field->setHint(QStringLiteral("Write your reply..."));
    field->setMultiline(true);
    field->setMaxLines(4);
    field->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    field->controller()->setText(currentMessage);
    layout->addWidget(field);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), sheet);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* send = new QPushButton(
        isEdit ? QStringLiteral("Update Reply") : QStringLiteral("Send Reply"), sheet);
    send->setObjectName(QStringLiteral("sendButton"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(send, 1);
    layout->addLayout(buttons);

    // Blank text is never sent, and nothing is sent twice while an answer is awaited.
    auto busy = std::make_shared<bool>(false);
    const QPointer<QPushButton> sendGuard(send);
    const QPointer<BorderTextField> fieldGuard(field);
    std::function<void()> updateButton = [sendGuard, fieldGuard, busy] {
        if (sendGuard.isNull() || fieldGuard.isNull())
            return;
        // The busy test matters while typing: editing the field during a request calls this too,
        // and must not enable the button again.
        sendGuard->setEnabled(!*busy && !fieldGuard->text().trimmed().isEmpty());
    };
    // Sets the first state: disabled for a new reply with no text, enabled for an edit whose
    // present text is not blank.
    updateButton();
    // The context is the button, so the connection ends with it.
    connect(field->controller(), &TextEditingController::textChanged, send,
            [updateButton](const QString&) { updateButton(); });
    connect(cancel, &QPushButton::clicked, sheet, [field] {
        field->clearFocus();
        closeTop();
    });
    auto controller = controller_;
    connect(send, &QPushButton::clicked, sheet,
            [controller, sendGuard, fieldGuard, busy, reviewId, isEdit, replyId, updateButton] {
                // Checked again here, so the rule does not rest on the button's enabled state
                // alone.
                if (*busy || fieldGuard.isNull())
                    return;
                // Text is trimmed before it is tested and sent: "  Thanks " goes out as "Thanks",
                // and spaces alone send nothing.
                const QString text = fieldGuard->text().trimmed();
                if (text.isEmpty())
                    return;
                fieldGuard->clearFocus();
                // The request is given the controller as its context, not the sheet, because the
                // sheet closes before the request has fully finished.
                platform::async::fireAndForget(sendReply(controller, sendGuard, busy, reviewId,
                                                         text, isEdit, replyId, updateButton),
                                               controller.get());
            });
    return sheet;
}

// Asks before deleting a reply. The dialog holds the controller and the id itself, so confirming
// does not go through the screen.
void GarageReview::showDeleteConfirmation(const QString& replyId) {
    dropFocus();
    auto controller = controller_;
    auto opening = AppDialogHelper::showDialog(this, [controller, replyId] {
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Delete Reply");
        params.message = QStringLiteral("Are you sure you want to delete this reply?");
        params.icon = QStringLiteral("delete");
        params.confirmText = QStringLiteral("Delete");
        params.cancelText = QStringLiteral("Cancel");
        auto busy = std::make_shared<platform::state::Rx<bool>>(false);
        params.confirmLoading = busy;
        params.onConfirm = [controller, replyId, busy] {
            busy->set(true);
            // The dialog closes before the request starts. The controller's delete closes nothing,
            // so the dialog would otherwise stay open; progress shows as the screen's spinner.
            closeTop();
            platform::async::fireAndForget(controller->deleteReview(replyId), controller.get());
        };
        return new CustomLogoutDialog(std::move(params));
    });
    platform::async::fireAndForget(std::move(opening), this);
}

// The same flow as for a reply, but the id is that of the review and the call is
// deleteUserReview().
void GarageReview::showDeleteReviewConfirmation(const QString& reviewId) {
    dropFocus();
    auto controller = controller_;
    auto opening = AppDialogHelper::showDialog(this, [controller, reviewId] {
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Delete Review");
        params.message = QStringLiteral("Are you sure you want to delete this review?");
        params.icon = QStringLiteral("delete");
        params.confirmText = QStringLiteral("Delete");
        params.cancelText = QStringLiteral("Cancel");
        auto busy = std::make_shared<platform::state::Rx<bool>>(false);
        params.confirmLoading = busy;
        params.onConfirm = [controller, reviewId, busy] {
            busy->set(true);
            // Closed here for the same reason as in the reply dialog: the write that follows
            // leaves the open screens alone.
            closeTop();
            platform::async::fireAndForget(controller->deleteUserReview(reviewId),
                                           controller.get());
        };
        return new CustomLogoutDialog(std::move(params));
    });
    platform::async::fireAndForget(std::move(opening), this);
}

} // namespace corvane
