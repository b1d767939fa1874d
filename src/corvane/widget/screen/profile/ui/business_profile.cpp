/*
 * Builds the form on which an owner edits the stored business profile and saves it. The texts and
 * the error and success flags live in a ProfileDetailController taken from the registry: change
 * handlers write to it, and followMarks() paints its flags back onto the fields. The first show
 * event queues open(), which resets the form and starts loadProfile(); the arriving profile then
 * opens the extra phone rows and places the stored images. A save goes through submit(),
 * validation, collectUploads() and the controller's update, in that order. The coroutines hold a
 * QPointer to the screen and stop if it has gone while they waited.
 */
#include "corvane/widget/screen/profile/ui/business_profile.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/search_location_places.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_edit_rules.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/profile/ui/profile_form_parts.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/unsaved_input_guard.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace corvane {

namespace {

// textField() and phoneField() build object names from this prefix and the label, and field()
// searches by the same pair, so a changed label also changes the name a lookup must use.
const QString kFieldPrefix = QStringLiteral("businessProfileField:");
// Five capitals, four digits and one capital, anchored at both ends: "ABCDE1234F" matches, while
// "ABCDE1234" and "abcde1234f" do not.
const QString kPanPattern = QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$");
const QString kPhoneHint = QStringLiteral("Enter phone number");

// Subscriptions that end with the widget they are parented to.
class Watches final : public QObject {
public:
    // The owner becomes the QObject parent and deletes this object, and with it the list. A field
    // that is replaced on a rebuild therefore takes its own listeners along.
    explicit Watches(QObject* owner)
        : QObject(owner) {}
    std::vector<platform::state::Subscription> list;
};

using profile_form::dropFocus;
using profile_form::releaseDisplay;
using profile_form::setLook;
using profile_form::shownUnder;

QFrame* divider() {
    return profile_form::divider(QStringLiteral("businessProfileDivider"));
}

} // namespace

// Only builds the widgets and the listeners. The reset and the fetch wait for the first show
// event, so a screen that is constructed but not shown leaves the form alone.
BusinessProfile::BusinessProfile(QVariantMap arguments, QWidget* parent)
    : QWidget(parent)
    , arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("businessProfileScreen"));
    // The screen holds shared ownership of the controller. The raw controller pointers captured by
    // the field handlers below rely on that: the destructor deletes the fields while controller_
    // is still held.
    controller_ = platform::state::Registry::instance().put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    ProfileDetailController& c = *controller_;

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("businessProfileBody"));
    // Lets eventFilter() see presses that land on the body itself, between and around the fields.
    content->installEventFilter(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Business Photos")));
    column->addWidget(buildPhotoSection());
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Business identity")));
    column->addWidget(buildIdentitySection());
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Contact & location")));
    column->addWidget(buildContactSection());
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("KYC & business details")));
    column->addWidget(buildKycSection());
    column->addStretch(1);
    scroll_ = FormUIHelper::buildRedesignFormWrapper(content);
    scroll_->setObjectName(QStringLiteral("businessProfileScroll"));

    saveButton_ = new NormalButton(QStringLiteral("Update Business Profile"), [this] { submit(); });
    saveButton_->setObjectName(QStringLiteral("updateBusinessProfileButton"));
    saveButton_->setAccessibleName(QStringLiteral("Update Business Profile"));
    // The button is handed the address of a member of this screen, so the destructor has to take
    // it back before that member is destroyed.
    saveButton_->setIsLoading(&buttonBusy_);
    shakeKey_ = new ShakeWidget(saveButton_);
    shakeKey_->setObjectName(QStringLiteral("updateBusinessProfileShake"));
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("businessProfileBottomBar"));
    auto* bar = new QVBoxLayout(bottom);
    bar->setContentsMargins(16, 8, 16, 16);
    bar->addWidget(shakeKey_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The arrow is the user's back, as Esc is: a profile that holds typed input asks first.
    AppBarOptions barOptions;
    barOptions.onBackPressed = [] { AppNavigation::requestBack(); };
    QWidget* appBar = customAppBar(QStringLiteral("Business Profile"), barOptions, this);
    appBar->setObjectName(QStringLiteral("businessProfileAppBar"));
    outer->addWidget(appBar);
    outer->addWidget(scroll_, 1);
    outer->addWidget(bottom);
    // Typed input is not dropped by Esc, the arrow or the window's back without asking.
    UnsavedInputGuard::install(this);

    // Sets the button's first state by hand; the two listeners below take over from there, one for
    // each source that refreshButtonBusy() combines.
    refreshButtonBusy();
    watch(submitting_.listen([this](const bool&) { refreshButtonBusy(); }));
    watch(c.isLoading.listen([this](const bool&) { refreshButtonBusy(); }));

    // A loaded profile opens the phone rows it fills, and places its stored images.
    watch(c.userProfile.listen([this](const std::optional<GetAllProfileProfile>& profile) {
        if (profile)
            openStoredPhoneRows(*profile);
        // Waits for the next pass of the event loop, so that the code which set the profile has
        // returned before businessProfileData is read. With `this` as the context the call is
        // dropped if the screen goes first.
        QTimer::singleShot(0, this, [this] { loadImagesFromApi(); });
    }));
    // The digit limit of every phone follows the first phone's country.
    watch(c.businessPhoneCountry.listen([this](const std::optional<CountryInfo>&) {
        // This reaches the phone fields that exist now. Rows opened later ask for the same length
        // in phoneField(), so both places must keep using the same source.
        const int length = controller_->getExpectedBusinessPhoneLength();
        for (auto* phone : findChildren<BorderMobileTextField*>())
            phone->setMaxLength(length);
    }));
}

