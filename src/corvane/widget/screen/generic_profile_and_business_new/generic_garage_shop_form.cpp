/*
 * Builds the business form once from the caller's bindings and then keeps it in step with them. An
 * edit goes through GarageShopEditRules, which changes the bound flags; followLook listens to
 * those flags and redraws the field through GarageShopFieldStyle. Option rows, phone rows and the
 * last follow-up card sit in RxRebuilders and are built anew when a watched observable changes.
 * Subscriptions collect in watches_ until the destructor, so callbacks that touch a widget hold it
 * through a QPointer. The photo and document sections keep the pictures, which the public methods
 * load, clear and collect.
 */
#include "corvane/widget/screen/generic_profile_and_business_new/generic_garage_shop_form.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chevron_icon.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdowns/dropdowns.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Together with the label this forms the object name by which field() finds a field, for example
// "garageShopField:Website". Changing a label therefore changes the lookup key too.
const QString kFieldPrefix = QStringLiteral("garageShopField:");

// An unbound flag reads as false, so the look rules need no null checks of their own.
bool flagOf(const platform::state::Rx<bool>* flag) {
    return flag != nullptr && flag->get();
}

bool flagOf(const ValidationRxBool* flag) {
    return flag != nullptr && flag->get();
}

// An unbound text reads as empty, which matters for the look rules that test for emptiness.
QString textOf(const TextEditingController* controller) {
    return controller != nullptr ? controller->text() : QString();
}

// No widget between `widget` and `root` was hidden (a rebuilt part's old widgets are hidden at
// once and deleted later).
bool shownUnder(const QWidget* widget, const QWidget* root) {
    // isHidden reports an explicit hide, unlike isVisible, which is also false for every child of
    // a form not yet on screen. The root itself is not tested, so lookups work before the form is
    // shown.
    for (const QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
    }
    return true;
}

// Acts on whichever widget of the application has the focus, not just on fields of this form.
void dropFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

TextInputFormatterList capitalizing() {
    return {std::make_shared<const CapitalizingTextInputFormatter>()};
}

TextInputFormatterList upperCode() {
    return {std::make_shared<const AllCapsNoSpaceInputFormatter>()};
}

TextInputFormatterList address() {
    return {std::make_shared<const AddressTextInputFormatter>()};
}

QLabel* sectionTitle(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 1);
    label->setFont(font);
    return label;
}

} // namespace

