/*
 * Builds the page that creates, edits or deletes an AMC plan. The values and the touched, error
 * and valid flags live in the shared AmcController; the fields write to it, and listeners kept in
 * watches_ bring its changes back to the widgets. With a plan id the page loads that plan after
 * the first frame, without one it validates the empty form. Saving runs from pressSubmit() through
 * submit(), deleting from confirmDelete() through runDelete(), and both end in finish() on
 * success. A static initializer at the end registers the page with the item selection.
 */
#include "corvane/widget/screen/amc/ui/amc_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/amc/controllers/amc_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/number/money.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The arrow keys move the focus along the AMC type chips (Space chooses, Tab leaves them).
class TypeChipArrows final : public QObject {
public:
    // The filter keeps plain pointers to the chips, so it must not outlive them. Its parent is the
    // strip that holds the chips, which deletes both together when the type block is rebuilt.
    TypeChipArrows(QList<QPushButton*> chips, QObject* parent)
        : QObject(parent)
        , chips_(std::move(chips)) {
        for (QPushButton* chip : chips_)
            chip->installEventFilter(this);
    }

protected:
    // Turns an arrow key into a step of +1 or -1 in the chip order. With three chips, Right on
    // index 0 moves the focus to 1; Right on index 2 gives 3, which is out of range, so the focus
    // stays. Other keys return false and reach the chip as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        else if (key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        // The cast holds because the filter is installed on the chips alone; the pointer is
        // compared, not used.
        const int at = chips_.indexOf(static_cast<QPushButton*>(watched));
        if (step == 0 || at < 0)
            return false;
        const int next = at + step;
        if (next >= 0 && next < chips_.size())
            chips_.at(next)->setFocus(Qt::TabFocusReason);
        // Consumed at the ends of the row too, because a QPushButton handles arrow keys itself and
        // could move the focus to some other button.
        return true;
    }

private:
    QList<QPushButton*> chips_;
};

// Makes a label without a parent; the layout it is added to takes it over. The sheet may contain
// colour names such as @mutedText, which is why it passes through themed() first.
QLabel* text(const QString& value, const QString& sheet, const QString& name = {}) {
    auto* label = new QLabel(value);
    // Without this, QLabel guesses the format and would render a value that looks like HTML as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// The pickers work with QDateTime and the controller with QDate. A date becomes the start of that
// day, and no date stays no date instead of turning into an invalid one.
std::optional<QDateTime> asDateTime(const std::optional<QDate>& date) {
    return date ? std::optional<QDateTime>(date->startOfDay()) : std::nullopt;
}

// Asks the application's Clock instead of QDate::currentDate(), so the date limits of both pickers
// follow the same time source.
QDate today() {
    return platform::async::Clock::instance().now().date();
}

} // namespace