BusinessProfile::~BusinessProfile() {
    // The order here matters. Qt deletes child widgets in the base destructor, after this class's
    // members are gone, so the button would be left pointing at a destroyed buttonBusy_ if it were
    // not detached now.
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
    // These listeners capture `this`; ending them before the children are deleted keeps a late
    // change from calling into a half-destroyed screen.
    watches_.clear();
    // The fields watch the controller: they go before this screen's members do.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Keeps a subscription for the life of the screen. Listeners that belong to one field go into a
// Watches object on that field instead, because fields can be replaced while the screen lives on.
void BusinessProfile::watch(platform::state::Subscription subscription) {
    watches_.push_back(std::move(subscription));
}

void BusinessProfile::refreshButtonBusy() {
    // Either source keeps the button busy. If a save ends while the controller is still loading,
    // submitting_ is false and isLoading true, so the button stays busy until the load ends too.
    buttonBusy_.set(submitting_.get() || controller_->isLoading.get());
}

// Qt sends a show event each time the widget becomes visible again. Opening on a later one would
// reset the form and lose what the user has typed, hence the one-time flag.
void BusinessProfile::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_)
        return;
    // Raised before the timer fires, so a second show event that arrives in between cannot queue
    // another open().
    opened_ = true;
    // After the first frame: the sections are laid out by then.
    QTimer::singleShot(0, this, [this] { open(); });
}

// Starts from an empty form: fields are reset and both image sections cleared before the fetch
// begins, so nothing from an earlier opening is mixed with the profile that arrives.
void BusinessProfile::open() {
    ProfileDetailController& c = *controller_;
    countryInitializer_.initCountry(c.selectedCountry);
    c.resetBusinessProfileForm();
    // A missing key yields an invalid QVariant, which does not equal true, so callers may leave
    // the argument out. The check comes after the reset and thus judges the emptied form.
    if (arguments_.value(QStringLiteral("showInitialValidation")) == QVariant(true)) {
        c.showInitialValidation.set(true);
        c.triggerInitialValidation();
    }
    if (photos_)
        photos_->clear();
    if (documents_)
        documents_->clear();
    platform::async::fireAndForget(loadProfile(), this);
}

// The local shared pointer keeps the controller alive while the fetch is suspended, even if the
// screen is destroyed meanwhile. After the wait, no member may be touched until `self` has been
// checked.
QCoro::Task<> BusinessProfile::loadProfile() {
    const QPointer<BusinessProfile> self(this);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    auto loading = controller->fetchUserProfile({.force = true});
    co_await std::move(loading);
    if (!self)
        co_return;
    // A reload that brings the same profile again changes no observable: the rows and the
    // stored images the opening cleared are placed here too.
    if (const std::optional<GetAllProfileProfile>& profile = controller->userProfile.get())
        openStoredPhoneRows(*profile);
    loadImagesFromApi();
}

// Both flags are written in either case, so a profile without a number also closes a row that was
// open. With only a third number stored, row 2 stays closed and row 3 opens; without business data
// both close.
void BusinessProfile::openStoredPhoneRows(const GetAllProfileProfile& profile) {
    const auto& business = profile.bussinessProfileData;
    showPhone2_.set(business && !business->businessPhoneno2.value_or(QString()).isEmpty());
    showPhone3_.set(business && !business->businessPhoneno3.value_or(QString()).isEmpty());
}

