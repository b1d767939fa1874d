/*
 * Shows the chosen employees as a pill or a read-only field and lets the user change them in a
 * dialog. openSheet copies the configured selection into working_, row taps edit only that copy,
 * and Done hands it to the parent, passes its ids to the assign callback and then either reports
 * completion or gives the parent the earlier selection back. Taps left unconfirmed are dropped at
 * the next opening. sheetOpen_ keeps a second dialog from being opened, submitting_ a second Done
 * from being sent, and code that runs later checks that the chip still exists before it touches
 * it.
 */
#include "corvane/widget/chips/employee_assign_chip.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/rx.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QtMath>

#include <exception>

namespace corvane {

namespace {

const QString kArrowIcon = QStringLiteral("keyboard_arrow_down_rounded");
const QString kLockIcon = QStringLiteral("lock_outline");
// A function, unlike the constants around it, so the theme is asked for the colour at each paint.
QColor kLockedColor() {
    return ThemeColors::subtleText();
}
constexpr int kPillTextSize = 12;
constexpr int kPillIconSize = 16;
constexpr int kPillGap = 4;
constexpr int kPillPaddingX = 12;
constexpr int kPillPaddingY = 6;

QFont pillFont() {
    QFont font;
    font.setPixelSize(kPillTextSize);
    font.setWeight(QFont::Medium);
    return font;
}

// The pill look: the label and, 4 px after it, an arrow (a lock when disabled).
class EmployeePill final : public QAbstractButton {
public:
    explicit EmployeePill(QWidget* parent)
        : QAbstractButton(parent) {
        setObjectName(QStringLiteral("employeeAssignPill"));
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void setLocked(bool locked) {
        locked_ = locked;
        setEnabled(!locked);
        setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
        setAccessibleDescription(locked ? QStringLiteral("Locked")
                                        : QString(EmployeeAssignChip::kSelectEmployee));
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        // The width is the text plus 44 (two paddings of 12, the gap of 4, the icon of 16). Text
        // 60.3 wide counts as 61 + 1 = 62, giving 106, and paintEvent takes the same 44 off again,
        // so a pill at its hint has 62 for the text. The height is the taller of text and icon
        // plus 12, so at least 28.
        const QFontMetricsF metrics(pillFont());
        const int textWidth = qCeil(metrics.horizontalAdvance(text())) + 1;
        const int height = qMax(qCeil(metrics.height()), kPillIconSize) + 2 * kPillPaddingY;
        return {2 * kPillPaddingX + textWidth + kPillGap + kPillIconSize, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = locked_ ? kLockedColor() : ThemeColors::accent();
        QColor fill = color;
        fill.setAlphaF(0.08);
        QColor border = color;
        border.setAlphaF(hasFocus() ? 0.7 : 0.25);
        // The half-pixel inset centres the 1 px border on the outermost pixels; on the bare rect
        // half of it would fall outside the widget. The radius is half the box height, which makes
        // the ends full half circles.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = box.height() / 2.0;
        p.setPen(QPen(border, hasFocus() ? 1.5 : 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(box, radius, radius);
        const QFont font = pillFont();
        p.setFont(font);
        p.setPen(color);
        const int iconLeft = width() - kPillPaddingX - kPillIconSize;
        // In a pill squeezed below its hint the text gives way and ends in an ellipsis, while the
        // icon keeps its place at the right. The width stops at 0, so it cannot go negative.
        const int textWidth = qMax(0, iconLeft - kPillGap - kPillPaddingX);
        p.drawText(QRect(kPillPaddingX, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(text(), Qt::ElideRight, textWidth));
        p.drawPixmap(iconLeft, (height() - kPillIconSize) / 2,
                     platform::ui::materialIconPixmap(locked_ ? kLockIcon : kArrowIcon,
                                                      kPillIconSize, color, devicePixelRatioF()));
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Return and Enter click the pill too. Other keys, Space among them, and any key on a
        // locked pill go to the base class.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled()) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

private:
    bool locked_ = false;
};

QLabel* fieldIcon(bool locked) {
    auto* icon = new QLabel;
    icon->setObjectName(locked ? QStringLiteral("employeeFieldLock")
                               : QStringLiteral("employeeFieldArrow"));
    const int size = locked ? 16 : 20;
    // The pixmap is made for a pixel ratio of 2 whatever the screen, and the label scales it into
    // its fixed size.
    icon->setPixmap(platform::ui::materialIconPixmap(locked ? kLockIcon : kArrowIcon, size,
                                                     ThemeColors::mutedText(), 2.0));
    icon->setFixedSize(size, size);
    icon->setScaledContents(true);
    // Clicks on the icon pass through to the widget it sits in, so the icon does not swallow a tap
    // meant to open the dialog.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

} // namespace

EmployeeAssignChip::EmployeeAssignChip(EmployeeAssignChipSetup setup, QWidget* parent)
    : QWidget(parent)
    , setup_(std::move(setup)) {
    setObjectName(QStringLiteral("employeeAssignChip"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // At creation the working selection holds every entry, even in single-select mode.
    working_ = setup_.selectedEmployees;
    // Needs the layout and setup_ in place: the pill or field is added to the one and filled from
    // the other.
    rebuildLook();
}

EmployeeAssignChip::~EmployeeAssignChip() = default;

// setup_ is replaced first because both calls below read it. Ticks not yet confirmed are lost. A
// dialog that is already open uses the new callbacks for its names, candidates and ids, but keeps
// the title and the selection mode it was built with.
void EmployeeAssignChip::setSetup(EmployeeAssignChipSetup setup) {
    setup_ = std::move(setup);
    resetWorkingSelection();
    submitting_ = false;
    rebuildLook();
}

QString EmployeeAssignChip::labelFor(const EmployeeAssignChipSetup& setup) {
    const Entries& selected = setup.selectedEmployees;
    if (selected.isEmpty())
        return QString(kSelectEmployee);
    // Two or more entries show as a count in multi-select mode; in single-select mode the first
    // entry's name stands for them all. A missing or blank name falls back to the placeholder.
    if (!setup.singleSelect && selected.size() >= 2)
        return QString::number(selected.size()) + QString(kEmployeesSelected);
    const QString name =
        setup.getName ? setup.getName(selected.first()).value_or(QString()).trimmed() : QString();
    return name.isEmpty() ? QString(kSelectEmployee) : name;
}

QString
EmployeeAssignChip::idsText(const Entries& selection,
                            const std::function<std::optional<qint64>(const Entry&)>& getId) {
    // Joins the ids in selection order, leaving out missing ids, ids below 1 and repeats: 7, none,
    // 0, 7, 3 becomes "7,3". Without getId, or with nothing usable, the result is empty.
    QStringList parts;
    QSet<qint64> seen;
    for (const Entry& entry : selection) {
        const std::optional<qint64> id = getId ? getId(entry) : std::nullopt;
        if (!id || *id < 1 || seen.contains(*id))
            continue;
        seen.insert(*id);
        parts.append(QString::number(*id));
    }
    return parts.join(QLatin1Char(','));
}

// --- Look ---------------------------------------------------------------------------------

void EmployeeAssignChip::rebuildLook() {
    // Can be called again after each change of setup: the widget of the other look is deleted,
    // which also takes it out of the layout, and the one needed is made once and then reused. So
    // at most one of pill_ and field_ is set afterwards.
    const QString text = label();
    const bool locked = setup_.isDisabled;
    if (setup_.asTextField) {
        if (pill_ != nullptr) {
            delete pill_;
            pill_ = nullptr;
        }
        if (field_ == nullptr) {
            field_ = new BorderTextField(this);
            field_->setObjectName(QStringLiteral("employeeAssignField"));
            field_->setReadOnly(true);
            layout()->addWidget(field_);
        }
        field_->setLabel(setup_.fieldLabel);
        field_->setHint(setup_.fieldHint.value_or(QString(kSelectEmployee)));
        // The placeholder label shows as an empty field, so the hint is seen instead.
        field_->controller()->setText(text == kSelectEmployee ? QString() : text);
        field_->setSuffixWidget(fieldIcon(locked));
        field_->setFieldDisabled(locked);
        if (locked)
            field_->setOnTap({});
        else
            field_->setOnTap([this] { openSheet(); });
        return;
    }
    if (field_ != nullptr) {
        delete field_;
        field_ = nullptr;
    }
    if (pill_ == nullptr) {
        auto* pill = new EmployeePill(this);
        connect(pill, &QAbstractButton::clicked, this, [this] { openSheet(); });
        layout()->addWidget(pill);
        pill_ = pill;
    }
    pill_->setText(text);
    pill_->setAccessibleName(text);
    // The cast holds because pill_ is only ever given the EmployeePill made above.
    static_cast<EmployeePill*>(pill_)->setLocked(locked);
}

// --- Opening the dialog -------------------------------------------------------------------

void EmployeeAssignChip::resetWorkingSelection() {
    // Single-select mode keeps just the first entry, the one labelFor names: {A, B} becomes {A}.
    working_ = setup_.selectedEmployees;
    if (setup_.singleSelect && working_.size() > 1)
        working_ = Entries{working_.first()};
}

void EmployeeAssignChip::openSheet() {
    // This also covers the pill, whose click stays connected while it is locked.
    if (setup_.isDisabled || sheetOpen_)
        return;
    sheetOpen_ = true;
    submitting_ = false;
    // The dialog starts in its loading state only when there is nothing to list yet; a missing
    // getEmployees counts as an empty list. Both coroutines below share the flag, so it lives as
    // long as either needs it.
    const bool empty = !setup_.getEmployees || setup_.getEmployees().isEmpty();
    auto loading = std::make_shared<platform::state::Rx<bool>>(empty);
    // Must come before the dialog is built, since its rows ask isSelected, which reads working_.
    resetWorkingSelection();
    // The reload runs while the dialog is already up; the list shows what it has meanwhile.
    platform::async::fireAndForget(refreshList(setup_.onRefresh, loading), this);
    platform::async::fireAndForget(showSheet(std::move(loading)), this);
}

// Works on its parameters alone, which the coroutine keeps for itself, so a setSetup during the
// reload does not change what it is awaiting.
QCoro::Task<> EmployeeAssignChip::refreshList(std::function<QCoro::Task<>()> onRefresh,
                                              std::shared_ptr<platform::state::Rx<bool>> loading) {
    try {
        if (onRefresh) {
            auto refreshing = onRefresh();
            co_await std::move(refreshing);
        }
    } catch (...) {
        AppLogger::d(QStringLiteral("Error refreshing employee list: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // Reached after a failure or without an onRefresh as well; otherwise a dialog opened on an
    // empty list would stay in its loading state.
    loading->set(false);
}

QCoro::Task<> EmployeeAssignChip::showSheet(std::shared_ptr<platform::state::Rx<bool>> loading) {
    const QPointer<EmployeeAssignChip> self(this);
    AppDialogHelper::ContentBuilder builder = [self, loading]() -> QWidget* {
        return self ? self->buildDialog(loading) : nullptr;
    };
    try {
        // Refused at once (nothing shown) while another dialog or sheet of the app is up.
        auto shown = AppDialogHelper::showDialog(this, std::move(builder), true);
        co_await std::move(shown);
    } catch (...) {
        AppLogger::e(QStringLiteral("Could not open the employee picker"),
                     ControllerRequest::errorText(std::current_exception()));
    }
    // Runs whether the dialog was closed, refused or failed to open, so that the chip can be
    // opened again. The chip may have been destroyed during the wait, hence the check.
    if (self)
        self->sheetOpen_ = false;
}

QWidget* EmployeeAssignChip::buildDialog(std::shared_ptr<platform::state::Rx<bool>> loading) {
    // The callbacks below hold this guarded pointer instead of `this`, as the dialog may outlive
    // the chip. Without the chip, or without the matching setup callback, they give an empty list,
    // no text or "not selected", and taps do nothing.
    const QPointer<EmployeeAssignChip> self(this);
    EmployeeAssignDialog::Params params;
    params.title = setup_.sheetTitle.value_or(QString(kSelectEmployee));
    params.singleSelect = setup_.singleSelect;
    params.windowSize = window()->size();
    params.loading = std::move(loading);
    params.candidates = [self] {
        return self && self->setup_.getEmployees ? self->setup_.getEmployees() : Entries();
    };
    params.watchCandidates = setup_.watchEmployees;
    params.name = [self](const Entry& entry) -> std::optional<QString> {
        return self && self->setup_.getName ? self->setup_.getName(entry) : std::nullopt;
    };
    params.subtitle = [self](const Entry& entry) -> std::optional<QString> {
        return self && self->setup_.getSubtitle ? self->setup_.getSubtitle(entry) : std::nullopt;
    };
    params.isSelected = [self](const Entry& entry) { return self && self->isSelected(entry); };
    params.onRowTap = [self](const Entry& entry) {
        if (self)
            self->handleItemTap(entry);
    };
    params.onDone = [self] {
        if (self)
            self->handleDoneTap();
    };
    params.onAddNew = [self] {
        if (self)
            self->handleAddNew();
    };
    auto* dialog = new EmployeeAssignDialog(std::move(params));
    dialog_ = dialog;
    return dialog;
}

// --- Selection ----------------------------------------------------------------------------

bool EmployeeAssignChip::isSelected(const Entry& entry) const {
    // Entries are compared by id, not as objects, so a reloaded list with new objects for the same
    // employees still shows the right ticks.
    if (!setup_.getId)
        return false;
    const std::optional<qint64> id = setup_.getId(entry);
    if (!id)
        return false;
    for (const Entry& chosen : working_) {
        if (setup_.getId(chosen) == id)
            return true;
    }
    return false;
}

void EmployeeAssignChip::handleItemTap(const Entry& entry) {
    const bool selected = isSelected(entry);
    if (setup_.singleSelect) {
        // Tapping the chosen row clears the choice; tapping another replaces it, so single-select
        // holds at most one entry.
        working_ = selected ? Entries() : Entries{entry};
        return;
    }
    if (selected) {
        const std::optional<qint64> id = setup_.getId(entry);
        // Removes every entry with this id, so a selection that held the employee twice is cleared
        // by one tap. getId is set here, since isSelected returns false without it.
        working_.removeIf([&](const Entry& chosen) { return setup_.getId(chosen) == id; });
        return;
    }
    // Not selected means no entry has its id (a missing id never matches).
    working_.append(entry);
}

// --- Confirming ---------------------------------------------------------------------------

void EmployeeAssignChip::handleDoneTap() {
    // A repeated Done is ignored until submit, setSetup or openSheet clears the flag.
    if (submitting_)
        return;
    submitting_ = true;
    if (dialog_)
        platform::ui::OverlayHost::closeEnclosing(dialog_);
    // Everything is copied before onChanged runs, because the parent may call setSetup from it,
    // which replaces setup_ and working_. The earlier selection would then be gone and could not
    // be given back.
    Submission submission{.jobsheetId = setup_.jobsheetId,
                          .ids = idsText(working_, setup_.getId),
                          .chosen = working_,
                          .before = setup_.selectedEmployees,
                          .onAssign = setup_.onAssign,
                          .onChanged = setup_.onChanged,
                          .onDone = setup_.onDone};
    // The parent stores the choice and hands the chip a new configuration, which redraws it.
    if (submission.onChanged)
        submission.onChanged(submission.chosen);
    platform::async::fireAndForget(
        submit(QPointer<EmployeeAssignChip>(this), std::move(submission)), this);
}

QCoro::Task<> EmployeeAssignChip::submit(QPointer<EmployeeAssignChip> chip, Submission submission) {
    // Without an onAssign the choice counts as taken, and onDone runs straight away.
    bool taken = true;
    if (submission.onAssign) {
        try {
            auto assigning = submission.onAssign(submission.jobsheetId, submission.ids);
            taken = co_await std::move(assigning);
            if (!taken)
                AppLogger::w(QStringLiteral("Employee assignment not taken for job sheet ") +
                             submission.jobsheetId + QStringLiteral(": the selection goes back"));
        } catch (...) {
            // An exception is handled like a refusal. With {A} before and {A, B} chosen, the
            // parent gets onChanged({A, B}) at Done, then onChanged({A}) here, and onDone does not
            // run.
            taken = false;
            AppLogger::e(QStringLiteral("Employee assignment failed for job sheet ") +
                             submission.jobsheetId,
                         ControllerRequest::errorText(std::current_exception()));
        }
    }
    // Only this flag needs the chip; the callbacks below come from the submission's own copies.
    if (chip)
        chip->submitting_ = false;
    if (!taken) {
        // The parent shows the selection it had before "Done" again.
        if (submission.onChanged)
            submission.onChanged(submission.before);
        co_return;
    }
    if (submission.onDone)
        submission.onDone(submission.chosen);
}

void EmployeeAssignChip::handleAddNew() {
    // Copied before the dialog closes, so the call below does not depend on setup_ staying
    // unchanged meanwhile. The caller's own handler comes first, then the installed opener; with
    // neither, only a warning is logged.
    const std::function<void()> onAddNew = setup_.onAddNew;
    if (dialog_)
        platform::ui::OverlayHost::closeEnclosing(dialog_);
    if (onAddNew) {
        onAddNew();
        return;
    }
    if (const EmployeeFormOpener::Opener& opener = EmployeeFormOpener::opener()) {
        opener();
        return;
    }
    AppLogger::w(QStringLiteral("No employee form is installed: \"Add New\" opens nothing"));
}

} // namespace corvane
