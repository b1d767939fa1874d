/*
 * Builds the business type page as a scrolling column of cards above a bottom bar with the Submit
 * button, and keeps it in step with the state in SelectionController. Taps on cards and chips go
 * to the controller; its observables then call the refresh methods, which read the controller's
 * state again instead of taking the values passed to the listeners. The two choice blocks exist
 * once, inside details_, and that widget is moved from card to card, so its parent decides who
 * would delete it. The button and the Enter key both end in onSubmitPressed(), which validates
 * before it sends anything.
 */
#include "corvane/screens/register/selection.h"

#include "corvane/models/entity/category_data.h"
#include "corvane/models/entity/sub_category_data.h"
#include "corvane/models/entity/sub_category_service_list_data.h"
#include "corvane/screens/register/selection_choice_block.h"
#include "corvane/screens/register/selection_controller.h"
#include "corvane/screens/register/selection_role_card.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/web_auth_layout.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kTitleColor = detail::argb(Shades::gray900);
const QColor kTextColor = detail::argb(Shades::gray500);

// Back from the selection starts sign-in over.
void replaceAllWithLogin() {
    // Without a current navigator the back action does nothing.
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->replaceAllNamed(QStringLiteral("/login"));
}

// The same step as a coroutine, the form setBackHandler() is given here. The login route has
// already been requested when it returns false.
QCoro::Task<bool> backToLogin() {
    replaceAllWithLogin();
    co_return false;
}

} // namespace

