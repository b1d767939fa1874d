/*
 * Builds the screen on which an employee is added or updated, and runs the check and hand-over
 * when the submit button is pressed. The verification block comes first; the five form sections
 * are built the first time the mobile number and the e-mail both count as verified, and from then
 * on they are only shown or hidden. The values shown come from observables that the host owns:
 * listeners copy them into the widgets, and edits go back through the host's handlers and flags.
 * Error and valid marks follow from those flags through bindMarks and marksOf. A press runs
 * submit, runSubmit, _validateForm and collectFiles in that order before the host's onSubmit gets
 * the files. Listeners capture the form and its widgets, so the destructor drops them before
 * anything else.
 */
#include "corvane/widget/screen/employee/generic/generic_employee_form.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "corvane/widget/imagesection/generic_profile_image_section.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/location/location_search_screen.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/mobileemailaddupdate/generic_otp_verification_view.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace corvane {

namespace {

using Params = GenericEmployeeFormParams;
using JobTitle = EmployeeJobTitleListEmployeeJobTitle;

bool isNonNegativeNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0;
}

// The length test runs first and counts characters, so "38000" fails there and "38000A" fails in
// the parse. Parsing is base 10, so a leading zero is fine and "012345" passes.
bool isSixDigitInteger(const QString& text) {
    if (text.size() != 6)
        return false;
    bool ok = false;
    (void)text.toLongLong(&ok);
    return ok;
}

// The pickers work with QDateTime while the host keeps plain dates. startOfDay gives the first
// valid moment of the day in local time, so taking date() of the result returns the same day even
// where a clock change skips midnight.
QDateTime dayStart(QDate date) {
    return date.startOfDay();
}

// Taken from the shared Clock instead of QDate::currentDate, so the date limits of the form follow
// whatever time that clock reports.
QDate today() {
    return platform::async::Clock::instance().now().date();
}

// The light red behind a marked choice block, faded in and out.
class ErrorTint final : public QWidget {
public:
    // The layout has no margins, so the tint covers exactly the area of the child. Each animation
    // step stores the new strength and asks for a repaint; paintEvent does the drawing.
    explicit ErrorTint(QWidget* child, QWidget* parent = nullptr)
        : QWidget(parent)
        , animation_(new QVariantAnimation(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
        animation_->setDuration(GenericEmployeeForm::tintDurationMs);
        connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            strength_ = v.toReal();
            update();
        });
    }
    // Starts a fade from the present strength, so a mark that flips halfway, say at 0.4, turns
    // back from 0.4 without a jump. Both sides of the comparison are raised by 1.0 because
    // qFuzzyCompare is of no use against zero. The early return also requires a stopped animation:
    // a running one may be near the target only in passing.
    void setMarked(bool marked) {
        const qreal target = marked ? 1.0 : 0.0;
        if (qFuzzyCompare(target + 1.0, strength_ + 1.0) &&
            animation_->state() == QAbstractAnimation::Stopped)
            return;
        animation_->stop();
        animation_->setStartValue(strength_);
        animation_->setEndValue(target);
        animation_->start();
    }

protected:
    // A parent paints before its children, so the colour lies behind the child. The alpha is the
    // colour's own alpha times the strength: 0.2 at half strength gives 0.1. Strength zero draws
    // nothing.
    void paintEvent(QPaintEvent*) override {
        if (strength_ <= 0.0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = ThemeColors::fieldErrorFill();
        fill.setAlphaF(fill.alphaF() * strength_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 8, 8);
    }

private:
    QVariantAnimation* animation_;
    qreal strength_ = 0.0;
};

// The label lets mouse events through, so a press on the icon reaches the widget below it and the
// tap handler of the field still runs. It is created without a parent; the caller has to hand it
// to a widget that takes it in.
QLabel* trailingIcon(const QString& name, const char* objectName) {
    auto* icon = new QLabel;
    icon->setObjectName(QString::fromLatin1(objectName));
    icon->setPixmap(platform::ui::materialIconPixmap(name, 20, ThemeColors::mutedText(), 2.0));
    icon->setFixedSize(20, 20);
    icon->setScaledContents(true);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

// Stacks the widgets from top to bottom in list order. Adding them to the layout makes the new box
// their parent, so they are destroyed with it.
QWidget* column(const QList<QWidget*>& children, int spacing = 0) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* child : children)
        layout->addWidget(child);
    return box;
}

// A slider that jumps to the clicked place and follows a drag, in steps of its single step.
class ExperienceSliderFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    // Handles the left press and the drag itself and returns true, which keeps QSlider from
    // reacting to the same event with its own page step. Other events, such as the release, keys
    // or a move without the left button, pass through to the slider.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* slider = qobject_cast<QSlider*>(watched);
        if (!slider)
            return false;
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
            return false;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() != Qt::LeftButton)
            return false;
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        // The handle's width depends on the style, so it is asked for here. The centre of the
        // handle can travel only the slider's width less one handle. With a width of 220 and a
        // handle of 20 the span is 200, and a click at 110 becomes 100, the middle of the range.
        // Clicks beyond either end give the minimum or the maximum.
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderHandle, slider);
        const int span = qMax(1, slider->width() - handle.width());
        const int x = qRound(mouse->position().x()) - handle.width() / 2;
        slider->setValue(
            QStyle::sliderValueFromPosition(slider->minimum(), slider->maximum(), x, span));
        slider->setFocus(Qt::MouseFocusReason);
        return true;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules

GenericEmployeeForm::Marks GenericEmployeeForm::marksOf(bool error, bool valid, bool touched,
                                                        bool attempted, MarkKind kind) {
    // Turns the raw flags into what the user sees. A touched field shows its error once the user
    // has edited it or a submit was attempted; an untouched one waits for the attempt; a date
    // never shows one.
    Marks marks;
    switch (kind) {
    case MarkKind::touched:
        marks.error = error && (attempted || touched);
        break;
    case MarkKind::untouched:
        marks.error = error && attempted;
        break;
    case MarkKind::date:
        marks.error = false;
        break;
    }
    // This tests the raw error, not the mark computed above. An error on a field neither touched
    // nor attempted therefore gives no red mark and no valid mark either, even if the valid flag
    // is still set. For dates the error is left out, so the valid flag alone decides.
    marks.valid = valid && !(kind == MarkKind::date ? false : error);
    return marks;
}

