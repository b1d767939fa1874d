/*
 * Builds the form for picking or entering a customer as four stacked sections whose values live in
 * a shared CustomerSelectionController, not in the card. Change handlers write texts' validity
 * flags into the controller, and the watches set up with `follow` read them back to restyle, lock
 * or hide the widgets. A long enough mobile number starts the controller's customer search, and
 * the picked customer decides through the same watches what stays editable. After the first frame
 * a coroutine loads countries, grades and tags that are still missing, and a new grade list
 * rebuilds the chips. Handlers and watches hold references into the controller, so it must outlive
 * the card.
 */
#include "corvane/widget/cards/customer/customer_selection_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/customer/tag_selector_widget.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace corvane {

namespace {

using platform::state::Rx;

constexpr QRgb kRed = Shades::materialRed600;

// The pixmap is rendered once, here, so a button keeps the colour it was created with. `name`
// becomes the object name and is read as Latin-1.
QToolButton* iconButton(const char* name, const QString& icon, const QColor& color,
                        const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, color)));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tip);
    return button;
}

// The controller keeps plain dates while the picker takes a date with a time, so a date becomes
// midnight of that day; no date stays no date.
std::optional<QDateTime> asDateTime(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

// A grade chip: a rounded label with the grade's colours and a border when chosen or focused.
class GradeChip final : public QLabel {
public:
    // The QLabel base is initialised before the members, so it reads the label before `look` is
    // moved away. No style is set here: the chip gets its colours with the first setChosen or
    // setFocusedLook.
    GradeChip(CustomerSelectionCard::GradeLook look, std::function<void()> onClick, QWidget* parent)
        : QLabel(look.label, parent)
        , look_(std::move(look))
        , onClick_(std::move(onClick)) {
        setObjectName(QStringLiteral("gradeChip"));
        QFont font = this->font();
        font.setPixelSize(11);
        font.setBold(true);
        setFont(font);
        setContentsMargins(12, 6, 12, 6);
        setCursor(Qt::PointingHandCursor);
    }
    void setChosen(bool chosen) {
        chosen_ = chosen;
        restyle();
    }
    void setFocusedLook(bool focused) {
        focused_ = focused;
        restyle();
    }
    [[nodiscard]] bool isChosen() const { return chosen_; }
    [[nodiscard]] const CustomerSelectionCard::GradeLook& look() const { return look_; }

protected:
    // Only a left release inside the chip counts, so pressing and then dragging off the chip
    // cancels the click.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    // Works out the whole style sheet from both flags each time, so the order in which the setters
    // are called does not matter.
    void restyle() {
        QColor border = look_.foreground;
        // The border shows four states: idle is fully transparent with width 0, focused only is
        // alpha 128, chosen only is the full foreground colour, and chosen with focus drops to
        // half opacity so that focus stays visible on a chosen chip.
        if (!chosen_)
            border.setAlpha(focused_ ? 128 : 0);
        else if (focused_)
            border.setAlphaF(0.5);
        setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 16px; "
                                     "border: %3px solid %4;")
                          .arg(look_.background.name(QColor::HexArgb),
                               look_.foreground.name(QColor::HexArgb),
                               chosen_ || focused_ ? QStringLiteral("1.5") : QStringLiteral("0"),
                               border.name(QColor::HexArgb)));
    }
    CustomerSelectionCard::GradeLook look_;
    std::function<void()> onClick_;
    bool chosen_ = false;
    bool focused_ = false;
};

} // namespace

// With `resetOnInit` a fresh form is cleared, but with a picked customer or in edit mode the
// values are kept and only `hasSearched` is set, as if the search had already run. Without
// `resetOnInit` the controller is left as the host prepared it. This comes before the sections are
// built, so their first refresh already reads the prepared state.
CustomerSelectionCard::CustomerSelectionCard(CustomerSelectionController& controller,
                                             CustomerSelectionCardOptions options, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("customerSelectionCard"));
    CustomerSelectionController& c = controller_;

    // Start: prepare the controller for the host.
    if (options_.resetOnInit && !c.selectedCustomer.get().has_value() && !options_.isEditMode)
        c.resetFormState(options_.isMobileOptional);
    else if (options_.resetOnInit)
        c.hasSearched.set(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildContactSection());
    column->addWidget(buildIdentitySection());
    column->addWidget(buildLocationSection());
    column->addWidget(buildGradeDateSection());

    // Started last, when all sections and their watches exist, so whatever it loads reaches them
    // as an ordinary change.
    platform::async::fireAndForget(afterFirstFrame(), this);
}

CustomerSelectionCard::~CustomerSelectionCard() = default;

// Runs `refresh` once at once, to set the initial look, and again whenever one of the sources
// changes. The new value is ignored: `refresh` reads the controller itself, so one function can
// depend on several sources. The subscriptions belong to the card and not to the widget concerned,
// hence the QPointer guards in many callers.
template <typename... Sources>
void CustomerSelectionCard::follow(std::function<void()> refresh, Sources&... sources) {
    refresh();
    (subscriptions_.push_back(sources.listen([refresh](const auto&) { refresh(); })), ...);
}

// A disabled card locks everything. Otherwise a value is locked only when the picked customer was
// added by "user" and the record holds a value for it. For such a customer a recorded city is
// read-only, while an empty recorded PAN can still be typed in; with no customer picked nothing is
// locked.
bool CustomerSelectionCard::isLocked(const Rx<QString>& record) const {
    if (options_.isDisabled)
        return true;
    const std::optional<CustomerListData>& customer = controller_.selectedCustomer.get();
    return customer.has_value() && customer->addBy.value_or(QString()) == QLatin1String("user") &&
           !record.get().isEmpty();
}

