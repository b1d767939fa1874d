/*
 * Builds the vehicle entry form from widgets bound to state that the host passes in through the
 * options, and runs the save. Typed text, picks and dates go out through the host's callbacks;
 * errors, suggestions, selections and dates come back through observable values that the fields
 * follow or are rebuilt from. The form itself keeps the ids, the subscriptions and the save state.
 * A press on the save button passes the host's block test, then validation, then the host's
 * submit, with the button busy until that ends. The host's observables and the list controller
 * must outlive the form's use of them.
 */
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/vehicle_field_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/small_utils.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/vehicle/generic/allowed_characters_formatter.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/text_input_action.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Flag = platform::state::Rx<bool>;

// A missing flag counts as false, so optional flags need no test of their own at the places that
// read them.
bool flagOf(const Flag* flag) {
    return flag != nullptr && flag->get();
}

// Vehicle name, brand and variant: letters, digits and white space, at most 50, in capitals.
TextInputFormatterList suggestionFormatters() {
    return {std::make_shared<const AllowedCharactersFormatter>(QStringLiteral("[a-zA-Z0-9\\s]")),
            std::make_shared<const LengthLimitingTextInputFormatter>(50),
            std::make_shared<const AllCapsWithSpaceInputFormatter>()};
}

ItemColors itemColors(const QMap<QString, QColor>& map) {
    ItemColors out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Takes the keyboard focus from whichever widget of the application holds it, not just from one of
// this form; with no focus it does nothing.
void dropFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Where `selected` stands in `items` (same id and name); -1 for none. The master records have
// no equality of their own.
template <typename T>
int indexOfEntry(const QList<T>& items, const std::optional<T>& selected) {
    // The first match wins when an id and name occur twice. A selection that the list does not
    // hold, for example because the list is still empty, gives -1 just as no selection does.
    if (!selected)
        return -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).id == selected->id && items.at(i).name == selected->name)
            return i;
    }
    return -1;
}

