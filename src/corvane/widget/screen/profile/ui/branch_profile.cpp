/*
 * Builds an editable page for one branch as a scrolled column of cards, with a save bar beneath,
 * all bound to a controller that the page shares through the registry. The constructor registers
 * the verification block, builds the sections and only then attaches listeners; loading or
 * resetting the form waits until after the first show. Edits flow from field callbacks into
 * success and error flags on the controller, and listeners turn those flags into the look of each
 * field. Saving validates, gathers files with their statuses, hands them to the controller and
 * closes the page on success. Coroutines hold the controller by shared pointer and check a guarded
 * page pointer after waiting, because the page can go away meanwhile.
 */
#include "corvane/widget/screen/profile/ui/branch_profile.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/mobile_validator.h"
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
#include "corvane/widget/enter_key_submit.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/controllers/generic_otp_controller.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/screen/profile/ui/profile_form_parts.h"
#include "corvane/widget/sms_code_autofill.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shared by three places that must agree: the names given in textField and phoneField, the lookup
// in field(), and the country listener that picks out this page's own phone inputs.
const QString kFieldPrefix = QStringLiteral("branchProfileField:");
const QString kPanPattern = QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$");
const QString kPhoneHint = QStringLiteral("Enter phone number");
// Fallback for the main phone's success mark when the controller gives no expected length.
constexpr int kDefaultPhoneLength = 10;

// Subscriptions that end with the widget they are parented to.
class Watches final : public QObject {
public:
    // Qt deletes the object together with its owner, which destroys the list and so releases the
    // subscriptions.
    explicit Watches(QObject* owner)
        : QObject(owner) {}
    std::vector<platform::state::Subscription> list;
};

// A coroutine that completes at once, so that a plain lambda with nothing to wait for can still
// return the task type its callback signature asks for.
QCoro::Task<> finished() {
    co_return;
}

using profile_form::dropFocus;
using profile_form::releaseDisplay;
using profile_form::setLook;
using profile_form::shownUnder;

QFrame* divider() {
    return profile_form::divider(QStringLiteral("branchProfileDivider"));
}

} // namespace

// Unpacks a loosely typed argument. An invalid variant, a null one and one of another type all
// give nullopt, which the rest of the page takes to mean a new branch rather than an existing one.
std::optional<GetBranchListBranchs> BranchProfile::recordOf(const QVariant& branchData) {
    if (!branchData.isValid() || branchData.isNull() ||
        !branchData.canConvert<GetBranchListBranchs>())
        return std::nullopt;
    return branchData.value<GetBranchListBranchs>();
}