bool BusinessProfile::eventFilter(QObject* watched, QEvent* event) {
    // A click outside an input takes the keyboard focus away.
    if (event->type() == QEvent::MouseButtonPress) {
        // The focus is looked up for the whole application, not just this form, and may be null.
        // Only line and text edits give it up; a focused button keeps it.
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    // The base class returns false here, so the press is watched but not consumed and still
    // reaches its target.
    return QWidget::eventFilter(watched, event);
}

// --- Fields ------------------------------------------------------------------------------------

void BusinessProfile::followMarks(QWidget* field, platform::state::Rx<bool>* error,
                                  platform::state::Rx<bool>* success) {
    // Binds one field to its flags. The error look needs the error flag and showInitialValidation,
    // so a required field that is empty on opening stays plain until validation is displayed. The
    // success look does not wait for that display, but gives way to an error. While the profile is
    // being populated neither look is shown.
    ProfileDetailController& c = *controller_;
    // The closure is copied into several listeners and may be called by the controller, which does
    // not own the field; the guard turns a call after the field's deletion into nothing.
    const QPointer<QWidget> guard(field);
    ValidationRxBool* shown = &c.showInitialValidation;
    platform::state::Rx<bool>* populating = &c.isPopulatingProfile;
    const auto refresh = [guard, error, success, shown, populating] {
        if (!guard)
            return;
        // Populating writes many values in turn; holding both looks back during that time avoids
        // marks that flicker with half-filled data. The populating listener below paints the final
        // state once the flag drops.
        const bool populatingNow = populating->get();
        const bool hasError = error != nullptr && error->get();
        setLook(guard.data(), !populatingNow && hasError && shown->get(),
                !populatingNow && success != nullptr && success->get() && !hasError);
    };
    // Paints the current flags at once. A field rebuilt by a section, such as a phone row, would
    // otherwise start unmarked although its flags are already set.
    refresh();
    // Not a leak: the field is the parent and deletes it.
    Watches& watches = *new Watches(field);
    const auto on = [refresh](const bool&) { refresh(); };
    watches.list.push_back(shown->listen(on));
    watches.list.push_back(populating->listen(on));
    // Either flag may be null. The website field, for example, has no error flag and passes null
    // for it.
    if (error != nullptr)
        watches.list.push_back(error->listen(on));
    if (success != nullptr)
        watches.list.push_back(success->listen(on));
}

// Common base of the plain text inputs. The text belongs to the caller's TextEditingController, so
// it outlives the widget and is still there when a section builds the field again.
BorderTextField* BusinessProfile::textField(const QString& label, const QString& hint,
                                            TextEditingController& text) {
    auto* field = new BorderTextField;
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(hint);
    field->setController(&text);
    return field;
}

BorderTextField* BusinessProfile::pickerField(const QString& label, const QString& hint,
                                              TextEditingController& text,
                                              std::function<void()> onTap) {
    // A picker is a text field that cannot be typed in; its tap handler opens a sheet, and the
    // chosen names come back through the same text controller.
    BorderTextField* field = textField(label, hint, text);
    field->setReadOnly(true);
    field->setSuffixWidget(new ChevronIcon(24, ThemeColors::fieldIdleLabel()));
    field->setOnTap(std::move(onTap));
    return field;
}

QWidget* BusinessProfile::phoneField(const QString& label, TextEditingController& text,
                                     platform::state::Rx<std::optional<CountryInfo>>& country,
                                     int row) {
    // Builds all three phone inputs. Row 1 is required and cannot be removed; rows 2 and 3 are
    // optional and carry a remove button. The row number also decides which flags of the
    // controller the field drives.
    auto* field = new BorderMobileTextField(&text, &country);
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(kPhoneHint);
    // The limit comes from the first phone's country for all three rows, although each row has a
    // country of its own. The constructor's listener updates it the same way.
    field->setMaxLength(controller_->getExpectedBusinessPhoneLength());
    field->setTextInputAction(row == 3 ? TextInputAction::Done : TextInputAction::Next);
    CountryInitializer* initializer = &countryInitializer_;
    // The initializer is a member of this screen, which the fields do not outlive. The picker task
    // is tied to the field passed as context, not to the screen.
    field->setOnCountryTap(
        [initializer](QWidget* context, BorderMobileTextField::CountryRx& picked, QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });
    ProfileDetailController* c = controller_.get();
    if (row == 1) {
        field->setOnChanged([c](const QString& value) {
            const QString trimmed = value.trimmed();
            c->businessPhoneError.set(trimmed.isEmpty());
            // Blank text is an error, a full-length number a success, and anything between gets
            // neither flag. Where ten digits are expected, nine leave the field unmarked and the
            // tenth sets success.
            c->businessPhoneSuccess.set(trimmed.size() >= c->getExpectedBusinessPhoneLength());
            releaseDisplay(c->showInitialValidation);
        });
        followMarks(field, &c->businessPhoneError, &c->businessPhoneSuccess);
        return field;
    }
    // These are references to members of the controller, so the handler below, which captures them
    // by reference, still refers to live flags after this function has returned.
    platform::state::Rx<bool>& success =
        row == 2 ? c->businessPhone2Success : c->businessPhone3Success;
    platform::state::Rx<bool>& error = row == 2 ? c->businessPhone2Error : c->businessPhone3Error;
    field->setOnChanged([&success, &error](const QString& value) {
        // An optional number cannot be in error for being empty: blank text just drops the success
        // mark. No length is compared here, unlike in row 1.
        success.set(!value.trimmed().isEmpty());
        error.set(false);
    });
    auto* remove = new QToolButton;
    // The row number in the name is what removePhoneButton() looks for.
    remove->setObjectName(QStringLiteral("removePhone%1").arg(row));
    remove->setAccessibleName(QStringLiteral("Remove phone number"));
    remove->setToolTip(QStringLiteral("Remove"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setAutoRaise(true);
    remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("remove_circle"), 22,
                                                           ThemeColors::fieldError())));
    connect(remove, &QToolButton::clicked, this, [this, row] { removePhone(row); });
    field->setSuffixWidget(remove);
    followMarks(field, &error, &success);
    return field;
}