// Shares ownership of the controller, which may already have been used by an earlier page. Each
// build method takes the first state of its widgets from the controller and then registers
// listeners for later changes.
AmcForm::AmcForm(std::shared_ptr<AmcController> controller, std::optional<QString> planId,
                 QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller))
    , planId_(std::move(planId)) {
    setObjectName(QStringLiteral("amcForm"));
    AmcController* c = controller_.get();
    // Comes before the sections are built, since they take their first marks from the flags reset
    // here.
    c->resetValidation();
    // Not waited for: the type block watches the loading flag and the list, so the chips appear
    // whenever the answer arrives.
    platform::async::fireAndForget(c->fetchPackageTypeList(), this);

    auto* content = new QWidget();
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("PLAN INFO")));
    body->addWidget(buildPlanInfo());
    body->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("BENEFITS & EXCLUSIONS")));
    body->addWidget(buildBenefits());
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("SERVICES")));
    body->addWidget(buildServices());
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("PRICING")));
    body->addWidget(buildPricing());
    body->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("OFFER VALIDITY")));
    body->addWidget(buildValidity());
    body->addStretch(1);

    const QString label = isEdit() ? QStringLiteral("Update Plan") : QStringLiteral("Create Plan");
    submitButton_ = new NormalButton(label, [this] { pressSubmit(); });
    submitButton_->setObjectName(QStringLiteral("amcSubmitButton"));
    submitButton_->setAccessibleName(label);
    // The button is handed the address of busy_, a member of this form; updateBusy() is the place
    // that writes it.
    submitButton_->setIsLoading(&busy_);
    shake_ = new ShakeWidget(submitButton_);
    auto* bottom = new QWidget();
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 16);
    bottomLayout->addWidget(shake_);
    // The listener uses the bare this pointer, so the subscription must not outlast the form; it
    // is held in the member watches_ for that reason.
    watches_.push_back(c->isSubmitting.listen([this](bool) { updateBusy(); }));

    AppBarOptions bar;
    if (isEdit()) {
        deleteButton_ = new QPushButton();
        deleteButton_->setObjectName(QStringLiteral("amcDeleteButton"));
        deleteButton_->setAccessibleName(QStringLiteral("Delete Plan"));
        deleteButton_->setToolTip(QStringLiteral("Delete Plan"));
        deleteButton_->setFlat(true);
        deleteButton_->setCursor(Qt::PointingHandCursor);
        deleteButton_->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; }"));
        deleteButton_->setIcon(QIcon(
            platform::ui::materialIconPixmap(QStringLiteral("delete"), 22, ThemeColors::danger())));
        deleteButton_->setIconSize(QSize(22, 22));
        connect(deleteButton_, &QPushButton::clicked, this, [this] { confirmDelete(); });
        bar.actions.append(deleteButton_);
    }
    const QString title = isEdit() ? QStringLiteral("Edit AMC Plan") : QStringLiteral("AMC Plan");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new WebFormLayout(FormUIHelper::buildRedesignFormWrapper(content), this);
    layout->setAppBar(customAppBar(title, bar));
    layout->setTitle(title);
    layout->setBottomBar(bottom);
    column->addWidget(layout);

    // After the first frame: a new plan shows every missing field at once; an existing one is
    // loaded from the controller's list.
    platform::async::fireAndForget(
        [](QPointer<AmcForm> form) -> QCoro::Task<> {
            // The form comes in as a parameter, not as a capture. Parameters are moved into the
            // coroutine's frame, while the lambda object with its captures is a temporary that is
            // gone once the enclosing statement ends, before this wait is over.
            co_await platform::async::afterNextFrame();
            // The page may have been closed during the wait; the QPointer is null then.
            if (!form)
                co_return;
            // For a new plan the returned field name is dropped: the call is made for the flags it
            // sets, which the listeners turn into marks on the fields.
            if (form->planId_)
                form->controller_->loadPlanDetails(*form->planId_);
            else
                (void)form->controller_->validateAllFields();
        }(QPointer<AmcForm>(this)),
        this);
}

AmcForm::~AmcForm() = default;

// Reached when no child widget has taken the press, such as a click on an empty area. The base
// class still gets the event afterwards.
void AmcForm::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    QWidget::mousePressEvent(event);
}

// Creates a field without a parent, to be adopted by the card it is put in. The label doubles as
// the accessible name, and name becomes the object name.
BorderTextField* AmcForm::textField(const QString& name, const QString& label,
                                    const QString& hint) {
    auto* field = new BorderTextField();
    field->setObjectName(name);
    field->setLabel(label);
    field->setHint(hint);
    field->setAccessibleName(label);
    return field;
}

// Marks a field as wrong only once its error may be shown: the error flag must be set, and either
// the user has touched the field or all errors are being shown. An empty, untouched field has
// error true but no mark until touched or showAllErrors turns true. Both flags are captured by
// reference, so they must be members of the controller, which this form keeps alive.
void AmcForm::showErrorWhen(BorderTextField* field, platform::state::Rx<bool>& error,
                            platform::state::Rx<bool>& touched) {
    AmcController* c = controller_.get();
    const QPointer<BorderTextField> target(field);
    // The argument is ignored and all three flags are read afresh, because the same function
    // listens to each of them.
    const auto mark = [target, &error, &touched, c](bool) {
        if (target)
            target->setHasError(error.get() && (touched.get() || c->showAllErrors.get()));
    };
    watches_.push_back(error.listen(mark));
    watches_.push_back(touched.listen(mark));
    watches_.push_back(c->showAllErrors.listen(mark));
    // Sets the starting mark from the current flags, before any of them changes.
    mark(false);
}

