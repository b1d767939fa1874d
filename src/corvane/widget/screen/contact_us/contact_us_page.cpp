/*
 * Builds the contact page from two kinds of parts: panels drawn from the loaded contact data, and
 * a message form with a send button at the bottom. The panels and the feedback chips are built
 * anew when the values they watch change, while the text fields are created once and only have
 * their error and valid marks updated. Texts, flags and the chosen country live in the controller;
 * the widgets show them and report edits back. Sending goes from pressSend(), which claims the
 * isSending flag, to send(), which validates and then submits. Whenever send() stops before
 * submitting, it must release that flag again.
 */
#include "corvane/widget/screen/contact_us/contact_us_page.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/contact_us/helpline_rows.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/config/app_config.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Only the letters a-z and A-Z and blanks can be typed into the name.
class LettersAndBlanksFormatter final : public TextInputFormatter {
public:
    // Filters the complete new text, not just the typed character, so pasted text is cleaned too.
    // Digits, punctuation and accented letters are dropped: "O'Neil 2" becomes "ONeil ", with the
    // blank kept.
    [[nodiscard]] TextEditingValue
    formatEditUpdate(const TextEditingValue& oldValue,
                     const TextEditingValue& newValue) const override {
        QString kept;
        for (const QChar c : newValue.text)
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c.isSpace())
                kept.append(c);
        // An acceptable edit is passed on untouched, which keeps its selection; the rebuilt value
        // below has only a caret.
        if (kept == newValue.text)
            return newValue;
        const int removed = int(newValue.text.size() - kept.size());
        // The caret moves back by the number of dropped characters, which fits typing and pasting,
        // where they lie just before it. With "ab1 c" and the caret at 3, one character goes, the
        // text is "ab c" and the caret lands at 2. The bounds keep the result inside the text,
        // even for a negative position.
        const int caret = qBound(0, newValue.selectionExtent - removed, int(kept.size()));
        Q_UNUSED(oldValue);
        return TextEditingValue::withCaret(kept, caret);
    }
};

// Names and numbers from the loaded data are shown through this label, so markup in them must
// appear as typed and not be interpreted.
QLabel* text(const QString& value, const QString& sheet) {
    auto* label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

QLabel* heading(const QString& value) {
    return text(value, QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;"));
}

// The style is tied to the object name. Without that selector the border and background would also
// apply to the labels and other widgets inside the card.
QFrame* card(const QString& name) {
    auto* box = new QFrame();
    box->setObjectName(name);
    box->setStyleSheet(
        themed(QStringLiteral(
                   "#%1 { background: @surface; border: 1px solid @line; border-radius: 14px; }")
                   .arg(name)));
    return box;
}

// The button has no text of its own; what is seen are two labels in a layout on top of it. The
// accessible name therefore joins both texts, as a screen reader would otherwise find an unnamed
// button.
QPushButton* action(const QString& caption, const QString& value, const QString& name) {
    auto* button = new QPushButton();
    button->setObjectName(name);
    button->setAccessibleName(caption + QLatin1Char(' ') + value);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);
    column->addWidget(text(caption, QStringLiteral("font-size: 11px; font-weight: 600; "
                                                   "color: @mutedText; letter-spacing: 1px;")));
    column->addWidget(
        text(value, QStringLiteral("font-size: 14px; font-weight: 600; color: @accent;")));
    // The size a button asks for does not take the layout inside it into account, so the height
    // for the two lines is set by hand.
    button->setMinimumHeight(56);
    return button;
}

} // namespace