// The bindings hold raw pointers that handlers and listeners use long after construction, so the
// observables and text controllers behind them must stay alive as long as the form does.
GenericGarageShopForm::GenericGarageShopForm(Bindings bindings, QWidget* parent)
    : QWidget(parent)
    , b_(std::move(bindings)) {
    setObjectName(QStringLiteral("genericGarageShopForm"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ThemeColors::surface());
    setPalette(background);
    // Created before buildBody, because the call status field built there binds to this
    // controller.
    callStatusText_ = new TextEditingController(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* appBar = customAppBar(b_.title, AppBarOptions{}, this);
    appBar->setObjectName(QStringLiteral("garageShopAppBar"));
    column->addWidget(appBar);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("garageShopBody"));
    // Mouse presses that child widgets ignore propagate up to the content widget, so clicks on
    // gaps between fields reach eventFilter.
    content->installEventFilter(this);
    content->setAutoFillBackground(true);
    content->setPalette(background);
    // The body is filled while content still has no parent; setWidget below hands it to the scroll
    // area, which then owns it.
    buildBody(content);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("garageShopScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(content);
    column->addWidget(scroll_, 1);

    // The busy layer: half-transparent white with a centred spinner over the whole form.
    busyOverlay_ = new QWidget(this);
    // The layer belongs to no layout of the form, so that it can cover everything; resizeEvent
    // gives it its size.
    busyOverlay_->setObjectName(QStringLiteral("garageShopBusy"));
    busyOverlay_->setAttribute(Qt::WA_StyledBackground, true);
    busyOverlay_->setStyleSheet(themed(QStringLiteral("background: @whiteA128;")));
    auto* busyColumn = new QVBoxLayout(busyOverlay_);
    busyColumn->addWidget(new ScrollToLoadSpinner(false, 0, 32, detail::argb(Shades::neutralTone10),
                                                  2.5, busyOverlay_),
                          0, Qt::AlignCenter);
    // The current value is applied directly, so a form opened during a running load is covered
    // from the start. Without a busy flag the layer stays hidden.
    busyOverlay_->setVisible(flagOf(b_.busy));
    if (b_.busy != nullptr) {
        const QPointer<QWidget> overlay(busyOverlay_);
        watch(b_.busy->listen([overlay](const bool& busy) {
            if (overlay) {
                overlay->setVisible(busy);
                overlay->raise();
            }
        }));
    }

    // Phones filled before the form opened show their rows, and so do phones a load fills
    // later (a business opened for editing); a row once open stays open while it is typed in.
    QTimer::singleShot(0, this, [this] { openFilledRows(); });
    // The phone row rebuilder watches the open flags, not the texts. Without this connection a
    // number loaded later would be in the controller but its row would not be drawn.
    for (TextEditingController* phone : {b_.phone2, b_.phone3})
        if (phone != nullptr)
            connect(phone, &TextEditingController::textChanged, this, [this](const QString& text) {
                // Emptying a phone is ignored here; this is also what keeps removePhoneRow's
                // clear() from opening the row again.
                if (!text.trimmed().isEmpty())
                    openFilledRows();
            });
}

GenericGarageShopForm::~GenericGarageShopForm() {
    // Unsubscribing comes first, so that no observable calls into the form or its fields while
    // they are being deleted.
    watches_.clear();
    // The child widgets read this widget's members: they go before the members do.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// A subscription stays until the form is destroyed, even if the widget it serves was replaced by a
// rebuild. A callback passed here must therefore check that its widget still exists.
void GenericGarageShopForm::watch(platform::state::Subscription subscription) {
    watches_.push_back(std::move(subscription));
}

GarageShopEditRules::Flags GenericGarageShopForm::flagsOf(const Bindings::Field& f) const {
    return {f.error, f.valid};
}

void GenericGarageShopForm::logEdit(const char* field, const QString& text) const {
    // Names and lengths only: the values are personal data.
    AppLogger::d(QStringLiteral("GarageShopForm: %1 edited (%2 characters)")
                     .arg(QString::fromLatin1(field))
                     .arg(text.size()));
}

// Adds the parts from top to bottom. The builders return widgets without a parent; adding them to
// a layout installed on a widget gives them their parent and owner. In the edit handlers below,
// the rule runs before the caller's callback, so the callback sees flags that already match the
// new text.
void GenericGarageShopForm::buildBody(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(12);
    // A missing side is filled with an empty widget, so the other side keeps its half of the
    // width.
    const auto row = [](QWidget* left, QWidget* right) {
        auto* box = new QWidget;
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(left != nullptr ? left : new QWidget, 1, Qt::AlignTop);
        layout->addWidget(right != nullptr ? right : new QWidget, 1, Qt::AlignTop);
        return box;
    };

    // The OTP block and the lead fields exclude each other: withoutOtp chooses the lead fields,
    // and an OTP block that was passed in is then not adopted.
    if (!b_.withoutOtp && b_.otpBlock != nullptr)
        column->addWidget(b_.otpBlock);
    column->addWidget(buildPhotoSection());
    if (b_.withoutOtp)
        column->addWidget(buildLeadFields());

    // Under the required rule an empty name shows the error look as soon as prefilling is over,
    // whatever the flags say.
    BorderTextField* name =
        buildTextField(QStringLiteral("Business Name"), b_.businessName, Rule::Required);
    name->setInputFormatters(capitalizing());
    name->setMaxLength(100);
    name->setOnChanged([this](const QString& text) {
        GarageShopEditRules::requiredTextEdit(flagsOf(b_.businessName), b_.showValidation, text);
        logEdit("business name", text);
        if (b_.onBusinessNameChanged)
            b_.onBusinessNameChanged(text);
    });
    column->addWidget(name);

    column->addWidget(buildOptionRows());

    // No edit handler is set, so typing changes no flag here; the look follows whatever the caller
    // puts into the two flags.
    BorderTextField* about =
        buildTextField(QStringLiteral("About Your Business"), b_.about, Rule::Direct);
    about->setInputFormatters(address());
    about->setMultiline(true);
    about->setMaxLines(4);
    column->addWidget(about);

    BorderTextField* location =
        buildTextField(QStringLiteral("Location"), b_.location, Rule::Required);
    location->setInputFormatters(capitalizing());
    // Nothing can be typed here; a tap goes to tapLocation, which discards the old place before
    // the caller is asked for a new one.
    location->setReadOnly(true);
    location->setOnTap([this] { tapLocation(); });
    BorderTextField* addressField =
        buildTextField(QStringLiteral("Address"), b_.address, Rule::Optional);
    addressField->setInputFormatters(address());
    addressField->setMultiline(true);
    addressField->setMaxLines(4);
    addressField->setOnChanged([this](const QString& text) {
        GarageShopEditRules::optionalTextEdit(flagsOf(b_.address), b_.showValidation, text);
        logEdit("address", text);
        if (b_.onAddressChanged)
            b_.onAddressChanged(text);
    });
    column->addWidget(row(location, addressField));

    BorderTextField* email =
        buildTextField(QStringLiteral("Business Email"), b_.businessEmail, Rule::Optional);
    // A half-typed address is not marked as an error: "abc" makes the valid flag false, and with
    // the display off the error flag is cleared, so the optional rule gives the plain look.
    email->setOnChanged([this](const QString& text) {
        GarageShopEditRules::emailEdit(flagsOf(b_.businessEmail), b_.showValidation, text);
        logEdit("business email", text);
        if (b_.onBusinessEmailChanged)
            b_.onBusinessEmailChanged(text);
    });
    column->addWidget(email);

    column->addWidget(buildPhoneRows());

    column->addWidget(row(buildDayField(QStringLiteral("Birth Date"), b_.birthDate),
                          buildDayField(QStringLiteral("Anniversary Date"), b_.anniversaryDate)));

    // The limit of 10 equals the length of the pattern isPan expects. With "ABCDE1234" the field
    // is plain, and the tenth character, as in "ABCDE1234F", turns it valid.
    BorderTextField* pan = buildTextField(QStringLiteral("Enter PAN Number"), b_.pan, Rule::Direct);
    pan->setInputFormatters(upperCode());
    pan->setMaxLength(10);
    pan->setOnChanged([this](const QString& text) {
        GarageShopEditRules::panEdit(flagsOf(b_.pan), text);
        logEdit("PAN", text);
        if (b_.onPanChanged)
            b_.onPanChanged(text);
    });
    BorderTextField* gst = buildTextField(QStringLiteral("GST Number"), b_.gst, Rule::Direct);
    gst->setInputFormatters(upperCode());
    gst->setMaxLength(15);
    // Any non-empty text counts as valid; the format is not checked in this handler.
    gst->setOnChanged([this](const QString& text) {
        GarageShopEditRules::gstEdit(flagsOf(b_.gst), text);
        logEdit("GST", text);
        if (b_.onGstChanged)
            b_.onGstChanged(text);
    });
    column->addWidget(row(pan, gst));

    column->addWidget(buildDocumentSection());
    column->addWidget(buildCallStatusField());
    column->addWidget(buildFollowUpField());

    // There is no valid flag, and a null flag reads as false, so the remark can show the error
    // look but not the valid one.
    Bindings::Field remarkField{b_.remark, b_.remarkError, nullptr};
    BorderTextField* remark = buildTextField(QStringLiteral("Remark"), remarkField, Rule::Direct);
    remark->setInputFormatters(address());
    remark->setMultiline(true);
    remark->setMaxLines(4);
    remark->setOnChanged([this](const QString& text) {
        GarageShopEditRules::remarkEdit(b_.remarkError);
        logEdit("remark", text);
        if (b_.onRemarkChanged)
            b_.onRemarkChanged(text);
    });
    column->addWidget(remark);

    column->addWidget(buildFollowUpCard());

    BorderTextField* demo =
        buildTextField(QStringLiteral("Demo Jobcard Provide"), b_.demoJobCard, Rule::Optional);
    demo->setInputFormatters({std::make_shared<const DigitsOnlyPreservingComposingFormatter>()});
    demo->setMaxLength(10);
    // This edit is neither logged nor reported through a callback; what it leaves behind is the
    // flags and the text in the bound controller.
    demo->setOnChanged([this](const QString& text) {
        GarageShopEditRules::demoCountEdit(flagsOf(b_.demoJobCard), b_.showValidation, text);
    });
    column->addWidget(demo);

    // Like the OTP block, the submit widget is supplied by the caller and becomes a child of the
    // body once added.
    if (b_.submit != nullptr) {
        column->addSpacing(16);
        column->addWidget(b_.submit);
    }
    // The stretch takes up spare height, so the fields stay together at the top in a tall window.
    column->addStretch(1);
}

// Used when the form runs without OTP. The three fields follow the direct rule, so their flags
// show at once, with no regard to prefilling or the validation display.
QWidget* GenericGarageShopForm::buildLeadFields() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("garageShopLeadFields"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Asked once, while the field is being built; without the callback the limit is 15.
    const int phoneLength = b_.expectedLeadPhoneLength ? b_.expectedLeadPhoneLength() : 15;
    column->addWidget(buildPhoneField(
        QStringLiteral("Enter phone number"), b_.leadPhone, b_.leadPhone.text, b_.leadPhoneCountry,
        Rule::Direct, phoneLength,
        [this](const QString& text) {
            logEdit("lead phone", text);
            // The caller's callback is passed into the rule rather than called after it, so that
            // it runs between clearing the error and releasing the display.
            GarageShopEditRules::leadPhoneEdit(flagsOf(b_.leadPhone), b_.showValidation, text,
                                               b_.cardBoardError, b_.onLeadPhoneChanged);
        },
        0));
    BorderTextField* name =
        buildTextField(QStringLiteral("Enter lead name"), b_.leadName, Rule::Direct);
    name->setInputFormatters(capitalizing());
    name->setMaxLength(100);
    name->setOnChanged([this](const QString& text) {
        GarageShopEditRules::leadNameEdit(flagsOf(b_.leadName), b_.showValidation, text);
    });
    column->addWidget(name);
    BorderTextField* email =
        buildTextField(QStringLiteral("Enter lead email"), b_.leadEmail, Rule::Direct);
    email->setOnChanged([this](const QString& text) {
        logEdit("lead email", text);
        GarageShopEditRules::leadEmailEdit(flagsOf(b_.leadEmail), b_.showValidation, text);
    });
    column->addWidget(email);
    return box;
}

// The common base of the text fields: names the field for field(), binds the controller and starts
// followLook. The Field may be a temporary, since followLook copies its pointers.
BorderTextField* GenericGarageShopForm::buildTextField(const QString& label,
                                                       const Bindings::Field& f, Rule rule) {
    auto* field = new BorderTextField;
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setController(f.text);
    followLook(field, f, rule);
    return field;
}

// A text field that cannot be typed in: a tap opens the option sheet, and openOptionSheet passes
// the same text controller to it.
BorderTextField* GenericGarageShopForm::buildChoiceField(const QString& label,
                                                         const Bindings::Field& f, Rule rule,
                                                         int maxLength, OptionField option) {
    BorderTextField* field = buildTextField(label, f, rule);
    field->setInputFormatters(capitalizing());
    field->setMaxLength(maxLength);
    field->setReadOnly(true);
    field->setSuffixWidget(new ChevronIcon(24, ThemeColors::fieldIdleLabel()));
    field->setOnTap([this, option] { openOptionSheet(option); });
    return field;
}

// Builds a phone field for any of the rows. The controller is passed beside the Field because rows
// 2 and 3 have no flags and pass an empty Field; their missing rule means that no look is
// followed. A removableRow of 0 leaves out the remove button, while 2 or 3 names the row it
// removes.
QWidget* GenericGarageShopForm::buildPhoneField(const QString& label, const Bindings::Field& f,
                                                TextEditingController* text,
                                                Bindings::CountryRx* country,
                                                std::optional<Rule> rule, int maxLength,
                                                std::function<void(const QString&)> onEdit,
                                                int removableRow) {
    auto* field = new BorderMobileTextField(text, country);
    field->setObjectName(kFieldPrefix + label);
    field->setLabel(label);
    field->setMaxLength(maxLength);
    field->setOnChanged(std::move(onEdit));
    // Without an initializer no country handler is set. The tap handler cannot wait for the
    // picker, so the call's result goes to fireAndForget together with the tapped widget.
    if (CountryInitializer* initializer = b_.countryInitializer) {
        field->setOnCountryTap([initializer](QWidget* context, Bindings::CountryRx& picked,
                                             QSize screen) {
            platform::async::fireAndForget(initializer->showCountryPicker(context, picked, screen),
                                           context);
        });
    }
    if (removableRow > 0) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removePhone%1").arg(removableRow));
        remove->setAccessibleName(QStringLiteral("Remove phone number %1").arg(removableRow));
        remove->setText(QStringLiteral("\u2212"));
        remove->setToolTip(QStringLiteral("Remove"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setStyleSheet(
            themed(QStringLiteral("QToolButton { color: @materialRed700; font-weight: bold; "
                                  "border: 1px solid @materialRed700; border-radius: 10px; "
                                  "min-width: 20px; min-height: 20px; }")));
        // The click leads to a rebuild of the row that holds this very button. That works because
        // the old widgets are hidden first and deleted later, after the click has been handled.
        connect(remove, &QToolButton::clicked, this,
                [this, removableRow] { removePhoneRow(removableRow); });
        field->setSuffixWidget(remove);
    }
    if (rule)
        followLook(field, f, *rule);
    return field;
}

// Keeps a field's look in step with its flags, the prefill and display flags and its text. The
// refresh closure copies the pointers it needs instead of the form, the widget or the Field, so it
// can be shared by all the listeners below.
void GenericGarageShopForm::followLook(QWidget* widget, const Bindings::Field& f, Rule rule) {
    const QPointer<QWidget> guard(widget);
    const Bindings::Field bound = f;
    ValidationRxBool* shown = b_.showValidation;
    platform::state::Rx<bool>* prefill = b_.prefill;
    const auto refresh = [guard, bound, shown, prefill, rule] {
        // Option and phone fields are replaced on a rebuild while their subscriptions live on, so
        // a late call can find its widget gone.
        if (!guard)
            return;
        const GarageShopFieldStyle::Look look =
            GarageShopFieldStyle::lookOf(rule, flagOf(prefill), flagOf(shown), flagOf(bound.error),
                                         flagOf(bound.valid), textOf(bound.text));
        const bool error = look == GarageShopFieldStyle::Look::Error;
        const bool valid = look == GarageShopFieldStyle::Look::Valid;
        // The three field types are handled through their own setters; a widget of another type
        // would be left unchanged without notice.
        if (auto* text = qobject_cast<BorderTextField*>(guard.data())) {
            text->setHasError(error);
            text->setShowValidState(valid);
        } else if (auto* phone = qobject_cast<BorderMobileTextField*>(guard.data())) {
            phone->setHasError(error);
            phone->setShowValidState(valid);
        } else if (auto* date = qobject_cast<CustomDateTimePicker*>(guard.data())) {
            date->setHasError(error);
            date->setShowValidState(valid);
        }
    };
    // Applied once by hand, so the field has the right look before any flag changes.
    refresh();
    const auto on = [refresh](const bool&) { refresh(); };
    if (bound.error != nullptr)
        watch(bound.error->listen(on));
    if (bound.valid != nullptr)
        watch(bound.valid->listen(on));
    if (prefill != nullptr)
        watch(prefill->listen(on));
    if (shown != nullptr)
        watch(shown->listen(on));
    // The text is followed as well, because two of the rules depend on whether it is empty. This
    // connection has the field as its context, so Qt drops it when the field is deleted, unlike
    // the subscriptions above.
    if (bound.text != nullptr)
        connect(bound.text, &TextEditingController::textChanged, widget, [refresh] { refresh(); });
}

// The rows are rebuilt as a whole when a bound selection changes, because choosing one option can
// alter which of the other fields apply.
QWidget* GenericGarageShopForm::buildOptionRows() {
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        // The getters are plain functions and cannot be watched; their answers are read anew when
        // the rows are rebuilt. A missing getter counts as not shown.
        const auto shown = [](const std::function<bool()>& getter) { return getter && getter(); };
        const auto half = [](QWidget* widget) { return widget != nullptr ? widget : new QWidget; };
        QWidget* nature =
            shown(b_.natureShown)
                ? buildChoiceField(QStringLiteral("Nature of Business"), b_.natureOfBusiness,
                                   Rule::Required, 100, OptionField::NatureOfBusiness)
                : nullptr;
        QWidget* core = shown(b_.coreShown)
                            ? buildChoiceField(QStringLiteral("Core Business"), b_.coreBusiness,
                                               Rule::FlagOnly, 100, OptionField::CoreBusiness)
                            : nullptr;
        QWidget* service = shown(b_.serviceShown)
                               ? buildChoiceField(QStringLiteral("Service Name"), b_.serviceName,
                                                  Rule::FlagOnly, 200, OptionField::ServiceName)
                               : nullptr;
        BorderTextField* website =
            buildTextField(QStringLiteral("Website"), b_.website, Rule::Direct);
        website->setMaxLength(100);
        // The places are fixed: the website stays in the right half even when the service field is
        // absent, and a line is added even when both of its halves are empty.
        for (const auto& [left, right] :
             {std::pair<QWidget*, QWidget*>{nature, core}, {service, website}}) {
            auto* line = new QWidget;
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(12);
            layout->addWidget(half(left), 1, Qt::AlignTop);
            layout->addWidget(half(right), 1, Qt::AlignTop);
            column->addWidget(line);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("garageShopOptionRows"));
    for (Bindings::Options* options : {&b_.natureOptions, &b_.coreOptions, &b_.serviceOptions}) {
        // A list that is not bound is skipped, so changes to that choice do not rebuild the rows.
        if (options->selected != nullptr)
            rebuilder->watch(*options->selected);
    }
    return rebuilder;
}

// Draws the first phone, those of the other two rows that are open, and the add button. The typed
// numbers survive a rebuild because they live in the bound controllers, not in the rows.
QWidget* GenericGarageShopForm::buildPhoneRows() {
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(buildPhoneField(
            QStringLiteral("Business Phone No."), b_.phone1, b_.phone1.text, b_.phone1Country,
            Rule::Optional, 15,
            [this](const QString& text) {
                // The first phone is the one with flags and a rule; the handlers of rows 2 and 3
                // just log the edit and pass the text on.
                GarageShopEditRules::phoneEdit(flagsOf(b_.phone1), b_.showValidation, text);
                logEdit("business phone 1", text);
                if (b_.onPhone1Changed)
                    b_.onPhone1Changed(text);
            },
            0));
        if (isPhoneRowOpen(2)) {
            column->addWidget(buildPhoneField(
                QStringLiteral("Business Phone No. 2"), {}, b_.phone2, b_.phone2Country,
                std::nullopt, 15,
                [this](const QString& text) {
                    logEdit("business phone 2", text);
                    if (b_.onPhone2Changed)
                        b_.onPhone2Changed(text);
                },
                2));
        }
        // Tested apart from row 2: row 3 can be open alone, for instance after row 2 was removed.
        if (isPhoneRowOpen(3)) {
            column->addWidget(buildPhoneField(
                QStringLiteral("Business Phone No. 3"), {}, b_.phone3, b_.phone3Country,
                std::nullopt, 15,
                [this](const QString& text) {
                    logEdit("business phone 3", text);
                    if (b_.onPhone3Changed)
                        b_.onPhone3Changed(text);
                },
                3));
        }
        // The button is offered while at least one row is closed and disappears once both are
        // open.
        if (!isPhoneRowOpen(2) || !isPhoneRowOpen(3)) {
            auto* add = new QPushButton(QStringLiteral("Add another phone number"));
            add->setObjectName(QStringLiteral("addAnotherPhone"));
            add->setAccessibleName(add->text());
            add->setFlat(true);
            add->setCursor(Qt::PointingHandCursor);
            connect(add, &QPushButton::clicked, this, [this] { addAnotherPhone(); });
            column->addWidget(add, 0, Qt::AlignLeft);
        }
        return box;
    });
    rebuilder->setObjectName(QStringLiteral("garageShopPhoneRows"));
    // These flags are what triggers a redraw. Code that changes a phone text and wants its row to
    // appear or go must also change or refresh the matching flag.
    rebuilder->watch(phone2Open_);
    rebuilder->watch(phone3Open_);
    return rebuilder;
}

// The shown text is derived rather than typed: the names from the caller's callback are joined, so
// "Busy" and "Visited" become "Busy, Visited". The controller belongs to the form and is rewritten
// when the selection changes.
QWidget* GenericGarageShopForm::buildCallStatusField() {
    const auto refreshText = [this] {
        const QStringList names =
            b_.selectedCallStatusNames ? b_.selectedCallStatusNames() : QStringList();
        callStatusText_->setText(names.join(QStringLiteral(", ")));
    };
    // Filled before the field is built, so a selection made earlier is visible at once.
    refreshText();
    if (b_.callStatusOptions.selected != nullptr)
        watch(b_.callStatusOptions.selected->listen([refreshText](const auto&) { refreshText(); }));
    Bindings::Field f{callStatusText_, b_.callStatusError, b_.callStatusValid};
    return buildChoiceField(QStringLiteral("Call Status"), f, Rule::Direct, 200,
                            OptionField::CallStatus);
}

// Links a date picker and an observable in both directions: a change of the observable moves the
// picker, and a pick is written to the observable. Dates have no flags here, so no look is
// followed.
QWidget* GenericGarageShopForm::buildDayField(const QString& label,
                                              platform::state::Rx<std::optional<QDateTime>>* day) {
    auto* picker = new CustomDateTimePicker;
    picker->setObjectName(kFieldPrefix + label);
    picker->setLabel(label);
    // Without an observable the picker is still shown, but a picked date is not stored or reported
    // by the form.
    if (day == nullptr)
        return picker;
    picker->setSelectedDate(day->get());
    const QPointer<CustomDateTimePicker> guard(picker);
    watch(day->listen([guard](const std::optional<QDateTime>& value) {
        if (guard)
            guard->setSelectedDate(value);
    }));
    picker->setOnDateSelected([day](std::optional<QDateTime> value) { day->set(value); });
    return picker;
}

QWidget* GenericGarageShopForm::buildFollowUpField() {
    auto* picker = new CustomDateTimePicker;
    picker->setObjectName(kFieldPrefix + QStringLiteral("Follow-up Date"));
    picker->setLabel(QStringLiteral("Follow-up Date"));
    picker->setIncludeTime(true);
    if (b_.followUpDate != nullptr) {
        picker->setSelectedDate(b_.followUpDate->get());
        const QPointer<CustomDateTimePicker> guard(picker);
        watch(b_.followUpDate->listen([guard](const std::optional<QDateTime>& value) {
            if (guard)
                guard->setSelectedDate(value);
        }));
    }
    // Unlike the day fields, a pick is reported to the callback and not written to followUpDate.
    // Storing it is up to the caller, and the listener above then brings the stored value back
    // into the picker.
    picker->setOnDateSelected([this](std::optional<QDateTime> value) {
        if (b_.onFollowUpPicked)
            b_.onFollowUpPicked(value);
    });
    // The flag-only rule is needed because a picker has no text controller. Its text reads as
    // empty, so the required rule would always give an error outside prefilling and the optional
    // rule would not give a valid look.
    followLook(picker, Bindings::Field{nullptr, b_.followUpError, b_.followUpValid},
               Rule::FlagOnly);
    return picker;
}

QWidget* GenericGarageShopForm::buildFollowUpCard() {
    auto* rebuilder = new platform::ui::RxRebuilder([this]() -> QWidget* {
        // Without a bound observable or a last follow-up there is no card; a later value brings it
        // up through the watch below.
        if (b_.lastFollowup == nullptr || !b_.lastFollowup->get())
            return nullptr;
        const SalesGarageAddListGarageLastFollowup& last = *b_.lastFollowup->get();
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("lastFollowupCard"));
        card->setFrameShape(QFrame::StyledPanel);
        card->setStyleSheet(
            AppTheme::cardSheet(QStringLiteral("QFrame#lastFollowupCard"),
                                CardLook()
                                    .withFill(QColor::fromRgba(Shades::neutralTone97))
                                    .withOutline(AppColors::grey300)
                                    .withRadius(8)));
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(6);
        auto* head = new QHBoxLayout;
        auto* icon = new QLabel(QStringLiteral("\u231B"));
        head->addWidget(icon);
        head->addWidget(sectionTitle(QStringLiteral("Last Follow-up Details")), 1);
        column->addLayout(head);
        // These fields hold raw JSON values, so they are converted to text first. An absent value
        // gives no text, which lets the caller choose a fallback or leave the row out.
        const auto text = [](const std::optional<platform::json::Json>& value) {
            return value ? platform::json::rules::anyAsText(*value) : std::optional<QString>();
        };
        const auto addRow = [column](const QString& label, const QString& value) {
            auto* line = new QHBoxLayout;
            auto* name = new QLabel(label);
            // Each row is its own layout, so a fixed label width is what lines the values up in
            // one column.
            name->setFixedWidth(followUpLabelWidth);
            name->setObjectName(QStringLiteral("followupLabel"));
            auto* shown = new QLabel(value);
            shown->setObjectName(QStringLiteral("followupValue"));
            shown->setWordWrap(true);
            line->addWidget(name, 0, Qt::AlignTop);
            line->addWidget(shown, 1);
            column->addLayout(line);
        };
        // value_or replaces a missing value, not an empty one: no employee gives "N/A", while an
        // empty name would show an empty value.
        addRow(QStringLiteral("Assigned:"), last.assignedEmployee.value_or(QStringLiteral("N/A")));
        addRow(QStringLiteral("Visit Date:"),
               text(last.lastVisitDate).value_or(QStringLiteral("No visit yet")));
        addRow(QStringLiteral("Follow-up:"),
               text(last.followUpDate).value_or(QStringLiteral("Not scheduled")));
        addRow(QStringLiteral("Status:"), last.callStatus.value_or(QStringLiteral("N/A")));
        // The remark and urgency rows have no fallback text and are left out when there is nothing
        // to show.
        if (last.remark && !last.remark->isEmpty())
            addRow(QStringLiteral("Remark:"), *last.remark);
        if (const std::optional<QString> days = text(last.daysSinceLastVisit))
            addRow(QStringLiteral("Urgency:"), *days);
        return card;
    });
    rebuilder->setObjectName(QStringLiteral("garageShopFollowupCard"));
    if (b_.lastFollowup != nullptr)
        rebuilder->watch(*b_.lastFollowup);
    return rebuilder;
}

QWidget* GenericGarageShopForm::buildPhotoSection() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sectionTitle(QStringLiteral("Business Photos")));
    GenericBusinessImageSection::Params params;
    // Adding or removing a photo counts as an edit: it releases the validation display and clears
    // the card/board error.
    params.onChanged = [this] {
        GarageShopEditRules::photoChanged(b_.showValidation, b_.cardBoardError);
    };
    // Flags are passed by reference where they are bound, so the section follows the same
    // observables as the fields. Unbound ones leave the default from Params.
    if (b_.showValidation != nullptr)
        params.showValidation = BoolFlagRef::of(*b_.showValidation);
    if (b_.prefill != nullptr)
        params.isLoading = BoolFlagRef::of(*b_.prefill);
    if (b_.cardBoardError != nullptr)
        params.firstPhotoError = BoolFlagRef::of(*b_.cardBoardError);
    photos_ = new GenericBusinessImageSection(params, box);
    photos_->setObjectName(QStringLiteral("garageShopPhotos"));
    column->addWidget(photos_);
    return box;
}