// The order matters: every widget the refresh methods touch is created first, then the listeners
// are registered, then the first fill runs.
Selection::Selection(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<SelectionController>(
                         [] { return std::make_shared<SelectionController>(); }),
                     parent) {
    setObjectName(QStringLiteral("selectionScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    AppBarOptions bar;
    bar.onBackPressed = replaceAllWithLogin;
    layout->addWidget(customAppBar(QStringLiteral("Choose Your Business"), bar, this));
    // Esc and Alt+Left go the same way as the bar's back arrow.
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->setBackHandler(this, backToLogin);

    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("selectionScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so the long labels wrap. This matters because
    // the horizontal scroll bar is switched off.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->verticalScrollBar()->setStyleSheet(AppTheme::slimScrollBarSheet());
    auto* centre = new QWidget;
    centre->setObjectName(QStringLiteral("selectionCentre"));
    // The id selector keeps the transparent background to this one widget; a bare rule would also
    // be inherited by the cards and labels inside it.
    centre->setStyleSheet(QStringLiteral("#selectionCentre { background: transparent; }"));
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(20, 0, 20, 0);
    auto* column = new QWidget(centre);
    column->setMaximumWidth(maxColumnWidth);
    // The column fills the row up to maxColumnWidth and stays at the top when the content is
    // shorter than the viewport.
    row->addWidget(column, 1, Qt::AlignTop);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 24, 0, 24);
    columnLayout->setSpacing(0);

    auto* heading = new QLabel(QStringLiteral("What kind of business do you run?"), column);
    heading->setObjectName(QStringLiteral("selectionHeading"));
    heading->setWordWrap(true);
    heading->setFont(getAppTextStyle(kTitleColor, 700, 22).font);
    // The QFont carries no colour, so the text colour has to be set separately through the style
    // sheet.
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(kTitleColor.name()));
    columnLayout->addWidget(heading);
    columnLayout->addSpacing(6);
    auto* intro = new QLabel(
        QStringLiteral("Pick the one that fits you best. You can tell us what you work on next."),
        column);
    intro->setWordWrap(true);
    intro->setFont(getAppTextStyle(kTextColor, 400, 14).font);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(kTextColor.name()));
    columnLayout->addWidget(intro);
    columnLayout->addSpacing(20);

    // The cards have a host and layout of their own, so a rebuild can append new ones without
    // disturbing the label and stretch that follow in the column.
    cardsHost_ = new QWidget(column);
    cardsLayout_ = new QVBoxLayout(cardsHost_);
    cardsLayout_->setContentsMargins(0, 0, 0, 0);
    cardsLayout_->setSpacing(12);
    columnLayout->addWidget(cardsHost_);
    emptyLabel_ = new QLabel(QStringLiteral("Loading business types…"), column);
    emptyLabel_->setObjectName(QStringLiteral("selectionEmpty"));
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setFont(getAppTextStyle(kTextColor, 500, 14).font);
    emptyLabel_->setStyleSheet(QStringLiteral("color: %1; padding: 32px;").arg(kTextColor.name()));
    columnLayout->addWidget(emptyLabel_);
    columnLayout->addStretch(1);
    scroll_->setWidget(centre);

    // The blocks of the selected card, moved into whichever card is selected.
    details_ = new QWidget(this);
    // No layout of the page holds this widget. It waits as a hidden child of the page until
    // placeDetails() puts it into a card.
    details_->setObjectName(QStringLiteral("selectionDetails"));
    auto* detailsLayout = new QVBoxLayout(details_);
    detailsLayout->setContentsMargins(0, 14, 0, 0);
    detailsLayout->setSpacing(12);
    subCategoryBlock_ =
        new SelectionChoiceBlock(QStringLiteral("tune"), QStringLiteral("Select Your Work"),
                                 QStringLiteral("Please select a subcategory to proceed"));
    subCategoryBlock_->setObjectName(QStringLiteral("subCategoryBlock"));
    serviceBlock_ =
        new SelectionChoiceBlock(QStringLiteral("build"), QStringLiteral("Select Services"),
                                 QStringLiteral("Please select at least one service to proceed"));
    serviceBlock_->setObjectName(QStringLiteral("serviceBlock"));
    detailsLayout->addWidget(subCategoryBlock_);
    detailsLayout->addWidget(serviceBlock_);
    details_->hide();

    // The local variable hides the method of the same name, hence the explicit this->. The chip
    // callbacks below capture the raw pointer and do not extend the controller's life.
    SelectionController* controller = this->controller();
    subCategoryBlock_->setOnChipTapped(
        [controller](qint64 id) { controller->selectSubCategory(id); });
    serviceBlock_->setOnChipTapped([controller](qint64 id) { controller->toggleService(id); });

    layout->addWidget(new WebAuthLayout(scroll_), 1);

    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("selectionBottomBar"));
    bottomBar_->setAttribute(Qt::WA_StyledBackground);
    bottomBar_->setStyleSheet(themed(QStringLiteral(
        "#selectionBottomBar { background: white; border-top: 1px solid @grey200; }")));
    auto* barLayout = new QHBoxLayout(bottomBar_);
    barLayout->setContentsMargins(20, 12, 20, 16);
    submitButton_ = new NormalButton(QStringLiteral("Submit"), [this] {
        platform::async::fireAndForget(onSubmitPressed(), this);
    });
    submitButton_->setObjectName(QStringLiteral("selectionSubmit"));
    submitButton_->setPadding(QMargins(0, 0, 0, 0));
    // The button gets the address of the controller's flag, not its value at this moment.
    submitButton_->setIsLoading(&controller->isSubmitting);
    shake_ = new ShakeWidget(submitButton_);
    shake_->setMaximumWidth(maxColumnWidth);
    barLayout->addStretch(1);
    // The stretch of 100 against 1 and 1 gives the button nearly all the width until it reaches
    // its maximum; the rest is then split evenly and centres it. On a page 1000 wide, 960 remain
    // inside the margins, the button takes 560 and each side gets 200.
    barLayout->addWidget(shake_, 100);
    barLayout->addStretch(1);
    layout->addWidget(bottomBar_);

    CustomListController& lists = controller->lists();
    // The listeners capture this, so their subscriptions are stored in the page and last as long
    // as it does.
    subscriptions_.push_back(
        lists.businessCategoryList.listen([this](const QList<CategoryData>&) { rebuildCards(); }));
    subscriptions_.push_back(lists.businessSubCategoryList.listen(
        [this](const QList<SubCategoryData>&) { refreshSubCategories(); }));
    subscriptions_.push_back(lists.businessServiceList.listen(
        [this](const QList<SubCategoryServiceListData>&) { refreshServices(); }));
    subscriptions_.push_back(controller->chosenRole.listen([this](const QString&) {
        refreshCards();
        refreshBottomBar();
    }));
    // The blocks move on this signal, while the chosenRole listener above only restyles the cards
    // and shows or hides the bottom bar.
    connect(controller, &SelectionController::roleSelected, this, [this] { placeDetails(); });
    subscriptions_.push_back(controller->isLoading.listen([this](const bool&) {
        refreshSubCategories();
        // With no cards on screen the label must switch between its loading and its "not
        // available" text, which rebuildCards() does. Existing cards are left alone, so a later
        // load does not replace them.
        if (cards_.isEmpty())
            rebuildCards();
    }));
    subscriptions_.push_back(
        controller->chosenSubCategoryId.listen([this](const std::optional<qint64>&) {
            // Both blocks depend on this id: the first marks the chosen chip, the second is shown
            // only while an id is set.
            refreshSubCategories();
            refreshServices();
        }));
    subscriptions_.push_back(
        controller->chosenServiceIds.listen([this](const QList<qint64>&) { refreshServices(); }));
    subscriptions_.push_back(controller->subCategoryError.listen(
        [this](const bool& error) { subCategoryBlock_->setError(error); }));
    subscriptions_.push_back(controller->serviceError.listen(
        [this](const bool& error) { serviceBlock_->setError(error); }));

    // Draws what the controller holds right now, without waiting for a change. rebuildCards() also
    // covers the card selection and the place of the blocks.
    rebuildCards();
    refreshSubCategories();
    refreshServices();
    refreshBottomBar();
}

