/*
 * Builds the laundry job card as one scrolling column of cards, with an app bar above and a submit
 * bar below. The fields hold little themselves: they write into the job sheet controller and its
 * customer selection controller, and listeners or rebuilders bring changes there back to the
 * screen. The constructor assembles the page and then starts the opening task, which loads an
 * existing job card when the options name one. A press runs through the submit bar, which shows
 * the field errors, calls the laundry checks at the end of this code and goes on to the host's
 * submit when they pass.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"

#include "corvane/models/entity/common_dropdown_entity.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_chip_config.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_payment_section.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_submit_bar.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_garment_details_section.h"
#include "corvane/widget/screen/payment/jobsheet_bill_card_source.h"
#include "corvane/widget/text_input_action.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::state::Rx;

// Stored statuses are lower case while the palette shows "Received", so compare this with a
// lowered value.
const QString kReceived = QStringLiteral("received");

// Trims the first text but not the second, so the status from the controller goes first and the
// constant second. " DELIVERED " matches "Delivered" this way round, but swapped the spaces would
// make them differ.
bool sameText(const QString& a, const QString& b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// A card that flips its flag when clicked anywhere on it.
class TapCard final : public QFrame {
public:
    explicit TapCard(std::function<void()> onTap)
        : onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets the card be reached by Tab as well as by click; without it the Space
        // and Enter handling below would not get its key events.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release has to land inside the card, so a press that is dragged off before letting
        // go changes nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            tap();
        QFrame::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            tap();
            // Returning without the base call leaves the key accepted, so the same Space or Enter
            // does not travel on to a parent widget.
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    // The queued call has the card as its context, so it is dropped if the card is gone by then.
    // It carries its own copy of the callback, which therefore stays valid even when running it
    // replaces this card.
    void tap() {
        // The tap rebuilds the section that holds this card: run it after the event.
        QMetaObject::invokeMethod(
            this,
            [f = onTap_] {
                if (f)
                    f();
            },
            Qt::QueuedConnection);
    }
    std::function<void()> onTap_;
};

// The first cash or bank account whose display name is `name`.
std::optional<qint64> accountIdOf(const GenericCustomerController* customers, const QString& name) {
    if (!customers)
        return std::nullopt;
    // Cash accounts are searched before bank accounts, so a display name found in both lists gives
    // the cash account's id.
    for (const auto* list : {&customers->cashList, &customers->bankList}) {
        for (const CustomerListData& account : list->get()) {
            if (account.displayName() == name)
                return account.id;
        }
    }
    return std::nullopt;
}

// Turns the controller's empty label into "no type", so that the account dropdowns are not given
// an empty string as if it were a kind of account.
std::optional<QString> kindOf(const QString& label) {
    if (label.isEmpty())
        return std::nullopt;
    return label;
}

// The amount typed into a price field, 0 when it does not read.
double priceOf(const QString& text) {
    // The conversion reads plain C-style numbers: " 12.50 " gives 12.5, while "1,200" or "abc"
    // does not read and gives 0, which the garment check below treats as no price.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Reads whole numbers alone: "3" gives 3, but "2.5" and an empty text give 0, which counts as no
// quantity in the row check.
qint64 wholeOf(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The payment sections are rebuilt while the form is open, so a new field is made here more than
// once. The typed amount lives in the passed text controller, which belongs to the job sheet, and
// so outlasts the widget showing it.
BorderTextField* amountField(const char* name, const QString& label, const QString& hint,
                             TextEditingController* controller, bool locked) {
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(controller);
    field->setReadOnly(locked);
    field->setInputFormatters({std::make_shared<DecimalAmountInputFormatter>()});
    return field;
}

} // namespace

LaundryJobsheetForm::LaundryJobsheetForm(LaundryJobsheetFormOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , controller_(options_.controller) {
    // The builders called below dereference the controller without a test, so a form cannot be
    // made without one.
    Q_ASSERT(controller_);
    setObjectName(QStringLiteral("LaundryJobsheetForm"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, detail::argb(Shades::pageBackground));
    setPalette(look);

    // The members are set in the initialiser list before this call, which matters because the
    // builders read options_ and controller_ and add to subscriptions_.
    QWidget* content = buildFormContent();
    scroll_ = FormUIHelper::buildRedesignFormWrapper(content, false, true, {});
    scroll_->setObjectName(QStringLiteral("laundryFormScroll"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (!options_.isNestedInTabBar)
        outer->addWidget(buildAppBar());
    outer->addWidget(scroll_, 1);
    outer->addWidget(buildBottomBar());

    // Presses that reach the form body itself, such as those on the space between cards, pass
    // through eventFilter, which takes the cursor out of a text field.
    content->installEventFilter(this);
    // Started last, when the widgets and listeners are in place to show what it loads. A QCoro
    // task runs at once up to its first wait, so the request for accounts happens while the
    // constructor is still running.
    platform::async::fireAndForget(runOpening(), this);
}

LaundryJobsheetForm::~LaundryJobsheetForm() {
    // The child widgets are destroyed later, by the QWidget destructor. Dropping the listeners
    // first keeps a late controller change from reaching a widget that is gone; the expected
    // delivery listener holds its date picker as a plain pointer and depends on this.
    subscriptions_.clear();
}

// Null until buildBottomBar has made the bar, as is the button below.
ShakeWidget* LaundryJobsheetForm::submitShakeKey() const {
    return submitBar_ ? submitBar_->shakeKey() : nullptr;
}

NormalButton* LaundryJobsheetForm::submitButton() const {
    return submitBar_ ? submitBar_->button() : nullptr;
}

QScrollArea* LaundryJobsheetForm::scrollArea() const {
    return scroll_;
}

LaundryCustomerSelectionCard* LaundryJobsheetForm::customerCard() const {
    return customerCard_;
}

// --- Opening -----------------------------------------------------------------------------------

QCoro::Task<> LaundryJobsheetForm::runOpening() {
    const platform::async::Guard alive(this);
    // The form can be closed while the job card is loading. This shared copy keeps the controller
    // alive for the step after the wait, which uses the local copy and no member of the form.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    JobsheetPaymentSection::askForAccountsWhenMissing(controller->genericCustomerController);
    const std::optional<QString> id = options_.jobSheetId;
    // A new job card has no id, or an empty one, and ends here: nothing is loaded and no draft
    // baseline is taken.
    if (!id || id->isEmpty() || !options_.onFetchJobSheetDetail)
        co_return;
    auto loading = options_.onFetchJobSheetDetail(*id);
    co_await std::move(loading);
    // The loaded job card counts as unchanged for the draft auto-save.
    controller->seedDraftBaselineHash();
}

// --- Frame -------------------------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildAppBar() {
    GenericJobsheetController* c = controller_.get();
    const QString title = options_.title;
    const bool ownPage = !options_.isNestedInTabBar;
    // The bar is made again when the edit mode changes, so the back button follows a job card that
    // turns from new to edited while the page is open. The title is a copy taken now and does not
    // change with it.
    auto* bar = new platform::ui::RxRebuilder([c, title, ownPage]() -> QWidget* {
        AppBarOptions o;
        o.showBackButton = c->isEditMode.get();
        // On a page of its own the arrow is the user's back, as Esc is: typed input asks first.
        if (ownPage)
            o.onBackPressed = [] { AppNavigation::requestBack(); };
        QWidget* built = customAppBar(title, o);
        built->setObjectName(QStringLiteral("laundryAppBar"));
        return built;
    });
    bar->setObjectName(QStringLiteral("laundryAppBarHolder"));
    bar->watch(c->isEditMode);
    return bar;
}

// The order of the calls is the order on the page. The checks at the end rely on it: they scroll
// to the top for a missing customer and a little way down for a missing garment.
QWidget* LaundryJobsheetForm::buildFormContent() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("laundryFormBody"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);
    customerCard_ = new LaundryCustomerSelectionCard(controller_);
    column->addWidget(customerCard_);
    column->addWidget(buildAddressDetailsSection());
    column->addWidget(new LaundryGarmentDetailsSection(controller_));
    column->addWidget(buildBillSummaryCard());
    column->addWidget(buildPaymentDetailsSection());
    column->addWidget(buildLaundryDetailsCard());
    column->addWidget(buildEmployeeSelectionCard());
    column->addWidget(buildReworkOrCallbackSection());
    column->addWidget(buildNotesAndRemarksCard());
    auto* end = new QWidget;
    end->setObjectName(QStringLiteral("laundryFormEnd"));
    // Empty room below the last card, so the notes can be scrolled up from the page's lower edge.
    end->setFixedHeight(120);
    column->addWidget(end);
    // Takes the spare height in a tall window; without it the cards would be stretched apart to
    // fill the page.
    column->addStretch(1);
    return content;
}

// Drops the focus when a press reaches the form body while a text editor has it. A focused button
// or card keeps its focus. The base result is returned so that the press carries on as usual.
bool LaundryJobsheetForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
                qobject_cast<QPlainTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Address -----------------------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildAddressDetailsSection() {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("laundryAddressSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Address Details")));
    // The last argument of each call is an index into the parallel arrays of buildAddressPart: 0
    // area, 1 building, 2 wing, 3 flat.
    QWidget* areaRow = FormUIHelper::buildRedesignRow(
        {buildAddressPart("laundryAreaField", QStringLiteral("Area"), QStringLiteral("Enter Area"),
                          0),
         buildAddressPart("laundryBuildingField", QStringLiteral("Building / Society Name"),
                          QStringLiteral("Enter Building / Society Name"), 1)});
    QWidget* wingRow = FormUIHelper::buildRedesignRow(
        {buildAddressPart("laundryWingField", QStringLiteral("Wing"), QStringLiteral("Enter Wing"),
                          2),
         buildAddressPart("laundryFlatField", QStringLiteral("Flat / House Number"),
                          QStringLiteral("Enter Flat / House Number"), 3)});
    column->addWidget(FormUIHelper::buildRedesignCard(
        {buildLocationField(), areaRow, wingRow, buildMobileField()}));
    return section;
}

// The location is picked, not typed: the field is read only and a tap opens the search. Its text
// belongs to the customer selection, so choosing a customer or applying a search result changes it
// without passing through this field.
QWidget* LaundryJobsheetForm::buildLocationField() {
    CustomerSelectionController& cs = *c().customerSelectionController;
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("laundryLocationField"));
    field->setLabel(QStringLiteral("Search Location"));
    field->setHint(QStringLiteral("Select Location"));
    field->setController(&cs.locationController);
    field->setReadOnly(true);
    auto* icon = new QLabel(QStringLiteral("\U0001F50D"));
    field->setSuffixWidget(icon);
    field->setOnTap([this] { platform::async::fireAndForget(openLocationSearch(), this); });
    const QPointer<BorderTextField> guard(field);
    // The error look follows the text itself: an empty location is marked from the first call on,
    // before a submit. The valid look needs the success flag set and the error flag clear. The
    // captured cs is the selection controller's own object, not a local of this function.
    const auto look = [guard, &cs] {
        if (!guard)
            return;
        const bool error = cs.locationController.text().isEmpty();
        guard->setHasError(error);
        guard->setShowValidState(cs.locationSuccess.get() && !cs.locationError.get());
    };
    // The field is the context object, so Qt ends this connection when the field is destroyed. The
    // two flag listeners have no such tie and are held in subscriptions_ instead.
    connect(&cs.locationController, &TextEditingController::textChanged, field, look);
    subscriptions_.push_back(cs.locationSuccess.listen([look](const bool&) { look(); }));
    subscriptions_.push_back(cs.locationError.listen([look](const bool&) { look(); }));
    look();
    return field;
}

// Waits for the search screen and hands its result to applyLocationResult. The form may be closed
// meanwhile, so the guard is tested before a member is touched. A cancelled search gives no result
// and leaves the address as it was.
QCoro::Task<> LaundryJobsheetForm::openLocationSearch() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    auto showing = LocationSearchScreen::show(
        controller->customerSelectionController->locationController.text());
    const std::optional<QVariantMap> result = co_await std::move(showing);
    if (!alive || !result)
        co_return;
    applyLocationResult(*result);
}

void LaundryJobsheetForm::applyLocationResult(const QVariantMap& map) {
    CustomerSelectionController& cs = *c().customerSelectionController;
    // A key missing from the map reads as an empty text, so the steps below test for empty and not
    // for presence.
    const auto text = [&map](const char* key) {
        return map.value(QString::fromLatin1(key)).toString();
    };
    // 1
    if (map.contains(QStringLiteral("place"))) {
        // One formatted address fills both the visible location and the stored address, keeping
        // the two equal. A place without a formatted address empties both.
        const auto place = map.value(QStringLiteral("place")).value<SearchLocationPlaces>();
        const QString address = place.formattedAddress.value_or(QString());
        cs.locationController.setText(address);
        cs.addressController.setText(address);
    }
    // 2-3
    cs.cityController.setText(text("city"));
    cs.stateController.setText(text("state"));
    cs.countryController.setText(text("country"));
    if (!text("pincode").isEmpty())
        cs.pincodeController.setText(text("pincode"));
    // 4: a self-registered customer's stored address parts are kept.
    const std::optional<CustomerListData> chosen = cs.selectedCustomer.get();
    const bool selfRegistered =
        chosen && chosen->addBy.value_or(QString()) == QLatin1String("user");
    // Writes one address part and marks it valid, or leaves text and flags alone. With a recorded
    // area "Sector 5" and a result "Sector 9", a self-registered customer keeps "Sector 5" and
    // another customer gets "Sector 9". If nothing was recorded, both get "Sector 9".
    const auto fill = [selfRegistered](TextEditingController& field, const Rx<QString>& record,
                                       Rx<bool>& error, Rx<bool>& success, const QString& value) {
        if (value.isEmpty() || (selfRegistered && !record.get().isEmpty()))
            return;
        field.setText(value);
        success.set(true);
        error.set(false);
    };
    fill(cs.flatHouseNumberController, cs.recordFlatHouseNumber, cs.flatHouseNumberError,
         cs.flatHouseNumberSuccess, text("subpremise"));
    fill(cs.buildingSocietyNameController, cs.recordBuildingSocietyName,
         cs.buildingSocietyNameError, cs.buildingSocietyNameSuccess, text("premise"));
    // The neighborhood is the closer match for the area; the sublocality stands in when the result
    // has none. The wing has no counterpart in the result and stays as typed.
    fill(cs.areaController, cs.recordArea, cs.areaError, cs.areaSuccess,
         text("neighborhood").isEmpty() ? text("sublocality") : text("neighborhood"));
    // 5
    cs.locationError.set(false);
    cs.locationSuccess.set(true);
    cs.cityError.set(false);
    // The success flag is raised when the result names a city; otherwise it keeps its earlier
    // value.
    if (!text("city").isEmpty())
        cs.citySuccess.set(true);
}

// Makes one of the four address fields, with the part choosing its text controller and flags. The
// arrays share one order and the part must be 0 to 3: part 3 takes the flat's controller, error
// and success flags. Adding a part means extending the three arrays together.
QWidget* LaundryJobsheetForm::buildAddressPart(const char* name, const QString& label,
                                               const QString& hint, int part) {
    CustomerSelectionController& cs = *c().customerSelectionController;
    TextEditingController* controllers[] = {&cs.areaController, &cs.buildingSocietyNameController,
                                            &cs.wingController, &cs.flatHouseNumberController};
    Rx<bool>* errors[] = {&cs.areaError, &cs.buildingSocietyNameError, &cs.wingError,
                          &cs.flatHouseNumberError};
    Rx<bool>* successes[] = {&cs.areaSuccess, &cs.buildingSocietyNameSuccess, &cs.wingSuccess,
                             &cs.flatHouseNumberSuccess};
    Rx<bool>* error = errors[part];
    Rx<bool>* success = successes[part];
    auto* field = new BorderTextField;
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(controllers[part]);
    field->setInputFormatters({std::make_shared<AddressTextInputFormatter>()});
    // The flags are opposites after typing: a text raises success and clears the error, an emptied
    // field does the reverse. Even a single space counts as filled, since the text is not trimmed.
    field->setOnChanged([error, success](const QString& text) {
        const bool filled = !text.isEmpty();
        success->set(filled);
        error->set(!filled);
    });
    const QPointer<BorderTextField> guard(field);
    // The look is drawn from the error flag, so a part filled by applyLocationResult is redrawn
    // through that flag and not through the typing callback above.
    const auto look = [guard, error] {
        if (!guard)
            return;
        guard->setHasError(error->get());
        guard->setShowValidState(!error->get());
    };
    subscriptions_.push_back(error->listen([look](const bool&) { look(); }));
    look();
    return field;
}

QWidget* LaundryJobsheetForm::buildMobileField() {
    CustomerSelectionController& cs = *c().customerSelectionController;
    // The field shows the customer selection's country; the job card's check of the mobile
    // number reads the job sheet's, so the two move together (India until one is chosen).
    if (!cs.mobileCountry.get())
        cs.countryInitializer.initCountry(cs.mobileCountry);
    GenericJobsheetController* jobsheet = controller_.get();
    // The current country is copied by hand and the listener carries later changes. The link runs
    // one way: a country set on the job sheet alone does not come back to the field.
    jobsheet->mobileCountry.set(cs.mobileCountry.get());
    subscriptions_.push_back(cs.mobileCountry.listen(
        [jobsheet](const auto& country) { jobsheet->mobileCountry.set(country); }));
    auto* field = new BorderMobileTextField(&cs.mobile, &cs.mobileCountry);
    field->setObjectName(QStringLiteral("laundryMobileField"));
    field->setLabel(QStringLiteral("Mobile No (Optional)"));
    field->setHint(QStringLiteral("Enter Mobile Number"));
    field->setMaxLength(MobileValidator::getMaxLength(cs.mobileCountry.get()));
    cs.mobileFocusNode = field->editor();
    CustomerSelectionController* selection = &cs;
    field->setOnCountryTap([selection](QWidget* context, BorderMobileTextField::CountryRx& country,
                                       QSize screenSize) {
        platform::async::fireAndForget(
            selection->countryInitializer.showCountryPicker(context, country, screenSize), context);
    });
    // An id of 0 marks a customer that is being created with this job card. A missing id is read
    // as -1, so it does not count as new, nor does having no customer chosen.
    const auto isNew = [selection] {
        const auto& chosen = selection->selectedCustomer.get();
        return chosen && chosen->id.value_or(-1) == 0;
    };
    // For a customer that already exists, typing leaves the flags as they are. For a new one the
    // old error goes at the first keystroke, and success needs ten characters: nine give false,
    // ten give true.
    field->setOnChanged([selection, isNew](const QString& text) {
        if (!isNew())
            return;
        selection->mobileError.set(false);
        selection->mobileSuccess.set(text.size() > 9);
    });
    const QPointer<BorderMobileTextField> guard(field);
    // An error left from a new customer is hidden once an existing one is chosen, which is why the
    // look also follows the selected customer. The maximum length is taken again here because it
    // depends on the country.
    const auto look = [guard, selection, isNew] {
        if (!guard)
            return;
        const bool error = isNew() && selection->mobileError.get();
        guard->setHasError(error);
        guard->setShowValidState(selection->mobileSuccess.get() && !error);
        guard->setMaxLength(MobileValidator::getMaxLength(selection->mobileCountry.get()));
    };
    subscriptions_.push_back(cs.mobileError.listen([look](const bool&) { look(); }));
    subscriptions_.push_back(cs.mobileSuccess.listen([look](const bool&) { look(); }));
    subscriptions_.push_back(cs.selectedCustomer.listen([look](const auto&) { look(); }));
    subscriptions_.push_back(cs.mobileCountry.listen([look](const auto&) { look(); }));
    look();
    return field;
}

// --- Bill and payments -------------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildBillSummaryCard() {
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("laundryBillSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Bill Summary")));
    // The id is read once while the page is built; the host may pass no source for it, and the
    // card then starts without an id.
    std::optional<QString> id;
    if (options_.currentJobsheetId)
        id = options_.currentJobsheetId->get();
    // The card reads its figures through the source wrapped round this controller. The last
    // argument formats the amounts with two decimals, so 1234.5 is shown as "1234.50".
    auto* card = new BillAmountCard(
        std::make_shared<JobsheetBillCardSource>(controller_), id, [](const QString&) {},
        [](double value) { return QString::number(value, 'f', 2); });
    card->setObjectName(QStringLiteral("laundryBillCard"));
    column->addWidget(card);
    return section;
}

// Chooses the payment card. Without a garment row there is none. Before a settlement status it is
// the advance. At a settlement status it is the payment status, provided something is still due: a
// due of 250 shows it, a due of 0 shows nothing. Rows count here whether or not they are selected.
LaundryJobsheetForm::PaymentBlock LaundryJobsheetForm::paymentBlock() const {
    bool rows = false;
    for (const auto& row : c().garmentItems.get())
        rows = rows || row != nullptr;
    if (!rows)
        return PaymentBlock::None;
    if (!isSettlementStatus(c().jobStatus.get()))
        return PaymentBlock::Advance;
    return c().computedDynamicDueBeforeCurrentPayment().isPositive() ? PaymentBlock::Status
                                                                     : PaymentBlock::None;
}

void LaundryJobsheetForm::refreshPaymentBlock() {
    paymentBlock_.set(int(paymentBlock()));
}

// The listeners work out the block and the rebuilder watches the outcome. Amounts and totals are
// deliberately not watched by the section: rebuilding on them directly would replace the amount
// field while the user is typing in it. What it does watch is what the builders read once, such as
// the lock and the error flags.
QWidget* LaundryJobsheetForm::buildPaymentDetailsSection() {
    GenericJobsheetController& c = this->c();
    const auto follow = [this](const auto&) { refreshPaymentBlock(); };
    subscriptions_.push_back(c.garmentItems.listen(follow));
    subscriptions_.push_back(c.jobStatus.listen(follow));
    subscriptions_.push_back(c.paymentAmountTrigger.listen(follow));
    subscriptions_.push_back(c.finalTotalAmount.listen(follow));
    subscriptions_.push_back(c.advancePayments.listen(follow));
    subscriptions_.push_back(c.receivedPayments.listen(follow));
    // Sets the block before the rebuilder is made, so that its first build already has the right
    // card.
    refreshPaymentBlock();
    auto* section = new platform::ui::RxRebuilder([this]() -> QWidget* {
        switch (PaymentBlock(paymentBlock_.get())) {
        case PaymentBlock::Advance:
            return buildAdvancePaymentSection();
        case PaymentBlock::Status:
            return buildFinalPaymentSection();
        case PaymentBlock::None:
            break;
        }
        // The rebuilder needs a widget in either case, so "no payment card" is an empty one.
        return new QWidget;
    });
    section->setObjectName(QStringLiteral("laundryPaymentSection"));
    section->watch(paymentBlock_);
    section->watch(c.paymentReceiveOrPending);
    section->watch(c.paymentStatusError);
    section->watch(c.receivedPaymentAccountError);
    section->watch(c.receivedPaymentAmountError);
    section->watch(c.shouldDisableFields);
    return section;
}

QWidget* LaundryJobsheetForm::buildAdvancePaymentSection() {
    GenericJobsheetController* c = controller_.get();
    // Read once per build and copied into the callbacks. The section watches shouldDisableFields,
    // so a change of the lock makes new fields with a new copy.
    const bool locked = c->shouldDisableFields.get();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("laundryAdvancePayment"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Advance payment")));

    auto* account = new CashBankAccountDropdown(c->genericCustomerController);
    account->setObjectName(QStringLiteral("laundryAdvanceAccount"));
    account->setAccountType(kindOf(c->advancePaymentAccountLabel.get()));
    account->setSelectedAccount(c->advancePaymentAccountName.get());
    account->setIsDisabled(locked);
    account->setOnChanged([c, locked](const QString& name) {
        if (locked)
            return;
        c->advancePaymentAccountName.set(name);
        // The dropdown reports a name, but the job card also needs the account's id. Both are
        // written together so that they point to the same account; a name that is in neither list
        // leaves the id empty.
        c->advancePaymentAccountId.set(accountIdOf(c->genericCustomerController.get(), name));
    });
    BorderTextField* amount =
        amountField("laundryAdvanceAmount", QStringLiteral("Amount"),
                    QStringLiteral("Enter Payment Amount"), &c->advancePaymentController, locked);
    // The text is already in the controller, so this just counts up the trigger to tell listeners
    // that an amount changed. The number itself has no meaning; going from 4 to 5 is the signal.
    amount->setOnChanged([c, locked](const QString&) {
        if (!locked)
            c->paymentAmountTrigger.set(c->paymentAmountTrigger.get() + 1);
    });
    auto* date = new CustomDateTimePicker;
    date->setObjectName(QStringLiteral("laundryAdvanceDate"));
    date->setLabel(QStringLiteral("Date & Time"));
    date->setHint(QStringLiteral("DD-MM-YYYY, HH:MM AM/PM"));
    date->setIncludeTime(true);
    // The date of the advance is the job sheet's followUpDateTime, so other users of that value
    // share it.
    date->setSelectedDate(c->followUpDateTime.get());
    date->setFieldDisabled(locked);
    // An emptied pick is ignored and the earlier date stays, unlike the expected delivery date
    // further down, which can be cleared.
    date->setOnDateSelected([c, locked](std::optional<QDateTime> picked) {
        if (!locked && picked)
            c->setFollowUpDateTime(*picked);
    });
    column->addWidget(FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({account, amount}, {3, 2}), date}));
    return box;
}

QWidget* LaundryJobsheetForm::buildFinalPaymentSection() {
    GenericJobsheetController* c = controller_.get();
    const bool locked = c->shouldDisableFields.get();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("laundryPaymentStatus"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Payment status")));
    const QStringList items = {QStringLiteral("Received"), QStringLiteral("Pending")};
    const QString status = c->paymentReceiveOrPending.get().toLower();
    // A status that is neither received nor pending, such as an empty one, leaves the palette
    // without a choice.
    std::optional<QString> selected;
    if (status == kReceived)
        selected = items.at(0);
    else if (status == QLatin1String("pending"))
        selected = items.at(1);
    SelectionPaletteOptions o;
    o.itemColors = ItemColors{{QStringLiteral("RECEIVED"), detail::argb(Shades::greenTone25)},
                              {QStringLiteral("PENDING"), detail::argb(Shades::redTone41)}};
    o.isError = c->paymentStatusError.get();
    if (o.isError)
        o.errorText = QStringLiteral("Please select payment status");
    QWidget* palette = FormUIHelper::buildRedesignSelectionPalette<QString>(
        [](const QString& item) { return item; }, items, QString(),
        [c, locked](std::optional<QString> chosen) {
            if (locked)
                return;
            // The palette can report no choice, which becomes an empty status and takes the same
            // path as "pending".
            const QString value = chosen ? chosen->toLower() : QString();
            // Amount, discount and account belong to a received payment. They are emptied on
            // leaving that status, because their fields disappear and old values would otherwise
            // stay in the job card unseen.
            if (value != kReceived) {
                c->receivedPaymentController.clear();
                c->receivedDiscountController.clear();
                c->receivedPaymentAccountLabel.set(QString());
                c->receivedPaymentAccountName.set(std::nullopt);
                c->receivedPaymentAccountId.set(std::nullopt);
            }
            c->paymentStatusError.set(false);
            // Set last: this value brings the received details in or takes them out, and by now
            // the values behind them have been emptied.
            c->paymentReceiveOrPending.set(value);
        },
        selected, o);
    palette->setObjectName(QStringLiteral("laundryPaymentPalette"));
    QList<QWidget*> parts{palette};
    if (c->paymentReceiveOrPending.get() == kReceived)
        parts.append(buildReceivedPaymentDetails(locked));
    column->addWidget(FormUIHelper::buildRedesignCard(parts));
    return box;
}

// The part of the payment card for money already taken. It is built inside the rebuilt section, so
// the error looks are read once here and change with the next build.
QWidget* LaundryJobsheetForm::buildReceivedPaymentDetails(bool locked) {
    GenericJobsheetController* c = controller_.get();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("laundryReceivedDetails"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* account = new CashBankAccountDropdown(c->genericCustomerController);
    account->setObjectName(QStringLiteral("laundryReceivedAccount"));
    account->setAccountType(kindOf(c->receivedPaymentAccountLabel.get()));
    account->setSelectedAccount(c->receivedPaymentAccountName.get());
    account->setIsError(c->receivedPaymentAccountError.get());
    account->setIsDisabled(locked);
    account->setOnChanged([c, locked](const QString& name) {
        if (locked)
            return;
        // Picking an account answers the failed check, so its error is cleared along with storing
        // the name and the id.
        c->receivedPaymentAccountName.set(name);
        c->receivedPaymentAccountError.set(false);
        c->receivedPaymentAccountId.set(accountIdOf(c->genericCustomerController.get(), name));
    });
    BorderTextField* amount =
        amountField("laundryReceivedAmount", QStringLiteral("Amount"),
                    QStringLiteral("Enter Payment Amount"), &c->receivedPaymentController, locked);
    amount->setHasError(c->receivedPaymentAmountError.get());
    amount->setOnChanged([c, locked](const QString&) {
        if (locked)
            return;
        // Typing clears the amount's error first and then signals the change; whether the new
        // amount is acceptable is left to the next check.
        c->receivedPaymentAmountError.set(false);
        c->paymentAmountTrigger.set(c->paymentAmountTrigger.get() + 1);
    });
    BorderTextField* discount =
        amountField("laundryReceivedDiscount", QStringLiteral("Discount"),
                    QStringLiteral("Enter Discount"), &c->receivedDiscountController, locked);
    discount->setOnChanged([c, locked](const QString&) {
        if (!locked)
            c->paymentAmountTrigger.set(c->paymentAmountTrigger.get() + 1);
    });
    column->addWidget(FormUIHelper::buildRedesignRow({account, amount}, {3, 2}));
    column->addWidget(discount);
    return box;
}

// --- Delivery and employees --------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildLaundryDetailsCard() {
    GenericJobsheetController* c = controller_.get();
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("laundryDeliverySection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Delivery Details")));
    // The delivery types may arrive after the form is shown, so the dropdown is rebuilt when the
    // list changes. Without a list controller it stays empty and there is no list to watch.
    auto* type = new platform::ui::RxRebuilder([c]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("laundryDeliveryType"));
        field->setLabel(QStringLiteral("Select Delivery Type"));
        field->setHint(QStringLiteral("Select Delivery Type"));
        QList<DropdownItem> items;
        if (c->customListController) {
            for (const CommonDropdownEntity& entry :
                 c->customListController->deliveryTypeList.get()) {
                const QString name = entry.name.value_or(QString());
                // The name serves as both value and label, because the job card keeps the type by
                // name and the stored deliveryTypeName has to match an item.
                items.append({QVariant(name), name, {}});
            }
        }
        field->setDropdownItems(items);
        if (!c->deliveryTypeName.get().isEmpty())
            field->setSelectedValue(QVariant(c->deliveryTypeName.get()));
        field->setOnDropdownChanged(
            [c](const QVariant& value) { c->deliveryTypeName.set(value.toString()); });
        return field;
    });
    if (c->customListController)
        type->watch(c->customListController->deliveryTypeList);
    type->watch(c->deliveryTypeName);
    // The job card stores the expected delivery as a date.
    auto* date = new CustomDateTimePicker;
    date->setObjectName(QStringLiteral("laundryExpectedDelivery"));
    date->setLabel(QStringLiteral("Expected Delivery Date & Time"));
    date->setHint(QStringLiteral("Select date & time"));
    date->setIncludeTime(false);
    // The listener keeps a plain pointer to the picker. The picker sits outside the rebuilt parts
    // and lives as long as the form, whose destructor drops the listener first.
    const auto show = [date, c] {
        const auto& day = c->expectedDeliveryDate.get();
        // The picker works with a date and time, so the stored day is shown as its start. Picking
        // takes the date part back out, and the day makes the round trip unchanged.
        date->setSelectedDate(day ? std::optional<QDateTime>(day->startOfDay()) : std::nullopt);
    };
    show();
    subscriptions_.push_back(c->expectedDeliveryDate.listen([show](const auto&) { show(); }));
    date->setOnDateSelected([c](std::optional<QDateTime> picked) {
        // An emptied pick clears the stored date, so the expected delivery can be withdrawn.
        c->expectedDeliveryDate.set(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
    });
    column->addWidget(
        FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({type, date})}));
    return section;
}

QWidget* LaundryJobsheetForm::buildEmployeeSelectionCard() {
    GenericJobsheetController* c = controller_.get();
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("laundryEmployeeSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Employee Details")));
    // The host may pass no employee list. The chip then offers an empty list and gets no watch
    // function.
    platform::state::RxList<EmployeeListData>* employees = options_.employeeList;
    const std::function<void()> onAdd = options_.onAddEmployee;
    const QString jobSheetId = options_.jobSheetId.value_or(QString());
    auto* chip = new platform::ui::RxRebuilder([c, employees, onAdd, jobSheetId]() -> QWidget* {
        EmployeeAssignChipConfig<EmployeeListData> config;
        // The chip gets a copy of the selection. When the user is done, the new choice goes to the
        // controller, and the watch on selectedEmployees builds a chip that shows it.
        config.selectedEmployees = c->selectedEmployees.get();
        config.onDone = [c](QList<EmployeeListData> chosen) {
            c->selectedEmployees.assignAll(std::move(chosen));
        };
        config.jobsheetId = jobSheetId;
        config.isDisabled = c->shouldDisableFields.get();
        config.getEmployees = [employees] {
            return employees ? employees->get() : QList<EmployeeListData>{};
        };
        if (employees) {
            // Hands the chip a way to follow the host's list, so employees that load or are added
            // later appear without rebuilding the whole field.
            config.watchEmployees = [employees](std::function<void()> changed) {
                return employees->listen([changed](const auto&) { changed(); });
            };
        }
        config.onRefresh = [c]() -> QCoro::Task<> {
            auto refreshing = c->refreshEmployeeList();
            co_await std::move(refreshing);
        };
        config.getId = [](const EmployeeListData& e) { return e.id; };
        config.getName = [](const EmployeeListData& e) {
            // An employee without a username is given an empty name, not a missing one.
            return std::optional<QString>(e.username.value_or(QString()));
        };
        config.onAddNew = onAdd;
        config.asTextField = true;
        config.fieldLabel = QStringLiteral("Employee Selection");
        config.fieldHint = QStringLiteral("Select Employee");
        auto* built = new EmployeeAssignChip(config);
        built->setObjectName(QStringLiteral("laundryEmployeeChip"));
        return built;
    });
    chip->watch(c->selectedEmployees);
    chip->watch(c->shouldDisableFields);
    column->addWidget(FormUIHelper::buildRedesignCard({chip}));
    return section;
}

// --- Rework and notes --------------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildReworkOrCallbackSection() {
    // Offers the one way out of the submit lock. A shop login sees the card at the closed status,
    // other logins at the delivered status, and otherwise the section is an empty box. The flag it
    // flips is the one isSubmitLocked reads, so the two conditions must be changed together.
    GenericJobsheetController* c = controller_.get();
    auto* section = new platform::ui::RxRebuilder([c]() -> QWidget* {
        const bool shop = c->isShopUserSync();
        const QString status = c->jobStatus.get();
        Rx<bool>* flag = nullptr;
        QString label;
        if (!shop && sameText(status, GenericJobsheetController::kStatusDelivered)) {
            flag = &c->isReworkAfterDelivery;
            label = QStringLiteral("Rework");
        } else if (shop && sameText(status, GenericJobsheetController::kStatusClosedJob)) {
            flag = &c->isReworkAfterClose;
            label = QStringLiteral("Rework Required");
        }
        auto* box = new QWidget;
        if (!flag)
            return box;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Rework")));
        auto* card = new TapCard([c, flag] {
            // Switching rework on also sets the payment to received. Switching it off leaves the
            // payment status where it is.
            const bool on = !flag->get();
            flag->set(on);
            if (on)
                c->paymentReceiveOrPending.set(kReceived);
        });
        card->setObjectName(QStringLiteral("laundryReworkCard"));
        card->setStyleSheet(
            AppTheme::cardSheet(QStringLiteral("#laundryReworkCard"),
                                CardLook().withoutOutline().withRadius(14).withExtra(
                                    QStringLiteral("margin: 0 12px;"))));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(16, 12, 16, 12);
        // The mark is drawn once per build; it changes because the section watches both rework
        // flags.
        auto* mark = new QLabel(flag->get() ? QStringLiteral("\u25C9") : QStringLiteral("\u25CB"));
        mark->setObjectName(QStringLiteral("laundryReworkMark"));
        mark->setStyleSheet(
            QStringLiteral("color: %1; font-size: 18px;").arg(ThemeColors::accent().name()));
        row->addWidget(mark);
        auto* text = new QLabel(label);
        text->setObjectName(QStringLiteral("laundryReworkLabel"));
        row->addWidget(text, 1);
        column->addWidget(card);
        return box;
    });
    section->setObjectName(QStringLiteral("laundryReworkSection"));
    section->watch(c->jobStatus);
    // Whether this is a shop login is asked through a plain call that tells no one of a change, so
    // the login type is watched to have the section built again.
    section->watch(c->loginType);
    section->watch(c->isReworkAfterDelivery);
    section->watch(c->isReworkAfterClose);
    return section;
}

// Both notes write straight into the job sheet's text controllers, so text typed here is kept when
// the section is folded.
QWidget* LaundryJobsheetForm::buildNotesAndRemarksCard() {
    const auto notesField = [](const char* name, const QString& label, const QString& hint,
                               TextEditingController* controller) {
        auto* field = new BorderTextField;
        field->setObjectName(QString::fromLatin1(name));
        field->setLabel(label);
        field->setHint(hint);
        field->setController(controller);
        field->setMultiline(true);
        field->setMaxLines(3);
        field->setTextInputAction(TextInputAction::None);
        return field;
    };
    QWidget* card = FormUIHelper::buildRedesignCard(
        {notesField("laundryInternalNotes", QStringLiteral("Internal Notes"),
                    QStringLiteral("Internal notes (Not visible to customer)"),
                    &c().internalNotesController),
         notesField("laundryRemarks", QStringLiteral("Remarks"),
                    QStringLiteral("Add remarks for customer"), &c().remarkController)});
    // The section refers to the form's notesExpanded flag, so the open or folded state is held by
    // the form and not by the section.
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {card}, BoolFlagRef::of(notesExpanded), QStringLiteral("Notes & Remarks"));
    section->setObjectName(QStringLiteral("laundryNotesSection"));
    return section;
}

// --- Submit bar --------------------------------------------------------------------------------

QWidget* LaundryJobsheetForm::buildBottomBar() {
    // The bar owns the order of a press and this function supplies the laundry parts of it. The
    // label and lock are passed as functions, not values, because the bar asks for them again when
    // the status, login or rework flags change.
    JobsheetSubmitBarOptions o;
    o.namePrefix = QStringLiteral("laundry");
    o.form = this;
    o.controller = controller_.get();
    o.isNestedInTabBar = options_.isNestedInTabBar;
    o.label = [this] { return submitLabel(); };
    o.isLocked = [this] { return isSubmitLocked(); };
    o.isSubmitBlocked = options_.isSubmitBlocked;
    // The employee is told why nothing happens.
    o.onSubmitBlocked = options_.onSubmitBlocked;
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    const std::function<bool()> formCheck = options_.formKey;
    o.showErrors = [controller, formCheck] {
        controller->triggerInitialValidation();
        // The result is dropped here since this step just makes the fields show their errors; the
        // check below asks the same function again for the answer.
        if (formCheck)
            formCheck();
    };
    // The check runs a moment after the press, when the form may already be gone. The weak pointer
    // turns that case into a failed check, so the submit does not go ahead.
    const QPointer<LaundryJobsheetForm> self(this);
    o.check = [formCheck, self] {
        const bool formValid = !formCheck || formCheck();
        // Both run, so each shows its errors.
        const bool laundryValid = self && self->_validateLaundryForm();
        return formValid && laundryValid;
    };
    o.onSubmit = options_.onSubmit;
    submitBar_ = new JobsheetSubmitBar(std::move(o));
    return submitBar_;
}

QString LaundryJobsheetForm::submitLabel() const {
    return JobsheetSubmitBar::standardLabel(c());
}

// A finished job card takes no further submit until rework is switched on: closed for a shop
// login, delivered for a garage login. A shop login at the delivered status is not locked, and
// logins of neither kind are not locked at all.
bool LaundryJobsheetForm::isSubmitLocked() const {
    const QString status = c().jobStatus.get();
    if (c().isShopUserSync())
        return sameText(status, GenericJobsheetController::kStatusClosedJob) &&
               !c().isReworkAfterClose.get();
    if (c().isGarageUserSync())
        return sameText(status, GenericJobsheetController::kStatusDelivered) &&
               !c().isReworkAfterDelivery.get();
    return false;
}

bool LaundryJobsheetForm::isSubmitting() const {
    return submitBar_ && submitBar_->isSubmitting();
}

// Before the bar exists the answer is the plain padding of 12, without the lift over a shell's
// bottom bar.
int LaundryJobsheetForm::submitBarBottomPadding() const {
    return submitBar_ ? submitBar_->bottomPadding() : JobsheetSubmitBar::kBarPadding;
}

// The lift depends on the window's width, since a wide window shows a left rail in place of the
// bottom bar. A resize can arrive before the bar has been made, hence the test.
void LaundryJobsheetForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (submitBar_)
        submitBar_->refreshPadding();
}

// Takes the same path as a press of the button, so the host's block, the checks and the guard
// against a second submit apply here too.
void LaundryJobsheetForm::submit() {
    if (submitBar_)
        submitBar_->submit();
}

// --- Laundry checks ----------------------------------------------------------------------------

void LaundryJobsheetForm::scrollTo(int value) {
    if (!scroll_)
        return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Two animations on one scroll bar would pull it to different places. The running one is found
    // by its name and deleted at once; deleting it later would let it go on moving the bar beside
    // the new one.
    if (auto* old =
            scroll_->findChild<QPropertyAnimation*>(QString::fromLatin1(kScrollAnimationName)))
        delete old;
    // The scroll area is the parent, so an unfinished animation goes away with it. One that
    // finishes deletes itself through the start flag below.
    auto* animation = new QPropertyAnimation(bar, "value", scroll_);
    animation->setObjectName(QString::fromLatin1(kScrollAnimationName));
    animation->setDuration(kScrollMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(value);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Moves the focus after a delay. The target is a function, asked for its widget when the time
// comes, so a field made or replaced in between is still found; a null answer moves nothing. The
// form is tested first, because the callers' functions use the selection controller that it keeps
// alive.
void LaundryJobsheetForm::focusLater(std::function<QWidget*()> target) {
    const QPointer<LaundryJobsheetForm> self(this);
    platform::async::Clock::instance().callAfter(kFocusDelayMs, this, [self, target] {
        if (!self)
            return;
        if (QWidget* widget = target())
            KeyboardFocusHelper::focusToShowError(widget);
    });
}

// Runs the laundry checks in order and stops at the first failure, so the user gets one message at
// a time: customer, new customer's name, a selected garment, then the rows' contents. A failure
// shows a toast and returns false, and the submit is held back. The order follows the page from
// the top, so an early mistake is dealt with first.
bool LaundryJobsheetForm::_validateLaundryForm() {
    GenericJobsheetController& c = this->c();
    CustomerSelectionController& cs = *c.customerSelectionController;
    c.isValidationTriggered.set(true);
    // Returns false itself, so a check can show its message and leave in one statement.
    const auto fail = [this](const QString& message) {
        ModernToast::showError(message, this);
        return false;
    };
    // 1
    const std::optional<CustomerListData> customer = cs.selectedCustomer.get();
    if (!customer) {
        // The customer card is at the top of the page, so it is scrolled into view before its
        // search field takes the focus.
        scrollTo(0);
        CustomerSelectionController* selection = &cs;
        focusLater([selection]() -> QWidget* { return selection->searchFocusNode; });
        return fail(kNoCustomer);
    }
    // 2
    if (customer->id.value_or(-1) == 0 && cs.ownerName.text().trimmed().isEmpty()) {
        // Reached for a customer being created, with id 0, whose name is empty or just spaces. A
        // customer with another id passes without a look at the name field.
        cs.ownerNameError.set(true);
        scrollTo(0);
        CustomerSelectionController* selection = &cs;
        focusLater([selection]() -> QWidget* { return selection->ownerNameFocusNode; });
        return fail(kNoName);
    }
    // 3
    QList<std::shared_ptr<LaundryGarmentItem>> selected;
    // Empty slots and rows that are not selected are left out, so an unfinished row the user has
    // not selected does not hold up the submit. The shared pointers keep the chosen rows alive
    // during the checks.
    for (const auto& row : c.garmentItems.get()) {
        if (row && row->isSelected.get())
            selected.append(row);
    }
    // A row is complete with a name and a price above 0. "Shirt" at "40" is complete; "Shirt" at
    // "abc" is not, because the price reads as 0.
    const auto complete = [](const LaundryGarmentItem& row) {
        return !row.garmentNameController.get().trimmed().isEmpty() &&
               priceOf(row.priceController.get()) > 0;
    };
    if (selected.isEmpty()) {
        // An estimate of where the garments are, not a measured position: with a scroll range of
        // 1000 the page goes to 150.
        if (scroll_)
            scrollTo(int(scroll_->verticalScrollBar()->maximum() * 0.15));
        return fail(kNoGarment);
    }
    // One complete row among the selected ones decides which check follows: a row by row look at
    // names and quantities, or the message that asks for the first row's missing parts.
    bool anyComplete = false;
    for (const auto& row : selected)
        anyComplete = anyComplete || complete(*row);
    // The rows' fields live in the garment sheet: their focus flags move the focus there.
    const auto focusRow = [this](std::shared_ptr<LaundryGarmentItem> row,
                                 platform::state::Rx<bool> LaundryGarmentItem::*node) {
        // The row can be removed during the delay. The weak pointer lets it go, and the focus
        // request then does nothing. The member pointer says which of the row's focus flags to
        // raise, so one helper serves both name and quantity.
        const std::weak_ptr<LaundryGarmentItem> weak = row;
        const QPointer<LaundryJobsheetForm> self(this);
        platform::async::Clock::instance().callAfter(kFocusDelayMs, this, [weak, node] {
            if (const auto line = weak.lock())
                ((*line).*node).set(true);
        });
    };
    // 4
    if (anyComplete) {
        for (const auto& row : selected) {
            if (row->garmentNameController.get().trimmed().isEmpty()) {
                focusRow(row, &LaundryGarmentItem::nameFocus);
                return fail(kNoItemName);
            }
            // The quantity is good if either the stored number or the typed text is at least 1. A
            // stored 0 with "2" in the field passes; a stored 0 with an empty field or "0" fails.
            if (row->quantity.get() < 1 && wholeOf(row->quantityController.get()) < 1) {
                focusRow(row, &LaundryGarmentItem::quantityFocus);
                return fail(kNoQuantity);
            }
        }
        // Passing ends here; the code below is reached when no selected row is complete.
        return true;
    }
    // 5
    const auto& first = selected.constFirst();
    // The list is not empty at this point, since an empty selection has already returned, so
    // taking the first row is valid.
    focusRow(first, &LaundryGarmentItem::nameFocus);
    // With the name missing the message asks for name and price. With a name present the price
    // must be what is lacking: "Shirt" at "0" gets the price message.
    return fail(first->garmentNameController.get().trimmed().isEmpty() ? kNoNameAndPrice
                                                                       : kNoPrice);
}

} // namespace corvane