// --- Contact ---------------------------------------------------------------------------------

BorderTextField* CustomerSelectionCard::textField(const char* name, const QString& label,
                                                  const QString& hint, TextEditingController& text,
                                                  Rx<bool>* error, Rx<bool>* success,
                                                  const Rx<QString>* record) {
    // Shared by the text fields of all sections. The three pointers are optional and choose which
    // watches the field gets; they point into the controller, since the watches keep using them
    // after this returns.
    auto* field = new BorderTextField(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setHint(hint);
    field->setController(&text);
    // Error and success are shown only as a pair. Error wins: with both flags true the field shows
    // the error and no valid mark.
    if (error != nullptr && success != nullptr) {
        const QPointer<BorderTextField> guard(field);
        follow(
            [guard, error, success] {
                if (!guard)
                    return;
                guard->setHasError(error->get());
                guard->setShowValidState(!error->get() && success->get());
            },
            *error, *success);
    }
    // With a record the read-only state is worked out again whenever the customer or the recorded
    // value changes, which also covers `isDisabled` through isLocked. Without one it is set a
    // single time, so a caller may override it afterwards. The const_cast is there because the
    // watch needs a non-const source.
    if (record != nullptr) {
        const QPointer<BorderTextField> guard(field);
        follow(
            [this, guard, record] {
                if (guard)
                    guard->setReadOnly(isLocked(*record));
            },
            controller_.selectedCustomer, *const_cast<Rx<QString>*>(record));
    } else {
        field->setReadOnly(options_.isDisabled);
    }
    return field;
}

// The main number works in two modes. Normally typing searches by itself (onMobileChanged); once a
// customer is picked the field is read-only until the pencil sets `isEditingMobile`, and then only
// the search button starts a search.
QWidget* CustomerSelectionCard::buildMobileBlock() {
    CustomerSelectionController& c = controller_;
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("mobileBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* mobile = new BorderMobileTextField(&c.mobile, &c.mobileCountry, block);
    mobile->setObjectName(QStringLiteral("mobileField"));
    mobile->setHint(QStringLiteral("Enter Mobile Number"));
    CustomerSelectionController* owner = &c;
    mobile->setOnCountryTap(
        [owner](QWidget* context, BorderMobileTextField::CountryRx& country, QSize screenSize) {
            platform::async::fireAndForget(
                owner->countryInitializer.showCountryPicker(context, country, screenSize), context);
        });
    mobile->setOnChanged([this](const QString& text) { onMobileChanged(text); });

    // The trailing controls: the pencil of a picked customer, or search and close while the
    // number is being changed.
    auto* trailing = new QWidget(mobile);
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 4, 0);
    trailingRow->setSpacing(0);
    QToolButton* edit =
        iconButton("mobileEditButton", QStringLiteral("edit"), ThemeColors::accent(),
                   QStringLiteral("Change number"), trailing);
    QToolButton* search = iconButton("mobileSearchButton", QStringLiteral("search"),
                                     ThemeColors::accent(), QStringLiteral("Search"), trailing);
    QToolButton* close = iconButton("mobileCloseButton", QStringLiteral("close"), QColor(kRed),
                                    QStringLiteral("Cancel"), trailing);
    trailingRow->addWidget(edit);
    trailingRow->addWidget(search);
    trailingRow->addWidget(close);
    mobile->setSuffixWidget(trailing);
    // The current number is stored before edit mode begins, because the close button restores the
    // field from `recordMobile`.
    connect(edit, &QToolButton::clicked, this, [owner] {
        owner->recordMobile.set(owner->mobile.text());
        owner->isEditingMobile.set(true);
    });
    connect(search, &QToolButton::clicked, this, [this, owner] {
        const QString number = owner->mobile.text().trimmed();
        // A number that is too short is ignored and edit mode stays on, so the user can go on
        // typing or cancel.
        if (number.size() < kSearchLength)
            return;
        // Leaving edit mode first makes the field read-only again and swaps search and close for
        // the pencil, without waiting for the search to end.
        owner->isEditingMobile.set(false);
        owner->mobileError.set(false);
        owner->mobileSuccess.set(true);
        CustomerSearchOptions search;
        search.onFetchVehicleList = options_.onFetchVehicleList;
        platform::async::fireAndForget(owner->searchCustomerByPhone(number, std::move(search)),
                                       owner);
    });
    // Cancelling undoes the edit: the number stored by the pencil returns and is marked valid,
    // whatever was typed in between. No search is started here.
    connect(close, &QToolButton::clicked, this, [owner] {
        owner->isEditingMobile.set(false);
        owner->mobile.setText(owner->recordMobile.get());
        owner->mobileError.set(false);
        owner->mobileSuccess.set(true);
    });
    const QPointer<BorderMobileTextField> field(mobile);
    const bool disabled = options_.isDisabled;
    // With a picked customer and no editing, the field is read-only and shows the pencil; while
    // editing, it is writable with search and close; with no customer and no editing, it is
    // writable with no buttons. A disabled card is read-only and shows none of the three. The
    // buttons are created below the field, so its guard covers them too.
    follow(
        [field, owner, disabled, edit, search, close] {
            if (!field)
                return;
            const bool picked = owner->selectedCustomer.get().has_value();
            const bool editing = owner->isEditingMobile.get();
            field->setReadOnly((picked && !editing) || disabled);
            edit->setVisible(picked && !editing && !disabled);
            search->setVisible(editing && !disabled);
            close->setVisible(editing && !disabled);
        },
        c.selectedCustomer, c.isEditingMobile);
    follow(
        [field, owner] {
            if (!field)
                return;
            field->setHasError(owner->mobileError.get());
            field->setShowValidState(!owner->mobileError.get() && owner->mobileSuccess.get());
        },
        c.mobileError, c.mobileSuccess);
    // The allowed length depends on the chosen country, so it follows the country picker instead
    // of being fixed when the field is built.
    follow(
        [field, owner] {
            if (field)
                field->setMaxLength(MobileValidator::getMaxLength(owner->mobileCountry.get()));
        },
        c.mobileCountry);
    column->addWidget(mobile);

    column->addWidget(buildExtraPhoneRow(2));
    column->addWidget(buildExtraPhoneRow(3));

    QWidget* add = FormUIHelper::buildRedesignAddButton([this] { addAnotherPhone(); },
                                                        QStringLiteral("Add another phone number"));
    add->setObjectName(QStringLiteral("addPhoneButton"));
    add->setParent(block);
    const QPointer<QWidget> addGuard(add);
    // The button stays while at least one extra row is hidden and goes when both phone 2 and phone
    // 3 are shown, so addAnotherPhone has a row to open whenever it is clicked.
    follow(
        [addGuard, owner] {
            if (addGuard)
                addGuard->setVisible(!owner->mobilephone2Visible.get() ||
                                     !owner->mobilephone3Visible.get());
        },
        c.mobilephone2Visible, c.mobilephone3Visible);
    column->addWidget(add);

    // Hiding the block takes the extra phone rows and the add button with it, whatever their own
    // visibility flags say.
    follow([block, owner] { block->setVisible(!owner->hideMobile.get()); }, c.hideMobile);
    return block;
}

// Builds the row for phone 2 when `which` is 2 and for phone 3 otherwise. The references chosen
// here are bound to the controller's own members, so handlers that capture them by reference stay
// valid after this function has returned.
QWidget* CustomerSelectionCard::buildExtraPhoneRow(int which) {
    CustomerSelectionController& c = controller_;
    const bool second = which == 2;
    TextEditingController& text = second ? c.mobilephone2 : c.mobilephone3;
    auto& country = second ? c.mobilephone2Country : c.mobilephone3Country;
    Rx<bool>& visible = second ? c.mobilephone2Visible : c.mobilephone3Visible;
    Rx<bool>& error = second ? c.mobilephone2Error : c.mobilephone3Error;
    Rx<bool>& success = second ? c.mobilephone2Success : c.mobilephone3Success;
    Rx<QString>& record = second ? c.recordPhone2 : c.recordPhone3;

    auto* row = new QWidget(this);
    row->setObjectName(second ? QStringLiteral("phone2Row") : QStringLiteral("phone3Row"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* field = new BorderMobileTextField(&text, &country, row);
    field->setObjectName(second ? QStringLiteral("phone2Field") : QStringLiteral("phone3Field"));
    field->setLabel(second ? QStringLiteral("Phone 2") : QStringLiteral("Phone 3"));
    field->setHint(QStringLiteral("Enter Mobile Number"));
    CustomerSelectionController* owner = &c;
    field->setOnCountryTap(
        [owner](QWidget* context, BorderMobileTextField::CountryRx& rx, QSize screenSize) {
            platform::async::fireAndForget(
                owner->countryInitializer.showCountryPicker(context, rx, screenSize), context);
        });
    // The extra numbers are judged by length alone and, unlike the main number, never start a
    // customer search. Typing clears an error at once, even while the number is still too short to
    // count as valid.
    field->setOnChanged([&error, &success](const QString& typed) {
        error.set(false);
        success.set(typed.size() >= kSearchLength);
    });
    line->addWidget(field, 1);
    QToolButton* remove =
        iconButton(second ? "phone2Remove" : "phone3Remove", QStringLiteral("remove_circle"),
                   QColor(kRed), QStringLiteral("Remove"), row);
    // Removing empties the number and its flags so that a hidden row leaves no error behind. The
    // recorded number is not touched, which is why adding the row again brings it back
    // (addAnotherPhone).
    connect(remove, &QToolButton::clicked, this, [&text, &visible, &error, &success] {
        text.clear();
        visible.set(false);
        error.set(false);
        success.set(false);
    });
    line->addWidget(remove, 0, Qt::AlignVCenter);

    const QPointer<BorderMobileTextField> guard(field);
    // A locked number must not be removable either, so the remove button disappears together with
    // write access.
    follow(
        [this, guard, remove, &record] {
            if (!guard)
                return;
            const bool locked = isLocked(record);
            guard->setReadOnly(locked);
            remove->setVisible(!locked);
        },
        c.selectedCustomer, record);
    follow(
        [guard, &error, &success] {
            if (!guard)
                return;
            guard->setHasError(error.get());
            guard->setShowValidState(!error.get() && success.get());
        },
        error, success);
    follow(
        [guard, &country] {
            if (guard)
                guard->setMaxLength(MobileValidator::getMaxLength(country.get()));
        },
        country);
    follow([row, &visible] { row->setVisible(visible.get()); }, visible);
    return row;
}

// Opens phone 2 first and phone 3 only when phone 2 is already shown. If phone 2 was removed while
// phone 3 is still there, the next click therefore brings back phone 2.
void CustomerSelectionCard::addAnotherPhone() {
    CustomerSelectionController& c = controller_;
    const bool third = c.mobilephone2Visible.get();
    Rx<bool>& visible = third ? c.mobilephone3Visible : c.mobilephone2Visible;
    TextEditingController& text = third ? c.mobilephone3 : c.mobilephone2;
    Rx<bool>& success = third ? c.mobilephone3Success : c.mobilephone2Success;
    const QString record = third ? c.recordPhone3.get() : c.recordPhone2.get();
    const QString code = third ? c.recordPhone3CountryCode.get() : c.recordPhone2CountryCode.get();
    auto& country = third ? c.mobilephone3Country : c.mobilephone2Country;
    visible.set(true);
    // A recorded number is filled in again and counts as valid without a length check. A row with
    // no recorded number keeps whatever text its controller holds.
    if (!record.isEmpty()) {
        text.setText(record);
        success.set(true);
        // The country is looked up only when a navigator exists and the record has a calling code;
        // otherwise the row keeps its present country.
        if (platform::nav::Navigator::current() != nullptr && !code.isEmpty())
            c.countryInitializer.setCountryByCallingCode(country, code);
    }
}

// Only the main number comes here. Emptying it, typing too little and typing enough are three
// separate cases, and just the last one can start a search.
void CustomerSelectionCard::onMobileChanged(const QString& text) {
    CustomerSelectionController& c = controller_;
    if (text.isEmpty()) {
        // When the mobile is optional an empty number only clears its own flags and the rest of
        // the form stays. When it is required, emptying it resets the form state, since the number
        // is the key the customer was looked up by.
        if (options_.isMobileOptional) {
            c.mobileError.set(false);
            c.mobileSuccess.set(false);
        } else {
            c.resetFormState(false);
        }
        return;
    }
    // Below kSearchLength the flags stay as they were, so a half-typed number is not reported as
    // an error.
    if (text.size() < kSearchLength)
        return;
    c.mobileError.set(false);
    c.mobileSuccess.set(true);
    // In edit mode the number is only marked valid; the search button runs the search. Without
    // this return each further keystroke would look up a customer while the user is still
    // replacing the number.
    if (c.isEditingMobile.get())
        return;
    CustomerSearchOptions search;
    search.onFetchVehicleList = options_.onFetchVehicleList;
    platform::async::fireAndForget(c.searchCustomerByPhone(text, std::move(search)), &c);
}

// Collects the rows first and wraps them at the end, so the fixed and the expandable form of the
// section hold the same content under the same object name.
QWidget* CustomerSelectionCard::buildContactSection() {
    CustomerSelectionController& c = controller_;
    QList<QWidget*> rows;
    rows.append(buildMobileBlock());

    BorderTextField* name =
        textField("ownerNameField", options_.nameLabel.value_or(QStringLiteral("Customer Name")),
                  QStringLiteral("Enter Full Name"), c.ownerName, &c.ownerNameError,
                  &c.ownerNameSuccess, &c.recordOwnerName);
    name->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    // The length is taken after trimming, so "Al " counts as 2 characters and is an error, while
    // "Ali" is valid.
    name->setOnChanged([&c](const QString& text) {
        c.ownerNameTouched.set(true);
        const bool valid = text.trimmed().size() >= 3;
        c.ownerNameError.set(!valid);
        c.ownerNameSuccess.set(valid);
    });
    follow([name, &c] { name->setVisible(!c.hideOwnerName.get()); }, c.hideOwnerName);

    BorderTextField* company = textField(
        "companyField", QStringLiteral("Company / Party"), QStringLiteral("Enter Company Name"),
        c.companyNameController, &c.companyNameError, &c.companyNameSuccess, &c.recordCompanyName);
    company->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    // An empty company is an error only where the company is required. Success always means that
    // there is text, so an optional company left empty shows neither an error nor a valid mark.
    company->setOnChanged([&c](const QString& text) {
        c.companyNameTouched.set(true);
        if (!text.isEmpty())
            c.companyNameError.set(false);
        else if (!c.isCompanyOptional.get())
            c.companyNameError.set(true);
        c.companyNameSuccess.set(!text.isEmpty());
    });
    rows.append(FormUIHelper::buildRedesignRow({name, company}));

    // The e-mail: the masked address, read-only, when the record's own is locked.
    auto* emailBox = new QWidget(this);
    auto* emailColumn = new QVBoxLayout(emailBox);
    emailColumn->setContentsMargins(0, 0, 0, 0);
    BorderTextField* email =
        textField("emailField", QStringLiteral("Email"), QStringLiteral("Enter Email"), c.email,
                  &c.emailError, &c.emailSuccess, nullptr);
    // An empty address is neither wrong nor valid, as the e-mail may be left out; only text that
    // is present goes through isValidEmail.
    email->setOnChanged([&c](const QString& text) {
        c.emailTouched.set(true);
        if (text.isEmpty()) {
            c.emailError.set(false);
            c.emailSuccess.set(false);
            return;
        }
        const bool valid = isValidEmail(text);
        c.emailError.set(!valid);
        c.emailSuccess.set(valid);
    });
    BorderTextField* masked =
        textField("maskedEmailField", QStringLiteral("Email"), QStringLiteral("Enter Email"),
                  c.maskedEmailController, &c.emailError, &c.emailSuccess, nullptr);
    // No record was passed to textField, so there is no lock watch that could later make this
    // field writable again.
    masked->setReadOnly(true);
    emailColumn->addWidget(email);
    emailColumn->addWidget(masked);
    // Exactly one of the two fields is meant to show, and both read the same error and success
    // flags. Because isLocked is also true for a disabled card, such a card shows the masked
    // address too. The box is hidden as a whole, apart from that choice.
    follow(
        [this, email, masked, emailBox, &c] {
            const bool locked = isLocked(c.recordEmail);
            email->setVisible(!locked);
            masked->setVisible(locked);
            emailBox->setVisible(!c.hideEmail.get());
        },
        c.selectedCustomer, c.recordEmail, c.hideEmail);
    rows.append(emailBox);
    if (options_.extraContactContent != nullptr)
        rows.append(options_.extraContactContent);

    // The fixed form has a plain header and cannot be folded, so `contactExpanded` plays no part
    // in it.
    if (options_.isContactSectionFixed) {
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("contactSection"));
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(0);
        boxColumn->addWidget(
            FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Contact Info")));
        boxColumn->addWidget(FormUIHelper::buildRedesignCard(rows));
        return box;
    }
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        rows, BoolFlagRef::of(c.contactExpanded), QStringLiteral("Contact Info"));
    section->setObjectName(QStringLiteral("contactSection"));
    return section;
}

// --- Identity & Tax --------------------------------------------------------------------------

QWidget* CustomerSelectionCard::buildIdentitySection() {
    CustomerSelectionController& c = controller_;
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("identitySection"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Returns before the watch on `hideIdentitySection` exists, so that flag cannot bring back a
    // section the host has switched off. The empty holder still takes its place in the column.
    if (!options_.showIdentitySection) {
        holder->hide();
        return holder;
    }
    BorderTextField* gst =
        textField("gstField", QStringLiteral("GSTIN Number"), QStringLiteral("Enter GST Number"),
                  c.gstController, &c.gstError, &c.gstSuccess, &c.recordGst);
    gst->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    gst->setMaxLength(15);
    gst->setOnChanged([&c](const QString& text) {
        c.gstTouched.set(true);
        c.validateGst(text, true);
    });
    BorderTextField* pan =
        textField("panField", QStringLiteral("PAN Number"), QStringLiteral("Enter PAN Number"),
                  c.panController, &c.panError, &c.panSuccess, &c.recordPan);
    pan->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    pan->setOnChanged([&c](const QString& text) { c.validatePan(text); });
    BorderTextField* aadhaar =
        textField("aadhaarField", QStringLiteral("Aadhaar"), QStringLiteral("Enter Aadhar Number"),
                  c.aadhaarController, &c.aadhaarError, &c.aadhaarSuccess, &c.recordAadhaar);
    aadhaar->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});
    aadhaar->setMaxLength(12);
    // Empty clears both flags; otherwise the text must be 12 characters long and read as a number.
    // "12345" is an error, and the field turns valid with the twelfth digit.
    aadhaar->setOnChanged([&c](const QString& text) {
        if (text.isEmpty()) {
            c.aadhaarError.set(false);
            c.aadhaarSuccess.set(false);
            return;
        }
        // Only the outcome of the conversion is of interest, not its value. Twelve digits fit
        // easily into 64 bits, so overflow cannot reject a number of the right length.
        bool number = false;
        text.toLongLong(&number);
        const bool valid = text.size() == 12 && number;
        c.aadhaarError.set(!valid);
        c.aadhaarSuccess.set(valid);
    });
    follow([aadhaar, &c] { aadhaar->setVisible(!c.hideAadhaar.get()); }, c.hideAadhaar);
    column->addWidget(FormUIHelper::buildRedesignExpandableSection(
        {gst, FormUIHelper::buildRedesignRow({pan, aadhaar})}, BoolFlagRef::of(c.identityExpanded),
        QStringLiteral("Identity & Tax")));
    follow([holder, &c] { holder->setVisible(!c.hideIdentitySection.get()); },
           c.hideIdentitySection);
    return holder;
}

// --- Location --------------------------------------------------------------------------------

QWidget* CustomerSelectionCard::buildLocationSection() {
    CustomerSelectionController& c = controller_;
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("locationSection"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);

    BorderTextField* location = textField("locationField", QStringLiteral("Location Search"),
                                          QStringLiteral("Select Location"), c.locationController,
                                          &c.locationError, &c.locationSuccess, nullptr);
    // Set after textField, which attached no lock watch here, so the field stays read-only for
    // good. Its text comes from the search screen, and a tap is the way to change it.
    location->setReadOnly(true);
    location->setPrefixWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("location_on"), 16, QColor(Shades::gray600)));
    // Being read-only does not stop the tap, so openLocationSearch has to check for a disabled or
    // locked card itself.
    location->setOnTap([this] { platform::async::fireAndForget(openLocationSearch(), this); });

    // Laundry address parts.
    const auto part = [this](const char* name, const QString& label, const QString& hint,
                             TextEditingController& text, Rx<bool>& touched,
                             const Rx<QString>& record) {
        // Address parts have no validation: with null flags textField leaves out the error watch,
        // and the handler only notes that the user touched the part. They are still locked by
        // their record.
        BorderTextField* field = textField(name, label, hint, text, nullptr, nullptr, &record);
        field->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
        field->setOnChanged([&touched](const QString&) { touched.set(true); });
        return field;
    };
    auto* laundry = new QWidget(this);
    laundry->setObjectName(QStringLiteral("laundryAddress"));
    auto* laundryColumn = new QVBoxLayout(laundry);
    laundryColumn->setContentsMargins(0, 0, 0, 0);
    laundryColumn->setSpacing(0);
    laundryColumn->addWidget(FormUIHelper::buildRedesignRow(
        {part("flatField", QStringLiteral("Flat / House Number"),
              QStringLiteral("Enter Flat / House No."), c.flatHouseNumberController,
              c.flatHouseNumberTouched, c.recordFlatHouseNumber),
         part("buildingField", QStringLiteral("Building / Society Name"),
              QStringLiteral("Enter Building / Society"), c.buildingSocietyNameController,
              c.buildingSocietyNameTouched, c.recordBuildingSocietyName)}));
    laundryColumn->addWidget(FormUIHelper::buildRedesignRow(
        {part("wingField", QStringLiteral("Wing"), QStringLiteral("Enter Wing"), c.wingController,
              c.wingTouched, c.recordWing),
         part("areaField", QStringLiteral("Area"), QStringLiteral("Enter Area"), c.areaController,
              c.areaTouched, c.recordArea)}));
    // The extra parts are always built and only shown in the laundry flow, so the flow can change
    // while the card is open.
    follow([laundry, &c] { laundry->setVisible(c.isLaundryFlow.get()); }, c.isLaundryFlow);

    BorderTextField* address =
        textField("addressField", QStringLiteral("Address"), QStringLiteral("Enter Full Address"),
                  c.addressController, &c.addressError, &c.addressSuccess, &c.recordAddress);
    address->setInputFormatters({std::make_shared<AddressTextInputFormatter>()});
    address->setMaxLines(2);
    // Text clears an error and marks the field valid. Emptying it only takes the valid mark away;
    // this handler never raises an error for a missing address.
    address->setOnChanged([&c](const QString& text) {
        c.addressTouched.set(true);
        if (!text.isEmpty())
            c.addressError.set(false);
        c.addressSuccess.set(!text.isEmpty());
    });

    const auto place = [this](const char* name, const QString& label, const QString& hint,
                              TextEditingController& text, Rx<bool>& error, Rx<bool>& success,
                              Rx<bool>& touched, const Rx<QString>& record) {
        BorderTextField* field = textField(name, label, hint, text, &error, &success, &record);
        field->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
        // The captured references name the controller's flags and not this lambda's parameters, so
        // they are still good when the user types later. The rule is that of the address: text
        // clears the error, no text only ends the valid state.
        field->setOnChanged([&error, &success, &touched](const QString& typed) {
            touched.set(true);
            if (!typed.isEmpty())
                error.set(false);
            success.set(!typed.isEmpty());
        });
        return field;
    };
    BorderTextField* city =
        place("cityField", QStringLiteral("City"), QStringLiteral("Select City"), c.cityController,
              c.cityError, c.citySuccess, c.cityTouched, c.recordCity);
    BorderTextField* state =
        place("stateField", QStringLiteral("State"), QStringLiteral("Select State"),
              c.stateController, c.stateError, c.stateSuccess, c.stateTouched, c.recordState);
    BorderTextField* country = place(
        "countryField", QStringLiteral("Country"), QStringLiteral("Select Country"),
        c.countryController, c.countryError, c.countrySuccess, c.countryTouched, c.recordCountry);
    BorderTextField* pincode =
        textField("pincodeField", QStringLiteral("Pincode"), QStringLiteral("Enter Pincode"),
                  c.pincodeController, &c.pincodeError, &c.pincodeSuccess, &c.recordPincode);
    // A pincode is valid at exactly 6 characters: "40001" sets the error and "400012" clears it
    // and sets success. An empty text skips the length test, so it is not reported as a wrong
    // length.
    pincode->setOnChanged([&c](const QString& text) {
        c.pincodeTouched.set(true);
        if (!text.isEmpty())
            c.pincodeError.set(text.size() != 6);
        c.pincodeSuccess.set(text.size() == 6);
    });

    column->addWidget(FormUIHelper::buildRedesignExpandableSection(
        {location, laundry, address, FormUIHelper::buildRedesignRow({city, state}),
         FormUIHelper::buildRedesignRow({country, pincode})},
        BoolFlagRef::of(c.locationExpanded), QStringLiteral("Location Info")));
    follow([holder, &c] { holder->setVisible(!c.hideLocationSection.get()); },
           c.hideLocationSection);
    return holder;
}