QWidget* GenericGarageShopForm::buildDocumentSection() {
    GenericDocumentImageSection::Params params;
    params.title = QStringLiteral("Upload Documents");
    // A document is offered when all four of its observables are bound, since they are
    // dereferenced for the config. If one is missing, the document is left out altogether.
    const auto add = [&params](const QString& title, DocumentType type,
                               const Bindings::DocumentSlot& slot) {
        if (slot.url == nullptr || slot.image == nullptr || slot.pdf == nullptr ||
            slot.fileName == nullptr)
            return;
        params.documents.append(
            DocumentConfig(title, type, *slot.image, *slot.pdf, *slot.url, *slot.fileName));
    };
    add(QStringLiteral("GST"), DocumentType::gst, b_.gstDocument);
    add(QStringLiteral("PAN"), DocumentType::pan, b_.panDocument);
    add(QStringLiteral("Ele.Bill"), DocumentType::lightBill, b_.lightBillDocument);
    add(QStringLiteral("Aadhar"), DocumentType::aadhar, b_.aadharDocument);
    add(QStringLiteral("Driving Licence"), DocumentType::drivingLicense, b_.drivingLicenceDocument);
    params.onDocumentChanged = [this](DocumentType type, std::optional<QString> image,
                                      std::optional<QString> pdf) {
        // The callbacks are read from the bindings at the time of the pick, and a missing one is
        // tolerated by the rule.
        GarageShopEditRules::documentPicked(type, image, pdf, b_.onDocumentImagePicked,
                                            b_.onDocumentPdfPicked);
    };
    if (b_.showValidation != nullptr)
        params.showValidation = BoolFlagRef::of(*b_.showValidation);
    if (b_.prefill != nullptr)
        params.isLoading = BoolFlagRef::of(*b_.prefill);
    documents_ = new GenericDocumentImageSection(params);
    documents_->setObjectName(QStringLiteral("garageShopDocuments"));
    return documents_;
}