// Zero gives empty text instead of a count of nothing; three gives "3 permissions selected".
QString GenericEmployeeForm::permissionsText(int count) {
    if (count <= 0)
        return QString();
    return QString::number(count) + QStringLiteral(" permissions selected");
}

int GenericEmployeeForm::experiencePosition(const QString& years) {
    bool ok = false;
    const double value = years.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    const double steps = value * experienceSteps / experienceMaxYears;
    return qBound(0, static_cast<int>(std::lround(steps)), experienceSteps);
}

// The way back from experiencePosition. Position 7 gives 7 / 2 = 3 and an odd rest, so "3.5";
// position 8 gives "4.0". This takes one step as half a year, so experienceSteps must stay twice
// experienceMaxYears or the two methods no longer match.
QString GenericEmployeeForm::experienceText(int position) {
    // Half years: the text is exact with one decimal.
    const int halves = qBound(0, position, experienceSteps);
    return QString::number(halves / 2) + QLatin1Char('.') +
           (halves % 2 ? QLatin1Char('5') : QLatin1Char('0'));
}

// ---------------------------------------------------------------------------------------------
// Screen

GenericEmployeeForm::GenericEmployeeForm(GenericEmployeeFormParams params, QWidget* parent)
    : QWidget(parent)
    , p_(std::move(params)) {
    setObjectName(QStringLiteral("GenericEmployeeForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The arrow is the user's back, as Esc is: a page that holds typed input asks first.
    AppBarOptions bar;
    bar.onBackPressed = [] { AppNavigation::requestBack(); };
    outer->addWidget(customAppBar(p_.title, bar, this));

    // The scrolled column starts with two entries, the verification block and a stretch that keeps
    // it at the top. buildSectionsOnce later inserts the sections between them by index, so a new
    // entry here shifts that index.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("employeeFormContent"));
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 16, 0, 16);
    contentLayout->setSpacing(0);
    auto* block = new QWidget;
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(16, 0, 16, 0);
    otpView_ = new GenericOtpVerificationView(p_.otpController, p_.countryInitializer, true, block);
    blockLayout->addWidget(otpView_);
    contentLayout->addWidget(block);
    contentLayout->addStretch(1);
    QScrollArea* wrapper = FormUIHelper::buildRedesignFormWrapper(content_);
    wrapper->setParent(this);
    outer->addWidget(wrapper, 1);

    submitArea_ = new QWidget(this);
    submitArea_->setObjectName(QStringLiteral("employeeSubmitArea"));
    auto* submitLayout = new QVBoxLayout(submitArea_);
    submitLayout->setContentsMargins(16, 8, 16, 16);
    submitButton_ = new NormalButton(QString(), [this] { submit(); });
    submitButton_->setObjectName(QStringLiteral("employeeSubmitButton"));
    submitButton_->setButtonHeight(submitHeight);
    submitButton_->setRadius(submitRadius);
    submitButton_->setFontSize(submitFontSize);
    // The button is given the address of a member of this form. Members are gone before the
    // QWidget base destroys the child widgets, which is why the destructor detaches the button
    // first.
    submitButton_->setIsLoading(&buttonBusy_);
    shakeKey_ = new ShakeWidget(submitButton_);
    submitLayout->addWidget(shakeKey_);
    outer->addWidget(submitArea_);

    // Joins the two reasons for being busy, the running check and the host's own loading, into the
    // one observable the button reads. The label is refreshed here too, because the edit mode
    // comes from a plain handler that can't be listened to, and a finished load may have changed
    // it.
    const auto busy = [this] {
        buttonBusy_.set(submitting_.get() || p_.flags.isLoading->get());
        refreshButton();
    };
    busy();
    subscriptions_.push_back(submitting_.listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(p_.flags.isLoading->listen([busy](const bool&) { busy(); }));
    subscriptions_.push_back(
        p_.flags.isMobileVerified->listen([this](const bool&) { refreshVisibility(); }));
    subscriptions_.push_back(
        p_.flags.isEmailVerified->listen([this](const bool&) { refreshVisibility(); }));
    // If both verification flags are set already, the sections are built here, within the
    // constructor; otherwise the listeners above bring it about later.
    refreshVisibility();

    // A click outside a field takes the keyboard focus away.
    content_->installEventFilter(this);
}

GenericEmployeeForm::~GenericEmployeeForm() {
    // Listeners go first: they capture this form and its widgets, and an observable of the host
    // may still change while the parts below are being destroyed.
    subscriptions_.clear();
    if (submitButton_)
        submitButton_->setIsLoading(nullptr);
    // The sections point into the host's observables and the block; they go first.
    delete sections_;
    delete otpView_;
}

// The filter sits on the content widget, so it sees presses on its empty space and those that a
// child left unaccepted and Qt passed up. Only line and text edits lose the focus; a focused
// slider keeps it. The event isn't consumed, so the press goes on as usual.
bool GenericEmployeeForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (QWidget* focused = QApplication::focusWidget();
            focused && (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused)))
            focused->clearFocus();
    }
    return QWidget::eventFilter(watched, event);
}

bool GenericEmployeeForm::sectionsShown() const {
    return p_.flags.isMobileVerified->get() && p_.flags.isEmailVerified->get();
}

// Called whenever one of the verification flags changes. Losing a verification only hides the
// sections: their widgets, picked files and listeners stay, and a later verification shows the
// same ones again.
void GenericEmployeeForm::refreshVisibility() {
    const bool shown = sectionsShown();
    if (shown)
        buildSectionsOnce();
    if (sections_)
        sections_->setVisible(shown);
    submitArea_->setVisible(shown);
    refreshButton();
}

// Without a handler for the edit mode the form counts as adding. The accessible name is set along
// with the text so that screen readers announce the same action.
void GenericEmployeeForm::refreshButton() {
    if (!submitButton_)
        return;
    const bool edit = p_.handlers.getIsEditMode && p_.handlers.getIsEditMode();
    const QString label = edit ? QStringLiteral("Update Employee") : QStringLiteral("Add Employee");
    submitButton_->setText(label);
    submitButton_->setAccessibleName(label);
}

// Null until the sections exist and also while they are hidden. isVisibleTo asks about visibility
// relative to this form, so the answer doesn't turn null just because the form itself is not on
// screen.
GenericProfileImageSection* GenericEmployeeForm::profileSection() const {
    return sections_ && sections_->isVisibleTo(this) ? profileSection_.data() : nullptr;
}