// Opens the search screen with the present location text and hands its result to
// applyLocationResult. A disabled card or a locked location ends it before anything is shown.
QCoro::Task<> CustomerSelectionCard::openLocationSearch() {
    if (options_.isDisabled || isLocked(controller_.recordLocation))
        co_return;
    // Taken before the wait, because the card can be destroyed while the search screen is open.
    // After the wait no member may be touched until this has been tested.
    const platform::async::Guard alive(this);
    auto showing = LocationSearchScreen::show(controller_.locationController.text());
    const std::optional<QVariantMap> result = co_await std::move(showing);
    if (!alive)
        co_return;
    applyLocationResult(result);
}

// Spreads one search result over the address fields. No result means that the search was left
// without a choice, and then the form stays exactly as it was.
void CustomerSelectionCard::applyLocationResult(const std::optional<QVariantMap>& result) {
    if (!result)
        return;
    CustomerSelectionController& c = controller_;
    const QVariantMap& map = *result;
    // A missing key reads as an empty string, so the lines below need no separate test for whether
    // it is present.
    const auto text = [&map](const char* key) {
        return map.value(QString::fromLatin1(key)).toString();
    };
    if (map.contains(QStringLiteral("place"))) {
        const auto place = map.value(QStringLiteral("place")).value<SearchLocationPlaces>();
        const QString address = place.formattedAddress.value_or(QString());
        c.locationController.setText(address);
        c.addressController.setText(address);
    }
    // City, state and country are replaced even by an empty value, so parts of the previous place
    // do not linger beside the new one.
    c.cityController.setText(text("city"));
    c.stateController.setText(text("state"));
    c.countryController.setText(text("country"));
    // The pincode is the exception: a place that comes without one leaves the number already in
    // the form.
    if (!text("pincode").isEmpty())
        c.pincodeController.setText(text("pincode"));
    if (c.isLaundryFlow.get()) {
        // The same test of the customer as in isLocked, but without the disabled state.
        const bool selfRegistered =
            c.selectedCustomer.get().has_value() &&
            c.selectedCustomer.get()->addBy.value_or(QString()) == QLatin1String("user");
        // Writes a part only when the place has a value for it and the customer's own recorded
        // value is not locked. With a recorded area of a customer added by "user", a found area is
        // dropped; with an empty record it is filled in.
        const auto fill = [selfRegistered](TextEditingController& field, const Rx<QString>& record,
                                           const QString& value) {
            if (!value.isEmpty() && (!selfRegistered || record.get().isEmpty()))
                field.setText(value);
        };
        fill(c.flatHouseNumberController, c.recordFlatHouseNumber, text("subpremise"));
        fill(c.buildingSocietyNameController, c.recordBuildingSocietyName, text("premise"));
        // The neighbourhood is preferred as the finer part, and the sublocality is used only when
        // there is none.
        fill(c.areaController, c.recordArea,
             text("neighborhood").isEmpty() ? text("sublocality") : text("neighborhood"));
    }
    // Errors are cleared even for parts the place did not have, while the success flags below
    // depend on the text. A place without a state thus shows the state as neither wrong nor valid.
    c.locationError.set(false);
    c.locationSuccess.set(true);
    c.cityError.set(false);
    c.stateError.set(false);
    c.countryError.set(false);
    c.citySuccess.set(!text("city").isEmpty());
    c.stateSuccess.set(!text("state").isEmpty());
    c.countrySuccess.set(!text("country").isEmpty());
}