// Translates the -1 of indexOfEntry into the empty optional that the chip and swatch builders take
// for "nothing chosen"; index 0 is a real choice and stays.
std::optional<int> chosenIndex(int index) {
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// Three entries give 0, 1, 2. The chip and swatch builders work on these positions because an int
// can be compared, which the records themselves cannot.
template <typename T>
QList<int> indices(const QList<T>& items) {
    QList<int> out;
    for (int i = 0; i < items.size(); ++i)
        out.append(i);
    return out;
}

// A drop-down of a master list: the entries by index, the chosen one selected, a choice
// handed on as the entry.
template <typename T>
BorderTextField* masterDropdown(const char* name, const QString& label, const QString& hint,
                                const QList<T>& items, const std::optional<T>& selected,
                                std::function<QString(const T&)> captionOf,
                                std::function<void(const T&)> onChosen) {
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    QList<DropdownItem> entries;
    // The value of an entry is its position, which the change handler below turns back into the
    // record.
    for (int i = 0; i < items.size(); ++i)
        entries.append({QVariant(i), captionOf(items.at(i)), {}});
    field->setDropdownItems(entries);
    // A selection outside the list leaves the field without a selected value, so its hint can
    // stand in.
    if (const int at = indexOfEntry(items, selected); at >= 0)
        field->setSelectedValue(QVariant(at));
    // The handler owns a copy of the list the entries were built from. A position therefore still
    // leads to the record the user saw, even if the source list has been replaced since.
    field->setOnDropdownChanged([items, onChosen](const QVariant& value) {
        // An invalid or null value must stop here: toInt would make it 0 and so report the first
        // entry as chosen.
        if (!value.isValid() || value.isNull())
            return;
        const int index = value.toInt();
        if (onChosen && index >= 0 && index < items.size())
            onChosen(items.at(index));
    });
    return field;
}

// A chip row of a master list, by position (the records have no equality of their own). The
// chosen chip again is reported as none and ignored: the value cannot be unset here.
template <typename T>
QWidget* chipField(const char* name, const QString& title, platform::state::RxList<T>& list,
                   platform::state::Rx<std::optional<T>>& chosen,
                   const QMap<QString, QColor>& colors, std::function<void(const T&)> onChosen) {
    // The list and the chosen value are captured by reference and read again at each rebuild, so
    // both must live as long as the field. The colours, the title and the handler are copies.
    auto* field = new platform::ui::RxRebuilder([&list, &chosen, colors, title,
                                                 onChosen]() -> QWidget* {
        // One snapshot serves the captions, the positions and the handler of this build, so they
        // agree with each other. That is why items.at(*i) below needs no range test.
        const QList<T> items = list.get();
        SelectionFieldOptions look;
        look.itemColors = itemColors(colors);
        return FormUIHelper::buildRedesignSelectionField<int>(
            [items](const int& i) { return GenericVehicleForm::titleCaption(items.at(i).name); },
            indices(items), title,
            [items, onChosen](std::optional<int> i) {
                if (i && onChosen)
                    onChosen(items.at(*i));
            },
            chosenIndex(indexOfEntry(items, chosen.get())), look);
    });
    field->setObjectName(QString::fromLatin1(name));
    // Both sources are watched: a new list changes the chips, and a new choice, also one made by
    // the host's code, changes which chip is marked.
    field->watch(list);
    field->watch(chosen);
    return field;
}

// A swatch row of a master list; every click is reported, the chosen swatch too.
template <typename T>
QWidget* swatchField(const char* name, const QString& title, platform::state::RxList<T>& list,
                     platform::state::Rx<std::optional<T>>& chosen,
                     QColor (*colorOf)(const QString&), std::function<void(const T&)> onChosen) {
    // Works as chipField does, with the same references that must outlive the field, but gets each
    // colour from a function of the entry's name instead of a prepared map.
    auto* field = new platform::ui::RxRebuilder([&list, &chosen, colorOf, title,
                                                 onChosen]() -> QWidget* {
        const QList<T> items = list.get();
        return FormUIHelper::buildRedesignColorPalette<int>(
            [items, colorOf](const int& i) {
                // An entry without a name is looked up under the empty string, while its caption
                // becomes "N/A".
                return colorOf(items.at(i).name.value_or(QString()));
            },
            [items](const int& i) { return GenericVehicleForm::titleCaption(items.at(i).name); },
            indices(items), title,
            [items, onChosen](std::optional<int> i) {
                if (i && onChosen)
                    onChosen(items.at(*i));
            },
            chosenIndex(indexOfEntry(items, chosen.get())));
    });
    field->setObjectName(QString::fromLatin1(name));
    field->watch(list);
    field->watch(chosen);
    return field;
}

// The picker works with date-times, so a date is handed over as the start of its day in local
// time. The way back in buildDateField keeps only the date part, so the time never reaches the
// host.
std::optional<QDateTime> asDateTime(const std::optional<QDate>& date) {
    if (!date || !date->isValid())
        return std::nullopt;
    return date->startOfDay();
}

} // namespace

// Decides how a validated field looks from its flags, in order of precedence. With error set, the
// field stays plain until validation is shown or the user is typing; with success and error both
// set, success does not count.
GenericVehicleForm::FieldLook GenericVehicleForm::displayState(bool populating, bool showValidation,
                                                               bool typing, bool error,
                                                               bool success) {
    // While the host fills the form, neither errors nor valid marks show, so that values being
    // loaded do not flicker through validation colours.
    if (populating)
        return FieldLook::Plain;
    if (error && (showValidation || typing))
        return FieldLook::Error;
    // An error that was held back above ends up here too, and must not be shown as valid: error
    // and success with no typing and no validation shown gives Plain.
    if (success && !error)
        return FieldLook::Valid;
    return FieldLook::Plain;
}

// Only a missing name becomes "N/A"; a name that is present but empty goes through toTitleCase
// like any other.
QString GenericVehicleForm::titleCaption(const std::optional<QString>& name) {
    return name ? toTitleCase(*name) : QStringLiteral("N/A");
}