QWidget* BusinessProfile::buildPhotoSection() {
    ProfileDetailController& c = *controller_;
    GenericBusinessImageSection::Params params;
    // The section is given references to the controller's flags rather than their values, so a
    // later validation shows up in it without another call.
    params.showValidation = BoolFlagRef::of(c.showInitialValidation);
    params.isLoading = BoolFlagRef::of(c.isPopulatingProfile);
    params.firstPhotoError = BoolFlagRef::of(c.businessImageError);
    ProfileDetailController* controller = controller_.get();
    // A change to the photos withdraws the missing-photo error at once; it can come back when the
    // fields are validated again on the next save.
    params.onChanged = [controller] {
        releaseDisplay(controller->showInitialValidation);
        controller->businessImageError.set(false);
    };
    photos_ = new GenericBusinessImageSection(params);
    photos_->setObjectName(QStringLiteral("businessPhotoSection"));
    // The tiles are the keyboard's stops, not the strip that scrolls them.
    if (auto* strip = photos_->findChild<QScrollArea*>(QStringLiteral("businessImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);
    QWidget* card = FormUIHelper::buildRedesignCard({photos_});
    card->setObjectName(QStringLiteral("businessPhotosCard"));
    return card;
}

QWidget* BusinessProfile::buildIdentitySection() {
    ProfileDetailController& c = *controller_;
    ProfileDetailController* controller = controller_.get();

    BorderTextField* name =
        textField(QStringLiteral("Business Name"), QStringLiteral("Enter business name"),
                  c.businessNameController);
    name->setInputFormatters({std::make_shared<const CapitalizingTextInputFormatter>()});
    name->setMaxLength(150);
    name->setTextInputAction(TextInputAction::Next);
    name->setOnChanged([controller](const QString& value) {
        // Trimmed before the test, so a name made of spaces alone counts as missing. Exactly one
        // of the two flags is set after each change.
        const bool empty = value.trimmed().isEmpty();
        controller->businessNameError.set(empty);
        controller->businessNameSuccess.set(!empty);
        releaseDisplay(controller->showInitialValidation);
    });
    followMarks(name, &c.businessNameError, &c.businessNameSuccess);

    // The description is optional: it has no change handler and no marks, so it can stay empty
    // without any sign on the form.
    BorderTextField* about =
        textField(QStringLiteral("About Business"), QStringLiteral("Write a short description"),
                  c.aboutBusinessController);
    about->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    about->setMultiline(true);
    about->setMaxLines(4);

    QWidget* card = FormUIHelper::buildRedesignCard({name, buildPickers(), about});
    card->setObjectName(QStringLiteral("businessIdentityCard"));
    return card;
}

QWidget* BusinessProfile::buildPickers() {
    ProfileDetailController& c = *controller_;
    // The pickers sit in a rebuilder because which of them exist depends on the category lists,
    // and those can change while the form is open. Each rebuild creates new fields, whose texts
    // and flags come from the controller and are thus kept.
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        ProfileDetailController& c = *controller_;
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // A divider goes before each field except the first one shown, not after a fixed field. If
        // only core business and services appear, there is one line between them and none above.
        bool first = true;
        const auto add = [&](QWidget* field) {
            if (!first)
                column->addWidget(divider());
            first = false;
            column->addWidget(field);
        };
        if (c.shouldShowNatureOfBusiness()) {
            BorderTextField* nature = pickerField(
                QStringLiteral("Nature of Business"), QStringLiteral("Select nature of business"),
                c.natureOfBusinessController, [this] { tapNatureOfBusiness(); });
            followMarks(nature, &c.natureOfBusinessError, &c.natureOfBusinessSuccess);
            add(nature);
        }
        if (c.shouldShowCoreBusinessField()) {
            BorderTextField* core =
                pickerField(QStringLiteral("Core Business"), QStringLiteral("Select core business"),
                            c.coreBusinessController, [this] { tapCoreBusiness(); });
            followMarks(core, &c.coreBusinessError, &c.coreBusinessSuccess);
            add(core);
        }
        if (c.shouldShowServiceNameField()) {
            BorderTextField* services =
                pickerField(QStringLiteral("Services"), QStringLiteral("Select services"),
                            c.serviceNameController, [this] { tapServices(); });
            followMarks(services, &c.serviceNameError, &c.serviceNameSuccess);
            add(services);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("businessProfilePickers"));
    // These three lists trigger the rebuild, which then asks the shouldShow methods again. A new
    // condition that depends on something else would need its own watch here.
    rebuilder->watch(c.customListController->businessCategoryList);
    rebuilder->watch(c.customListController->businessSubCategoryList);
    rebuilder->watch(c.customListController->businessServiceList);
    return rebuilder;
}

QWidget* BusinessProfile::buildContactSection() {
    ProfileDetailController& c = *controller_;
    ProfileDetailController* controller = controller_.get();

    BorderTextField* location =
        textField(QStringLiteral("Location"), QStringLiteral("Select Location"),
                  c.businessLocationController);
    // The text cannot be typed, because it must match the city, state and coordinates stored
    // beside it; those are set together in updateLocationData().
    location->setReadOnly(true);
    location->setOnTap([this] { platform::async::fireAndForget(tapLocation(), this); });
    followMarks(location, &c.businessLocationError, &c.businessLocationSuccess);

    BorderTextField* address =
        textField(QStringLiteral("Address"), QStringLiteral("Enter Full Address"),
                  c.businessAddressController);
    address->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    address->setMultiline(true);
    address->setMaxLines(3);
    // The address is required and edited by hand. It is independent of the place search, which
    // does not write to it.
    address->setOnChanged([controller](const QString& value) {
        const bool empty = value.trimmed().isEmpty();
        controller->businessAddressError.set(empty);
        controller->businessAddressSuccess.set(!empty);
        releaseDisplay(controller->showInitialValidation);
    });
    followMarks(address, &c.businessAddressError, &c.businessAddressSuccess);

    QWidget* phone = phoneField(QStringLiteral("Business Phone Number"), c.businessPhoneController,
                                c.businessPhoneCountry, 1);

    BorderTextField* email = textField(QStringLiteral("Business Email"),
                                       QStringLiteral("Enter Email"), c.businessEmailController);
    email->setTextInputAction(TextInputAction::Next);
    email->setOnChanged([controller](const QString& value) {
        const QString trimmed = value.trimmed();
        // Typing removes an earlier error but does not set one, so an unfinished address is not
        // marked as wrong. Success appears once the trimmed text passes isBusinessEmail().
        controller->businessEmailError.set(false);
        controller->businessEmailSuccess.set(!trimmed.isEmpty() &&
                                             ProfileDetailController::isBusinessEmail(trimmed));
    });
    followMarks(email, &c.businessEmailError, &c.businessEmailSuccess);

    BorderTextField* website = textField(QStringLiteral("Website"),
                                         QStringLiteral("Enter website URL"), c.websiteController);
    website->setTextInputAction(TextInputAction::Next);
    // Optional and free-form: any text that is not blank counts as success, and there is no error
    // flag to clear.
    website->setOnChanged([controller](const QString& value) {
        controller->websiteSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(website, nullptr, &c.websiteSuccess);

    QWidget* card =
        FormUIHelper::buildRedesignCard({location, address, phone, buildPhoneRows(),
                                         FormUIHelper::buildRedesignRow({email, website})});
    card->setObjectName(QStringLiteral("businessContactCard"));
    return card;
}

QWidget* BusinessProfile::buildPhoneRows() {
    // Holds the second and third number and the add button, rebuilt as a whole when a row opens or
    // closes. The first number is built outside, so it keeps its widget and focus through such a
    // change.
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        ProfileDetailController& c = *controller_;
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // A row is drawn if its flag is up or its text is not empty, so a stored or typed number
        // cannot be hidden by a lowered flag. removePhone() has to clear the text for the same
        // reason.
        const bool row2 = showPhone2_.get() || !c.businessPhone2Controller.text().isEmpty();
        const bool row3 = showPhone3_.get() || !c.businessPhone3Controller.text().isEmpty();
        if (row2) {
            column->addWidget(divider());
            column->addWidget(phoneField(QStringLiteral("Secondary Business Phone"),
                                         c.businessPhone2Controller, c.businessPhone2Country, 2));
        }
        if (row3) {
            column->addWidget(divider());
            column->addWidget(phoneField(QStringLiteral("Alternative Business Phone"),
                                         c.businessPhone3Controller, c.businessPhone3Country, 3));
        }
        // Goes by the flags alone: the button is offered until both are up, as with two extra rows
        // there is nothing left to add.
        if (!showPhone2_.get() || !showPhone3_.get()) {
            column->addWidget(divider());
            QWidget* add = FormUIHelper::buildRedesignAddButton(
                [this] { addAnotherPhone(); }, QStringLiteral("Add another phone number"));
            add->setObjectName(QStringLiteral("addAnotherPhone"));
            column->addWidget(add);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("businessProfilePhoneRows"));
    // Only the flags are watched, not the texts. A rebuild on each key press would replace the
    // very field that is being typed in.
    rebuilder->watch(showPhone2_);
    rebuilder->watch(showPhone3_);
    return rebuilder;
}

QWidget* BusinessProfile::buildKycSection() {
    ProfileDetailController& c = *controller_;
    ProfileDetailController* controller = controller_.get();

    GenericDocumentImageSection::Params params;
    params.title = QStringLiteral("KYC Documents");
    // The picked files are kept in the controller, not in the section. collectUploads() later
    // reads the same image and PDF values from there, while the other documents are read from the
    // section itself.
    params.documents = {DocumentConfig(QStringLiteral("GST"), DocumentType::gst, c.businessGstImage,
                                       c.businessGstPdf, c.businessGstImageUrl, c.businessGstPdfUrl,
                                       &c.gstWebImageBytes, &c.gstWebPdfBytes, false),
                        DocumentConfig(QStringLiteral("PAN"), DocumentType::pan, c.businessPanImage,
                                       c.businessPanPdf, c.businessPanImageUrl, c.businessPanPdfUrl,
                                       &c.panWebImageBytes, &c.panWebPdfBytes, false),
                        DocumentConfig(QStringLiteral("Light Bill"), DocumentType::lightBill,
                                       c.businessLightBillImage, c.businessLightBillPdf,
                                       c.businessLightBillImageUrl, c.businessLightBillPdfUrl,
                                       &c.lightBillWebImageBytes, &c.lightBillWebPdfBytes, false)};
    params.showValidation = BoolFlagRef::of(c.showInitialValidation);
    params.isLoading = BoolFlagRef::of(c.isPopulatingProfile);
    documents_ = new GenericDocumentImageSection(params);
    documents_->setObjectName(QStringLiteral("businessDocumentSection"));
    if (auto* strip = documents_->findChild<QScrollArea*>(QStringLiteral("documentImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);

    // Capital letters without spaces are enforced while typing. For the PAN this matters, since
    // kPanPattern accepts no lower-case letters. Each call gives the field a formatter of its own.
    const auto upperCode = [] {
        return TextInputFormatterList{std::make_shared<const AllCapsNoSpaceInputFormatter>()};
    };
    BorderTextField* bill =
        textField(QStringLiteral("Ele. Bill Number"), QStringLiteral("Enter Ele. Bill number"),
                  c.businessLightBillController);
    bill->setInputFormatters(upperCode());
    // The bill number is checked only for being filled in: any text sets success, and an edit
    // clears an error left by validation.
    bill->setOnChanged([controller](const QString& value) {
        controller->businessLightBillError.set(false);
        controller->businessLightBillSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(bill, &c.businessLightBillError, &c.businessLightBillSuccess);

    BorderTextField* pan = textField(QStringLiteral("PAN Number"),
                                     QStringLiteral("Enter PAN Number"), c.businessPanController);
    pan->setInputFormatters(upperCode());
    // The length of a full kPanPattern match: 5 + 4 + 1 characters.
    pan->setMaxLength(10);
    pan->setOnChanged([controller](const QString& value) {
        // Static, so the expression is compiled on the first edit and reused after that. A partly
        // typed number simply has no success mark; this handler raises no error.
        static const QRegularExpression pattern(kPanPattern);
        controller->businessPanError.set(false);
        controller->businessPanSuccess.set(pattern.match(value.trimmed()).hasMatch());
    });
    followMarks(pan, &c.businessPanError, &c.businessPanSuccess);

    BorderTextField* gst = textField(QStringLiteral("GST Number"),
                                     QStringLiteral("Enter GST Number"), c.businessGstController);
    gst->setInputFormatters(upperCode());
    // Only the length is limited here. Unlike for the PAN, no pattern is compared, so any text
    // that is not blank sets success.
    gst->setMaxLength(15);
    gst->setOnChanged([controller](const QString& value) {
        controller->businessGstError.set(false);
        controller->businessGstSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(gst, &c.businessGstError, &c.businessGstSuccess);

    QWidget* card = FormUIHelper::buildRedesignCard(
        {documents_, bill, FormUIHelper::buildRedesignRow({pan, gst})});
    card->setObjectName(QStringLiteral("businessKycCard"));
    return card;
}

// --- Lookups -----------------------------------------------------------------------------------

QWidget* BusinessProfile::field(const QString& label) const {
    // Searching by name alone is not enough, as a match also has to be shown under this screen.
    // The result is null for a row that is closed, such as the secondary phone, and it may become
    // stale when a section is rebuilt.
    for (QWidget* candidate : findChildren<QWidget*>(kFieldPrefix + label)) {
        if (shownUnder(candidate, this))
            return candidate;
    }
    return nullptr;
}

QAbstractButton* BusinessProfile::addPhoneButton() const {
    for (auto* holder : findChildren<QWidget*>(QStringLiteral("addAnotherPhone"))) {
        if (!shownUnder(holder, this))
            continue;
        // The named widget may be the button itself or a wrapper around one; both cases are
        // covered, so callers get something they can click.
        if (auto* button = qobject_cast<QAbstractButton*>(holder))
            return button;
        if (auto* inner = holder->findChild<QAbstractButton*>())
            return inner;
    }
    return nullptr;
}

// Row 1 gives null, since phoneField() creates no remove button for it; so does a row that is not
// open.
QAbstractButton* BusinessProfile::removePhoneButton(int row) const {
    for (auto* button : findChildren<QAbstractButton*>(QStringLiteral("removePhone%1").arg(row))) {
        if (shownUnder(button, this))
            return button;
    }
    return nullptr;
}

// --- Pickers -----------------------------------------------------------------------------------

void BusinessProfile::tapNatureOfBusiness() {
    openPicker(false);
}

void BusinessProfile::tapCoreBusiness() {
    openPicker(true);
}

// Serves both single-choice pickers: true opens core business, false nature of business. The edit
// rule is asked first, so a refused tap shows its message and leaves the display of validation
// marks and the selection as they were.
void BusinessProfile::openPicker(bool core) {
    dropFocus();
    ProfileDetailController& c = *controller_;
    std::optional<QString> loginType = LoginTypeHelper::getLoginType();
    // Put in lower case for the comparison in the rules; a missing login type is passed on as
    // missing, not as an empty text.
    if (loginType)
        loginType = loginType->toLower();
    const auto option = core ? GarageShopEditRules::OptionField::CoreBusiness
                             : GarageShopEditRules::OptionField::NatureOfBusiness;
    if (const std::optional<QString> refusal = GarageShopEditRules::optionSheetRefusal(
            option, loginType, Constants::getSelectedBusinessMode())) {
        ModernToast::showError(*refusal, this);
        return;
    }
    releaseDisplay(c.showInitialValidation);
    // The sheet's callback owns a share of the controller, so it does not depend on this screen
    // still being there.
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    QStringList names;
    if (core) {
        // An item without a name still adds an empty entry. Skipping it would shift the names
        // after it, and the index the sheet reports would then toggle a different item.
        for (const SubCategoryData& item : c.customListController->businessSubCategoryList.get())
            names.append(item.name.value_or(QString()));
        showBottomSheetFunc(
            this, BoolFlagRef::of(c.coreBusinessError), BoolFlagRef::of(c.coreBusinessSuccess),
            c.subCategorySelection, names,
            [controller](int index, QWidget*) { controller->toggleSubCategorySelected(index); },
            SelectionType::radio, &c.coreBusinessController, QStringLiteral("Core Business"));
        return;
    }
    // One entry per category, nameless ones included, so that the reported index also fits the
    // category list.
    for (const CategoryData& item : c.customListController->businessCategoryList.get())
        names.append(item.name.value_or(QString()));
    showBottomSheetFunc(
        this, BoolFlagRef::of(c.natureOfBusinessError), BoolFlagRef::of(c.natureOfBusinessSuccess),
        c.categorySelection, names,
        [controller](int index, QWidget*) { controller->toggleCategorySelected(index); },
        SelectionType::radio, &c.natureOfBusinessController, QStringLiteral("Nature of Business"));
}

// Services allow several choices, hence the checkbox sheet, and there is no edit rule to ask
// before it opens.
void BusinessProfile::tapServices() {
    dropFocus();
    ProfileDetailController& c = *controller_;
    releaseDisplay(c.showInitialValidation);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    QStringList names;
    // Nameless services keep their place too, because the callback below uses the position to find
    // the service.
    for (const SubCategoryServiceListData& item : c.customListController->businessServiceList.get())
        names.append(item.name.value_or(QString()));
    showBottomSheetFunc(
        this, BoolFlagRef::of(c.serviceNameError), BoolFlagRef::of(c.serviceNameSuccess),
        c.serviceSelection, names,
        [controller](int index, QWidget*) {
            // Services are toggled by id, not by position, so the index is translated through the
            // list as it is at the moment of the tap. The list may have changed since the sheet
            // was filled: an index beyond its end, or an entry without an id, is ignored.
            const QList<SubCategoryServiceListData> services =
                controller->customListController->businessServiceList.get();
            if (index >= 0 && index < services.size() && services.at(index).id)
                controller->toggleServiceSelected(*services.at(index).id);
        },
        SelectionType::checkbox, &c.serviceNameController, QStringLiteral("Service Name"));
}

// --- Location ----------------------------------------------------------------------------------

QCoro::Task<> BusinessProfile::tapLocation() {
    dropFocus();
    const QPointer<BusinessProfile> self(this);
    // The search starts with the current location text; blank text is passed as no value at all.
    const QString current = controller_->businessLocationController.text().trimmed();
    std::optional<QString> initial;
    if (!current.isEmpty())
        initial = current;
    auto showing = LocationSearchScreen::show(initial);
    const std::optional<QVariantMap> result = co_await std::move(showing);
    // Leaving the search without an answer keeps the present location. The screen is tested first
    // because the search can outlast it.
    if (!self || !result)
        co_return;
    // Clearing is an explicit answer, distinct from no answer: the map then carries "cleared" as
    // true and no place needs to be read.
    if (result->value(QStringLiteral("cleared")) == QVariant(true))
        clearLocationData();
    else
        updateLocationData(*result);
}

void BusinessProfile::updateLocationData(const QVariantMap& result) {
    ProfileDetailController& c = *controller_;
    const auto place = result.value(QStringLiteral("place")).value<SearchLocationPlaces>();
    // The area is the first non-empty match in the order of the types below, not in the order of
    // the place's components. If a place lists an administrative_area_level_2 before a
    // neighborhood, the neighborhood is still taken. Without a match the area is empty.
    QString area;
    for (const char* type :
         {"sublocality", "neighborhood", "administrative_area_level_2", "sublocality_level_1"}) {
        const QString wanted = QString::fromLatin1(type);
        for (const auto& component :
             place.addressComponents.value_or(QList<SearchLocationPlacesAddressComponents>())) {
            if (!component.types || !component.types->contains(wanted))
                continue;
            // A component of the right type but without a long text ends this type's search with
            // an empty area, and the next type is tried.
            area = component.longText.value_or(QString());
            break;
        }
        if (!area.isEmpty())
            break;
    }
    // A missing or null entry becomes an empty text. The setters below thus overwrite all the old
    // values, and no city or coordinate of the previous place is left beside the new one.
    const auto text = [&result](const char* key) {
        const QVariant value = result.value(QString::fromLatin1(key));
        return value.isNull() || !value.isValid() ? QString() : value.toString();
    };
    c.businessCity.set(text("city"));
    c.businessState.set(text("state"));
    c.businessCountry.set(text("country"));
    c.businessArea.set(area);
    c.businessLatitude.set(text("lat"));
    c.businessLongitude.set(text("lng"));
    c.businessLocationController.setText(place.formattedAddress.value_or(QString()));
    // The location field has no change handler, so its marks are set here, where the text is.
    c.businessLocationError.set(false);
    c.businessLocationSuccess.set(true);
    releaseDisplay(c.showInitialValidation);
}

void BusinessProfile::clearLocationData() {
    ProfileDetailController& c = *controller_;
    // All six derived values go together with the visible text; any left over would be saved for a
    // location the form no longer shows. The address is kept, since the user typed it separately.
    for (auto* value : {&c.businessCity, &c.businessState, &c.businessCountry, &c.businessArea,
                        &c.businessLatitude, &c.businessLongitude})
        value->set(QString());
    c.businessLocationController.clear();
    // Neither mark remains, so an emptied location looks untouched until the next validation
    // judges it.
    c.businessLocationError.set(false);
    c.businessLocationSuccess.set(false);
}

// --- Phones ------------------------------------------------------------------------------------

void BusinessProfile::addAnotherPhone() {
    // Opens the lowest closed row. After row 2 was removed while row 3 stayed open, the next press
    // brings row 2 back instead of doing nothing.
    if (!showPhone2_.get())
        showPhone2_.set(true);
    else
        showPhone3_.set(true);
}

void BusinessProfile::removePhone(int row) {
    ProfileDetailController& c = *controller_;
    // Any row other than 2 is treated as row 3; the only callers in this screen's buttons pass 2
    // or 3.
    platform::state::Rx<bool>& shown = row == 2 ? showPhone2_ : showPhone3_;
    // Emptied first: a row with text stays drawn.
    if (row == 2) {
        c.businessPhone2Controller.clear();
        c.businessPhone2Success.set(false);
        c.businessPhone2Error.set(false);
    } else {
        c.businessPhone3Controller.clear();
        c.businessPhone3Success.set(false);
        c.businessPhone3Error.set(false);
    }
    // A row can be drawn for its text alone, with its flag already down. Setting false again would
    // then change nothing and cause no rebuild, so the listeners are notified by refresh() and the
    // emptied row disappears.
    if (shown.get())
        shown.set(false);
    else
        shown.refresh();
}

// --- Images and the save -----------------------------------------------------------------------

void BusinessProfile::loadImagesFromApi() {
    // Only the first business entry is used. Without an entry or an image list, both sections keep
    // what they hold.
    const auto& data = controller_->businessProfileData.get();
    if (data.isEmpty() || !data.first().businessImages)
        return;
    QList<BusinessImageApiData> stored;
    for (const auto& image : *data.first().businessImages)
        stored.append(BusinessImageApiData::fromModel(image));
    // Both sections receive the same full list, whatever kind each image is.
    if (photos_)
        photos_->loadFromApi(stored);
    if (documents_)
        documents_->loadFromApi(stored);
}

// Gathers the files to send in a fixed order: named photo slots, further photos, KYC files, other
// documents. Entry n of the statuses describes entry n of the files, so each branch must append to
// both lists or to neither.
BusinessProfile::Uploads BusinessProfile::collectUploads() const {
    Uploads uploads;
    // Without both sections the result is empty rather than partial.
    if (!photos_ || !documents_)
        return uploads;
    const QList<std::optional<BusinessImage>>& fixed = photos_->getFixedImagesList();
    const QStringList& labels = photos_->getPhotoLabels();
    for (qsizetype slot = 0; slot < fixed.size(); ++slot) {
        const std::optional<BusinessImage>& entry = fixed.at(slot);
        // Slots that are empty or have no file to send are skipped, which is why the label is
        // looked up by slot and not by the number of files gathered so far.
        if (!entry || !entry->file)
            continue;
        uploads.files.append(*entry->file);
        // Every file keeps a status, so the two lists stay aligned.
        uploads.statuses.append(slot < labels.size() ? labels.at(slot)
                                                     : QStringLiteral("Other Document"));
    }
    const QList<std::optional<BusinessImage>> others = photos_->getOtherImagesList().get();
    for (qsizetype position = 0; position < others.size(); ++position) {
        const std::optional<BusinessImage>& entry = others.at(position);
        if (!entry || !entry->file)
            continue;
        uploads.files.append(*entry->file);
        // An entry's own status wins. Otherwise the name counts positions, not files: if only the
        // third photo has a file and it has no status, it is sent as "Other Business 3".
        uploads.statuses.append(entry->status && !entry->status->isEmpty()
                                    ? *entry->status
                                    : QStringLiteral("Other Business ") +
                                          QString::number(position + 1));
    }
    const ProfileDetailController& c = *controller_;
    const std::tuple<const ProfileDetailController::File*, const ProfileDetailController::File*,
                     const char*>
        kyc[] = {{&c.businessGstImage, &c.businessGstPdf, "gst"},
                 {&c.businessPanImage, &c.businessPanPdf, "pan"},
                 {&c.businessLightBillImage, &c.businessLightBillPdf, "light_bill"}};
    for (const auto& [image, pdf, status] : kyc) {
        // One file per kind is sent, and an image goes before a PDF. With both chosen for "gst"
        // only the image is uploaded; an empty image path falls through to the PDF.
        const std::optional<QString> chosen =
            image->get() && !image->get()->isEmpty() ? image->get() : pdf->get();
        if (!chosen || chosen->isEmpty())
            continue;
        uploads.files.append(*chosen);
        uploads.statuses.append(QString::fromLatin1(status));
    }
    for (const std::optional<DocumentImage>& document : documents_->getOtherDocumentsList().get()) {
        if (!document)
            continue;
        // Same preference as above: the image file if there is one, else the PDF.
        const std::optional<QString> chosen = document->file ? document->file : document->pdfFile;
        if (!chosen)
            continue;
        uploads.files.append(*chosen);
        uploads.statuses.append(QStringLiteral("Other Document"));
    }
    return uploads;
}

void BusinessProfile::submit() {
    if (submitting_.get())
        return; // one save at a time, from the press on
    // Raised before the coroutine starts, so a second press during validation is already turned
    // away. The listener on this flag also shows the button as busy.
    submitting_.set(true);
    platform::async::fireAndForget(handleUpdateProfile(), this);
}

// Validates, gathers the uploads and saves, with submitting_ already raised by submit(). The local
// pointers keep each step valid across the waits, during which the user may leave the screen.
QCoro::Task<> BusinessProfile::handleUpdateProfile() {
    const QPointer<BusinessProfile> self(this);
    const std::shared_ptr<ProfileDetailController> controller = controller_;
    const QPointer<GenericBusinessImageSection> photos = photos_;
    // The check captures the controller and a guarded section instead of `this`, so it can run
    // without the screen. If the section has gone, the fields are validated with an empty image
    // list.
    std::function<bool()> check = [controller, photos] {
        QList<std::optional<BusinessImage>> images;
        if (photos) {
            // The fixed slots come first and the further photos after them, so the validation
            // finds the slots at their usual positions.
            images = photos->getFixedImagesList();
            images.append(photos->getOtherImagesList().get());
        }
        return controller->validateBusinessProfileFields(images);
    };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    // Nothing is reset on this path: submitting_ was a member of the screen and went with it.
    if (!self)
        co_return;
    if (valid && photos_ && documents_) {
        // Gathered after validation has passed, so the files are those the form holds when the
        // save starts.
        const Uploads uploads = collectUploads();
        // With nothing to upload, the files are passed as no value rather than as an empty list.
        std::optional<QStringList> files;
        if (!uploads.files.isEmpty())
            files = uploads.files;
        // The statuses travel as one comma-separated text in the order of the files: a GST and a
        // PAN file give "gst,pan". With no files the text is empty.
        auto saving = controller->updateBusinessProfile(
            files, uploads.statuses.join(QLatin1Char(',')), std::nullopt);
        co_await std::move(saving);
        if (!self)
            co_return;
    }
    // Reached after a refused validation as well as after a save, so the button can be pressed
    // again in both cases.
    submitting_.set(false);
}

} // namespace corvane