QWidget* AmcForm::buildPlanInfo() {
    AmcController* c = controller_.get();
    nameField_ = textField(QStringLiteral("amcPlanNameField"), QStringLiteral("Plan Name"),
                           QStringLiteral("Enter Plan Name"));
    nameField_->setController(&c->planNameController);
    nameField_->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    nameField_->setTextInputAction(TextInputAction::Next);
    // Spaces alone count as empty: "  " sets the error flag and clears the valid flag, "Gold" does
    // the opposite.
    nameField_->setOnChanged([c](const QString& value) {
        const bool empty = value.trimmed().isEmpty();
        // Set before nameIsValid, because the valid mark below listens to nameIsValid but not to
        // nameTouched. In the reverse order the first typed letter would be judged while the field
        // still counts as untouched.
        c->nameTouched.set(true);
        c->nameHasError.set(empty);
        c->nameIsValid.set(!empty);
        // Once the user has typed, the name is no longer a prefilled one.
        c->isNamePrefilled = false;
    });
    showErrorWhen(nameField_, c->nameHasError, c->nameTouched);
    const QPointer<BorderTextField> name(nameField_);
    // The counterpart of showErrorWhen() for the valid mark, under the same condition that the
    // field is touched or all errors are shown.
    const auto valid = [name, c](bool) {
        if (name)
            name->setShowValidState(c->nameIsValid.get() &&
                                    (c->nameTouched.get() || c->showAllErrors.get()));
    };
    watches_.push_back(c->nameIsValid.listen(valid));
    watches_.push_back(c->showAllErrors.listen(valid));
    valid(false);

    // Rebuilds the whole type block when one of the watched values changes. These are the seven
    // values that buildTypeBlock() reads; a further one read there needs a watch here too, or the
    // block would go stale.
    auto* types = new platform::ui::RxRebuilder([this] { return buildTypeBlock(); });
    types->setObjectName(QStringLiteral("amcTypeBlock"));
    types->watch(c->isLoadingTypes);
    types->watch(c->packageTypes);
    types->watch(c->selectedPackageType);
    types->watch(c->typeHasError);
    types->watch(c->typeTouched);
    types->watch(c->typeIsValid);
    types->watch(c->showAllErrors);
    return FormUIHelper::buildRedesignCard({nameField_, types});
}