// The base class receives the controller first, so controller() can be used throughout the body
// and in the builders called from it. The country helper also exists before the form is built,
// because the country tap handler uses it.
ContactUsPage::ContactUsPage(QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<ContactUsController>(
                         [] { return std::make_shared<ContactUsController>(); }),
                     parent)
    , countries_(std::make_unique<CountryInitializer>()) {
    setObjectName(QStringLiteral("contactUsPage"));
    ContactUsController* c = controller();

    auto* content = new QWidget();
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);
    // Manager and helpline have a rebuilder each, though both watch the same data, so either
    // builder can return nullptr for its own missing part without affecting the other.
    auto* manager = new platform::ui::RxRebuilder([this] { return buildManager(); });
    manager->watch(c->contactUsData);
    body->addWidget(manager);
    auto* helpline = new platform::ui::RxRebuilder([this] { return buildHelpline(); });
    helpline->watch(c->contactUsData);
    body->addWidget(helpline);
    body->addWidget(heading(QStringLiteral("Contact Us Form")));
    body->addWidget(buildForm());
    body->addStretch(1);

    sendButton_ = new NormalButton(QStringLiteral("Send Message"), [this] { pressSend(); });
    sendButton_->setObjectName(QStringLiteral("contactSendButton"));
    // The button is given the address of busy_, not a copy of its value, so it follows each later
    // change made by updateBusy.
    sendButton_->setIsLoading(&busy_);
    // The wrapper around the button is kept because send() passes it to the validation along with
    // the page.
    shake_ = new ShakeWidget(sendButton_);
    auto* bottom = new QWidget();
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 16);
    bottomLayout->addWidget(shake_);

    // The button is busy while the data loads or a message is sent.
    const auto updateBusy = [this](bool) {
        // The value handed in is ignored and both flags are read, since one may end while the
        // other still runs. If loading finishes during a send, the argument is false but the
        // button must stay busy.
        busy_.set(controller()->isLoading.get() || controller()->isSending.get());
    };
    watches_.push_back(c->isLoading.listen(updateBusy));
    watches_.push_back(c->isSending.listen(updateBusy));
    // Sets the starting state, as the controller may already be loading when the page is created.
    updateBusy(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new WebFormLayout(FormUIHelper::buildRedesignFormWrapper(content), this);
    layout->setAppBar(customAppBar(QStringLiteral("Contact Us")));
    layout->setTitle(QStringLiteral("Contact Us"));
    layout->setBottomBar(bottom);
    column->addWidget(layout);

    // The page is passed to the coroutine as an argument and not captured. The lambda is a
    // temporary that is gone after this statement, and its captures with it, whereas arguments are
    // copied into the coroutine and survive the wait.
    const QPointer<ContactUsPage> self(this);
    platform::async::fireAndForget(
        [](QPointer<ContactUsPage> page) -> QCoro::Task<> {
            co_await platform::async::afterNextFrame();
            // The page can be closed during the wait for the frame, so the pointer is tested
            // before anything of the page is used.
            if (!page)
                co_return;
            try {
                // By now the form is complete and listens to the selected country, so a country
                // set here also updates the length limit of the mobile field.
                page->countries_->initCountry(page->controller()->selectedCountry);
            } catch (...) {
                // The country stays unset; the mobile rule then takes any 7 to 15 digits.
            }
        }(self),
        this);
}

ContactUsPage::~ContactUsPage() = default;

// Reached by presses that no child widget has taken, such as those on empty space, and used to
// take the keyboard away.
void ContactUsPage::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    QWidget::mousePressEvent(event);
}