// The same condition as for the photo. As a result collectFiles leaves out the other documents,
// and clearImages skips this block, while the sections are hidden.
GenericDocumentImageSection* GenericEmployeeForm::documentSection() const {
    return sections_ && sections_->isVisibleTo(this) ? documentSection_.data() : nullptr;
}

NormalButton* GenericEmployeeForm::submitButton() const {
    return submitButton_.data();
}

ShakeWidget* GenericEmployeeForm::shakeKey() const {
    return shakeKey_.data();
}

QSlider* GenericEmployeeForm::experienceSlider() const {
    return slider_.data();
}

SelectionErrorWidget* GenericEmployeeForm::commissionPalette() const {
    return commissionPalette_.data();
}

// Fields are found by the exact label they were created with, such as "PAN Number", so changing a
// label also changes the key. An unknown label, or a call before the sections were built, gives
// null.
BorderTextField* GenericEmployeeForm::field(const QString& label) const {
    return fields_.value(label).data();
}

// Works like field, but over the date pickers, which are kept in a separate table: "Birth Date",
// "Anniversary" and "Joining Date".
CustomDateTimePicker* GenericEmployeeForm::dateField(const QString& label) const {
    return dates_.value(label).data();
}

void GenericEmployeeForm::askValidationOff() {
    // Refused while a failed submit is shown.
    p_.flags.validationAttempted->set(false);
}