// Binds a widget to any number of observables: refresh runs once right away and again whenever one
// of the sources changes. The subscriptions are stored in the form, not in the widget, so they
// last until the form goes. The sources are taken by reference, so callers must not dereference a
// null pointer to pass one.
template <typename... Sources>
void GenericVehicleForm::follow(QWidget* owner, std::function<void()> refresh,
                                Sources&... sources) {
    // The owner can be deleted before the form that holds the subscriptions. The QPointer then
    // turns null and the refresh, which usually captures the raw field pointer, is skipped.
    const QPointer<QWidget> guard(owner);
    const auto guarded = [guard, refresh] {
        if (guard)
            refresh();
    };
    // This first call gives the widget the current state; listening alone would leave it unset
    // until the next change.
    guarded();
    (subscriptions_.push_back(sources.listen([guarded](const auto&) { guarded(); })), ...);
}

// Assembles the page from top to bottom, then wires the button and wraps everything in the layout.
// The order matters in places: the button exists before refreshButton sets its text, and layout_
// exists before setTitle fills it.
GenericVehicleForm::GenericVehicleForm(GenericVehicleFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("GenericVehicleForm"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // 1-2: the host's blocks.
    if (options_.ownerBlock)
        column->addWidget(options_.ownerBlock);
    if (options_.vehicleListBlock)
        column->addWidget(options_.vehicleListBlock);
    // 3
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Vehicle Details")));
    column->addWidget(buildSpecificationsFields());
    // 4
    auto* identity = FormUIHelper::buildRedesignExpandableSection(
        {buildIdentityFields()}, BoolFlagRef::of(*options_.identitySectionExpanded),
        QStringLiteral("Identity & Documents"));
    identity->setObjectName(QStringLiteral("identitySection"));
    column->addWidget(identity);
    // 5
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Service Reminders")));
    column->addWidget(buildReminderFields());
    // 6
    column->addSpacing(32);

    // The text is empty for now; refreshButton sets it further down according to the edit mode.
    saveButton_ = new NormalButton(QString(), [this] { submit(); });
    saveButton_->setObjectName(QStringLiteral("saveVehicleButton"));
    // The button keeps a pointer to buttonBusy_, which the destructor takes back.
    saveButton_->setIsLoading(&buttonBusy_);
    // The shake wrapper takes the button in, so it is the wrapper that gets placed, either in the
    // column here or in the bottom bar further down. runSubmit hands it to the validation.
    shakeKey_ = new ShakeWidget(saveButton_);
    shakeKey_->setObjectName(QStringLiteral("saveVehicleShake"));
    // An embedded form has its button scroll with the fields; a page of its own gets it in a fixed
    // bar below the scroll area.
    if (options_.isEmbedded) {
        column->addWidget(shakeKey_);
        column->addSpacing(16);
    }
    column->addStretch(1);

    // The button is busy while either the form's own save runs or the host reports loading.
    // Deriving both from one place keeps the end of one from clearing the busy state while the
    // other still goes on.
    const auto busy = [this] { buttonBusy_.set(submitting_.get() || flagOf(options_.isLoading)); };
    // Sets the starting value, since a host may already be loading when the form is built.
    busy();
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    if (options_.isLoading)
        subscriptions_.push_back(options_.isLoading->listen([busy](const bool&) { busy(); }));
    refreshButton();
    // Without an edit mode flag the text can never change, so there is nothing to listen to.
    if (options_.isEditMode)
        subscriptions_.push_back(
            options_.isEditMode->listen([this](const bool&) { refreshButton(); }));

    QScrollArea* scroll = FormUIHelper::buildRedesignFormWrapper(content, false, false);
    layout_ = new WebFormLayout(scroll, this);
    layout_->setEmbedded(options_.isEmbedded);
    setTitle(options_.title);
    if (!options_.isEmbedded) {
        auto* bottom = new QWidget;
        bottom->setObjectName(QStringLiteral("vehicleBottomBar"));
        auto* bar = new QVBoxLayout(bottom);
        bar->setContentsMargins(16, 8, 16, 16);
        bar->addWidget(shakeKey_);
        layout_->setBottomBar(bottom);
    }
    // A host without a cancel handler gets plain back navigation. The navigator is looked up at
    // the time of the press, and nothing happens if there is none.
    layout_->setOnBack(options_.onCancel ? options_.onCancel : [] {
        if (auto* navigator = platform::nav::Navigator::current())
            navigator->back();
    });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layout_);

    // A click outside a field takes the keyboard focus away.
    content->installEventFilter(this);
}