// --- State and actions ---------------------------------------------------------------------

bool GenericGarageShopForm::isPhoneRowOpen(int row) const {
    // A row counts as open by its flag or by having text, so a filled number cannot be hidden just
    // by setting the flag false. Blanks do not count as text here. Row 1 is always open, and any
    // number other than 1 to 3 gives false.
    if (row == 2)
        return phone2Open_.get() || !textOf(b_.phone2).trimmed().isEmpty();
    if (row == 3)
        return phone3Open_.get() || !textOf(b_.phone3).trimmed().isEmpty();
    return row == 1;
}

// Turns flags on and never off. Once set, the flag keeps a row open even when its number is
// deleted again, so the field does not vanish while someone is typing.
void GenericGarageShopForm::openFilledRows() {
    if (!textOf(b_.phone2).isEmpty())
        phone2Open_.set(true);
    if (!textOf(b_.phone3).isEmpty())
        phone3Open_.set(true);
}

void GenericGarageShopForm::addAnotherPhone() {
    // Fills the first gap: with row 2 closed and row 3 open, row 2 is opened. When row 2 is
    // already open, row 3 follows.
    if (!isPhoneRowOpen(2))
        phone2Open_.set(true);
    else
        phone3Open_.set(true);
}

void GenericGarageShopForm::removePhoneRow(int row) {
    // Rows other than 2 and 3 resolve to null and the call does nothing, so the first phone cannot
    // be removed.
    TextEditingController* text = row == 2 ? b_.phone2 : row == 3 ? b_.phone3 : nullptr;
    platform::state::Rx<bool>* open = row == 2 ? &phone2Open_ : row == 3 ? &phone3Open_ : nullptr;
    if (open == nullptr)
        return;
    // Emptied first: a row with text stays drawn.
    if (text != nullptr)
        text->clear();
    // A row can be open by its text alone, with the flag still false. Setting false would then
    // change nothing, so refresh asks for the redraw instead.
    if (open->get())
        open->set(false);
    else
        open->refresh();
}