BranchProfile::BranchProfile(std::optional<GetBranchListBranchs> branchData, QWidget* parent)
    : ControllerPage(BranchProfileController::findOrPut(), parent)
    , branchData_(std::move(branchData)) {
    setObjectName(QStringLiteral("branchProfilePage"));
    // Has to come before any section is built: buildManagerSection hands otp_ to its view.
    registerOtpBlock();
    BranchProfileController& c = *controller();

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("branchProfileBody"));
    // The filter sits on the body, so it sees presses on the body itself and those its children
    // pass on. A press that an input accepts does not arrive here, and that input keeps its focus.
    content->installEventFilter(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Branch manager")));
    column->addWidget(buildManagerSection());
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Branch Photos")));
    column->addWidget(buildPhotoSection());
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Branch identity")));
    column->addWidget(buildIdentitySection());
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Contact & location")));
    column->addWidget(buildContactSection());
    column->addWidget(
        FormUIHelper::buildRedesignSectionHeader(QStringLiteral("KYC & business details")));
    column->addWidget(buildKycSection());
    column->addStretch(1);
    scroll_ = FormUIHelper::buildRedesignFormWrapper(content);
    scroll_->setObjectName(QStringLiteral("branchProfileScroll"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QWidget* appBar = customAppBar(QStringLiteral("Branch Profile"), AppBarOptions{}, this);
    appBar->setObjectName(QStringLiteral("branchProfileAppBar"));
    outer->addWidget(appBar);
    outer->addWidget(scroll_, 1);
    outer->addWidget(buildBottomBar());
    // saveButton_ is created in buildBottomBar, so the key handling can only be installed after
    // that call.
    EnterKeySubmit::install(this, saveButton_);

    // The save button: offered once both contacts are verified, busy from the press on.
    refreshBottomBar();
    // Four flags lead to one refresh that recomputes the whole bar, so it does not matter which of
    // them changes first. A new condition for the bar needs its flag added here as well as in
    // refreshBottomBar.
    for (platform::state::Rx<bool>* flag :
         {&c.isMobileVerified, &c.isEmailVerified, &c.isSaving, &submitting_})
        watch(flag->listen([this](const bool&) { refreshBottomBar(); }));
    // The digit limit of every phone follows the first phone's country.
    watch(c.businessPhoneCountry.listen([this](const std::optional<CountryInfo>&) {
        const std::optional<int> length = controller()->getExpectedBusinessPhoneLength();
        // The lookup runs on each change instead of keeping pointers, because the second and third
        // phone rows are recreated whenever their rebuilder runs.
        for (auto* phone : findChildren<BorderMobileTextField*>()) {
            if (phone->objectName().startsWith(kFieldPrefix))
                phone->setMaxLength(length);
        }
    }));
    // Every branch loaded into the form places its stored images, after the next frame.
    watch(c.selectedBranch.listen([this](const std::optional<GetBranchListBranchs>&) {
        // With the page as context object, Qt drops the pending call if the page is destroyed
        // before the timer fires.
        QTimer::singleShot(0, this, [this] { loadImagesFromApi(); });
    }));
}

// The order of the teardown matters. Sources of callbacks are silenced first, then the widgets go
// while the controller and the block they point into still exist, and the block itself goes last.
BranchProfile::~BranchProfile() {
    SmsCodeAutofill::cleanupSmsListeners();
    // The button was given the address of buttonBusy_, a member of this page, so it is detached
    // before anything else is taken down.
    if (saveButton_)
        saveButton_->setIsLoading(nullptr);
    // These listeners capture the page and reach for its widgets, such as the bottom bar, so none
    // may run once the widgets are being deleted.
    watches_.clear();
    // The fields watch the controller and the block: they go before the block does.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // The view was a child of the page and has just been deleted with the others, so the raw
    // pointer must not be kept.
    view_ = nullptr;
    // This screen's block leaves the registry by force; a newer screen's block stays.
    auto& registry = platform::state::Registry::instance();
    // The comparison needs otp_ to be still held, hence before the reset. If a second page has
    // opened meanwhile, its registerOtpBlock replaced the entry under the tag, the pointers
    // differ, and closing this page leaves the newer block registered.
    const bool ours = otp_ && registry.tryFind<GenericOtpController>(kOtpTag) == otp_;
    otp_.reset();
    if (ours)
        registry.remove<GenericOtpController>(kOtpTag, true);
}

void BranchProfile::registerOtpBlock() {
    auto& registry = platform::state::Registry::instance();
    // A block left by an earlier opening goes: each opening needs one with its own callbacks.
    if (registry.isRegistered<GenericOtpController>(kOtpTag))
        registry.remove<GenericOtpController>(kOtpTag, true);

    // The callbacks capture the shared controller and plain flags, not the page, so a verification
    // that finishes after the page has closed still works on live objects.
    const std::shared_ptr<BranchProfileController> branches = sharedController();
    const bool hasRecord = branchData_.has_value();
    const bool recordHasId = hasRecord && branchData_->id.has_value();
    // Confirming the email also marks the mobile as verified. With both flags set, the listeners
    // from the constructor reveal the save bar.
    GenericOtpController::EmailVerified onEmailVerified = [branches](QString userId) {
        branches->branchUserId.set(userId);
        branches->isMobileVerified.set(true);
        branches->isEmailVerified.set(true);
        return finished();
    };
    // Confirming the mobile sets only the mobile flag. When the page was opened with a record, the
    // branch data is then fetched again for the confirmed user; the second argument is true just
    // when that record came without an id.
    GenericOtpController::MobileVerified onMobileVerified =
        [branches, hasRecord, recordHasId](QString userId,
                                           platform::json::JsonObject) -> QCoro::Task<> {
        branches->branchUserId.set(userId);
        branches->isMobileVerified.set(true);
        if (hasRecord) {
            auto reloading = branches->fetchBranchDataByUserId(userId, !recordHasId);
            co_await std::move(reloading);
        }
    };
    GenericOtpController::Options options;
    // A record with id 42 starts the block with the text "42". Without a record, or with one
    // lacking an id, the option stays unset.
    if (recordHasId)
        options.initialUserId = QString::number(*branchData_->id);
    // The factory refers to local variables and moves out of them, so it relies on put running it
    // before returning, and no more than once.
    otp_ = registry.put<GenericOtpController>(
        [&onEmailVerified, &onMobileVerified, &options] {
            return std::make_shared<GenericOtpController>(std::move(onEmailVerified),
                                                          std::move(onMobileVerified),
                                                          OtpRole::branch, std::move(options));
        },
        kOtpTag);
}

void BranchProfile::watch(platform::state::Subscription subscription) {
    watches_.push_back(std::move(subscription));
}

// The opening work runs for the first show only. Without opened_, hiding the page and showing it
// again would reset the form or load the record a second time over the user's edits.
void BranchProfile::showEvent(QShowEvent* event) {
    ControllerPage::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // After the first frame: the sections are laid out by then.
    QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
}

// The press is not consumed: focus is cleared as a side effect and the event goes on to the base
// class. Only text inputs lose focus this way; a focused button keeps it.
bool BranchProfile::eventFilter(QObject* watched, QEvent* event) {
    // A click outside an input takes the keyboard focus away.
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

// --- Opening -----------------------------------------------------------------------------------

void BranchProfile::afterFirstFrame() {
    // Defaults and clearing come first and loading last, so that what the record brings is not
    // overwritten by this preparation.
    BranchProfileController& c = *controller();
    // India first; a loaded record's countries come after and stay.
    countryInitializer_.initCountry(otp_->selectedCountry);
    countryInitializer_.initCountry(c.businessPhoneCountry);
    countryInitializer_.initCountry(c.businessPhone2Country);
    countryInitializer_.initCountry(c.businessPhone3Country);
    // Runs in the background with the page as its context; the destructor cleans up the listeners
    // that belong to it.
    platform::async::fireAndForget(SmsCodeAutofill::getSmsCode(otp_->phoneOtp), this);
    resetFormOnInit();
    if (photos_)
        photos_->clear();
    if (documents_)
        documents_->clear();
    // An existing record places its images at the end of loadRecord, once the form has been
    // filled. A new branch has nothing to wait for, and here only the controller's selected branch
    // can supply images.
    if (branchData_)
        platform::async::fireAndForget(loadRecord(), this);
    else
        loadImagesFromApi();
}

// Only a new branch takes this path. loadRecord does its own reset before filling the form, and a
// delayed one here could wipe the values it had just loaded.
void BranchProfile::resetFormOnInit() {
    if (branchData_)
        return;
    const QPointer<BranchProfile> page(this);
    // Two waits in sequence: the reset runs after resetDelayMs, and the validation
    // validationDelayMs after that, so it judges the emptied fields and not leftovers from an
    // earlier branch. The page is checked again after each wait because it may have closed.
    platform::async::Clock::instance().callAfter(resetDelayMs, this, [page] {
        if (!page)
            return;
        page->controller()->resetAllFormFields();
        platform::async::Clock::instance().callAfter(validationDelayMs, page, [page] {
            if (page)
                page->controller()->triggerInitialValidation();
        });
    });
}

// Fills the form from the record in a fixed order: categories, reset, data, extra phone rows,
// images. The controller, the record and the block are held in locals, so the steps around a wait
// do not depend on the page still existing.
QCoro::Task<> BranchProfile::loadRecord() {
    const QPointer<BranchProfile> self(this);
    const std::shared_ptr<BranchProfileController> c = sharedController();
    const GetBranchListBranchs record = *branchData_;
    // The lists belong to the shared controller and may be filled already from earlier use, in
    // which case no fetch is made.
    if (c->customListController->businessCategoryList.isEmpty()) {
        auto categories = c->fetchBusinessCategories();
        co_await std::move(categories);
        if (!self)
            co_return;
    }
    // Nothing of a branch edited earlier stays in the shared form.
    c->resetAllFormFields();
    const std::shared_ptr<GenericOtpController> block = otp_;
    // Carries the manager's details from the controller into the verification block. It holds the
    // block by shared pointer, so it stays valid even if the page closes while the data is
    // loading.
    BranchProfileController::ContactCallback contact =
        [block](const BranchProfileController::ManagerContact& manager) {
            GenericOtpController::ExistingData data;
            data.countryCode = manager.countryCode;
            data.email = manager.email;
            // A stored contact counts as verified simply because it is there. A manager with a
            // mobile but an empty email arrives with mobileVerified true and emailVerified false.
            data.emailVerified = !manager.email.isEmpty();
            data.existingUserId = manager.existingUserId;
            data.mobile = manager.mobile;
            data.mobileVerified = !manager.mobile.isEmpty();
            data.name = manager.name;
            block->loadExistingData(std::move(data));
        };
    auto loading = c->loadBranchData(record, std::move(contact));
    co_await std::move(loading);
    if (!self)
        co_return;
    // A row is also drawn when its text is filled, but the rebuilder watches the two flags and not
    // the text. Setting the flag is what makes a loaded number appear.
    if (!c->businessPhone2Controller.text().isEmpty())
        showPhone2_.set(true);
    if (!c->businessPhone3Controller.text().isEmpty())
        showPhone3_.set(true);
    loadImagesFromApi();
}

// --- Fields ------------------------------------------------------------------------------------

void BranchProfile::followMarks(QWidget* field, platform::state::Rx<bool>* error,
                                platform::state::Rx<bool>* success, bool whileLoading) {
    // Ties a field's look to controller flags. Either flag pointer may be null for a field that
    // has no such state. The lambda keeps pointers into the controller, so the field has to be
    // destroyed before the controller is; the page's destructor sees to that.
    BranchProfileController& c = *controller();
    const QPointer<QWidget> guard(field);
    ValidationRxBool* shown = &c.showInitialValidation;
    platform::state::Rx<bool>* loading = &c.isLoadingBranchData;
    const auto refresh = [guard, error, success, shown, loading, whileLoading] {
        if (!guard)
            return;
        // An error shows only when nothing is loading and showInitialValidation is on. Success
        // needs the error flag to be off, whether or not that error is being shown. With error and
        // success both true and showInitialValidation false, the field therefore shows neither
        // mark.
        const bool loadingNow = loading->get();
        const bool hasError = error != nullptr && error->get();
        setLook(guard.data(), !loadingNow && hasError && shown->get(),
                (whileLoading || !loadingNow) && success != nullptr && success->get() && !hasError);
    };
    // Listeners hear later changes only, so the current state is applied once by hand. This
    // matters for fields that a rebuilder creates when the flags are already set.
    refresh();
    // Parented to the field and not stored in watches_: picker and phone fields are recreated many
    // times during the life of the page, and their subscriptions should end with each of them.
    Watches& watches = *new Watches(field);
    const auto on = [refresh](const bool&) { refresh(); };
    watches.list.push_back(shown->listen(on));
    watches.list.push_back(loading->listen(on));
    if (error != nullptr)
        watches.list.push_back(error->listen(on));
    if (success != nullptr)
        watches.list.push_back(success->listen(on));
}

// The label doubles as the lookup key: "Branch Name" gives the object name
// "branchProfileField:Branch Name". Rewording a label also changes what field() has to be asked
// for. The text controller is passed by address and must outlive the field.
BorderTextField* BranchProfile::textField(const QString& label, const QString& hint,
                                          TextEditingController& text) {
    auto* field = new BorderTextField;
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(hint);
    field->setController(&text);
    return field;
}

// The text is read-only because it may change only through the sheet opened by onTap, which keeps
// the text in step with the selection behind it.
BorderTextField* BranchProfile::pickerField(const QString& label, const QString& hint,
                                            TextEditingController& text,
                                            std::function<void()> onTap) {
    BorderTextField* field = textField(label, hint, text);
    field->setReadOnly(true);
    field->setSuffixWidget(new ChevronIcon(24, ThemeColors::fieldIdleLabel()));
    field->setOnTap(std::move(onTap));
    return field;
}

// Row 1 is the main phone, with an error flag and a length check. Rows 2 and 3 are optional
// extras: they have a remove button and no error state, and a row other than 1 or 2 is treated as
// the third.
QWidget* BranchProfile::phoneField(const QString& label, TextEditingController& text,
                                   BranchProfileController::Country& country, int row) {
    auto* field = new BorderMobileTextField(&text, &country);
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setHint(kPhoneHint);
    // All rows take their limit from the main phone's country, whatever country they show
    // themselves, in line with the listener in the constructor.
    field->setMaxLength(controller()->getExpectedBusinessPhoneLength());
    field->setTextInputAction(row == 3 ? TextInputAction::Done : TextInputAction::Next);
    CountryInitializer* initializer = &countryInitializer_;
    // The picker task is tied to the widget that was tapped. The initializer is a member of the
    // page, and the destructor deletes the fields before the members go.
    field->setOnCountryTap(
        [initializer](QWidget* context, BorderMobileTextField::CountryRx& picked, QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });
    BranchProfileController* c = controller();
    if (row == 1) {
        // The mark goes by length alone: with an expected length of 10, "98765" leaves it off and
        // ten characters turn it on, also when more follow. Whether the number is really valid for
        // its country is decided in formIsValid at save time.
        field->setOnChanged([c](const QString& value) {
            if (!c->showInitialValidation.get())
                c->businessPhoneError.set(false);
            c->businessPhoneSuccess.set(
                value.trimmed().size() >=
                c->getExpectedBusinessPhoneLength().value_or(kDefaultPhoneLength));
            releaseDisplay(c->showInitialValidation);
        });
        followMarks(field, &c->businessPhoneError, &c->businessPhoneSuccess);
        return field;
    }
    // The reference binds to a member of the controller and not to a local, so the lambda below
    // may go on using it after this method has returned.
    platform::state::Rx<bool>& success =
        row == 2 ? c->businessPhone2Success : c->businessPhone3Success;
    field->setOnChanged(
        [&success](const QString& value) { success.set(!value.trimmed().isEmpty()); });
    auto* remove = new QToolButton;
    // The row number in the name, as in "removePhone2", is what removePhoneButton searches for.
    remove->setObjectName(QStringLiteral("removePhone%1").arg(row));
    remove->setAccessibleName(QStringLiteral("Remove phone number"));
    remove->setToolTip(QStringLiteral("Remove"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setAutoRaise(true);
    remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("remove_circle"), 22,
                                                           ThemeColors::fieldError())));
    connect(remove, &QToolButton::clicked, this, [this, row] { removePhone(row); });
    field->setSuffixWidget(remove);
    // The last argument lets the success mark show while branch data is still loading, unlike in
    // the other fields.
    followMarks(field, nullptr, &success, true);
    return field;
}

QWidget* BranchProfile::buildManagerSection() {
    view_ = new GenericOtpVerificationView(otp_, countryInitializer_, true);
    view_->setObjectName(QStringLiteral("branchManagerBlock"));
    QWidget* card = FormUIHelper::buildRedesignCard({view_});
    card->setObjectName(QStringLiteral("branchManagerCard"));
    return card;
}

QWidget* BranchProfile::buildPhotoSection() {
    BranchProfileController& c = *controller();
    GenericBusinessImageSection::Params params;
    params.showValidation = BoolFlagRef::of(c.showInitialValidation);
    params.isLoading = BoolFlagRef::of(c.isLoadingBranchData);
    params.firstPhotoError = BoolFlagRef::of(c.businessImageError);
    BranchProfileController* controller = this->controller();
    // Clears the error that the check in handleUpdateProfile sets when there are no photos, as
    // soon as the user changes the photos.
    params.onChanged = [controller] {
        releaseDisplay(controller->showInitialValidation);
        controller->businessImageError.set(false);
    };
    photos_ = new GenericBusinessImageSection(params);
    photos_->setObjectName(QStringLiteral("branchPhotoSection"));
    // The tiles are the keyboard's stops, not the strip that scrolls them.
    if (auto* strip = photos_->findChild<QScrollArea*>(QStringLiteral("businessImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);
    QWidget* card = FormUIHelper::buildRedesignCard({photos_});
    card->setObjectName(QStringLiteral("branchPhotosCard"));
    return card;
}

QWidget* BranchProfile::buildIdentitySection() {
    BranchProfileController& c = *controller();
    BranchProfileController* controller = this->controller();

    BorderTextField* name =
        textField(QStringLiteral("Branch Name"), QStringLiteral("Enter branch name"),
                  c.businessNameController);
    name->setInputFormatters({std::make_shared<const CapitalizingTextInputFormatter>()});
    name->setMaxLength(150);
    name->setTextInputAction(TextInputAction::Next);
    // showInitialValidation is read before it is handed to releaseDisplay, so whatever that call
    // does to it has no bearing on this keystroke's error flag. Success is worked out from trimmed
    // text, so a name made of blanks does not count as filled.
    name->setOnChanged([controller](const QString& value) {
        if (!controller->showInitialValidation.get())
            controller->businessNameError.set(false);
        controller->businessNameSuccess.set(!value.trimmed().isEmpty());
        releaseDisplay(controller->showInitialValidation);
    });
    followMarks(name, &c.businessNameError, &c.businessNameSuccess);

    BorderTextField* about =
        textField(QStringLiteral("About Branch"), QStringLiteral("Write a short description"),
                  c.aboutBusinessController);
    about->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    about->setMultiline(true);
    about->setMaxLines(4);

    QWidget* card = FormUIHelper::buildRedesignCard({name, buildPickers(), about});
    card->setObjectName(QStringLiteral("branchIdentityCard"));
    return card;
}

// The pickers are rebuilt whenever one of three option lists changes, and each picker exists only
// while its list has entries. This way the user is not offered an empty sheet.
QWidget* BranchProfile::buildPickers() {
    BranchProfileController& c = *controller();
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        BranchProfileController& c = *controller();
        const CustomListController& lists = *c.customListController;
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        bool first = true;
        // Puts a divider before each field except the first one present. With categories and
        // services but no subcategories, the result is Nature of Business, one divider, Services.
        const auto add = [&](QWidget* field) {
            if (!first)
                column->addWidget(divider());
            first = false;
            column->addWidget(field);
        };
        if (!lists.businessCategoryList.isEmpty()) {
            BorderTextField* nature = pickerField(
                QStringLiteral("Nature of Business"), QStringLiteral("Select nature of business"),
                c.natureOfBusinessController, [this] { tapNatureOfBusiness(); });
            followMarks(nature, &c.natureOfBusinessError, &c.natureOfBusinessSuccess);
            add(nature);
        }
        if (!lists.businessSubCategoryList.isEmpty()) {
            BorderTextField* core =
                pickerField(QStringLiteral("Core Business"), QStringLiteral("Select core business"),
                            c.coreBusinessController, [this] { tapCoreBusiness(); });
            followMarks(core, &c.coreBusinessError, &c.coreBusinessSuccess);
            add(core);
        }
        if (!lists.businessServiceList.isEmpty()) {
            BorderTextField* services =
                pickerField(QStringLiteral("Services"), QStringLiteral("Select services"),
                            c.serviceNameController, [this] { tapServices(); });
            followMarks(services, &c.serviceNameError, &c.serviceNameSuccess);
            add(services);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("branchProfilePickers"));
    // The builder reads these three lists and each has to be watched here. A list read above but
    // left out would not refresh the pickers when it is filled.
    rebuilder->watch(c.customListController->businessCategoryList);
    rebuilder->watch(c.customListController->businessSubCategoryList);
    rebuilder->watch(c.customListController->businessServiceList);
    return rebuilder;
}

QWidget* BranchProfile::buildContactSection() {
    BranchProfileController& c = *controller();
    BranchProfileController* controller = this->controller();

    BorderTextField* location =
        textField(QStringLiteral("Location"), QStringLiteral("Select Location"),
                  c.businessLocationController);
    location->setReadOnly(true);
    // The field cannot be typed into; its text changes through the search screen's result, which
    // also brings the city, state, country and coordinates that belong to it.
    location->setOnTap([this] { platform::async::fireAndForget(tapLocation(), this); });
    followMarks(location, &c.businessLocationError, &c.businessLocationSuccess);

    BorderTextField* address =
        textField(QStringLiteral("Address"), QStringLiteral("Enter Full Address"),
                  c.businessAddressController);
    address->setInputFormatters({std::make_shared<const AddressTextInputFormatter>()});
    address->setMultiline(true);
    address->setMaxLines(3);
    address->setOnChanged([controller](const QString& value) {
        if (!controller->showInitialValidation.get())
            controller->businessAddressError.set(false);
        controller->businessAddressSuccess.set(!value.trimmed().isEmpty());
        releaseDisplay(controller->showInitialValidation);
    });
    followMarks(address, &c.businessAddressError, &c.businessAddressSuccess);

    QWidget* phone = phoneField(QStringLiteral("Branch Phone Number"), c.businessPhoneController,
                                c.businessPhoneCountry, 1);

    BorderTextField* email = textField(QStringLiteral("Branch Email"),
                                       QStringLiteral("Enter Email"), c.businessEmailController);
    email->setTextInputAction(TextInputAction::Next);
    // The error is dropped on every edit here, without looking at showInitialValidation. An empty
    // text gives no success mark but is still accepted at save time, as the email is optional.
    email->setOnChanged([controller](const QString& value) {
        const QString trimmed = value.trimmed();
        controller->businessEmailError.set(false);
        controller->businessEmailSuccess.set(!trimmed.isEmpty() &&
                                             BranchProfileController::isBranchEmail(trimmed));
    });
    followMarks(email, &c.businessEmailError, &c.businessEmailSuccess);

    BorderTextField* website = textField(QStringLiteral("Website"),
                                         QStringLiteral("Enter website URL"), c.websiteController);
    website->setTextInputAction(TextInputAction::Next);
    website->setOnChanged([controller](const QString& value) {
        controller->websiteSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(website, nullptr, &c.websiteSuccess);

    QWidget* card =
        FormUIHelper::buildRedesignCard({location, address, phone, buildPhoneRows(),
                                         FormUIHelper::buildRedesignRow({email, website})});
    card->setObjectName(QStringLiteral("branchContactCard"));
    return card;
}

// Draws the optional phone rows and the button that adds them. A row appears when its flag is set
// or its text is not empty, so a stored number stays visible even without the flag.
QWidget* BranchProfile::buildPhoneRows() {
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        BranchProfileController& c = *controller();
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (showPhone2_.get() || !c.businessPhone2Controller.text().isEmpty()) {
            column->addWidget(divider());
            column->addWidget(phoneField(QStringLiteral("Secondary Phone"),
                                         c.businessPhone2Controller, c.businessPhone2Country, 2));
        }
        if (showPhone3_.get() || !c.businessPhone3Controller.text().isEmpty()) {
            column->addWidget(divider());
            column->addWidget(phoneField(QStringLiteral("Alternative Phone"),
                                         c.businessPhone3Controller, c.businessPhone3Country, 3));
        }
        // The button stays while either flag is off. A record with only a third number draws
        // Alternative Phone and still offers the button, which then reveals Secondary Phone.
        if (!showPhone2_.get() || !showPhone3_.get()) {
            column->addWidget(divider());
            QWidget* add = FormUIHelper::buildRedesignAddButton(
                [this] { addAnotherPhone(); }, QStringLiteral("Add another phone number"));
            add->setObjectName(QStringLiteral("addAnotherPhone"));
            column->addWidget(add);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("branchProfilePhoneRows"));
    // Only the flags are watched. Watching the texts too would recreate the rows at each keystroke
    // and take the input away from under the user.
    rebuilder->watch(showPhone2_);
    rebuilder->watch(showPhone3_);
    return rebuilder;
}

QWidget* BranchProfile::buildKycSection() {
    BranchProfileController& c = *controller();
    BranchProfileController* controller = this->controller();

    GenericDocumentImageSection::Params params;
    params.title = QStringLiteral("KYC Documents");
    // Each entry binds the section to the controller's own image and PDF values. collectUploads
    // later reads those same values, so a chosen file needs no copying back from the section.
    params.documents = {DocumentConfig(QStringLiteral("GST"), DocumentType::gst, c.businessGstImage,
                                       c.businessGstPdf, c.gstDocumentUrl, c.gstDocumentFileName,
                                       &c.gstWebImageBytes, &c.gstWebPdfBytes, false),
                        DocumentConfig(QStringLiteral("PAN"), DocumentType::pan, c.businessPanImage,
                                       c.businessPanPdf, c.panDocumentUrl, c.panDocumentFileName,
                                       &c.panWebImageBytes, &c.panWebPdfBytes, false),
                        DocumentConfig(QStringLiteral("Light Bill"), DocumentType::lightBill,
                                       c.businessLightBillImage, c.businessLightBillPdf,
                                       c.lightBillDocumentUrl, c.lightBillDocumentFileName,
                                       &c.lightBillWebImageBytes, &c.lightBillWebPdfBytes, false)};
    params.showValidation = BoolFlagRef::of(c.showInitialValidation);
    params.isLoading = BoolFlagRef::of(c.isLoadingBranchData);
    documents_ = new GenericDocumentImageSection(params);
    documents_->setObjectName(QStringLiteral("branchDocumentSection"));
    if (auto* strip = documents_->findChild<QScrollArea*>(QStringLiteral("documentImageStrip")))
        strip->setFocusPolicy(Qt::NoFocus);

    // Returns a new formatter list on each call, one for each of the three code fields below.
    const auto upperCode = [] {
        return TextInputFormatterList{std::make_shared<const AllCapsNoSpaceInputFormatter>()};
    };
    BorderTextField* bill =
        textField(QStringLiteral("Ele. Bill Number"), QStringLiteral("Enter Ele. Bill number"),
                  c.businessLightBillController);
    bill->setInputFormatters(upperCode());
    bill->setOnChanged([controller](const QString& value) {
        controller->businessLightBillSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(bill, nullptr, &c.businessLightBillSuccess);

    BorderTextField* pan = textField(QStringLiteral("PAN Number"),
                                     QStringLiteral("Enter PAN Number"), c.businessPanController);
    pan->setInputFormatters(upperCode());
    pan->setMaxLength(10);
    pan->setOnChanged([controller](const QString& value) {
        // The formatter has already raised the letters to capitals, so the pattern asks for
        // capitals only. "ABCDE1234F" gives the success mark, while "ABCD1234F" with four leading
        // letters does not. The expression is static so that it is not built anew at each
        // keystroke.
        static const QRegularExpression pattern(kPanPattern);
        controller->businessPanSuccess.set(pattern.match(value.trimmed()).hasMatch());
    });
    followMarks(pan, nullptr, &c.businessPanSuccess);

    BorderTextField* gst = textField(QStringLiteral("GST Number"),
                                     QStringLiteral("Enter GST Number"), c.businessGstController);
    gst->setInputFormatters(upperCode());
    gst->setMaxLength(15);
    gst->setOnChanged([controller](const QString& value) {
        controller->businessGstSuccess.set(!value.trimmed().isEmpty());
    });
    followMarks(gst, nullptr, &c.businessGstSuccess);

    QWidget* card = FormUIHelper::buildRedesignCard(
        {documents_, bill, FormUIHelper::buildRedesignRow({pan, gst})});
    card->setObjectName(QStringLiteral("branchKycCard"));
    return card;
}

// The presence of a record decides the wording of the button here, and elsewhere whether the form
// is reset or loaded on opening.
QWidget* BranchProfile::buildBottomBar() {
    const QString label =
        branchData_ ? QStringLiteral("Update Branch") : QStringLiteral("Submit Branch");
    saveButton_ = new NormalButton(label, [this] { submit(); });
    saveButton_->setObjectName(QStringLiteral("saveBranchButton"));
    saveButton_->setAccessibleName(label);
    saveButton_->setIsLoading(&buttonBusy_);
    // The wrapper around the button is what FormValidationUX receives in handleUpdateProfile, so
    // it must be there before the first save.
    shakeKey_ = new ShakeWidget(saveButton_);
    shakeKey_->setObjectName(QStringLiteral("saveBranchShake"));
    bottomBar_ = new QWidget;
    bottomBar_->setObjectName(QStringLiteral("branchProfileBottomBar"));
    auto* bar = new QVBoxLayout(bottomBar_);
    bar->setContentsMargins(16, 8, 16, 16);
    bar->addWidget(shakeKey_);
    return bottomBar_;
}

// submitting_ covers the time from the press until the controller reports its own saving, so the
// button looks busy without a gap. The bar needs both contacts verified: a confirmed mobile alone
// keeps it hidden.
void BranchProfile::refreshBottomBar() {
    const BranchProfileController& c = *controller();
    buttonBusy_.set(submitting_.get() || c.isSaving.get());
    bottomBar_->setVisible(c.isMobileVerified.get() && c.isEmailVerified.get());
}

// --- Lookups -----------------------------------------------------------------------------------

NormalButton* BranchProfile::saveButton() const {
    // isHidden reports the bar's own state, whereas isVisible would also be false while the page
    // itself has not been shown. A caller gets null as long as the bar is held back.
    return bottomBar_ != nullptr && !bottomBar_->isHidden() ? saveButton_ : nullptr;
}

// Several widgets can bear the same name for a moment after a rebuild, so the first one that
// counts as shown under this page is returned, and null when there is none.
QWidget* BranchProfile::field(const QString& label) const {
    for (QWidget* candidate : findChildren<QWidget*>(kFieldPrefix + label)) {
        if (shownUnder(candidate, this))
            return candidate;
    }
    return nullptr;
}

QAbstractButton* BranchProfile::addPhoneButton() const {
    for (auto* holder : findChildren<QWidget*>(QStringLiteral("addAnotherPhone"))) {
        if (!shownUnder(holder, this))
            continue;
        // The named widget may be the button itself or a container around it, so both shapes are
        // tried.
        if (auto* button = qobject_cast<QAbstractButton*>(holder))
            return button;
        if (auto* inner = holder->findChild<QAbstractButton*>())
            return inner;
    }
    return nullptr;
}

QAbstractButton* BranchProfile::removePhoneButton(int row) const {
    for (auto* button : findChildren<QAbstractButton*>(QStringLiteral("removePhone%1").arg(row))) {
        if (shownUnder(button, this))
            return button;
    }
    return nullptr;
}

// --- Pickers -----------------------------------------------------------------------------------

void BranchProfile::tapNatureOfBusiness() {
    openPicker(false);
}

void BranchProfile::tapCoreBusiness() {
    openPicker(true);
}

// Handles both single-choice pickers; core selects Core Business, otherwise Nature of Business.
// The two differ in their list, flags, text and toggle call.
void BranchProfile::openPicker(bool core) {
    dropFocus();
    BranchProfileController& c = *controller();
    const QString loginType = LoginTypeHelper::getLoginType().value_or(QString()).toLower();
    const TextEditingController& text =
        core ? c.coreBusinessController : c.natureOfBusinessController;
    // A shop or garage may fill the field once but not change it afterwards: with an empty text
    // the sheet opens, with any text a message appears instead. Other login types, and a missing
    // one, which becomes an empty string, are not held back.
    if ((loginType == QLatin1String("shop") || loginType == QLatin1String("garage")) &&
        !text.text().isEmpty()) {
        ModernToast::showError(core ? QStringLiteral("Core Business cannot be changed")
                                    : QStringLiteral("Nature of Business cannot be changed"),
                               this);
        return;
    }
    releaseDisplay(c.showInitialValidation);
    const std::shared_ptr<BranchProfileController> controller = sharedController();
    QStringList names;
    if (core) {
        // An item without a name still adds an empty string. Skipping it would shift the later
        // rows, and the tapped index would then select the wrong entry.
        for (const SubCategoryData& item : c.customListController->businessSubCategoryList.get())
            names.append(item.name.value_or(QString()));
        // The callback holds the shared controller and not the page, so a choice made in the sheet
        // does not depend on the page's lifetime.
        showBottomSheetFunc(
            this, BoolFlagRef::of(c.coreBusinessError), BoolFlagRef::of(c.coreBusinessSuccess),
            c.subCategorySelection, names,
            [controller](int index, QWidget*) { controller->toggleSubCategorySelected(index); },
            SelectionType::radio, &c.coreBusinessController, QStringLiteral("Core Business"));
        return;
    }
    for (const CategoryData& item : c.customListController->businessCategoryList.get())
        names.append(item.name.value_or(QString()));
    showBottomSheetFunc(
        this, BoolFlagRef::of(c.natureOfBusinessError), BoolFlagRef::of(c.natureOfBusinessSuccess),
        c.categorySelection, names,
        [controller](int index, QWidget*) { controller->toggleCategorySelected(index); },
        SelectionType::radio, &c.natureOfBusinessController, QStringLiteral("Nature of Business"));
}

void BranchProfile::tapServices() {
    dropFocus();
    BranchProfileController& c = *controller();
    releaseDisplay(c.showInitialValidation);
    const std::shared_ptr<BranchProfileController> controller = sharedController();
    QStringList names;
    for (const SubCategoryServiceListData& item : c.customListController->businessServiceList.get())
        names.append(item.name.value_or(QString()));
    showBottomSheetFunc(
        this, BoolFlagRef::of(c.serviceNameError), BoolFlagRef::of(c.serviceNameSuccess),
        c.serviceSelection, names,
        [controller](int index, QWidget*) {
            // Services are toggled by id and not by position, so the index is translated through
            // the list as it stands at the moment of the tap. An index outside that list, or a
            // service without an id, is ignored.
            const QList<SubCategoryServiceListData> services =
                controller->customListController->businessServiceList.get();
            if (index >= 0 && index < services.size() && services.at(index).id)
                controller->toggleServiceSelected(*services.at(index).id);
        },
        SelectionType::checkbox, &c.serviceNameController, QStringLiteral("Service Name"));
}

// --- Location ----------------------------------------------------------------------------------

QCoro::Task<> BranchProfile::tapLocation() {
    dropFocus();
    const QPointer<BranchProfile> self(this);
    // The present text becomes the starting point of the search; blank text is passed on as no
    // starting point at all.
    const QString current = controller()->businessLocationController.text().trimmed();
    std::optional<QString> initial;
    if (!current.isEmpty())
        initial = current;
    auto showing = LocationSearchScreen::show(initial);
    const std::optional<QVariantMap> result = co_await std::move(showing);
    // The page may have been closed while the search screen was open, in which case its result is
    // dropped.
    if (self)
        applyLocationResult(result);
}

void BranchProfile::applyLocationResult(const std::optional<QVariantMap>& result) {
    // No result means the user chose nothing, and the current location stays. Only a map whose
    // "cleared" entry is true empties it; any other map is taken as a picked place.
    if (!result)
        return;
    if (result->value(QStringLiteral("cleared")) == QVariant(true))
        clearLocationData();
    else
        controller()->updateLocationFromSelectedPlace(*result);
}

void BranchProfile::clearLocationData() {
    // The hidden parts are emptied together with the visible text. Otherwise a save could send the
    // city or coordinates of a place that the form no longer shows.
    BranchProfileController& c = *controller();
    for (auto* value : {&c.businessCity, &c.businessState, &c.businessCountry, &c.businessLatitude,
                        &c.businessLongitude})
        value->set(QString());
    c.businessLocationController.clear();
    c.businessLocationError.set(false);
    c.businessLocationSuccess.set(false);
}

// --- Phones ------------------------------------------------------------------------------------

void BranchProfile::addAnotherPhone() {
    // Reveals the rows in order: the first press shows the second phone, the next one the third.
    // After that buildPhoneRows no longer draws the button.
    if (!showPhone2_.get())
        showPhone2_.set(true);
    else
        showPhone3_.set(true);
}

void BranchProfile::removePhone(int row) {
    BranchProfileController& c = *controller();
    platform::state::Rx<bool>& shown = row == 2 ? showPhone2_ : showPhone3_;
    // Emptied first: a row with text stays drawn.
    if (row == 2) {
        c.businessPhone2Controller.clear();
        c.businessPhone2Success.set(false);
    } else {
        c.businessPhone3Controller.clear();
        c.businessPhone3Success.set(false);
    }
    // A row can be on screen because of its text alone, with its flag already false. Setting false
    // again would be no change, so refresh is used to make the rebuilder draw the rows anew.
    if (shown.get())
        shown.set(false);
    else
        shown.refresh();
}

// --- Images and the save -----------------------------------------------------------------------

void BranchProfile::loadImagesFromApi() {
    // The controller's selected branch wins over the record the page was opened with, because it
    // may have been loaded later. If the chosen source has no images, both sections are left as
    // they are.
    const std::optional<GetBranchListBranchs>& selected = controller()->selectedBranch.get();
    const std::optional<GetBranchListBranchs>& source = selected ? selected : branchData_;
    if (!source || !source->businessImage || source->businessImage->isEmpty())
        return;
    QList<BusinessImageApiData> stored;
    for (const GetBranchListBranchsBusinessImage& image : *source->businessImage)
        stored.append(BusinessImageApiData::fromModel(image));
    // Both sections get the same full list of stored images, photos and documents alike.
    if (photos_)
        photos_->loadFromApi(stored);
    if (documents_)
        documents_->loadFromApi(stored);
}

// Gathers what is to be uploaded into two parallel lists, where the status at a position describes
// the file at that position. The order is fixed photo slots, further photos, KYC documents, other
// documents. If either section is missing, both lists come back empty.
BranchProfile::Uploads BranchProfile::collectUploads() const {
    Uploads uploads;
    if (!photos_ || !documents_)
        return uploads;
    const QList<std::optional<BusinessImage>>& fixed = photos_->getFixedImagesList();
    const QStringList& labels = photos_->getPhotoLabels();
    for (qsizetype slot = 0; slot < fixed.size(); ++slot) {
        const std::optional<BusinessImage>& entry = fixed.at(slot);
        // An entry without a local file has nothing to send. It is skipped in both lists at once,
        // so the pairing holds.
        if (!entry || !entry->file)
            continue;
        uploads.files.append(*entry->file);
        // Every file keeps a status, so the two lists stay aligned.
        uploads.statuses.append(slot < labels.size() ? labels.at(slot)
                                                     : QStringLiteral("other document"));
    }
    const QList<std::optional<BusinessImage>> others = photos_->getOtherImagesList().get();
    for (qsizetype position = 0; position < others.size(); ++position) {
        const std::optional<BusinessImage>& entry = others.at(position);
        if (!entry || !entry->file)
            continue;
        uploads.files.append(*entry->file);
        // The number is the position in the list of further photos, counted with the skipped
        // entries. If the first and third entries have files but no status and the second has no
        // file, the statuses are "Other Branch 1" and "Other Branch 3".
        uploads.statuses.append(entry->status && !entry->status->isEmpty()
                                    ? *entry->status
                                    : QStringLiteral("Other Branch ") +
                                          QString::number(position + 1));
    }
    const BranchProfileController& c = *controller();
    const std::tuple<const BranchProfileController::File*, const BranchProfileController::File*,
                     const char*>
        kyc[] = {{&c.businessGstImage, &c.businessGstPdf, "gst"},
                 {&c.businessPanImage, &c.businessPanPdf, "pan"},
                 {&c.businessLightBillImage, &c.businessLightBillPdf, "light_bill"}};
    for (const auto& [image, pdf, status] : kyc) {
        // At most one file goes out for each kind of document: the image if there is one,
        // otherwise the PDF.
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
        // As with the KYC documents, an image is taken before a PDF, and an entry holding neither
        // is passed over.
        const std::optional<QString> chosen = document->file ? document->file : document->pdfFile;
        if (!chosen)
            continue;
        uploads.files.append(*chosen);
        uploads.statuses.append(QStringLiteral("Other Document"));
    }
    return uploads;
}

// Phone and email are optional, so blanks pass; once filled they must be valid. An empty phone
// with a well-formed email is accepted, while a phone that does not fit its country is refused.
// Photos are checked separately in handleUpdateProfile.
bool BranchProfile::formIsValid() const {
    const BranchProfileController& c = *controller();
    const QString phone = c.businessPhoneController.text().trimmed();
    if (!phone.isEmpty() &&
        !MobileValidator::validateMobile(phone, c.businessPhoneCountry.get()).isValid)
        return false;
    const QString mail = c.businessEmailController.text().trimmed();
    return mail.isEmpty() || BranchProfileController::isBranchEmail(mail);
}

void BranchProfile::submit() {
    if (submitting_.get() || controller()->isSaving.get())
        return; // one save at a time, from the press on
    // Set here and not inside the coroutine, so a second press or Enter key finds the flag on
    // already, whatever the task does first.
    submitting_.set(true);
    platform::async::fireAndForget(handleUpdateProfile(), this);
}

// Runs one save from validation to closing. The page is checked after each wait, since everything
// after it touches members, and the controller is held so that the save can finish without the
// page.
QCoro::Task<> BranchProfile::handleUpdateProfile() {
    const QPointer<BranchProfile> self(this);
    const std::shared_ptr<BranchProfileController> c = sharedController();
    const QPointer<GenericBusinessImageSection> photos = photos_;
    // Photos are tested first, with a message of their own, and a failure there returns before the
    // field check. A failure in the fields runs the controller's validation instead. The lambda
    // captures guarded pointers because it is handed over to another helper.
    std::function<bool()> check = [self, c, photos] {
        if (photos && photos->getImageCount() == 0) {
            c->businessImageError.set(true);
            c->showInitialValidation.set(true);
            ModernToast::showError(QStringLiteral("Please add at least one branch photo"));
            return false;
        }
        if (self && self->formIsValid())
            return true;
        c->triggerInitialValidation();
        return false;
    };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    if (!self)
        co_return;
    bool saved = false;
    if (valid && photos_ && documents_) {
        const Uploads uploads = collectUploads();
        // Having no new files is passed on as nullopt and not as an empty list. This is the usual
        // case when only text has been edited.
        std::optional<QStringList> files;
        if (!uploads.files.isEmpty())
            files = uploads.files;
        const QString name =
            GenericOtpController::textOf(otp_ ? otp_->username : nullptr).trimmed();
        // The statuses travel as one comma-separated string whose entries match the files by
        // position, so a status must not itself contain a comma.
        auto saving =
            c->addUpdateBusinessProfile(files, uploads.statuses.join(QLatin1Char(',')),
                                        photos_->getFixedImagesList(), name, std::nullopt);
        saved = co_await std::move(saving);
        if (!self)
            co_return;
    }
    // Reached after a failed validation or an unsuccessful save as well, so that the button
    // becomes usable again and the user can correct the form and retry.
    submitting_.set(false);
    // Closing comes last because the page may not outlive it. Without a successful save the page
    // stays open with its entries.
    if (saved)
        AppNavigation::close(this);
}

} // namespace corvane