// The button is a child widget, and Qt deletes children in the QWidget destructor, after this
// class's members are gone. Detaching it here keeps it from holding a pointer to the destroyed
// buttonBusy_.
GenericVehicleForm::~GenericVehicleForm() {
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
}

// May be called again at any time, for example when the host moves from adding to editing. The
// constructor uses it too, for the first title.
void GenericVehicleForm::setTitle(const QString& title) {
    options_.title = title;
    // Without a layout the title is only kept in the options.
    if (!layout_)
        return;
    layout_->setTitle(title);
    layout_->setBreadcrumbs({QStringLiteral("Account Master"), QStringLiteral("Vehicle"), title});
    // An embedded form has no app bar of its own, only the title and breadcrumbs.
    if (options_.isEmbedded)
        return;
    // The old bar is remembered before appBar_ is overwritten and is released only after the
    // layout has the new one. deleteLater puts the deletion off to the event loop, so a title
    // change started from the bar itself does not destroy it in the middle of its own handler.
    QPointer<QWidget> old = appBar_;
    // The arrow is the user's back, as Esc is: a page that holds typed input asks first.
    AppBarOptions bar;
    bar.onBackPressed = [] { AppNavigation::requestBack(); };
    appBar_ = customAppBar(title, bar);
    appBar_->setObjectName(QStringLiteral("vehicleAppBar"));
    layout_->setAppBar(appBar_);
    if (old)
        old->deleteLater();
}

// Both ids are replaced together, so passing none clears an id. They are read when validation has
// finished, so a change made before then still goes into the running save.
void GenericVehicleForm::setIds(std::optional<QString> vehicleId,
                                std::optional<QString> customerId) {
    options_.vehicleId = std::move(vehicleId);
    options_.customerId = std::move(customerId);
}

// Watches the content widget and only looks on: the event goes to the base class and is not
// consumed, so the click keeps its normal effect.
bool GenericVehicleForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            // Only text inputs lose the focus; a focused button or list keeps it.
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A missing edit mode flag means a new vehicle, hence "Save Vehicle".
void GenericVehicleForm::refreshButton() {
    if (saveButton_)
        saveButton_->setText(flagOf(options_.isEditMode) ? QStringLiteral("Update Vehicle")
                                                         : QStringLiteral("Save Vehicle"));
}

// --- Vehicle Details ---------------------------------------------------------------------------

QWidget* GenericVehicleForm::buildSpecificationsFields() {
    QWidget* card = FormUIHelper::buildRedesignCard(
        {buildVehicleNumberField(), buildVehicleNameField(),
         FormUIHelper::buildRedesignRow({buildBrandField(), buildVariantField()}),
         buildCategoryTypeRow(), buildChoiceFields()});
    card->setObjectName(QStringLiteral("vehicleDetailsCard"));
    return card;
}

// Shows its state through displayState, so an error appears only while typing or once validation
// is shown. Input is in capitals without spaces and limited to 10 characters.
QWidget* GenericVehicleForm::buildVehicleNumberField() {
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("vehicleNumberField"));
    field->setLabel(QStringLiteral("Vehicle Number"));
    field->setHint(QStringLiteral("Enter Vehicle Number"));
    field->setController(options_.vehicleNumber.text);
    field->setInputFormatters({std::make_shared<const AllCapsNoSpaceInputFormatter>(),
                               std::make_shared<const LengthLimitingTextInputFormatter>(10)});
    // The handler is copied into the lambda, so the field does not depend on the form's options
    // afterwards.
    const auto onChanged = options_.onVehicleNumberChanged;
    field->setOnChanged([onChanged](const QString& text) {
        if (onChanged)
            onChanged(text);
    });
    const GenericVehicleFormOptions& o = options_;
    // This copy holds pointers to the host's controller and flags, not their values, so the
    // refresh below reads the current state at each run.
    const VehicleTextInput in = o.vehicleNumber;
    ValidationRxBool* show = o.showValidation;
    Flag* populating = o.isPopulating;
    // Any one of the five sources can change the look, so all are followed: the end of populating,
    // for instance, reveals an error that was set meanwhile. All five must be non-null here,
    // although the refresh itself would tolerate null flags.
    follow(
        field,
        [field, in, show, populating] {
            const FieldLook look =
                displayState(flagOf(populating), show && show->get(), flagOf(in.typing),
                             flagOf(in.error), flagOf(in.success));
            field->setHasError(look == FieldLook::Error);
            field->setShowValidState(look == FieldLook::Valid);
        },
        *in.error, *in.success, *in.typing, *populating, *show);
    return field;
}