// Opens the sheet for one of the four choice fields: the focus is dropped, the refusal is checked,
// the bindings for the option are gathered and one shared call shows the sheet.
void GenericGarageShopForm::openOptionSheet(OptionField option) {
    dropFocus();
    std::optional<QString> loginType;
    // A login type that cannot be read is treated as absent. The rule then sees no garage or shop
    // login and lets the sheet open.
    try {
        loginType = Session::loginType();
    } catch (const std::exception&) {
        loginType.reset();
    }
    // Checked before anything is changed, so a refused tap leaves the validation display as it
    // was.
    if (const std::optional<QString> refusal = GarageShopEditRules::optionSheetRefusal(
            option, loginType, Constants::getSelectedBusinessMode())) {
        ModernToast::showError(*refusal, this);
        return;
    }
    // Opening the sheet counts as an edit of the field, so the display is released just as it is
    // by typing.
    GarageShopEditRules::releaseDisplay(b_.showValidation);
    Bindings::Options options;
    Bindings::Field f;
    Bindings::Toggle toggle;
    QString title;
    // Radio stays in force for nature and core business; service name and call status switch to
    // checkbox below.
    SelectionType selection = SelectionType::radio;
    switch (option) {
    case OptionField::NatureOfBusiness:
        options = b_.natureOptions;
        f = b_.natureOfBusiness;
        toggle = b_.onNatureToggle;
        title = QStringLiteral("Nature of Business");
        break;
    case OptionField::CoreBusiness:
        options = b_.coreOptions;
        f = b_.coreBusiness;
        toggle = b_.onCoreToggle;
        title = QStringLiteral("Core Business");
        break;
    case OptionField::ServiceName:
        options = b_.serviceOptions;
        f = b_.serviceName;
        toggle = b_.onServiceToggle;
        title = QStringLiteral("Service Name");
        selection = SelectionType::checkbox;
        break;
    case OptionField::CallStatus:
        options = b_.callStatusOptions;
        // Must use the same controller and flags as buildCallStatusField, or the sheet and the
        // field would work on different text.
        f = Bindings::Field{callStatusText_, b_.callStatusError, b_.callStatusValid};
        toggle = b_.onCallStatusToggle;
        title = QStringLiteral("Call Status");
        selection = SelectionType::checkbox;
        break;
    }
    // The names are fetched on each opening, so a list loaded since the last time is picked up.
    // Without a getter the sheet gets an empty list.
    const QStringList names = options.names ? options.names() : QStringList();
    // The sheet takes references, so an unbound list or flag is replaced by a spare member of the
    // form. A local would be gone when this method returns.
    platform::state::RxList<bool>& flags =
        options.selected != nullptr ? *options.selected : spareSelection_;
    showBottomSheetFunc(
        this, BoolFlagRef::of(f.error != nullptr ? *f.error : spareError_),
        BoolFlagRef::of(f.valid != nullptr ? *f.valid : spareValid_), flags, names,
        [toggle](int index, QWidget*) {
            // The toggle is captured by value, since the variable it came from is local to this
            // method.
            if (toggle)
                toggle(index);
        },
        selection, f.text, title);
}