Selection::~Selection() = default;

// Returns the cards that still exist, in display order; a QPointer whose card has been destroyed
// is null and is left out.
QList<SelectionRoleCard*> Selection::cards() const {
    QList<SelectionRoleCard*> out;
    for (const QPointer<SelectionRoleCard>& card : cards_)
        if (card)
            out.append(card);
    return out;
}

void Selection::rebuildCards() {
    // Keep the blocks: they move to the selected card of the new list.
    details_->hide();
    // A parent deletes its children, so details_ must leave the old card before that card is
    // deleted, or both choice blocks would go with it.
    details_->setParent(this);
    for (const QPointer<SelectionRoleCard>& card : cards_) {
        if (card) {
            // deleteLater() takes effect only once control is back in the event loop. Hiding the
            // card now keeps it from taking up space beside its successors until then.
            card->hide();
            card->deleteLater();
        }
    }
    cards_.clear();

    const QList<CategoryData>& categories = controller()->lists().businessCategoryList.get();
    for (const CategoryData& category : categories) {
        const QString name = category.name.value_or(QString());
        // The key is the id as text, so id 7 becomes "7". A category without an id gets an empty
        // key, which refreshCards() and placeDetails() never treat as selected.
        const QString key = category.id ? QString::number(*category.id) : QString();
        auto* card =
            new SelectionRoleCard(name, QStringLiteral("Use the app as ") + name, key, cardsHost_);
        connect(card, &SelectionRoleCard::tapped, this,
                [this](const QString& roleKey) { controller()->onRoleSelected(roleKey); });
        cardsLayout_->addWidget(card);
        cards_.append(card);
    }
    const bool loading = controller()->isLoading.get();
    emptyLabel_->setText(loading ? QStringLiteral("Loading business types…")
                                 : QStringLiteral("No business types are available right now."));
    emptyLabel_->setVisible(categories.isEmpty());
    // The new cards know nothing of an earlier choice, so the selected look and the blocks are
    // applied to them again.
    refreshCards();
    placeDetails();
}