// Joins a suggestion search with the validated look of the number field. Three separate bindings
// keep the suggestions, the loading mark and the look apart, so a new suggestion list does not
// touch the validation state.
QWidget* GenericVehicleForm::buildVehicleNameField() {
    auto* field = new ModernSuggestionField<FetchVehicleNameVName>;
    field->setObjectName(QStringLiteral("vehicle_name_field"));
    field->setLabel(QStringLiteral("Vehicle Name"));
    field->setHint(QStringLiteral("Search Vehicle Name"));
    field->setController(options_.vehicleName.text);
    field->setInputFormatters(suggestionFormatters());
    field->setTextInputAction(TextInputAction::Next);
    field->setDebounceDuration(500);
    // Options are shown in capitals, the same form that the input formatters give to typed text.
    field->setDisplayStringForOption(
        [](const FetchVehicleNameVName& item) { return item.vName.value_or(QString()).toUpper(); });
    field->setOnChanged([handler = options_.onVehicleNameChanged](const QString& text) {
        if (handler)
            handler(text);
    });
    field->setOnSelected(
        [handler = options_.onVehicleNameSuggestionTap](const FetchVehicleNameVName& item) {
            // The focus goes first, so the host's handler runs when the field is no longer being
            // edited.
            dropFocus();
            if (handler)
                handler(item);
        });
    CustomListController* lists = options_.customListController;
    auto* suggestions = options_.vehicleNameSuggestions;
    // The suggestions come from the host's list, which is filled as a result of
    // onVehicleNameChanged or by other host code; the field itself only displays what the list
    // holds.
    follow(
        field, [field, suggestions] { field->setSuggestions(suggestions->get()); }, *suggestions);
    follow(
        field, [field, lists] { field->setIsLoading(lists->isVehicleNameLoading.get()); },
        lists->isVehicleNameLoading);
    const VehicleTextInput in = options_.vehicleName;
    ValidationRxBool* show = options_.showValidation;
    Flag* populating = options_.isPopulating;
    follow(
        field,
        [field, in, show, populating] {
            const FieldLook look =
                displayState(flagOf(populating), show && show->get(), flagOf(in.typing),
                             flagOf(in.error), flagOf(in.success));
            field->setHasError(look == FieldLook::Error);
            field->setShowValidState(look == FieldLook::Valid);
        },
        *in.error, *in.success, *in.typing, *populating, *show);
    return field;
}

// Shared by brand and variant, whose records both have a name. Unlike the vehicle name, these
// fields show error and success directly from their flags, without regard to populating, typing or
// shown validation.
template <typename T>
QWidget* GenericVehicleForm::buildMasterSuggestionField(
    const char* name, const QString& label, const QString& hint, const VehicleTextInput& in,
    platform::state::RxList<T>* suggestions, platform::state::Rx<bool>& loading,
    GenericVehicleFormOptions::TextChanged onChanged, std::function<void(const T&)> onSelected) {
    auto* field = new ModernSuggestionField<T>;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(in.text);
    field->setInputFormatters(suggestionFormatters());
    field->setDebounceDuration(500);
    field->setDisplayStringForOption(
        [](const T& item) { return item.name.value_or(QString()).toUpper(); });
    field->setOnChanged([handler = std::move(onChanged)](const QString& text) {
        if (handler)
            handler(text);
    });
    field->setOnSelected([handler = std::move(onSelected)](const T& item) {
        dropFocus();
        if (handler)
            handler(item);
    });
    follow(
        field, [field, suggestions] { field->setSuggestions(suggestions->get()); }, *suggestions);
    // The loading flag is captured by reference and belongs to the list controller, which must
    // therefore outlive the field.
    follow(
        field, [field, &loading] { field->setIsLoading(loading.get()); }, loading);
    follow(
        field,
        [field, in] {
            field->setHasError(flagOf(in.error));
            field->setShowValidState(flagOf(in.success));
        },
        *in.error, *in.success);
    return field;
}