// Safe to call on each refresh, since it returns at once when the sections exist. Building twice
// would add a second set of widgets and listeners. The order of the section calls is the order on
// screen.
void GenericEmployeeForm::buildSectionsOnce() {
    if (sections_)
        return;
    sections_ = new QWidget;
    sections_->setObjectName(QStringLiteral("employeeSections"));
    auto* layout = new QVBoxLayout(sections_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto section = [layout](const QString& title, QWidget* card) {
        layout->addWidget(FormUIHelper::buildRedesignSectionHeader(title));
        layout->addWidget(card);
    };
    section(QStringLiteral("PERSONAL INFO"), buildPersonalInfo());
    section(QStringLiteral("JOB DETAILS"), buildJobDetails());
    section(QStringLiteral("WORK EXPERIENCE"), buildExperience());
    section(QStringLiteral("ADDRESS"), buildAddress());
    section(QStringLiteral("KYC & IDENTITY"), buildKyc());
    // The constructor gave the content a QVBoxLayout, so the cast holds. Index 1 places the
    // sections after the verification block and before the stretch.
    auto* contentLayout = static_cast<QVBoxLayout*>(content_->layout());
    contentLayout->insertWidget(1, sections_);
}

// Keeps the marks of one widget in step with its flags: each change of a flag or of the attempt
// recomputes both marks through marksOf and pushes them to the widget. A null flag counts as false
// and isn't listened to. The flags belong to the host and must live as long as the subscriptions
// do.
void GenericEmployeeForm::bindMarks(QWidget* field, Params::Flag* error, Params::Flag* valid,
                                    Params::Flag* touched, MarkKind kind) {
    const QPointer<QWidget> guard(field);
    ValidationRxBool* attempted = p_.flags.validationAttempted;
    const auto refresh = [guard, error, valid, touched, attempted, kind] {
        if (!guard)
            return;
        const Marks marks = marksOf(error && error->get(), valid && valid->get(),
                                    touched && touched->get(), attempted->get(), kind);
        // Kept as dynamic properties on whatever widget was bound, independent of the
        // type-specific setters below, so the state can be read the same way from each of them.
        guard->setProperty("errorMark", marks.error);
        guard->setProperty("validMark", marks.valid);
        if (auto* text = qobject_cast<BorderTextField*>(guard.data())) {
            text->setHasError(marks.error);
            text->setShowValidState(marks.valid);
        } else if (auto* date = qobject_cast<CustomDateTimePicker*>(guard.data())) {
            date->setHasError(marks.error);
            date->setShowValidState(marks.valid);
        } else if (auto* block = qobject_cast<SelectionErrorWidget*>(guard.data())) {
            block->setError(marks.error);
            // ErrorTint doesn't declare Q_OBJECT, so qobject_cast can't identify it and
            // dynamic_cast is used. A block whose child is something else simply gets no tint.
            if (auto* tint = dynamic_cast<ErrorTint*>(block->child()))
                tint->setMarked(marks.error);
        }
    };
    // Run once at the start because the flags may have been set before the sections were built,
    // for example for a loaded employee.
    refresh();
    for (Params::Flag* flag : {error, valid, touched})
        if (flag)
            subscriptions_.push_back(flag->listen([refresh](const bool&) { refresh(); }));
    subscriptions_.push_back(attempted->listen([refresh](const bool&) { refresh(); }));
}

// Creates the field and registers it under its label for lookup through field. Without a text
// controller from the host, as for the job title and the permissions, the field keeps its own. It
// has no parent until a card or row takes it in.
BorderTextField* GenericEmployeeForm::textField(const QString& label, const QString& hint,
                                                TextEditingController* text) {
    auto* field = new BorderTextField;
    field->setLabel(label);
    field->setHint(hint);
    if (text)
        field->setController(text);
    fields_.insert(label, field);
    return field;
}

// Binds a picker both ways. Changes of the host's date are shown by the listener, and a pick is
// reported through onChanged; the picker never writes the observable itself, so the host decides
// what is stored. Days before `first` or after today lie outside the limits given to the picker.
CustomDateTimePicker*
GenericEmployeeForm::dateField(const QString& label, Params::DateRx* date, Params::Flag* valid,
                               QDate first, std::function<void(std::optional<QDate>)> onChanged) {
    auto* picker = new CustomDateTimePicker;
    picker->setLabel(label);
    picker->setHint(QStringLiteral("DD-MM-YYYY"));
    picker->setBorderless(true);
    picker->setFirstDate(dayStart(first));
    picker->setLastDate(dayStart(today()));
    const QPointer<CustomDateTimePicker> guard(picker);
    const auto show = [guard, date] {
        if (!guard)
            return;
        const std::optional<QDate> value = date->get();
        // An empty date is passed on as empty, which takes a previously shown date off the picker
        // again, for instance after a reset.
        guard->setSelectedDate(value ? std::optional<QDateTime>(dayStart(*value)) : std::nullopt);
    };
    show();
    subscriptions_.push_back(date->listen([show](const std::optional<QDate>&) { show(); }));
    // The time of day is dropped before the host sees the pick. A cleared picker reports nullopt,
    // so the host can tell clearing from choosing.
    picker->setOnDateSelected(
        [this, onChanged = std::move(onChanged)](std::optional<QDateTime> picked) {
            askValidationOff();
            if (onChanged)
                onChanged(picked ? std::optional<QDate>(picked->date()) : std::nullopt);
        });
    bindMarks(picker, nullptr, valid, nullptr, MarkKind::date);
    dates_.insert(label, picker);
    return picker;
}

// The photo can arrive in two ways, as a file path or as bytes with an optional name. Both drop
// the photo error at once, before the host is told, so the red mark of a failed submit doesn't
// wait for the next check.
QWidget* GenericEmployeeForm::buildPersonalInfo() {
    GenericProfileImageSection::Params photo;
    photo.imageFile = p_.files.profileImage;
    photo.imageUrl = p_.files.profileImageUrl;
    photo.onImageSelected = [this](QString file) {
        askValidationOff();
        p_.flags.profileImageError->set(false);
        if (p_.handlers.onProfileImagePicked)
            p_.handlers.onProfileImagePicked(file, EmployeeDocumentType::profile);
    };
    photo.onChanged = [] {};
    photo.onWebImageChanged = [this](std::optional<QByteArray> bytes, std::optional<QString> name) {
        askValidationOff();
        p_.flags.profileImageError->set(false);
        if (p_.handlers.onProfileImageBytesPicked)
            p_.handlers.onProfileImageBytesPicked(std::move(bytes), std::move(name));
    };
    profileSection_ = new GenericProfileImageSection(std::move(photo));
    // The nesting matters: bindMarks looks for the tint as the direct child of the error block.
    // Another widget between the two would leave the error without its background.
    auto* marked = new SelectionErrorWidget(new ErrorTint(profileSection_));
    marked->setObjectName(QStringLiteral("profilePhotoMark"));
    bindMarks(marked, p_.flags.profileImageError, nullptr, nullptr, MarkKind::untouched);

    // The limit is 1 January of the year a hundred years back, so the range covers a little more
    // than a hundred years and the first year is offered whole.
    const QDate hundredYearsBack(today().year() - 100, 1, 1);
    auto* birth =
        dateField(QStringLiteral("Birth Date"), p_.values.birthdayDate, p_.flags.birthdayValid,
                  hundredYearsBack, p_.handlers.onBirthdayChanged);
    auto* anniversary =
        dateField(QStringLiteral("Anniversary"), p_.values.anniversaryDate,
                  p_.flags.anniversaryValid, hundredYearsBack, p_.handlers.onAnniversaryChanged);
    return FormUIHelper::buildRedesignCard(
        {marked, FormUIHelper::buildRedesignRow({birth, anniversary})});
}

QWidget* GenericEmployeeForm::buildJobDetails() {
    // Job title: a dropdown of the loaded titles.
    BorderTextField* title =
        textField(QStringLiteral("Job Title"), QStringLiteral("Select Job Title"), nullptr);
    const QPointer<BorderTextField> titleGuard(title);
    // Rebuilds the dropdown from the title list and then restores the selection. The value of an
    // item is its position in the list, not the title's id, so the positions are valid only for
    // the list they were built from.
    const auto showTitles = [this, titleGuard] {
        if (!titleGuard)
            return;
        QList<DropdownItem> items;
        const QList<JobTitle>& titles = p_.values.jobTitleList->get();
        for (int i = 0; i < titles.size(); ++i)
            items.append({QVariant(i), titles.at(i).name.value_or(QString()), {}});
        titleGuard->setDropdownItems(items);
        const std::optional<JobTitle>& chosen = p_.values.selectedJobTitle->get();
        // The chosen title is looked up by id and name together, since its position may differ
        // from one list to the next. If nothing is chosen or nothing matches, the position stays
        // -1 and the dropdown shows no selection.
        int at = -1;
        for (int i = 0; chosen && i < titles.size(); ++i)
            if (titles.at(i).id == chosen->id && titles.at(i).name == chosen->name) {
                at = i;
                break;
            }
        titleGuard->setSelectedValue(at >= 0 ? QVariant(at) : QVariant());
    };
    showTitles();
    // Both observables trigger the same rebuild, so it doesn't matter whether the titles or the
    // selected title arrive first.
    subscriptions_.push_back(
        p_.values.jobTitleList->listen([showTitles](const QList<JobTitle>&) { showTitles(); }));
    subscriptions_.push_back(p_.values.selectedJobTitle->listen(
        [showTitles](const std::optional<JobTitle>&) { showTitles(); }));
    title->setOnDropdownChanged([this](const QVariant& value) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        askValidationOff();
        const QList<JobTitle>& titles = p_.values.jobTitleList->get();
        bool ok = false;
        const int index = value.toInt(&ok);
        // The position is checked against the present list, as the list may have become shorter
        // since the items were built. An empty value fails the conversion and is dropped here too.
        if (!ok || index < 0 || index >= titles.size())
            return;
        if (p_.handlers.onJobTitleChanged)
            p_.handlers.onJobTitleChanged(titles.at(index));
    });
    bindMarks(title, p_.flags.jobTitleError, nullptr, nullptr, MarkKind::untouched);

    auto* joining =
        dateField(QStringLiteral("Joining Date"), p_.values.joiningDate, p_.flags.joiningDateValid,
                  QDate(1900, 1, 1), p_.handlers.onJoiningDateChanged);

    // Permissions: read-only, the count of the ticked types.
    BorderTextField* permissions =
        textField(QStringLiteral("Permissions"), QStringLiteral("Select Permissions"), nullptr);
    permissions->setReadOnly(true);
    permissions->setSuffixWidget(
        trailingIcon(QStringLiteral("keyboard_arrow_down_rounded"), "permissionsArrow"));
    const QPointer<BorderTextField> permissionsGuard(permissions);
    // The field only mirrors the number of granted names; the names themselves are changed
    // elsewhere and come back through the listener below. With three names it reads "3 permissions
    // selected", with none it is empty.
    const auto showCount = [this, permissionsGuard] {
        if (permissionsGuard)
            permissionsGuard->controller()->setText(
                permissionsText(static_cast<int>(p_.values.selectedPermissionNames->get().size())));
    };
    showCount();
    subscriptions_.push_back(p_.values.selectedPermissionNames->listen(
        [showCount](const QList<QString>&) { showCount(); }));
    permissions->setOnTap([this] {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        askValidationOff();
        if (p_.handlers.onPermissionsTap)
            p_.handlers.onPermissionsTap();
    });
    bindMarks(permissions, p_.flags.permissionError, p_.flags.permissionValid, nullptr,
              MarkKind::untouched);

    // Salary.
    BorderTextField* salary = textField(QStringLiteral("Salary (\u20B9)"),
                                        QStringLiteral("Enter Salary"), p_.texts.salary);
    salary->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});
    // The touched flag is set before the handler runs. If the handler then raises the salary
    // error, marksOf shows it while the user is typing, without waiting for a submit. Commission
    // and incentive work the same way.
    salary->setOnChanged([this](const QString& text) {
        p_.flags.salaryTouched->set(true);
        askValidationOff();
        if (p_.handlers.onSalaryChanged)
            p_.handlers.onSalaryChanged(text);
    });
    bindMarks(salary, p_.flags.salaryError, p_.flags.salaryValid, p_.flags.salaryTouched,
              MarkKind::touched);

    return FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({title, joining}),
                                            permissions, salary, buildCommissionApplicable(),
                                            buildCommissionRow()});
}