// Gives no section without data, without a manager, or when name and phone are both blank after
// trimming. One of the two is enough to show the card: a missing name is replaced by a general
// title and a missing phone by "-".
QWidget* ContactUsPage::buildManager() {
    const auto& data = controller()->contactUsData.get();
    if (!data || !data->relationshipManager)
        return nullptr;
    const QString name = data->relationshipManager->name.value_or(QString()).trimmed();
    const QString phone = data->relationshipManager->contactPhone.value_or(QString()).trimmed();
    if (name.isEmpty() && phone.isEmpty())
        return nullptr;
    auto* section = new QWidget();
    section->setObjectName(QStringLiteral("contactManager"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(heading(QStringLiteral("Relationship Manager")));
    QFrame* box = card(QStringLiteral("contactManagerCard"));
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(14, 12, 14, 8);
    auto* who = new QHBoxLayout();
    who->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("person"), 32, ThemeColors::accent()));
    auto* names = new QVBoxLayout();
    QLabel* shownName =
        text(name.isEmpty() ? QStringLiteral("Relationship Manager") : name,
             QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;"));
    shownName->setObjectName(QStringLiteral("contactManagerName"));
    names->addWidget(shownName);
    names->addWidget(text(QStringLiteral("YOUR RELATIONSHIP MANAGER"),
                          QStringLiteral("font-size: 11px; color: @mutedText;")));
    who->addLayout(names, 1);
    inside->addLayout(who);
    auto* divider = new QFrame();
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet(ThemeColors::divider()));
    inside->addWidget(divider);
    auto* halves = new QHBoxLayout();
    // The "-" is for display only. The click handler captures the phone text itself, which stays
    // empty and can so be told apart from a number.
    QPushButton* mobile =
        action(QStringLiteral("MOBILE"), phone.isEmpty() ? QStringLiteral("-") : phone,
               QStringLiteral("contactManagerCall"));
    // The phone is copied into the handler because the contact data it came from can be replaced
    // while the button exists.
    connect(mobile, &QPushButton::clicked, this, [phone] {
        // A manager without a phone: the helpline of the build's settings, when one is set.
        const QString number =
            phone.isEmpty() ? platform::config::AppConfig::fallbackHelpline() : phone;
        if (number.isEmpty())
            return;
        ControllerRequest::startLogged(CardActionHelper::makePhoneCall(number),
                                       QStringLiteral("Error calling the relationship manager: "));
    });
    halves->addWidget(mobile, 1);
    QPushButton* chat = action(QStringLiteral("WHATSAPP"), QStringLiteral("Chat Now"),
                               QStringLiteral("contactManagerChat"));
    connect(chat, &QPushButton::clicked, this, [phone] {
        // The chat link takes digits only, so blanks, plus signs and dashes are removed first. For
        // example, "98765 43210" becomes ten digits and gets the prefix, giving "919876543210",
        // while "+91 98765 43210" already yields twelve digits and is left as it is.
        QString digits;
        for (const QChar c : phone)
            if (c.isDigit())
                digits.append(c);
        if (digits.size() == 10 && !digits.startsWith(QLatin1String("91")))
            digits.prepend(QLatin1String("91"));
        try {
            platform::services::Services::instance().urlLauncher().launch(QUrl(
                platform::config::AppConfig::whatsAppChatBaseUrl() + QLatin1Char('/') + digits));
        } catch (...) {
            // Errors of the chat link are ignored.
        }
    });
    halves->addWidget(chat, 1);
    inside->addLayout(halves);
    column->addWidget(box);
    return section;
}

