/*
 * Builds a settings page from a two-page stack, a spinner and a pair of cards, where each card
 * offers one reminder interval as a row of chips. A tap goes to the controller, whose observable
 * values call back into the rebuild and show methods, so the widgets are painted from controller
 * state and not from the tap. Each card keeps its widgets in a Strip, which buildCard must fill
 * before a rebuild can touch it. Saving runs as a coroutine that may outlive the page, so it holds
 * a guarded pointer to the page and its own share of the controller.
 */
#include "corvane/widget/screen/settings/ui/next_service_reminder_form.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/choice_focus_stop.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Dynamic property that markChosen sets on a chip's focus stop, the widget made with the radio
// button role, so that role and checked state sit together.
constexpr const char* kCheckedProperty = "choiceAccessibleChecked";

// Plain text is forced because QLabel otherwise guesses the format, and an option name with angle
// brackets in it could be rendered as markup.
QLabel* textLabel(const QString& text, const QString& sheet, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// The selector names one frame because QLabel is itself a QFrame, and a bare type selector would
// draw the outline around the labels inside as well. `name` must equal the card's object name or
// the sheet matches nothing. The sheet is rebuilt whole, so a call with error = false restores the
// ordinary look.
QString cardLook(const QString& name, bool error) {
    CardLook look;
    look.radius = 12;
    if (error)
        look = look.withOutline(ThemeColors::fieldError(), 1.5);
    return AppTheme::cardSheet(QStringLiteral("QFrame#") + name, look);
}

// Three outcomes: nothing chosen gives `none`, for example "Select KM"; a chosen option with a
// missing or empty name gives "-"; otherwise the name is shown as it is, without a unit, because
// the card's badge carries that.
QString shownName(const std::optional<QString>& name, const QString& none, bool chosen) {
    if (!chosen)
        return none;
    return name && !name->isEmpty() ? *name : QStringLiteral("-");
}

// takeAt gives up the layout item but not the widget in it, so both need freeing. The widget goes
// through deleteLater because a rebuild may be set off from inside a chip's own click, and
// deleting it at once would pull the object away under its running handler.
void clearRow(QHBoxLayout* row) {
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

} // namespace

// The base is given the controller first, so controller() already works in this body. The order
// below matters: cards are built, then the listeners are attached, then the current state is
// applied, because the listeners write into widgets the cards create.
NextServiceReminderForm::NextServiceReminderForm(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<NextServiceReminderController>(
                         [] { return std::make_shared<NextServiceReminderController>(); }),
                     parent) {
    setObjectName(QStringLiteral("nextServiceReminderForm"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        themed(QStringLiteral("#nextServiceReminderForm { background: @pageBackground; }")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Job Card Setting")));

    // Page 0 is the spinner and page 1 the settings; the isInitializing listener selects them by
    // these numbers, so the order of the two addWidget calls must stay.
    body_ = new QStackedWidget(this);
    auto* spinnerBox = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 24, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("nextServiceReminderSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    body_->addWidget(spinnerBox);

    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("nextServiceReminderScroll"));
    scroll->setAccessibleName(QStringLiteral("Job card settings"));
    // Keeps the scroll area itself out of the tab order, so Tab lands on the chips and the button
    // instead.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("nextServiceReminderContent"));
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(8);
    const QString caption = QStringLiteral(
        "color: @mutedText; font-size: 12px; font-weight: 600; letter-spacing: 1px;");
    cards->addWidget(textLabel(QStringLiteral("KM INTERVAL"), caption));
    cards->addWidget(buildCard(QStringLiteral("Reminder KM Interval"), QStringLiteral("KM"), km_,
                               QStringLiteral("reminderKmCard")));
    cards->addSpacing(12);
    cards->addWidget(textLabel(QStringLiteral("MONTH INTERVAL"), caption));
    // This card is kept in a member, unlike the distance card, because showMonthError later swaps
    // its style sheet.
    monthCard_ = buildCard(QStringLiteral("Reminder Month Interval"), QStringLiteral("Month"),
                           month_, QStringLiteral("reminderMonthCard"));
    cards->addWidget(monthCard_);
    cards->addSpacing(12);
    auto* info = new QFrame();
    info->setObjectName(QStringLiteral("reminderInfoBox"));
    info->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("QFrame#reminderInfoBox"),
        CardLook{}.withFill(ThemeColors::panel()).withOutline(ThemeColors::line())));
    auto* infoLayout = new QHBoxLayout(info);
    infoLayout->setContentsMargins(14, 12, 14, 12);
    auto* infoText = textLabel(QStringLiteral("These intervals will auto-fill the \"Next Service\" "
                                              "date and KM when creating a new job card."),
                               QStringLiteral("color: @secondaryText; font-size: 13px;"));
    infoText->setObjectName(QStringLiteral("reminderInfoText"));
    infoText->setWordWrap(true);
    infoLayout->addWidget(infoText);
    cards->addWidget(info);
    cards->addStretch(1);
    scroll->setWidget(content);

    auto* main = new QWidget();
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addWidget(scroll, 1);
    // Added below the scroll area and not inside it, so the button stays in view however far the
    // cards are scrolled.
    save_ = new NormalButton(QStringLiteral("Save Settings"), [this] { save(); });
    save_->setObjectName(QStringLiteral("saveSettingsButton"));
    save_->setAccessibleName(QStringLiteral("Save Settings"));
    save_->setPadding(QMargins(16, 8, 16, 16));
    // The button gets a pointer to a flag that lives in the controller; the destructor has to take
    // it back.
    save_->setIsLoading(&controller()->isSaving);
    mainLayout->addWidget(save_);
    body_->addWidget(main);
    column->addWidget(body_, 1);

    NextServiceReminderController* c = controller();
    CustomListController& lists = c->lists();
    // A new option list rebuilds the chips, while a new selection only repaints them. Keeping the
    // two apart means that a tap does not destroy the chip being tapped.
    watches_.push_back(lists.reminderKmList.listen([this](const auto&) { rebuildKmChips(); }));
    watches_.push_back(
        lists.reminderMonthList.listen([this](const auto&) { rebuildMonthChips(); }));
    watches_.push_back(c->selectedReminderKm.listen([this](const auto&) { showKmChoice(); }));
    watches_.push_back(c->selectedReminderMonth.listen([this](const auto&) { showMonthChoice(); }));
    watches_.push_back(c->reminderMonthError.listen([this](bool) { showMonthError(); }));
    watches_.push_back(
        c->isInitializing.listen([this](bool busy) { body_->setCurrentIndex(busy ? 0 : 1); }));
    // Applies the state as it stands now, so the first picture does not depend on a listener
    // firing. The two rebuilds also show the current choices.
    body_->setCurrentIndex(c->isInitializing.get() ? 0 : 1);
    rebuildKmChips();
    rebuildMonthChips();
    showMonthError();
}

// Child widgets are deleted by the QWidget base destructor, after this body and after the
// controller page base has let go of its members. The save button would therefore still point at
// the controller's isSaving flag, so it is detached here. Clearing the subscriptions stops
// callbacks that capture `this`.
NextServiceReminderForm::~NextServiceReminderForm() {
    if (save_)
        save_->setIsLoading(nullptr);
    watches_.clear();
}

// Besides returning the card, this fills strip.value and strip.row, which the rebuild and show
// methods use without a null check. The row starts empty; chips come later from rebuildChips.
QFrame* NextServiceReminderForm::buildCard(const QString& label, const QString& badge, Strip& strip,
                                           const QString& name) {
    auto* card = new QFrame();
    card->setObjectName(name);
    card->setStyleSheet(cardLook(name, false));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(textLabel(label, QStringLiteral("color: @secondaryText; font-size: 12px;")));
    strip.value = textLabel(
        QString(), QStringLiteral("color: @headingText; font-size: 16px; font-weight: 600;"));
    strip.value->setObjectName(name + QStringLiteral("Value"));
    texts->addWidget(strip.value);
    top->addLayout(texts, 1);
    auto* badgeLabel = textLabel(badge, QStringLiteral("color: @accent; background: @rowHighlight; "
                                                       "border-radius: 8px; padding: 4px 10px; "
                                                       "font-size: 12px; font-weight: 600;"));
    top->addWidget(badgeLabel, 0, Qt::AlignVCenter);
    layout->addLayout(top);
    auto* divider = new QWidget();
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet());
    layout->addWidget(divider);
    strip.row = new QHBoxLayout();
    strip.row->setSpacing(8);
    layout->addLayout(strip.row);
    return card;
}

// One chip per option of `options`, in list order, each a keyboard focus stop that picks it.
template <typename Option>
void NextServiceReminderForm::rebuildChips(Strip& strip, const QList<Option>& options,
                                           QString (*chipText)(const std::optional<QString>&),
                                           std::function<void(const Option&)> pick) {
    // The two vectors are emptied along with the row, so that markChosen does not work through
    // entries for chips that are on their way out.
    clearRow(strip.row);
    strip.chips.clear();
    strip.stops.clear();
    for (const Option& option : options) {
        const QString text = chipText(option.name);
        auto* chip = new ChoiceChip(ChoiceChip::Kind::palette, text, ThemeColors::headingText(),
                                    false, false);
        // `pick` and `option` are captured by value, so the chip can still be tapped after the
        // list it was built from has been replaced. The same callable serves mouse clicks and the
        // keyboard stop.
        const auto choose = [pick, option] { pick(option); };
        chip->setOnClick(choose);
        auto* stop = makeChoiceFocusStop(
            chip, choose, option.name.value_or(text), QAccessible::RadioButton,
            [](QWidget* child, bool focused) {
                // The cast relies on `child` being the chip passed as the first argument.
                static_cast<ChoiceChip*>(child)->setFocused(focused);
            },
            false);
        // Equal stretch makes the chips share the width of the card evenly.
        strip.row->addWidget(stop, 1);
        // Chips and stops are appended together and share an index, which markChosen relies on. An
        // option without an id is stored as -1.
        strip.chips.emplace_back(option.id.value_or(-1), chip);
        strip.stops.emplace_back(stop);
    }
}

void NextServiceReminderForm::rebuildKmChips() {
    rebuildChips<ReminderKmListReminderKm>(km_, controller()->lists().reminderKmList.get(),
                                           &NextServiceReminderController::kmChipText,
                                           [this](const ReminderKmListReminderKm& option) {
                                               controller()->onReminderKmSelected(option);
                                           });
    // New chips are created unchosen, so the current selection has to be painted onto them again.
    showKmChoice();
}

void NextServiceReminderForm::rebuildMonthChips() {
    rebuildChips<RemindermonthListReminderMonth>(
        month_, controller()->lists().reminderMonthList.get(),
        &NextServiceReminderController::monthChipText,
        [this](const RemindermonthListReminderMonth& option) {
            controller()->onReminderMonthSelected(option);
        });
    showMonthChoice();
}

namespace {

// Matches by id and not by name. With ids 3, 5, 8 and a chosen id of 5, the second chip and its
// stop are marked and the others are unmarked; with no chosen id, every entry is unmarked. Null
// entries are skipped, since the guarded pointers empty themselves when a widget is deleted.
void markChosen(const std::vector<std::pair<qint64, QPointer<ChoiceChip>>>& chips,
                const std::vector<QPointer<KeyboardFocusHelper>>& stops,
                std::optional<qint64> chosenId) {
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const bool chosen = chosenId && chips.at(i).first == *chosenId;
        if (chips.at(i).second)
            chips.at(i).second->setChosen(chosen);
        if (i < stops.size() && stops.at(i))
            stops.at(i)->setProperty(kCheckedProperty, chosen);
    }
}

} // namespace