QWidget* GenericEmployeeForm::buildCommissionApplicable() {
    // The palette is built anew each time a watched observable changes. Any stored choice other
    // than "yes" in any case counts as "No", and an empty one selects nothing, so an open question
    // isn't shown as answered.
    auto* palette = new platform::ui::RxRebuilder([this]() -> QWidget* {
        const QString value = p_.values.commissionYesNo->get().toLower();
        std::optional<QString> selected;
        if (value == QLatin1String("yes"))
            selected = QStringLiteral("Yes");
        else if (!value.isEmpty())
            selected = QStringLiteral("No");
        SelectionPaletteOptions options;
        options.hint = QStringLiteral("Select Commission Option");
        options.isError = marksOf(p_.flags.commissionYesNoError->get(), false, false,
                                  p_.flags.validationAttempted->get(), MarkKind::untouched)
                              .error;
        return FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& label) { return label; },
            {QStringLiteral("Yes"), QStringLiteral("No")}, QStringLiteral("Commission Applicable"),
            [this](std::optional<QString> choice) {
                // The choice leaves in lower case because _validateForm compares it with "yes"
                // exactly. Taking the choice back sends empty text, the value that stands for not
                // chosen.
                askValidationOff();
                if (p_.handlers.onCommissionYesNoChanged)
                    p_.handlers.onCommissionYesNoChanged(choice ? choice->toLower() : QString());
            },
            selected, options);
    });
    // The builder reads exactly these three observables. One that is read but not watched would
    // leave an outdated palette on screen until another one changes.
    palette->watch(*p_.values.commissionYesNo);
    palette->watch(*p_.flags.commissionYesNoError);
    palette->watch(*p_.flags.validationAttempted);
    commissionPalette_ = new SelectionErrorWidget(new ErrorTint(palette));
    commissionPalette_->setObjectName(QStringLiteral("commissionApplicable"));
    bindMarks(commissionPalette_, p_.flags.commissionYesNoError, nullptr, nullptr,
              MarkKind::untouched);
    return commissionPalette_;
}

QWidget* GenericEmployeeForm::buildCommissionRow() {
    BorderTextField* commission =
        textField(QStringLiteral("Commission (%)"), QStringLiteral("Enter Commission Percentage"),
                  p_.texts.commission);
    commission->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});
    commission->setOnChanged([this](const QString& text) {
        p_.flags.commissionTouched->set(true);
        askValidationOff();
        if (p_.handlers.onCommissionChanged)
            p_.handlers.onCommissionChanged(text);
    });
    bindMarks(commission, p_.flags.commissionError, p_.flags.commissionValid,
              p_.flags.commissionTouched, MarkKind::touched);

    BorderTextField* incentive =
        textField(QStringLiteral("Incentive (\u20B9)"), QStringLiteral("Enter Incentive Amount"),
                  p_.texts.incentive);
    incentive->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});
    incentive->setOnChanged([this](const QString& text) {
        p_.flags.incentiveTouched->set(true);
        askValidationOff();
        if (p_.handlers.onIncentiveChanged)
            p_.handlers.onIncentiveChanged(text);
    });
    bindMarks(incentive, p_.flags.incentiveError, p_.flags.incentiveValid,
              p_.flags.incentiveTouched, MarkKind::touched);

    // Both fields live in one row; "no" hides the commission and keeps the incentive in the
    // left half.
    auto* spacer = new QWidget;
    spacer->setObjectName(QStringLiteral("commissionRowSpacer"));
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("commissionRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // All three have the same stretch, and a layout gives no room to hidden widgets. As the
    // commission and the spacer are never shown together, two widgets are visible at a time and
    // each gets half of the row.
    layout->addWidget(commission, 1);
    layout->addWidget(incentive, 1);
    layout->addWidget(spacer, 1);
    const QPointer<QWidget> commissionGuard(commission);
    const QPointer<QWidget> spacerGuard(spacer);
    // Anything but "yes", including no choice yet, hides the commission field. Its text is kept,
    // and _validateForm ignores it in that state.
    const auto arrange = [this, commissionGuard, spacerGuard] {
        const bool yes = p_.values.commissionYesNo->get().toLower() == QLatin1String("yes");
        if (commissionGuard)
            commissionGuard->setVisible(yes);
        if (spacerGuard)
            spacerGuard->setVisible(!yes);
    };
    arrange();
    subscriptions_.push_back(
        p_.values.commissionYesNo->listen([arrange](const QString&) { arrange(); }));
    return row;
}