// Builds the block anew from the controller's current state, in one of three shapes: loading, a
// row of chips, or a message with Retry. Widgets do not survive a rebuild, so anything to be
// remembered across it, such as the focus, is kept in a member of the form.
QWidget* AmcForm::buildTypeBlock() {
    AmcController* c = controller_.get();
    auto* block = new QWidget();
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    const bool shown = c->typeTouched.get() || c->showAllErrors.get();
    const bool error = c->typeHasError.get() && shown;
    const bool valid = c->typeIsValid.get() && shown;
    // An error takes precedence over the valid colour, and before the field is touched the label
    // keeps its idle colour.
    const QString colour = error   ? QStringLiteral("@fieldError")
                           : valid ? QStringLiteral("@fieldValid")
                                   : QStringLiteral("@fieldIdleLabel");
    column->addWidget(
        text(QStringLiteral("AMC Type *"),
             QStringLiteral("font-size: 13px; font-weight: 600; color: %1;").arg(colour),
             QStringLiteral("amcTypeLabel")));
    // Checked before the list, so that an empty list still being fetched is not reported as having
    // no types.
    if (c->isLoadingTypes.get()) {
        auto* row = new QHBoxLayout();
        row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("hourglass_empty"), 16,
                                                      ThemeColors::mutedText()));
        row->addWidget(text(QStringLiteral("Loading AMC Types..."),
                            QStringLiteral("font-size: 13px; color: @mutedText;"),
                            QStringLiteral("amcTypesLoading")));
        row->addStretch(1);
        column->addLayout(row);
    } else if (!c->packageTypes.get().isEmpty()) {
        auto* strip = new QWidget();
        auto* chips = new QHBoxLayout(strip);
        chips->setContentsMargins(0, 0, 0, 0);
        chips->setSpacing(8);
        // -1 stands for no selection and also for a selected type without an id.
        const qint64 chosenId =
            c->selectedPackageType.get() ? c->selectedPackageType.get()->id.value_or(-1) : -1;
        QList<QPushButton*> built;
        QPushButton* chosenChip = nullptr;
        for (const AmcTypeListTypes& type : c->packageTypes.get()) {
            // Chips are matched by id, not by name. A type without an id counts as -2, which
            // cannot equal the -1 of a missing selection, and the check for 0 or more rules out
            // both. With type 4 selected, chosenId is 4 and just the chips with id 4 are checked.
            const bool chosen = chosenId >= 0 && type.id.value_or(-2) == chosenId;
            const QString name = type.name.value_or(QString());
            auto* chip = new QPushButton(name);
            chip->setObjectName(QStringLiteral("amcTypeChip"));
            chip->setAccessibleName(QStringLiteral("AMC type ") + name);
            chip->setCheckable(true);
            chip->setChecked(chosen);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(AppTheme::choiceChipSheet(chosen));
            if (chosen)
                chip->setIcon(QIcon(platform::ui::materialIconPixmap(
                    QStringLiteral("check"), 16, ThemeColors::onAccent(), 2.0)));
            if (chosen)
                chosenChip = chip;
            built.append(chip);
            // The type is captured by value, since the loop variable refers into the controller's
            // list, which a later fetch may replace.
            connect(chip, &QPushButton::clicked, this, [this, c, type, chip] {
                // Read before the first set() below: those changes trigger a rebuild of the row,
                // after which this chip's focus can no longer be asked for.
                typeChipFocused_ = chip->hasFocus();
                c->typeTouched.set(true);
                c->selectedPackageType.set(type);
                c->packageTypeTextController.setText(type.name.value_or(QString()));
                c->typeHasError.set(false);
                c->typeIsValid.set(true);
            });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        new TypeChipArrows(built, strip);
        // Chosen by the keys: the focus stays on the chosen chip of the rebuilt row.
        if (typeChipFocused_ && chosenChip) {
            // Used up at once, so a later rebuild for some other reason does not pull the focus
            // back to the chip.
            typeChipFocused_ = false;
            QPointer<QPushButton> focus(chosenChip);
            // At this point the new chip is not yet part of the form, so the focus is set a frame
            // later. Another rebuild may delete the chip in between, hence the QPointer.
            platform::async::afterNextFrame(this, [focus] {
                if (focus)
                    focus->setFocus(Qt::TabFocusReason);
            });
        }
        auto* scroller = new QScrollArea();
        scroller->setObjectName(QStringLiteral("amcTypeChips"));
        scroller->setAccessibleName(QStringLiteral("AMC types"));
        scroller->setWidget(strip);
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The vertical scroll bar is switched off, so the area has to be tall enough for a full
        // row: a strip that asks for 32 pixels gets 36.
        scroller->setFixedHeight(strip->sizeHint().height() + 4);
        column->addWidget(scroller);
    } else {
        auto* row = new QHBoxLayout();
        row->addWidget(text(QStringLiteral("No AMC Types found"),
                            QStringLiteral("font-size: 13px; color: @fieldError;"),
                            QStringLiteral("amcNoTypes")));
        auto* retry = new QPushButton(QStringLiteral("Retry"));
        retry->setObjectName(QStringLiteral("amcTypesRetry"));
        retry->setAccessibleName(QStringLiteral("Retry loading AMC types"));
        retry->setFlat(true);
        retry->setCursor(Qt::PointingHandCursor);
        retry->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @accent; font-weight: 600; border: none; background: "
            "transparent; }")));
        connect(retry, &QPushButton::clicked, this, [this] {
            // Passes true, unlike the first fetch in the constructor, which leaves the argument at
            // its default.
            platform::async::fireAndForget(controller_->fetchPackageTypeList(true), this);
        });
        row->addWidget(retry);
        row->addStretch(1);
        column->addLayout(row);
    }
    // Added below whichever of the three shapes was built, so the message can also appear while
    // the types are loading.
    if (error)
        column->addWidget(text(QStringLiteral("Please select an AMC type"),
                               QStringLiteral("font-size: 12px; color: @fieldError;"),
                               QStringLiteral("amcTypeError")));
    return block;
}