// Looks for the card whose key equals the chosen role and puts the blocks there. If there is none,
// they go back to the page, hidden, so that they do not depend on the life of any card.
void Selection::placeDetails() {
    const QString role = controller()->chosenRole.get();
    for (SelectionRoleCard* card : cards()) {
        if (!role.isEmpty() && card->roleKey() == role) {
            // Adding the widget to the card's layout also makes the card its parent. The check
            // avoids adding it twice when the same card is chosen again.
            if (details_->parentWidget() != card)
                card->detailLayout()->addWidget(details_);
            // The widget was hidden explicitly, so a change of parent alone would not bring it
            // back.
            details_->show();
            return;
        }
    }
    details_->hide();
    details_->setParent(this);
}

void Selection::refreshCards() {
    const QString role = controller()->chosenRole.get();
    for (SelectionRoleCard* card : cards())
        card->setSelected(!role.isEmpty() && card->roleKey() == role);
}

void Selection::refreshSubCategories() {
    const QList<SubCategoryData>& items = controller()->lists().businessSubCategoryList.get();
    subCategoryBlock_->setVisible(!items.isEmpty());
    subCategoryBlock_->setLoading(controller()->isLoading.get());
    const std::optional<qint64> chosen = controller()->chosenSubCategoryId.get();
    QList<SelectionChip> chips;
    for (const SubCategoryData& item : items) {
        // Without an id a tap could not say which item was meant. The skip also keeps the
        // comparison below honest, since two empty optionals compare equal and would mark the item
        // as chosen.
        if (!item.id)
            continue;
        chips.append({*item.id, item.name.value_or(QString()), chosen == item.id});
    }
    subCategoryBlock_->setChips(chips);
}

void Selection::refreshServices() {
    const QList<SubCategoryServiceListData>& items =
        controller()->lists().businessServiceList.get();
    // A filled list is not enough: services left from an earlier choice stay hidden while no
    // sub-category is chosen.
    serviceBlock_->setVisible(controller()->chosenSubCategoryId.get().has_value() &&
                              !items.isEmpty());
    const QList<qint64>& chosen = controller()->chosenServiceIds.get();
    QList<SelectionChip> chips;
    for (const SubCategoryServiceListData& item : items) {
        if (!item.id)
            continue;
        chips.append({*item.id, item.name.value_or(QString()), chosen.contains(*item.id)});
    }
    serviceBlock_->setChips(chips);
    // Counts the chosen ids, not the chips: three ids give "3 services selected", and none gives
    // an empty text, which hides the line.
    serviceBlock_->setFooter(chosen.isEmpty() ? QString()
                                              : QString::number(chosen.size()) +
                                                    QStringLiteral(" services selected"));
}

void Selection::refreshBottomBar() {
    bottomBar_->setVisible(!controller()->chosenRole.get().isEmpty());
}

void Selection::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad arrives with KeypadModifier set and would fail the comparison
    // with NoModifier. Other combinations, such as Shift+Enter, go on to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && !bottomBar_->isHidden()) {
        event->accept();
        platform::async::fireAndForget(onSubmitPressed(), this);
        return;
    }
    ControllerPage::keyPressEvent(event);
}

QCoro::Task<> Selection::onSubmitPressed() {
    // The page can be destroyed while the coroutine is suspended; the guard tells it so after it
    // resumes. The shared pointer on the next line keeps the controller alive across both waits.
    const platform::async::Guard alive(this);
    std::shared_ptr<SelectionController> controller = sharedController();
    QCoro::Task<bool> validation = FormValidationUX::runValidation(
        this, shake_,
        std::function<bool()>([controller] { return controller->validateSelection(); }));
    const bool valid = co_await std::move(validation);
    // Tested before anything else after the wait. From here on the code uses locals only, so the
    // page may disappear while verifyCategory() runs.
    if (!valid || !alive)
        co_return;
    // Ids are passed on as text, and a missing one as an empty string: category 12 without a
    // sub-category gives "12" and "".
    const QString categoryId =
        controller->chosenCategoryId ? QString::number(*controller->chosenCategoryId) : QString();
    const std::optional<qint64> sub = controller->chosenSubCategoryId.get();
    QCoro::Task<> verify =
        controller->verifyCategory(categoryId, sub ? QString::number(*sub) : QString());
    co_await std::move(verify);
}

} // namespace corvane