QWidget* GenericEmployeeForm::buildExperience() {
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(16, 12, 16, 0);
    auto* caption = new QLabel(QStringLiteral("Experience"));
    auto* years = new QLabel;
    years->setObjectName(QStringLiteral("experienceYears"));
    years->setTextFormat(Qt::RichText);
    headingRow->addWidget(caption);
    headingRow->addStretch(1);
    headingRow->addWidget(years);

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setObjectName(QStringLiteral("experienceSlider"));
    slider_->setAccessibleName(QStringLiteral("Experience"));
    slider_->setRange(0, experienceSteps);
    slider_->setSingleStep(1);
    // A page step moves two positions, which experienceText turns into one full year; a single
    // step is half a year.
    slider_->setPageStep(2);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->installEventFilter(new ExperienceSliderFilter(slider_));

    const QPointer<QLabel> yearsGuard(years);
    const QPointer<QSlider> sliderGuard(slider_);
    const auto show = [this, yearsGuard, sliderGuard] {
        const QString text = p_.values.workExperience->get();
        // The label renders rich text for the bold number, so the value is escaped first;
        // otherwise a "<" in it would be read as markup.
        if (yearsGuard)
            yearsGuard->setText(QStringLiteral("<b>") + text.toHtmlEscaped() +
                                QStringLiteral("</b> Years"));
        if (sliderGuard) {
            // Without the blocker, setting the slider would send the rounded position back to the
            // host and overwrite the stored value. At two steps a year, a loaded "2.3" gives 4.6,
            // so position 5, which would come back as "2.5" though nobody moved the slider.
            const QSignalBlocker quiet(sliderGuard.data());
            sliderGuard->setValue(experiencePosition(text));
        }
    };
    show();
    subscriptions_.push_back(p_.values.workExperience->listen([show](const QString&) { show(); }));
    // Runs for the user's moves only, as show keeps its own changes quiet. The host stores the
    // text, and its observable then updates the label through show.
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (p_.handlers.onExperienceChanged)
            p_.handlers.onExperienceChanged(experienceText(position));
    });

    auto* labels = new QWidget;
    auto* labelRow = new QHBoxLayout(labels);
    labelRow->setContentsMargins(16, 0, 16, 12);
    // The captions are fixed text spread evenly below the slider, so they have to be changed
    // together with experienceMaxYears.
    const QStringList marks = {QStringLiteral("0 yr"), QStringLiteral("10 yr"),
                               QStringLiteral("20 yr"), QStringLiteral("30 yr")};
    for (int i = 0; i < marks.size(); ++i) {
        if (i > 0)
            labelRow->addStretch(1);
        labelRow->addWidget(new QLabel(marks.at(i)));
    }
    auto* sliderBox = new QWidget;
    auto* sliderRow = new QHBoxLayout(sliderBox);
    sliderRow->setContentsMargins(16, 4, 16, 0);
    sliderRow->addWidget(slider_);
    return FormUIHelper::buildRedesignCard({column({heading, sliderBox, labels})});
}

QWidget* GenericEmployeeForm::buildAddress() {
    BorderTextField* location = textField(QStringLiteral("Search Location"),
                                          QStringLiteral("Search Location"), p_.texts.location);
    // The user can't type here; a tap opens the search, and the picked place reaches the fields
    // through the host. City, state and country below are read-only as well.
    location->setReadOnly(true);
    location->setSuffixWidget(trailingIcon(QStringLiteral("location_on"), "locationPin"));
    location->setOnTap([this] { platform::async::fireAndForget(openLocationSearch(), this); });
    bindMarks(location, p_.flags.locationError, p_.flags.locationValid, nullptr,
              MarkKind::untouched);

    BorderTextField* address = textField(QStringLiteral("Full Address"),
                                         QStringLiteral("Enter Full Address"), p_.texts.address);
    address->setMaxLines(3);
    address->setInputFormatters({std::make_shared<AddressTextInputFormatter>()});
    // Typing decides the valid mark directly and drops the error. Clearing the field therefore
    // leaves it with neither mark; the next submit raises the error again.
    address->setOnChanged([this](const QString& text) {
        askValidationOff();
        p_.flags.addressValid->set(!text.trimmed().isEmpty());
        p_.flags.addressError->set(false);
    });
    bindMarks(address, p_.flags.addressError, p_.flags.addressValid, nullptr, MarkKind::untouched);

    const auto readOnlyPlace = [this](const QString& label, const QString& hint,
                                      TextEditingController* text) {
        BorderTextField* place = textField(label, hint, text);
        place->setReadOnly(true);
        place->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
        return place;
    };
    BorderTextField* city =
        readOnlyPlace(QStringLiteral("City"), QStringLiteral("Select City"), p_.texts.city);
    BorderTextField* state =
        readOnlyPlace(QStringLiteral("State"), QStringLiteral("Select State"), p_.texts.state);
    BorderTextField* country = readOnlyPlace(QStringLiteral("Country"),
                                             QStringLiteral("Select Country"), p_.texts.country);

    BorderTextField* pincode =
        textField(QStringLiteral("Pincode"), QStringLiteral("Enter Pincode"), p_.texts.pincode);
    // Checked on each keystroke. Empty text is neither wrong nor valid, "38" is an error that
    // shows at once because the field is now touched, and a sixth digit turns it into a valid
    // entry.
    pincode->setOnChanged([this](const QString& text) {
        p_.flags.pincodeTouched->set(true);
        const bool correct = isSixDigitInteger(text);
        p_.flags.pincodeError->set(!correct && !text.isEmpty());
        p_.flags.pincodeValid->set(correct);
    });
    bindMarks(pincode, p_.flags.pincodeError, p_.flags.pincodeValid, p_.flags.pincodeTouched,
              MarkKind::touched);

    return FormUIHelper::buildRedesignCard({location, address,
                                            FormUIHelper::buildRedesignRow({city, state}),
                                            FormUIHelper::buildRedesignRow({country, pincode})});
}