// A selected option that has no id still shows its name here, but no chip is highlighted.
void NextServiceReminderForm::showKmChoice() {
    const auto chosen = controller()->selectedReminderKm.get();
    km_.value->setText(shownName(chosen ? chosen->name : std::nullopt, QStringLiteral("Select KM"),
                                 chosen.has_value()));
    markChosen(km_.chips, km_.stops, chosen ? chosen->id : std::nullopt);
}

void NextServiceReminderForm::showMonthChoice() {
    const auto chosen = controller()->selectedReminderMonth.get();
    month_.value->setText(shownName(chosen ? chosen->name : std::nullopt,
                                    QStringLiteral("Select Month"), chosen.has_value()));
    markChosen(month_.chips, month_.stops, chosen ? chosen->id : std::nullopt);
}

// Takes the selector from the card's own object name, so the sheet keeps matching the frame set up
// in buildCard.
void NextServiceReminderForm::showMonthError() {
    if (monthCard_)
        monthCard_->setStyleSheet(
            cardLook(monthCard_->objectName(), controller()->reminderMonthError.get()));
}

void NextServiceReminderForm::save() {
    const QPointer<NextServiceReminderForm> self(this);
    // The lambda captures nothing and takes its data as parameters, because parameters are copied
    // into the coroutine frame, whereas captures would die with the temporary lambda at the first
    // suspension. The shared controller keeps the object alive until the save has finished.
    platform::async::fireAndForget(
        [](QPointer<NextServiceReminderForm> page,
           std::shared_ptr<NextServiceReminderController> c) -> QCoro::Task<> {
            auto saving = c->updateReminderSettings(QPointer<QWidget>(page.data()));
            const bool saved = co_await std::move(saving);
            // The page may have been closed during the wait, so it is checked again after
            // resuming. When the result is false the page stays open.
            if (!saved || !page)
                co_return;
            // Closing waits 200 ms, and the page can disappear in that time too, hence the second
            // check of `page` inside the callback.
            platform::async::Clock::instance().callAfter(kCloseDelayMs, page.data(), [page] {
                platform::nav::Navigator* navigator = platform::nav::Navigator::current();
                if (page && navigator)
                    navigator->close(page.data());
            });
        }(self, sharedController()),
        this);
}

// In list order. An entry can be null if its widget has already been deleted.
QList<KeyboardFocusHelper*> NextServiceReminderForm::kmStops() const {
    QList<KeyboardFocusHelper*> out;
    for (const auto& stop : km_.stops)
        out.append(stop.data());
    return out;
}

QList<KeyboardFocusHelper*> NextServiceReminderForm::monthStops() const {
    QList<KeyboardFocusHelper*> out;
    for (const auto& stop : month_.stops)
        out.append(stop.data());
    return out;
}

// Reached for presses that no child widget has accepted, such as those on the empty background.
void NextServiceReminderForm::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    ControllerPage::mousePressEvent(event);
}

} // namespace corvane