void GenericGarageShopForm::tapLocation() {
    dropFocus();
    // The parts of the old place are emptied before the caller is told, so that a new location
    // cannot be mixed with, say, the former latitude. The location text and its flags are not
    // touched here.
    for (Bindings::TextRx* value : {b_.city, b_.state, b_.country, b_.latitude, b_.longitude}) {
        if (value != nullptr)
            value->set(QString());
    }
    if (b_.onLocationTap)
        b_.onLocationTap();
}

// Returns nothing when either image section is gone, which a caller can tell apart from a result
// with empty lists, meaning that no new file was picked.
std::optional<GarageShopImageData> GenericGarageShopForm::getBusinessImageData() const {
    if (!photos_ || !documents_)
        return std::nullopt;
    // Labels and fixed photos are matched by index, so both must come from the same section in the
    // same order.
    return GarageShopImageData::collect(photos_->getFixedImagesList(), photos_->getPhotoLabels(),
                                        photos_->getOtherImagesList().get(),
                                        documents_->getOtherDocumentsList().get());
}

void GenericGarageShopForm::loadImagesFromApi(
    std::optional<QList<BusinessImageApiData>> apiBusinessImages) {
    // A missing or empty list leaves the present images alone; emptying the sections is the job of
    // clearImages.
    if (!apiBusinessImages || apiBusinessImages->isEmpty())
        return;
    // Both sections receive the complete list, photos and documents together.
    if (photos_)
        photos_->loadFromApi(apiBusinessImages);
    if (documents_)
        documents_->loadFromApi(apiBusinessImages);
}