// Brand and variant differ only in record type, texts, sources and handlers; each has a loading
// flag of its own, so a search in one does not mark the other as loading.
QWidget* GenericVehicleForm::buildBrandField() {
    return buildMasterSuggestionField<FetchVehicleCompanyCompany>(
        "vehicleBrandField", QStringLiteral("Vehicle Brand"),
        QStringLiteral("Search Vehicle Brand"), options_.brand, options_.brandSuggestions,
        options_.customListController->isVehicleCompanyLoading, options_.onVehicleBrandChanged,
        options_.onVehicleBrandSuggestionTap);
}

QWidget* GenericVehicleForm::buildVariantField() {
    return buildMasterSuggestionField<VehicleVariantVVariant>(
        "vehicleVariantField", QStringLiteral("Variant Name"),
        QStringLiteral("Search Vehicle Variant"), options_.variant, options_.variantSuggestions,
        options_.customListController->isVehicleVariantLoading, options_.onVehicleVariantChanged,
        options_.onVehicleVariantSuggestionTap);
}

QWidget* GenericVehicleForm::buildCategoryTypeRow() {
    CustomListController* lists = options_.customListController;
    const auto onCategory = options_.onCategorySelected;
    // The whole drop-down is built anew whenever its list or its selection changes, so entries and
    // selected position come from the same moment. The captured handler is a copy; lists is a
    // plain pointer and must stay valid.
    auto* category = new platform::ui::RxRebuilder([lists, onCategory]() -> QWidget* {
        return masterDropdown<VehicleCategoryVehicleCategory>(
            "vehicleCategoryField", QStringLiteral("Category"), QStringLiteral("Select Category"),
            lists->vehicleCategoryList.get(), lists->selectedVehicleCategory.get(),
            [](const VehicleCategoryVehicleCategory& item) { return titleCaption(item.name); },
            onCategory);
    });
    category->watch(lists->vehicleCategoryList);
    category->watch(lists->selectedVehicleCategory);
    const auto onType = options_.onTypeSelected;
    // The type drop-down is rebuilt independently of the category one, so a change of category
    // alone does not disturb it.
    auto* type = new platform::ui::RxRebuilder([lists, onType]() -> QWidget* {
        return masterDropdown<VehicleTypeVehicleType>(
            "vehicleTypeField", QStringLiteral("Type"), QStringLiteral("Select Type"),
            lists->vehicleTypeList.get(), lists->selectedVehicleType.get(),
            [](const VehicleTypeVehicleType& item) { return titleCaption(item.name); }, onType);
    });
    type->watch(lists->vehicleTypeList);
    type->watch(lists->selectedVehicleType);
    return FormUIHelper::buildRedesignRow({category, type});
}