// Neither field is passed to showErrorWhen(), so this page puts no error mark on them. Both have
// the same three-line limit and the same kind of formatter.
QWidget* AmcForm::buildBenefits() {
    AmcController* c = controller_.get();
    BorderTextField* included =
        textField(QStringLiteral("amcIncludedField"), QStringLiteral("Extra Included Benefits"),
                  QStringLiteral("Enter Description"));
    included->setController(&c->includedServicesController);
    BorderTextField* excluded =
        textField(QStringLiteral("amcExcludedField"), QStringLiteral("Excluded Services"),
                  QStringLiteral("Enter Exclusions"));
    excluded->setController(&c->excludedServicesController);
    for (BorderTextField* field : {included, excluded}) {
        field->setMultiline(true);
        field->setMaxLines(3);
        field->setInputFormatters({std::make_shared<AddressTextInputFormatter>()});
    }
    return FormUIHelper::buildRedesignCard({included, excluded});
}

// The card and the sheet it opens share the controller's serviceSelectionController, so services
// chosen in the sheet belong to the same selection the card displays.
QWidget* AmcForm::buildServices() {
    ServicesPartsCardOptions options;
    options.controller = controller_->serviceSelectionController;
    options.showComplaints = false;
    options.showSpareParts = false;
    options.showServices = true;
    options.formatAmount = [](double value) {
        return platform::number::Money::fromNumberOrZero(value).toWholeRupeeText();
    };
    // The callback is stored in the card's options and runs on a later click, so it holds the form
    // weakly and checks it before use.
    const QPointer<AmcForm> self(this);
    options.onAddItems = [self] {
        if (!self)
            return;
        KeyboardDismissHelper::dismiss(self);
        showServiceBottomSheet(self, self->controller_->serviceSelectionController, false, false,
                               true, {.showAmc = false, .showCommissionFields = false});
    };
    auto* card = new ServicesPartsCard(std::move(options));
    card->setObjectName(QStringLiteral("amcServicesCard"));
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 0, 12, 0);
    column->addWidget(card);
    return box;
}

// The price is read-only and follows priceController, so it cannot be typed in here; the offer
// price is the editable one of the two.
QWidget* AmcForm::buildPricing() {
    AmcController* c = controller_.get();
    priceField_ = textField(QStringLiteral("amcPriceField"), QStringLiteral("Price (₹)"),
                            QStringLiteral("0"));
    priceField_->setController(&c->priceController);
    priceField_->setReadOnly(true);
    showErrorWhen(priceField_, c->priceHasError, c->priceTouched);
    offerPriceField_ = textField(QStringLiteral("amcOfferPriceField"),
                                 QStringLiteral("Offer Price (₹)"), QStringLiteral("0"));
    offerPriceField_->setController(&c->offerPriceController);
    // Typing marks the field as touched and derives the error from emptiness alone, after
    // trimming: "  " is an error, "250" is not.
    offerPriceField_->setOnChanged([c](const QString& value) {
        c->offerPriceTouched.set(true);
        c->offerPriceHasError.set(value.trimmed().isEmpty());
    });
    showErrorWhen(offerPriceField_, c->offerPriceHasError, c->offerPriceTouched);
    return FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({priceField_, offerPriceField_})});
}