QWidget* GenericEmployeeForm::buildKyc() {
    BorderTextField* aadhar = textField(QStringLiteral("Aadhaar Number"),
                                        QStringLiteral("Enter Aadhar Number"), p_.texts.aadhar);
    aadhar->setInputFormatters({std::make_shared<DigitsOnlyPreservingComposingFormatter>()});
    // The same length that _validateForm demands of a number that isn't left empty; the limit of
    // 10 for the PAN below matches its pattern as well.
    aadhar->setMaxLength(12);
    aadhar->setOnChanged([this](const QString& text) {
        askValidationOff();
        if (p_.handlers.onAadharChanged)
            p_.handlers.onAadharChanged(text);
    });
    bindMarks(aadhar, p_.flags.aadharError, p_.flags.aadharValid, p_.flags.aadharTouched,
              MarkKind::touched);

    BorderTextField* pan =
        textField(QStringLiteral("PAN Number"), QStringLiteral("Enter PAN Number"), p_.texts.pan);
    pan->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    pan->setMaxLength(10);
    pan->setOnChanged([this](const QString& text) {
        askValidationOff();
        if (p_.handlers.onPanChanged)
            p_.handlers.onPanChanged(text);
    });
    bindMarks(pan, p_.flags.panError, p_.flags.panValid, p_.flags.panTouched, MarkKind::touched);

    BorderTextField* licence =
        textField(QStringLiteral("Driving License No."),
                  QStringLiteral("Enter Driving License Number"), p_.texts.drivingLicence);
    licence->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    licence->setOnChanged([this](const QString& text) {
        askValidationOff();
        if (p_.handlers.onDrivingLicenceChanged)
            p_.handlers.onDrivingLicenceChanged(text);
    });
    bindMarks(licence, p_.flags.drivingLicenceError, p_.flags.drivingLicenceValid,
              p_.flags.drivingLicenceTouched, MarkKind::touched);

    GenericDocumentImageSection::Params documents;
    documents.title = QStringLiteral("KYC Documents");
    const Params::Files& f = p_.files;
    // Each entry ties one document to the host's observables for its image, its PDF, its stored
    // address and name, and the bytes of both forms, so the section works on the host's state and
    // not on its own copies.
    documents.documents = {
        DocumentConfig(QStringLiteral("Aadhaar Card"), DocumentType::aadhar, *f.aadharImage,
                       *f.aadharPdf, *f.aadharImageUrl, *f.aadharFileName, f.aadharImageBytes,
                       f.aadharPdfBytes),
        DocumentConfig(QStringLiteral("PAN Card"), DocumentType::pan, *f.panImage, *f.panPdf,
                       *f.panImageUrl, *f.panFileName, f.panImageBytes, f.panPdfBytes),
        DocumentConfig(QStringLiteral("Driving License"), DocumentType::drivingLicense,
                       *f.drivingLicenceImage, *f.drivingLicencePdf, *f.drivingLicenceImageUrl,
                       *f.drivingLicenceFileName, f.drivingLicenceImageBytes,
                       f.drivingLicencePdfBytes)};
    documents.onDocumentChanged = [this](DocumentType type, std::optional<QString> image,
                                         std::optional<QString> pdf) {
        // The section's document types are mapped to the host's; a type without a counterpart is
        // ignored. If an image and a PDF are both given, the image is the one reported.
        const std::optional<EmployeeDocumentType> kind =
            EmployeeDocumentTypes::fromDocumentType(type);
        if (!kind)
            return;
        if (image) {
            if (p_.handlers.onDocumentImagePicked)
                p_.handlers.onDocumentImagePicked(*image, *kind);
        } else if (pdf) {
            if (p_.handlers.onDocumentPdfPicked)
                p_.handlers.onDocumentPdfPicked(*pdf, *kind);
        }
    };
    documentSection_ = new GenericDocumentImageSection(std::move(documents));
    documentSection_->setObjectName(QStringLiteral("kycDocuments"));

    return FormUIHelper::buildRedesignCard(
        {FormUIHelper::buildRedesignRow({aadhar, pan}), licence, documentSection_});
}

// ---------------------------------------------------------------------------------------------
// Operations

void GenericEmployeeForm::clearImages() {
    // Both accessors give null while the sections are hidden or not yet built, so the call then
    // does nothing.
    if (GenericProfileImageSection* photo = profileSection())
        photo->clear();
    if (GenericDocumentImageSection* documents = documentSection())
        documents->clear();
}

QCoro::Task<> GenericEmployeeForm::openLocationSearch() {
    // Ignored while the host is loading, since the load may fill in the same address fields that a
    // pick would change.
    if (p_.flags.isLoading->get())
        co_return;
    askValidationOff();
    // The form can be destroyed while the search is open. After the co_await no member may be used
    // before this guard has been asked.
    const platform::async::Guard alive(this);
    auto showing = LocationSearchScreen::show();
    // Empty when the search ended without a place; the address then stays as it was.
    const std::optional<QVariantMap> answer = co_await std::move(showing);
    if (!alive || !answer)
        co_return;
    if (p_.handlers.onLocationPicked)
        p_.handlers.onLocationPicked(*answer);
}