// Stacks the fields whose choices are all visible at once. They read from the list controller and
// report to the host; the mark moves only when the selected value in the controller changes, not
// by the click itself.
QWidget* GenericVehicleForm::buildChoiceFields() {
    CustomListController* lists = options_.customListController;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    const auto fuel = chipField<FuelTypeFuelType>(
        "fuelTypeField", QStringLiteral("Fuel Type"), lists->fuelTypeList, lists->selectedFuelType,
        VehicleFieldHelper::getFuelColorMap(), options_.onFuelTypeSelected);
    column->addWidget(fuel);
    column->addWidget(chipField<GearTypeGearType>(
        "gearTypeField", QStringLiteral("Gear Type"), lists->gearTypeList, lists->selectedGearType,
        VehicleFieldHelper::getGearColorMap(), options_.onGearTypeSelected));
    column->addWidget(swatchField<VehicleColorVehicleColor>(
        "vehicleColorField", QStringLiteral("Vehicle Color"), lists->vehicleColorList,
        lists->selectedVehicleColor, &VehicleFieldHelper::getVehicleColor,
        options_.onVehicleColorSelected));
    auto* plate = swatchField<NumberPlateColorListNumberPlateColor>(
        "numberPlateColorField", QStringLiteral("Number Plate Color"), lists->numberPlateColorList,
        lists->selectedNumberPlateColor, &VehicleFieldHelper::getPlateColor,
        options_.onNumberPlateColorSelected);
    column->addWidget(plate);
    return box;
}

// --- Identity & Documents ----------------------------------------------------------------------

QWidget*
GenericVehicleForm::buildPlainTextField(const char* name, const QString& label, const QString& hint,
                                        const VehicleTextInput& input,
                                        const GenericVehicleFormOptions::TextChanged& onChanged) {
    // Used for the optional document numbers: capitals without spaces, no limit on the length, and
    // error or success shown as soon as the flag is set.
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(input.text);
    field->setInputFormatters({std::make_shared<const AllCapsNoSpaceInputFormatter>()});
    field->setOnChanged([onChanged](const QString& text) {
        if (onChanged)
            onChanged(text);
    });
    // A copy is needed because the refresh outlives this call, and input is only a reference.
    const VehicleTextInput in = input;
    follow(
        field,
        [field, in] {
            field->setHasError(flagOf(in.error));
            field->setShowValidState(flagOf(in.success));
        },
        *in.error, *in.success);
    return field;
}

// Binds a picker both ways: the user's pick goes to the host as a plain date, and the picker shows
// whatever the host's observable holds. The form stores no date itself, so a pick the host does
// not write to the observable is not kept anywhere here.
QWidget* GenericVehicleForm::buildDateField(const char* name, const QString& label,
                                            GenericVehicleFormOptions::DateRx* date,
                                            GenericVehicleFormOptions::DatePicked onPicked) {
    auto* picker = new CustomDateTimePicker;
    picker->setObjectName(QString::fromLatin1(name));
    picker->setLabel(label);
    picker->setHint(QStringLiteral("DD-MM-YYYY"));
    picker->setIncludeTime(false);
    // An empty value is passed on as none, which lets the host tell a cleared date from a picked
    // one.
    picker->setOnDateSelected([onPicked](std::optional<QDateTime> value) {
        if (onPicked)
            onPicked(value ? std::optional<QDate>(value->date()) : std::nullopt);
    });
    // An empty or invalid date resets the picker to no selection; a date set by the host, such as
    // one loaded with a vehicle, appears without a pick and without calling onPicked from here.
    follow(
        picker, [picker, date] { picker->setSelectedDate(asDateTime(date->get())); }, *date);
    return picker;
}