// The pickers report to chooseStartDate() and chooseEndDate(), which write to the controller;
// showDates then copies the controller's dates back. Dates set elsewhere, such as by loading a
// plan or by the end-date default, therefore show up in the same way.
QWidget* AmcForm::buildValidity() {
    AmcController* c = controller_.get();
    startField_ = new CustomDateTimePicker();
    startField_->setObjectName(QStringLiteral("amcStartDateField"));
    startField_->setAccessibleName(QStringLiteral("Offer Start Date"));
    startField_->setLabel(QStringLiteral("Offer Start Date"));
    startField_->setHint(QStringLiteral("DD-MM-YYYY"));
    startField_->setFirstDate(today().startOfDay());
    startField_->setOnDateSelected([this](std::optional<QDateTime> picked) {
        chooseStartDate(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
    });
    endField_ = new CustomDateTimePicker();
    endField_->setObjectName(QStringLiteral("amcEndDateField"));
    endField_->setAccessibleName(QStringLiteral("Offer End Date"));
    endField_->setLabel(QStringLiteral("Offer End Date"));
    endField_->setHint(QStringLiteral("DD-MM-YYYY"));
    endField_->setOnDateSelected([this](std::optional<QDateTime> picked) {
        chooseEndDate(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
    });
    // Lets eventFilter() see when the end field gets the focus, which is needed to select a date
    // filled in by default.
    endField_->editor()->installEventFilter(this);

    const QPointer<CustomDateTimePicker> start(startField_);
    const QPointer<CustomDateTimePicker> end(endField_);
    // Refreshes both pickers whichever date changed, because the earliest selectable end date
    // depends on the start date.
    const auto showDates = [start, end, c] {
        if (!start || !end)
            return;
        start->setSelectedDate(asDateTime(c->offerStartDate.get()));
        end->setSelectedDate(asDateTime(c->offerEndDate.get()));
        // With a start of 10 June the end picker begins at 10 June; without a start it begins
        // today.
        end->setFirstDate(c->offerStartDate.get().value_or(today()).startOfDay());
    };
    // Follows the rule of showErrorWhen() for the two pickers, which are not BorderTextField
    // objects and so cannot use that method.
    const auto showErrors = [start, end, c](bool) {
        if (!start || !end)
            return;
        start->setHasError(c->startDateHasError.get() &&
                           (c->startDateTouched.get() || c->showAllErrors.get()));
        end->setHasError(c->endDateHasError.get() &&
                         (c->endDateTouched.get() || c->showAllErrors.get()));
    };
    watches_.push_back(c->offerStartDate.listen([showDates](const auto&) { showDates(); }));
    watches_.push_back(c->offerEndDate.listen([showDates](const auto&) { showDates(); }));
    for (platform::state::Rx<bool>* flag :
         {&c->startDateHasError, &c->startDateTouched, &c->endDateHasError, &c->endDateTouched,
          &c->showAllErrors})
        watches_.push_back(flag->listen(showErrors));
    // Listeners report later changes, so the first dates and error marks are set by hand.
    showDates();
    showErrors(false);
    return FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({startField_, endField_})});
}

// Stores the start date and keeps the end date consistent with it. If the end is 10 March and the
// start moves to 20 March, the end is cleared; an end on the same day as the start is kept. A null
// date clears the start and sets its error flag.
void AmcForm::chooseStartDate(std::optional<QDate> date) {
    AmcController* c = controller_.get();
    c->startDateTouched.set(true);
    // Has to be read before the start date is set, since that change may fill in the end date.
    const bool endWasEmpty = !c->offerEndDate.get().has_value();
    // The end-date default runs inside this change.
    c->offerStartDate.set(date);
    // The end was empty before and has a value now, so it came from the default and not from the
    // user; eventFilter() uses this.
    if (endWasEmpty && c->offerEndDate.get())
        endFromDefault_ = true;
    c->startDateHasError.set(!date.has_value());
    // Compares with the end date as it stands after the default has run, not with the earlier
    // value.
    if (date && c->offerEndDate.get() && *c->offerEndDate.get() < *date)
        c->offerEndDate.set(std::nullopt);
}

// When the end field gets the focus while holding a default date, its whole text is selected, so
// typing replaces the date. The event itself is never swallowed here: it goes on to the base
// class.
bool AmcForm::eventFilter(QObject* watched, QEvent* event) {
    if (endField_ && watched == endField_->editor() && event->type() == QEvent::FocusIn &&
        endFromDefault_) {
        // After the event: a mouse press that gave the focus places the caret next.
        const QPointer<FormattedLineEdit> editor(endField_->editor());
        platform::async::afterNextFrame(this, [editor] {
            // The user may have moved on within that frame; selecting text in a field that lost
            // the focus would be misleading.
            if (editor && editor->hasFocus())
                editor->selectAll();
        });
    }
    return QWidget::eventFilter(watched, event);
}

// A date chosen by the user ends the default state, so the field no longer selects its text on
// focus. The order of the dates is not compared here; the lower limit is the first date given to
// the picker in buildValidity().
void AmcForm::chooseEndDate(std::optional<QDate> date) {
    AmcController* c = controller_.get();
    c->endDateTouched.set(true);
    endFromDefault_ = false;
    c->offerEndDate.set(date);
    c->endDateHasError.set(!date.has_value());
}