// Runs all rules without stopping at the first failure, so one attempt marks each wrong field and
// shows a toast for each broken rule. The numbers in the comments give the order of the toasts.
bool GenericEmployeeForm::_validateForm() {
    // Marks of the untouched kind, such as photo, address and job title, appear only once an
    // attempt is recorded, so the errors set below would otherwise stay invisible.
    p_.flags.validationAttempted->set(true);
    bool ok = true;
    const auto rule = [&ok](bool passes, const QString& message) {
        if (passes)
            return;
        ok = false;
        ModernToast::showError(message);
    };
    Params::Flags& fl = p_.flags;

    // 1 Photo.
    const bool photo =
        p_.files.profileImage->get().has_value() || !p_.files.profileImageUrl->get().isEmpty();
    // A photo that is already stored counts as well as a newly picked one, so updating an employee
    // doesn't require a new upload.
    fl.profileImageError->set(!photo);
    rule(photo, QStringLiteral("Please upload profile image"));
    // 2 Location, 3 address.
    const bool location = !p_.texts.location->text().trimmed().isEmpty();
    // Both flags come from the same result, so one is always the opposite of the other. Text made
    // only of spaces counts as missing.
    fl.locationError->set(!location);
    fl.locationValid->set(location);
    rule(location, QStringLiteral("Please select your location"));
    const bool address = !p_.texts.address->text().trimmed().isEmpty();
    fl.addressError->set(!address);
    fl.addressValid->set(address);
    rule(address, QStringLiteral("Please enter your address"));
    // 4 Job title, 5 permissions.
    const bool title = p_.values.selectedJobTitle->get().has_value();
    fl.jobTitleError->set(!title);
    rule(title, QStringLiteral("Please select a job title"));
    const bool permissions = !p_.values.selectedPermissionNames->get().isEmpty();
    fl.permissionError->set(!permissions);
    rule(permissions, QStringLiteral("Please select at least one permission"));
    // 6 to 8 Identity numbers.
    static const QRegularExpression aadharPattern(QStringLiteral("^[0-9]{12}$"));
    static const QRegularExpression panPattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
    const QString aadharText = p_.texts.aadhar->text().trimmed();
    // The three identity numbers are optional: empty text passes, and only something typed is
    // checked.
    const bool aadhar = aadharText.isEmpty() || aadharPattern.match(aadharText).hasMatch();
    fl.aadharError->set(!aadhar);
    rule(aadhar, QStringLiteral("Please enter a valid 12-digit Aadhar number"));
    const QString panText = p_.texts.pan->text().trimmed();
    // The text is raised to upper case for the comparison only, so "abcde1234f" passes and the
    // field keeps what it holds.
    const bool pan = panText.isEmpty() || panPattern.match(panText.toUpper()).hasMatch();
    fl.panError->set(!pan);
    rule(pan, QStringLiteral("Please enter a valid PAN number (e.g., ABCDE1234F)"));
    const QString licenceText = p_.texts.drivingLicence->text().trimmed();
    // Only the length after trimming counts, with no pattern: seven characters fail, eight pass.
    const bool licence = licenceText.isEmpty() || licenceText.size() >= 8;
    fl.drivingLicenceError->set(!licence);
    rule(licence, QStringLiteral("Please enter a valid driving licence number"));
    // 9 Salary.
    const auto amount = [&rule](const QString& text, Params::Flag* error, Params::Flag* valid,
                                const QString& message) {
        // An empty amount is allowed: the error is dropped, no toast is shown and the valid flag
        // keeps its value. "250" sets valid, "abc" sets the error and fails the check.
        if (text.isEmpty()) {
            error->set(false);
            return;
        }
        const bool good = isNonNegativeNumber(text);
        error->set(!good);
        valid->set(good);
        rule(good, message);
    };
    amount(p_.texts.salary->text().trimmed(), fl.salaryError, fl.salaryValid,
           QStringLiteral("Please enter a valid salary amount"));
    // 10 Commission applicable, 11 commission.
    const QString choice = p_.values.commissionYesNo->get().trimmed();
    fl.commissionYesNoError->set(choice.isEmpty());
    rule(!choice.isEmpty(), QStringLiteral("Please select if commission is applicable"));
    // Only here is an empty commission an error, unlike an empty salary or incentive: once
    // commission applies, its value is required.
    if (choice == QLatin1String("yes")) {
        const QString commission = p_.texts.commission->text().trimmed();
        if (commission.isEmpty()) {
            fl.commissionError->set(true);
            rule(false, QStringLiteral("Please enter commission amount"));
        } else {
            const bool good = isNonNegativeNumber(commission);
            fl.commissionError->set(!good);
            fl.commissionValid->set(good);
            rule(good, QStringLiteral("Please enter a valid commission amount"));
        }
    } else {
        // The field is hidden in this case. Clearing both flags keeps leftover text or an old mark
        // from blocking the submit or showing up when the field returns.
        fl.commissionError->set(false);
        fl.commissionValid->set(false);
    }
    // 12 Incentive.
    amount(p_.texts.incentive->text().trimmed(), fl.incentiveError, fl.incentiveValid,
           QStringLiteral("Please enter a valid incentive amount"));
    return ok;
}

// Builds two lists that must stay in step: label number n names file number n. A photo and a PAN
// document as PDF give two files and the labels "profile,pan". The labels are joined with commas,
// so a label itself must not contain one.
std::pair<QStringList, QString> GenericEmployeeForm::collectFiles() const {
    QStringList files;
    QStringList labels;
    // Tells whether a file was there. The callers use this to try the PDF only when no image was
    // added, so a document never contributes two files.
    const auto add = [&files, &labels](const std::optional<QString>& file, const char* label) {
        if (!file)
            return false;
        files.append(*file);
        labels.append(QString::fromLatin1(label));
        return true;
    };
    const Params::Files& f = p_.files;
    add(f.profileImage->get(), "profile");
    if (!add(f.aadharImage->get(), "aadhar"))
        add(f.aadharPdf->get(), "aadhar");
    if (!add(f.panImage->get(), "pan"))
        add(f.panPdf->get(), "pan");
    if (!add(f.drivingLicenceImage->get(), "driving_licence"))
        add(f.drivingLicencePdf->get(), "driving_licence");
    if (!add(f.lightBillImage->get(), "light_bill"))
        add(f.lightBillPdf->get(), "light_bill");
    // The other documents live in the section itself, not in the host's observables, so they can
    // be read only while the section is available. Several of them may share the same label.
    if (GenericDocumentImageSection* documents = documentSection()) {
        for (const GenericDocumentImageSection::Entry& entry :
             documents->getOtherDocumentsList().get()) {
            if (!entry)
                continue;
            if (!add(entry->file, "Other Document"))
                add(entry->pdfFile, "Other Document");
        }
    }
    return {files, labels.join(QLatin1Char(','))};
}

void GenericEmployeeForm::submit() {
    // Busy from the press: further presses do nothing until the check has answered.
    if (submitting_.get() || p_.flags.isLoading->get())
        return;
    // Set before the coroutine starts, so a second press finds the flag up. The listener from the
    // constructor shows the button as busy at the same moment.
    submitting_.set(true);
    platform::async::fireAndForget(runSubmit(), this);
}

// Waits for the check and, if it passes, hands the files and labels to the host. A failed check
// sends nothing and only frees the button again.
QCoro::Task<> GenericEmployeeForm::runSubmit() {
    const platform::async::Guard alive(this);
    std::function<bool()> check = [this] { return _validateForm(); };
    auto checking = FormValidationUX::runValidation(this, shakeKey_, std::move(check));
    const bool valid = co_await std::move(checking);
    // The form may have been closed while the check was awaited; none of its members may be
    // touched then.
    if (!alive)
        co_return;
    if (valid && p_.handlers.onSubmit) {
        auto [files, labels] = collectFiles();
        p_.handlers.onSubmit(std::move(files), {}, std::move(labels));
    }
    // Asked a second time because the host's handler may close and destroy the form. The flag
    // covers only the check and the hand-over; a save that goes on after that keeps the button
    // busy through the host's loading flag.
    if (alive)
        submitting_.set(false);
}

} // namespace corvane