// The card is built before the section around it, so that when there are no rows to show, nothing
// has been created that would need to be deleted, and no heading stands above an empty space.
QWidget* ContactUsPage::buildHelpline() {
    const auto& data = controller()->contactUsData.get();
    if (!data || !data->officeHelpline)
        return nullptr;
    QWidget* rows =
        HelplineRows::buildCard(*data->officeHelpline, QStringLiteral("contactHelplineCard"),
                                QStringLiteral("contactHelpline"), false);
    if (rows == nullptr)
        return nullptr;
    auto* section = new QWidget();
    section->setObjectName(QStringLiteral("contactHelpline"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(heading(QStringLiteral("Office Helpline")));
    rows->setParent(section);
    column->addWidget(rows);
    return section;
}

// Selection and error are read once per build; the chips do not follow them on their own. The form
// wraps this builder in a rebuilder that watches both values, so a change of either replaces the
// whole row.
QWidget* ContactUsPage::buildFeedbackChips() {
    ContactUsController* c = controller();
    auto* box = new QWidget();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const bool error = c->feedbackTypeError.get();
    column->addWidget(
        text(QStringLiteral("Feedback Type *"),
             error ? QStringLiteral("font-size: 13px; font-weight: 600; color: @fieldError;")
                   : QStringLiteral("font-size: 13px; font-weight: 600; color: @fieldIdleLabel;")));
    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    for (const QString& type : c->feedbackTypes) {
        // The selected type is compared by its text, and a selection that equals none of the types
        // leaves all chips unchecked.
        const bool chosen = c->selectedFeedbackType.get() == type;
        auto* chip = new QPushButton(type);
        chip->setObjectName(QStringLiteral("feedbackChip"));
        chip->setCheckable(true);
        chip->setChecked(chosen);
        chip->setAccessibleName(QStringLiteral("Feedback type ") + type);
        if (chosen)
            chip->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("check"), 16,
                                                                 ThemeColors::onAccent(), 2.0)));
        chip->setStyleSheet(AppTheme::choiceChipSheet(chosen));
        chip->setCursor(Qt::PointingHandCursor);
        // Only the controller is told; the check mark and colours follow from the rebuild that the
        // changed selection sets off. The type is copied because the loop variable is a reference.
        connect(chip, &QPushButton::clicked, this,
                [this, type] { controller()->setFeedbackType(type); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    if (error)
        column->addWidget(text(QStringLiteral("Please select a feedback type"),
                               QStringLiteral("font-size: 12px; color: @fieldError;")));
    return box;
}

// The text holder and both flags are captured by reference in handlers that stay for the life of
// the page, so they must be members of the controller, which the page keeps, and never local
// variables.
BorderTextField* ContactUsPage::addField(const QString& label, const QString& hint,
                                         TextEditingController& textHolder,
                                         platform::state::Rx<bool>& error,
                                         platform::state::Rx<bool>& valid) {
    auto* field = new BorderTextField();
    field->setController(&textHolder);
    field->setLabel(label);
    field->setHint(hint);
    field->setShowValidState(true);
    // The holder itself is passed on, which tells the controller which of the fields was edited.
    field->setOnChanged(
        [this, &textHolder](const QString&) { controller()->userEdited(textHolder); });
    // Reads both flags whichever of them changed, so an error wins over valid: with both set, the
    // field shows the error and no valid mark. The direct call after the subscriptions sets the
    // starting look.
    const auto mark = [field, &error, &valid](bool) {
        field->setHasError(error.get());
        field->setShowValidState(valid.get() && !error.get());
    };
    watches_.push_back(error.listen(mark));
    watches_.push_back(valid.listen(mark));
    mark(false);
    // The label doubles as the key for field(), so it has to be unique in the form; with a
    // duplicate only the first field would be found.
    field->setObjectName(label);
    fields_.append(field);
    return field;
}

// Runs once, from the constructor. It adds subscriptions and entries to fields_ on each call, so
// it is not suited to being a rebuild function like the other builders.
QWidget* ContactUsPage::buildForm() {
    ContactUsController* c = controller();
    QFrame* box = card(QStringLiteral("contactFormCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    // Only the chips sit in a rebuilder. Building the text fields again in the same way would lose
    // focus and caret while the user is typing.
    auto* chips = new platform::ui::RxRebuilder([this] { return buildFeedbackChips(); });
    chips->watch(c->selectedFeedbackType);
    chips->watch(c->feedbackTypeError);
    column->addWidget(chips);

    BorderTextField* name = addField(QStringLiteral("Your Name"), QStringLiteral("Enter your name"),
                                     c->nameController, c->nameError, c->nameValid);
    name->setInputFormatters({std::make_shared<LettersAndBlanksFormatter>()});
    name->setTextInputAction(TextInputAction::Next);
    column->addWidget(name);
    BorderTextField* business =
        addField(QStringLiteral("Business Name"), QStringLiteral("Enter your business name"),
                 c->businessNameController, c->businessNameError, c->businessNameValid);
    business->setTextInputAction(TextInputAction::Next);
    column->addWidget(business);

    // Set up here and not through addField(), because it also needs the country and a length
    // limit. It is not entered in fields_ either, so it is reached through mobile_ and not through
    // field().
    mobile_ = new BorderMobileTextField(&c->mobileController, &c->selectedCountry);
    mobile_->setObjectName(QStringLiteral("contactMobileField"));
    mobile_->setLabel(QStringLiteral("Mobile Number"));
    mobile_->setHint(QStringLiteral("Phone Number"));
    mobile_->setTextInputAction(TextInputAction::Next);
    mobile_->setOnChanged(
        [this](const QString&) { controller()->userEdited(controller()->mobileController); });
    // The country handed in is ignored and the controller is asked for the length that applies
    // now. The first call with none sets a limit before a country has been chosen.
    const auto limit = [this](const std::optional<CountryInfo>&) {
        mobile_->setMaxLength(controller()->getExpectedMobileLength());
    };
    watches_.push_back(c->selectedCountry.listen(limit));
    limit(std::nullopt);
    mobile_->setOnCountryTap([this](QWidget* context, BorderMobileTextField::CountryRx& country,
                                    QSize size) {
        // Tested at each tap, so the picker can be switched on or off after the form has been
        // built.
        if (controller()->countryPickerEnabled.get())
            platform::async::fireAndForget(countries_->showCountryPicker(context, country, size),
                                           this);
    });
    // The same rule as in addField(): the valid mark appears only without an error, and the call
    // below sets the starting state.
    const auto mobileMark = [this](bool) {
        mobile_->setHasError(controller()->mobileError.get());
        mobile_->setShowValidState(controller()->mobileValid.get() &&
                                   !controller()->mobileError.get());
    };
    watches_.push_back(c->mobileError.listen(mobileMark));
    watches_.push_back(c->mobileValid.listen(mobileMark));
    mobileMark(false);
    column->addWidget(mobile_);

    BorderTextField* email =
        addField(QStringLiteral("Email Address"), QStringLiteral("Enter email address"),
                 c->emailController, c->emailError, c->emailValid);
    email->setTextInputAction(TextInputAction::Next);
    column->addWidget(email);
    BorderTextField* message =
        addField(QStringLiteral("Message"), QStringLiteral("Write your message here"),
                 c->messageController, c->messageError, c->messageValid);
    message->setMultiline(true);
    message->setMaxLines(4);
    message->setInputFormatters({std::make_shared<AddressTextInputFormatter>()});
    column->addWidget(message);
    return box;
}

// Compares the complete label, including case, and gives nullptr when no field has it, so callers
// must test the result.
BorderTextField* ContactUsPage::field(const QString& label) const {
    for (BorderTextField* f : fields_)
        if (f->objectName() == label)
            return f;
    return nullptr;
}

// The flag is set before the coroutine starts, so a second press during validation or sending
// returns at once and cannot submit twice. It also makes the button busy through updateBusy.
void ContactUsPage::pressSend() {
    ContactUsController* c = controller();
    if (c->isSending.get())
        return;
    c->isSending.set(true);
    KeyboardDismissHelper::dismiss(this);
    platform::async::fireAndForget(send(), this);
}

QCoro::Task<> ContactUsPage::send() {
    // Closing the page during a wait must not break the rest of this function, so the page is held
    // by guarded pointers and the controller by a shared pointer, all local to the coroutine.
    // After the first wait nothing is read through the bare page pointer.
    const QPointer<ContactUsPage> self(this);
    const std::shared_ptr<ContactUsController> c = sharedController();
    const QPointer<QWidget> context(this);
    std::function<bool()> check = [c, context] { return c->validateAllFields(context); };
    auto checking = FormValidationUX::runValidation(this, shake_, std::move(check));
    const bool valid = co_await std::move(checking);
    // The order matters: the pointer is tested before visibility is asked. Nothing is submitted
    // when a field is invalid or when the page was closed or hidden during validation.
    if (!valid || !self || !self->isVisible()) {
        // Released through the local controller because the page may no longer exist. Without this
        // the flag would stay set, and each later press would be ignored.
        c->isSending.set(false);
        co_return;
    }
    // The guarded pointer is passed on, so the page can still be recognized as gone while the
    // submission runs. On this path the flag is not cleared here.
    co_await c->submitContactForm(context);
}

} // namespace corvane