// Two flags cover one save: pressed_ spans the whole run of submit(), including the checks before
// anything is sent, and isSubmitting reports the controller's own sending.
void AmcForm::updateBusy() {
    busy_.set(pressed_ || controller_->isSubmitting.get());
}

void AmcForm::pressSubmit() {
    // One save per press: busy from the click, before the checks run.
    if (pressed_ || controller_->isSubmitting.get())
        return;
    // Set before submit() starts, so a second click during the validation returns at the check
    // above. submit() clears it again.
    pressed_ = true;
    updateBusy();
    platform::async::fireAndForget(submit(), this);
}

// Validates, sends and closes the page on success. The page can be destroyed during either wait,
// so after each one self is tested before a member is used.
QCoro::Task<> AmcForm::submit() {
    const QPointer<AmcForm> self(this);
    // An own share of the controller, so a save already under way can finish even if the page and
    // its share are gone.
    const std::shared_ptr<AmcController> c = controller_;
    bool saved = false;
    if (planId_ && c->amcPlanId != planId_) {
        // The plan's details never loaded (it is not in the list): an update would be sent as
        // a new plan, so nothing is sent.
        ModernToast::showError(QStringLiteral("Plan not found"));
    } else {
        // validateAllFields() returns the name of a failing field, or nothing when the form is
        // valid, so the result is inverted into a yes or no.
        std::function<bool()> check = [c] { return !c->validateAllFields().has_value(); };
        auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
        const bool valid = co_await std::move(checking);
        // Nothing is sent if the page was closed or hidden while the validation was running.
        if (valid && self && self->isVisible()) {
            auto saving = c->submitForm();
            saved = co_await std::move(saving);
        }
    }
    if (!self)
        co_return;
    // Reached after a failed check, a plan that was not found and a refused save as well, so the
    // button can be pressed again in each case.
    pressed_ = false;
    updateBusy();
    if (saved)
        finish(true);
}

// Does nothing for a new plan, which has no id to delete, or while a delete is already running.
// The delete itself starts from the dialog's confirm callback.
void AmcForm::confirmDelete() {
    if (!planId_ || deleting_)
        return;
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Plan");
    params.message = QStringLiteral(
        "Are you sure you want to delete this AMC plan? This action cannot be undone.");
    params.icon = QStringLiteral("delete");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    const QPointer<AmcForm> self(this);
    params.onConfirm = [self] {
        // Tested again at the moment of confirming: the page may be gone, or a second click on
        // Delete may arrive before the dialog has closed.
        if (!self || self->deleting_)
            return;
        // Set before leaving the dialog, so that a repeated confirm finds it set and returns.
        self->deleting_ = true;
        AppNavigation::back();
        platform::async::fireAndForget(self->runDelete(), self.data());
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    dialog->setObjectName(QStringLiteral("amcDeleteDialog"));
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, true, this), this);
}

// Needs planId_ to hold a value, which confirmDelete() has checked before showing the dialog. The
// weak self and the own share of the controller serve the same purpose as in submit().
QCoro::Task<> AmcForm::runDelete() {
    const QPointer<AmcForm> self(this);
    const std::shared_ptr<AmcController> c = controller_;
    auto deleting = c->deletePackage(*planId_);
    const bool deleted = co_await std::move(deleting);
    if (!self)
        co_return;
    // Cleared on failure too, so the page stays open and the delete can be tried again.
    deleting_ = false;
    if (deleted)
        finish(true);
}

// Closes the page and hands the result to whoever opened it. Both callers pass true, after a save
// and after a delete, so the opener cannot tell the two apart by this value.
void AmcForm::finish(bool saved) {
    AppNavigation::close(this, QVariant(saved));
}

namespace {

// The item selection's "AMC Plans" tab opens this page to add a plan.
[[maybe_unused]] const bool kSelectionAmcFormInstalled = [] {
    // Runs during static initialization, when this source is linked into the program. The
    // dependency points one way: this page knows the selection controller, which gets to the page
    // through the stored function.
    GenericServiceSelectionController::setAmcFormPageBuilder(
        [](std::shared_ptr<AmcController> controller) -> QWidget* {
            // No plan id is given, so the page opens for a new plan, using the controller supplied
            // by the caller.
            return new AmcForm(std::move(controller));
        });
    return true;
}();

} // namespace

} // namespace corvane