void GenericGarageShopForm::clearImages() {
    // The extra phone rows are closed as well, but their texts are not cleared: a row whose
    // controller still holds a number stays drawn.
    phone2Open_.set(false);
    phone3Open_.set(false);
    if (photos_)
        photos_->clear();
    if (documents_)
        documents_->clear();
}

bool GenericGarageShopForm::hasCardBoardImage() const {
    // Gives false when the photo section no longer exists.
    return photos_ && GarageShopImageData::hasCardBoardImage(photos_->getFixedImagesList());
}

QWidget* GenericGarageShopForm::field(const QString& label) const {
    // Several widgets can bear the same name for a while, because a rebuilt part's old fields are
    // deleted later. The first one not hidden is the current one; a choice field that is not
    // offered now gives null.
    for (QWidget* candidate : findChildren<QWidget*>(kFieldPrefix + label)) {
        if (shownUnder(candidate, this))
            return candidate;
    }
    return nullptr;
}

QAbstractButton* GenericGarageShopForm::addPhoneButton() const {
    // Rebuilds can leave an old button behind as well, hence the same check. Null means that both
    // extra rows are open.
    for (auto* button : findChildren<QAbstractButton*>(QStringLiteral("addAnotherPhone"))) {
        if (shownUnder(button, this))
            return button;
    }
    return nullptr;
}

bool GenericGarageShopForm::eventFilter(QObject* watched, QEvent* event) {
    // A click outside a field takes the keyboard focus away.
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget()) {
            // Only text editors lose the focus, so a focused button keeps it.
            if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
                focused->clearFocus();
        }
    }
    // The press is observed, not consumed: the base filter returns false, so it goes on to the
    // widget as usual.
    return QWidget::eventFilter(watched, event);
}

void GenericGarageShopForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The busy layer is created late in the constructor, hence the check. It is resized by hand to
    // the full form and raised so that it stays above the other children.
    if (busyOverlay_ != nullptr) {
        busyOverlay_->setGeometry(rect());
        busyOverlay_->raise();
    }
}

} // namespace corvane