// --- Grade, dates and tags -------------------------------------------------------------------

QColor CustomerSelectionCard::hexToColor(const QString& text) {
    // Takes RRGGBB or AARRGGBB, with or without "#". Anything else gives the accent colour, be it
    // an empty text, a three-digit form or digits that are not hexadecimal.
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    // Six digits carry no alpha, and without the prefix they would be read as fully transparent.
    // "#12AB34" becomes "FF12AB34", an opaque colour.
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("FF"));
    if (hex.size() == 8) {
        bool ok = false;
        const uint argb = hex.toUInt(&ok, 16);
        if (ok)
            return QColor::fromRgba(argb);
    }
    return ThemeColors::accent();
}

// Known letters get a fixed label and colours; any other grade keeps its own name and is coloured
// from its record.
CustomerSelectionCard::GradeLook CustomerSelectionCard::gradeLook(const CategoryData& grade) {
    const QString name = grade.name.value_or(QString());
    const QString upper = name.toUpper();
    struct Row {
        QChar letter;
        const char* label;
        QRgb background;
        QRgb foreground;
    };
    // The order matters, as the first matching row wins. The labels contain a dash outside ASCII,
    // which is why they are decoded as UTF-8 below.
    static const Row rows[] = {
        {QLatin1Char('A'), "A \u2014 Premium", Shades::limeTone91, Shades::greenTone25},
        {QLatin1Char('B'), "B \u2014 Standard", Shades::skyTone94, Shades::skyTone37},
        {QLatin1Char('C'), "C \u2014 Occasional", Shades::orangeTone92, Shades::orangeTone28},
        {QLatin1Char('D'), "D \u2014 Inactive", Shades::redTone95, Shades::redTone41},
    };
    // The letter may stand anywhere in the upper-cased name, and a name with several of the
    // letters takes the earliest row: "b/c" gets the look of B.
    for (const Row& row : rows)
        if (upper.contains(row.letter))
            return {QString::fromUtf8(row.label), QColor::fromRgba(row.background),
                    QColor::fromRgba(row.foreground)};
    // The foreground is the grade's colour at full strength and the background the same colour at
    // 10 percent opacity. A grade with no usable colour gets the accent for both, through
    // hexToColor.
    const QColor color = hexToColor(grade.color.value_or(QString()));
    QColor background = color;
    background.setAlphaF(0.1f);
    return {name, background, color};
}