// Lays the document fields out in three rows of two. The dates and texts are independent of each
// other; no rule between them, such as expiry after purchase, is applied at this point.
QWidget* GenericVehicleForm::buildIdentityFields() {
    const GenericVehicleFormOptions& o = options_;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("identityFields"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(FormUIHelper::buildRedesignRow(
        {buildPlainTextField("chassisNumberField", QStringLiteral("Chassis Number"),
                             QStringLiteral("Enter Chasis Number (Optional)"), o.chassisNumber,
                             o.onChassisNumberChanged),
         buildPlainTextField("engineNumberField", QStringLiteral("Engine Number"),
                             QStringLiteral("Enter Engine Number (Optional)"), o.engineNumber,
                             o.onEngineNumberChanged)}));
    column->addWidget(FormUIHelper::buildRedesignRow(
        {buildDateField("purchaseDateField", QStringLiteral("Purchase Date"), o.purchaseDate,
                        o.onPurchaseDateSelected),
         buildPlainTextField("policyNumberField", QStringLiteral("Policy Number"),
                             QStringLiteral("Enter Insurance Policy Number (Optional)"),
                             o.policyNumber, o.onPolicyNumberChanged)}));
    column->addWidget(FormUIHelper::buildRedesignRow(
        {buildDateField("insuranceExpiryField", QStringLiteral("Insurance Expiry"),
                        o.insuranceExpiryDate, o.onInsuranceExpiryDateSelected),
         buildDateField("pucExpiryField", QStringLiteral("PUC Expiry"), o.pucExpiryDate,
                        o.onPucExpiryDateSelected)}));
    return box;
}

// --- Service Reminders -------------------------------------------------------------------------

QWidget* GenericVehicleForm::buildReminderFields() {
    CustomListController* lists = options_.customListController;
    const auto onMonth = options_.onReminderMonthSelected;
    // Follows the same rebuild scheme as category and type: list and selection are both watched,
    // and a pick is handed to the host as the whole record.
    auto* months = new platform::ui::RxRebuilder([lists, onMonth]() -> QWidget* {
        return masterDropdown<RemindermonthListReminderMonth>(
            "reminderMonthField", QStringLiteral("Reminder (Months)"),
            QStringLiteral("Select Months"), lists->reminderMonthList.get(),
            lists->selectedReminderMonth.get(),
            [](const RemindermonthListReminderMonth& item) {
                // Shown as stored, without the title case used for the other master lists.
                return item.name.value_or(QStringLiteral("N/A"));
            },
            onMonth);
    });
    months->watch(lists->reminderMonthList);
    months->watch(lists->selectedReminderMonth);
    const auto onKm = options_.onReminderKmSelected;
    auto* km = new platform::ui::RxRebuilder([lists, onKm]() -> QWidget* {
        return masterDropdown<ReminderKmListReminderKm>(
            "reminderKmField", QStringLiteral("Reminder (KM)"), QStringLiteral("Select KM"),
            lists->reminderKmList.get(), lists->selectedReminderKm.get(),
            [](const ReminderKmListReminderKm& item) {
                return item.name.value_or(QStringLiteral("N/A"));
            },
            onKm);
    });
    km->watch(lists->reminderKmList);
    km->watch(lists->selectedReminderKm);
    QWidget* card = FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({months, km})});
    card->setObjectName(QStringLiteral("reminderCard"));
    return card;
}

// --- Save ----------------------------------------------------------------------------------------

void GenericVehicleForm::submit() {
    if (submitting_.get())
        return; // one save at a time, from the press on
    // Set before the host's block test, so that a second press arriving while onSaveBlocked runs,
    // for example from a dialog with its own event loop, is turned away above.
    submitting_.set(true);
    // A blocked save ends here without validating. The flag must be cleared on this path, since
    // runSubmit, which clears it otherwise, is never started.
    if (options_.isSaveBlocked && options_.isSaveBlocked()) {
        if (options_.onSaveBlocked)
            options_.onSaveBlocked();
        submitting_.set(false);
        return;
    }
    platform::async::fireAndForget(runSubmit(), this);
}

// Validates, then hands the ids to the host's submit and waits for it. submitting_ stays set over
// both waits, which keeps the button busy and further presses out. An invalid form skips the
// submit and goes straight to clearing the flag.
QCoro::Task<> GenericVehicleForm::runSubmit() {
    // The form can be destroyed during either wait, for instance when the user leaves the page.
    // The guard is tested after each one, before any member is touched.
    const platform::async::Guard alive(this);
    // A copy is taken, so the option stays in place for the next save. A host without a check
    // counts as valid.
    std::function<bool()> check = options_.validate;
    if (!check)
        check = [] { return true; };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!alive)
        co_return;
    // Without a submit handler a valid form simply ends the save.
    if (valid && options_.onSubmit) {
        auto submitting = options_.onSubmit(options_.vehicleId, options_.customerId);
        co_await std::move(submitting);
        // A successful save may well close the page; clearing submitting_ would then write to a
        // member of a deleted form.
        if (!alive)
            co_return;
    }
    // Reached after a submit as well as after failed validation, so the user can press again in
    // both cases; busy in the constructor then updates the button.
    submitting_.set(false);
}

} // namespace corvane