bool CustomerSelectionCard::isValidEmail(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern.match(text).hasMatch();
}

// Both the chip's mouse click and its keyboard stop end here, so the disabled test in this place
// covers the two of them.
void CustomerSelectionCard::toggleGrade(const CategoryData& grade) {
    if (options_.isDisabled)
        return;
    CustomerSelectionController& c = controller_;
    // Choosing the chosen grade again takes it back. Id 0 with an empty name stands for no grade.
    if (grade.id.has_value() && c.customerGradeId.get() == *grade.id) {
        c.customerGradeId.set(0);
        c.customerGradeName.set(QString());
        return;
    }
    // A grade without an id stores 0 together with its name, and its chip is not drawn as chosen,
    // because that needs an id.
    c.customerGradeId.set(grade.id.value_or(0));
    c.customerGradeName.set(grade.name.value_or(QString()));
}

// Called again by the rebuilder for each new grade list, so it builds a complete new row from the
// list as it is now and keeps no pointer to the old one.
QWidget* CustomerSelectionCard::buildGradeChips() {
    CustomerSelectionController& c = controller_;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("gradeChips"));
    scroll->setAccessibleName(QStringLiteral("Customer grades"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(scroll);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    const QList<CategoryData> grades = c.customListController->customerGradeList.get();
    for (const CategoryData& grade : grades) {
        // Captures the grade by value: the local list and the loop variable are gone by the time a
        // chip is clicked.
        const auto toggle = [this, grade] { toggleGrade(grade); };
        // The chip starts without a parent and is handed to the keyboard helper that wraps it.
        // Both get the same `toggle`, so mouse and keyboard do the same thing.
        auto* chip = new GradeChip(gradeLook(grade), toggle, nullptr);
        auto* stop = new KeyboardFocusHelper(chip, toggle, content);
        stop->setObjectName(QStringLiteral("gradeStop"));
        stop->setDisabled(options_.isDisabled);
        stop->setFocusLook([chip](QWidget*, bool focused) { chip->setFocusedLook(focused); });
        const QPointer<GradeChip> guard(chip);
        const std::optional<qint64> id = grade.id;
        // The subscription stays with the card while a rebuild replaces the chips, so the guard
        // makes a change of grade pass over chips that no longer exist. The first run also gives
        // the new chip its initial style.
        follow(
            [guard, id, &c] {
                if (guard)
                    guard->setChosen(id.has_value() && *id == c.customerGradeId.get());
            },
            c.customerGradeId);
        row->addWidget(stop);
    }
    row->addStretch(1);
    scroll->setWidget(content);
    // Measured after the row is filled, as the size hint would otherwise know nothing of the
    // chips.
    scroll->setFixedHeight(content->sizeHint().height() + 12);
    return scroll;
}

// The chips sit in a rebuilder because the grade list is often still empty at this point and is
// fetched only in afterFirstFrame. Tags and date fields are built once and follow the controller.
QWidget* CustomerSelectionCard::buildGradeDateSection() {
    CustomerSelectionController& c = controller_;
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("gradeSection"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);

    auto* grades = new platform::ui::RxRebuilder([this] { return buildGradeChips(); });
    grades->setObjectName(QStringLiteral("gradeRow"));
    grades->watch(c.customListController->customerGradeList);

    auto* tags = new TagSelectorWidget(c, options_.isDisabled, this);

    const auto datePicker = [this](const char* name, const QString& label,
                                   Rx<std::optional<QDate>>& date, Rx<bool>& error,
                                   Rx<bool>& success) {
        auto* picker = new CustomDateTimePicker(this);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setLabel(label);
        picker->setHint(QStringLiteral("DD-MM-YYYY"));
        picker->setFieldDisabled(options_.isDisabled);
        // Only the date part is kept. Picking clears an error and marks the field valid; clearing
        // the date ends both states, so an empty date shows as neutral.
        picker->setOnDateSelected([&date, &error, &success](std::optional<QDateTime> picked) {
            date.set(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
            error.set(false);
            success.set(picked.has_value());
        });
        const QPointer<CustomDateTimePicker> guard(picker);
        // Date and flags share one watch, so a date set in the controller from elsewhere, such as
        // a loaded customer, appears in the picker as well.
        follow(
            [guard, &date, &error, &success] {
                if (!guard)
                    return;
                guard->setSelectedDate(asDateTime(date.get()));
                guard->setHasError(error.get());
                guard->setShowValidState(!error.get() && success.get());
            },
            date, error, success);
        return picker;
    };
    QWidget* birth = datePicker("birthDateField", QStringLiteral("Birth Date"), c.birthDate,
                                c.birthDateError, c.birthDateSuccess);
    QWidget* anniversary =
        datePicker("anniversaryField", QStringLiteral("Anniversary"), c.anniversaryDate,
                   c.anniversaryDateError, c.anniversaryDateSuccess);

    column->addWidget(FormUIHelper::buildRedesignExpandableSection(
        {grades, tags, FormUIHelper::buildRedesignRow({birth, anniversary})},
        BoolFlagRef::of(c.gradeSectionExpanded), QStringLiteral("Grade, Dates & Tags")));
    follow([holder, &c] { holder->setVisible(!c.hideGradeSection.get()); }, c.hideGradeSection);
    return holder;
}

// --- Start-up --------------------------------------------------------------------------------

QCoro::Task<> CustomerSelectionCard::afterFirstFrame() {
    // Created before the first wait, since the card may be closed before the frame arrives or
    // while a list is loading. It is tested after each wait that is followed by more work.
    const platform::async::Guard alive(this);
    auto frame = platform::async::afterNextFrame();
    co_await std::move(frame);
    if (!alive)
        co_return;
    CustomerSelectionController& c = controller_;
    // Only numbers without a country get the initial one, so a country that the host or a picked
    // customer has already set is kept.
    for (auto* country : {&c.mobileCountry, &c.mobilephone2Country, &c.mobilephone3Country})
        if (!country->get().has_value())
            c.countryInitializer.initCountry(*country);
    // Held by its own shared pointer, so the list controller survives the waits below even if the
    // card and its controller are destroyed meanwhile.
    std::shared_ptr<CustomListController> lists = c.customListController;
    // Lists that are already filled are not fetched again. Grades come before tags, one after the
    // other, and the new grade list makes the rebuilder replace the chips.
    if (lists->customerGradeList.get().isEmpty()) {
        auto fetching = lists->fetchCustomerGrades(true);
        co_await std::move(fetching);
        if (!alive)
            co_return;
    }
    // The last wait needs no test of the guard afterwards, because nothing of the card is used
    // once it returns.
    if (lists->tagList.get().isEmpty()) {
        auto fetching = lists->fetchTags();
        co_await std::move(fetching);
    }
}

} // namespace corvane
