/*
 * Turns the job sheet controller's observable values into form widgets and writes the user's edits
 * back to the same controller. The two section builders each return a rebuilder that makes the
 * whole section again when a login, business or lock value changes; nested rebuilders handle
 * single fields, so a changed error or success flag replaces one field and not the card. The lock
 * flags are read while the card is built and passed down as plain bools, so the inner lambdas rely
 * on the outer section watching those flags. The lambdas keep the controller as a raw pointer, so
 * it must outlive the widgets built here.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_condition_sections.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/fuel_level_slider.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/text_input_formatter.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

// Lists the digit filter ahead of the length limit so that, applied in that order, the limit
// counts digits alone: with a count of 7, a pasted "12,345,678" becomes "12345678" and is then cut
// to "1234567". The other order would spend part of the limit on the commas.
TextInputFormatterList digitsUpTo(int count) {
    return {std::make_shared<const DigitsOnlyPreservingComposingFormatter>(),
            std::make_shared<const LengthLimitingTextInputFormatter>(count)};
}

QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// The label is returned without a parent, so the caller must put it in a layout or it is never
// freed. The colour goes into the style sheet as it stands and must already be valid style sheet
// text, such as "#1F2937".
QLabel* styledLabel(const QString& text, qreal points, bool bold, const QString& color) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return label;
}

// The "KM" badge at the right end of the meter reading.
QWidget* kmBadge(bool disabled, bool error, bool valid) {
    const JobsheetConditionSections::KmBadgeLook look =
        JobsheetConditionSections::kmBadgeLook(disabled, error, valid);
    auto* badge = new QLabel(QStringLiteral("KM"));
    // The style sheet below selects by this object name, so the two must be changed together or
    // the badge loses its colours.
    badge->setObjectName(QStringLiteral("kmBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(32, 56);
    QFont font = badge->font();
    font.setPointSizeF(8);
    font.setWeight(QFont::DemiBold);
    badge->setFont(font);
    badge->setStyleSheet(
        QStringLiteral("QLabel#kmBadge { background: %1; border-left: 1px solid %2;"
                       " color: %3; }")
            .arg(rgba(look.background), rgba(look.border), rgba(look.text)));
    // The colours are stored as dynamic properties too, so they can be read back from the widget
    // as QColor values without parsing the style sheet.
    badge->setProperty("badgeBackground", look.background);
    badge->setProperty("badgeBorder", look.border);
    badge->setProperty("badgeText", look.text);
    return badge;
}

// A failed refresh of the chip's choices is only logged.
QCoro::Task<> refreshEmployees(QPointer<GenericJobsheetController> c) {
    // The controller can be destroyed before the refresh starts, in which case there is nothing to
    // do. The pointer is not used again after the await below.
    if (!c)
        co_return;
    // Both handlers together stop every C++ exception here, so whoever awaits this task sees a
    // normal end and keeps the choices it already has.
    try {
        auto refreshing = c->refreshEmployeeList();
        co_await std::move(refreshing);
    } catch (const std::exception& e) {
        AppLogger::w(QStringLiteral("Employee list refresh failed: ") +
                     QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::w(QStringLiteral("Employee list refresh failed"));
    }
}

void showLockedToast(const QLatin1String& message) {
    ModernToast::showError(QString(message));
}

} // namespace

// The login kinds are tested in order and the first that applies decides. A shop login is answered
// before the customer view is looked at, so a shop user outside the garage flow gets false even
// with customerView set, while a user with neither login gets true when customerView and
// garageFlow both hold.
bool JobsheetConditionSections::isConditionShown(bool garageLogin, bool shopLogin, bool garageFlow,
                                                 bool customerView) {
    if (garageLogin)
        return true;
    if (shopLogin)
        return garageFlow;
    return customerView && garageFlow;
}

bool JobsheetConditionSections::isJobDetailsShown(bool shopLogin, bool garageFlow) {
    return shopLogin && garageFlow;
}

// The background and the border and text pair are chosen separately. The disabled state affects
// the background alone, so a disabled badge with an error is gray100 behind a red border and red
// text. In both choices an error wins over a valid reading.
JobsheetConditionSections::KmBadgeLook
JobsheetConditionSections::kmBadgeLook(bool disabled, bool error, bool valid) {
    KmBadgeLook look;
    if (disabled)
        look.background = QColor(Shades::gray100);
    else if (error)
        look.background = QColor(Shades::red50);
    else if (valid)
        look.background = QColor(Shades::green50);
    else
        look.background = QColor(Shades::stone100);
    if (error) {
        look.border = QColor(Shades::red500);
        look.border.setAlphaF(0.3F);
        look.text = QColor(Shades::red500);
    } else if (valid) {
        look.border = QColor(Shades::emerald500);
        look.border.setAlphaF(0.3F);
        look.text = QColor(Shades::emerald500);
    } else {
        look.border = QColor(Shades::gray200);
        look.text = QColor(Shades::gray600);
    }
    return look;
}

// --- Job details -------------------------------------------------------------------------------

QWidget* JobsheetConditionSections::buildJobDetailsSection(GenericJobsheetController* c) {
    auto* section = new platform::ui::RxRebuilder([c]() -> QWidget* {
        // The test runs inside the lambda, so the section can appear or vanish after it was built;
        // a null result means there is nothing to show for now.
        if (!isJobDetailsShown(c->isShopUserSync(), c->isCoreBusinessGarageFlow()))
            return nullptr;
        const bool disabled = c->shouldDisableFields.get();
        auto* jobType = new BorderTextField;
        jobType->setObjectName(QStringLiteral("jobTypeField"));
        jobType->setLabel(QStringLiteral("Job Type"));
        jobType->setHint(QStringLiteral("Select Job Type"));
        jobType->setController(&c->jobTypeController);
        // Read-only whatever the lock says: the text shown comes from jobTypeController and can't
        // be typed here, while the description below follows the lock.
        jobType->setReadOnly(true);
        auto* description = new BorderTextField;
        description->setObjectName(QStringLiteral("jobDescriptionField"));
        description->setLabel(QStringLiteral("Job Description"));
        description->setHint(QStringLiteral("Enter Job Description"));
        description->setController(&c->jobDescriptionController());
        description->setReadOnly(disabled);
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("jobDetailsSection"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Job details")));
        column->addWidget(FormUIHelper::buildRedesignCard({jobType, description}));
        return box;
    });
    // The visibility test makes plain calls on the controller, so a changed login or business
    // reaches this section only through these watches.
    section->watch(c->loginType);
    section->watch(c->coreBusiness);
    section->watch(c->shouldDisableFields);
    return section;
}

// --- Vehicle condition -------------------------------------------------------------------------

QWidget* JobsheetConditionSections::buildVehicleConditionSection(GenericJobsheetController* c,
                                                                 ConditionOptions options) {
    // The options are captured by value because the lambda runs again long after this call has
    // returned. The employee list inside them is still a bare pointer, so the list itself must
    // live as long as the section.
    auto* section = new platform::ui::RxRebuilder([c, options]() -> QWidget* {
        const bool shown = isConditionShown(c->isGarageUserSync(), c->isShopUserSync(),
                                            c->isCoreBusinessGarageFlow(), options.isCustomerView);
        if (!shown)
            return nullptr;
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("vehicleConditionSection"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(
            FormUIHelper::buildRedesignSectionHeader(QStringLiteral("Vehicle condition")));
        column->addWidget(buildConditionCard(c, options));
        return box;
    });
    section->watch(c->loginType);
    section->watch(c->coreBusiness);
    section->watch(c->shouldDisableFields);
    // buildReadingRow and buildFuelLevel read these two locks as plain values, outside any inner
    // rebuilder. Without the watches here, a lock set after a load would not show until something
    // else rebuilt the section.
    section->watch(c->isFuelKmLocked);
    section->watch(c->isFuelLevelLocked);
    return section;
}

QWidget* JobsheetConditionSections::buildConditionCard(GenericJobsheetController* c,
                                                       const ConditionOptions& options) {
    // Read once for the whole card, so that the fields built in one pass agree on it; a later
    // change arrives as a full rebuild of the section.
    const bool disabled = c->shouldDisableFields.get();
    // A customer's draft holds the meter reading and the insurance: the fuel is the business's
    // to read and the job card type its to choose.
    if (options.isCustomerView)
        return FormUIHelper::buildRedesignCard(
            {buildReadingRow(c, disabled, false), buildInsurance(c, disabled)});
    return FormUIHelper::buildRedesignCard(
        {buildReadingRow(c, disabled, true), buildFuelLevel(c, disabled),
         buildEmployeeRow(c, options, disabled), buildInsurance(c, disabled)});
}

// Makes one rebuilder per field, each watching its own error and success flags, so a change in the
// meter's flags leaves the fuel range widget in place, and the reverse.
QWidget* JobsheetConditionSections::buildReadingRow(GenericJobsheetController* c, bool disabled,
                                                    bool withFuelRange) {
    auto* meter = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        const bool error = c->meterReadingError.get();
        const bool valid = c->meterReadingSuccess.get();
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("meterReadingField"));
        field->setLabel(QStringLiteral("Meter Reading"));
        field->setHint(QStringLiteral("Enter Meter Reading"));
        // The text is held by the controller's own text controller, so it survives when a flag
        // change replaces this field with a new one.
        field->setController(&c->meterReadingController);
        field->setInputFormatters(digitsUpTo(kMeterDigits));
        field->setHasError(error);
        field->setShowValidState(valid);
        field->setReadOnly(disabled);
        field->setSuffixWidget(kmBadge(disabled, error, valid));
        // Typing moves the flags without a check of the number itself: after a failed check,
        // entering "4" clears the error and marks the field valid. Deleting it again makes the
        // text empty, which takes the valid mark away but does not bring the error back.
        field->setOnChanged([c](const QString& text) {
            const bool typed = !text.trimmed().isEmpty();
            c->meterReadingTyping.set(true);
            // A reading typed after a failed check is no longer an error.
            if (typed)
                c->meterReadingError.set(false);
            c->meterReadingSuccess.set(typed);
        });
        return field;
    });
    meter->watch(c->meterReadingError);
    meter->watch(c->meterReadingSuccess);
    if (!withFuelRange)
        return FormUIHelper::buildRedesignRow({meter});

    // Captured as a plain value by the field and its handlers below; the section's watch on
    // isFuelKmLocked is what renews it.
    const bool locked = c->isFuelKmLocked.get();
    auto* range = new platform::ui::RxRebuilder([c, disabled, locked]() -> QWidget* {
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("fuelRangeField"));
        field->setLabel(QStringLiteral("Fuel Range"));
        field->setHint(QStringLiteral("Enter KM Range"));
        field->setController(&c->fuelKmController);
        field->setInputFormatters(digitsUpTo(kFuelRangeDigits));
        field->setHasError(c->fuelKmError.get());
        field->setShowValidState(c->fuelKmSuccess.get());
        field->setReadOnly(disabled || locked);
        // Repeats the read-only condition, so a change of text that does not come from typing,
        // such as one made through the text controller, can't mark a locked field as typed or
        // valid.
        field->setOnChanged([c, disabled, locked](const QString& text) {
            if (disabled || locked)
                return;
            c->fuelKmTyping.set(true);
            c->fuelKmSuccess.set(!text.trimmed().isEmpty());
        });
        // The tap handler is attached for the fuel range lock alone. A field that is read-only
        // just because the form is disabled gives no message.
        if (locked)
            field->setOnTap([] { showLockedToast(kFuelRangeLocked); });
        return field;
    });
    range->watch(c->fuelKmError);
    range->watch(c->fuelKmSuccess);
    return FormUIHelper::buildRedesignRow({meter, range});
}

// Unlike the other fields, this block is not wrapped in a rebuilder of its own: it listens to
// fuelLevel and updates the label and slider in place. A rebuild on each level change would
// replace the slider under the user's finger in the middle of a drag.
QWidget* JobsheetConditionSections::buildFuelLevel(GenericJobsheetController* c, bool disabled) {
    const bool locked = c->isFuelLevelLocked.get();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("fuelLevelBlock"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);

    auto* caption = new QHBoxLayout;
    caption->addWidget(styledLabel(QStringLiteral("Fuel Level"), 12.5, true,
                                   QColor(Shades::gray600).name().toUpper()));
    caption->addStretch(1);
    QLabel* value = styledLabel(QString(), 14, true, QColor(Shades::gray800).name().toUpper());
    value->setObjectName(QStringLiteral("fuelLevelValue"));
    caption->addWidget(value);
    column->addLayout(caption);

    auto* slider = new FuelLevelSlider;
    // The level is set before the change handler is attached, so showing the stored value is not
    // reported back to the controller as an edit.
    slider->setLevel(c->fuelLevel.get());
    value->setText(QString::number(c->fuelLevel.get()) + QLatin1Char('%'));
    // A locked slider stays enabled as long as the form is, because a disabled widget gets no
    // mouse input and the locked-touch message could then not be shown.
    slider->setEnabled(!disabled);
    slider->setLocked(locked);
    slider->setOnLockedTouch([] { showLockedToast(kFuelLevelLocked); });
    slider->setOnLevelChanged([c, disabled, locked](int level) {
        if (disabled || locked)
            return;
        c->fuelLevel.set(level);
    });
    // The value label and the thumb follow the stored level (a load, a reset).
    QPointer<QLabel> valueRef(value);
    // The listener belongs to the controller's value, not to these widgets, so it holds guarded
    // pointers that turn null if a widget is destroyed first.
    QPointer<FuelLevelSlider> sliderRef(slider);
    auto watch = std::make_shared<platform::state::Subscription>(
        c->fuelLevel.listen([valueRef, sliderRef](const int& level) {
            if (valueRef)
                valueRef->setText(QString::number(level) + QLatin1Char('%'));
            // The thumb is moved only when its rounded position differs from the stored level. A
            // drag that has just stored 42 therefore leaves the thumb where the finger put it,
            // while a load that stores 80 moves it.
            if (sliderRef && FuelLevelSlider::roundedLevel(sliderRef->value()) != level)
                sliderRef->setLevel(level);
        }));
    // This connection owns the subscription and ends it with the block. Every rebuild of the card
    // makes a new block with a new listener, so without the cancel the old ones could stay
    // registered on fuelLevel.
    QObject::connect(box, &QObject::destroyed, [watch] { watch->cancel(); });
    column->addWidget(slider);

    auto* scale = new QHBoxLayout;
    scale->setContentsMargins(22, 0, 22, 0);
    const QStringList marks = {QStringLiteral("E"), QStringLiteral("¼"), QStringLiteral("½"),
                               QStringLiteral("¾"), QStringLiteral("F")};
    // A stretch goes before every mark but the first, which gives four equal gaps between five
    // marks and puts "E" and "F" at the two ends.
    for (int i = 0; i < marks.size(); ++i) {
        if (i > 0)
            scale->addStretch(1);
        scale->addWidget(
            styledLabel(marks.at(i), 10, false, QColor(Shades::gray400).name().toUpper()));
    }
    column->addLayout(scale);
    return box;
}

QWidget* JobsheetConditionSections::buildEmployeeRow(GenericJobsheetController* c,
                                                     const ConditionOptions& options,
                                                     bool disabled) {
    QWidget* first = nullptr;
    if (options.isCustomerView) {
        first = new QWidget;
        first->setObjectName(QStringLiteral("employeePlaceholder"));
    } else {
        platform::state::RxList<EmployeeListData>* employees = options.employeeList;
        // Copied out of the options because the rebuilder's lambda outlives this call and must not
        // refer to the caller's struct.
        const auto jobSheetId = options.jobSheetId;
        auto* chip =
            new platform::ui::RxRebuilder([c, employees, jobSheetId, disabled]() -> QWidget* {
                EmployeeAssignChipConfig<EmployeeListData> config;
                config.selectedEmployees = c->selectedEmployees.get();
                // The choice goes to the controller and not into the chip; the watch on
                // selectedEmployees then rebuilds the chip with the new selection.
                config.onChanged = [c](QList<EmployeeListData> chosen) {
                    c->selectedEmployees.assignAll(std::move(chosen));
                };
                // Asked for again at each rebuild of the chip. Both a missing getter and a getter
                // without an id end up as an empty string in the config.
                const std::optional<QString> id = jobSheetId ? jobSheetId() : std::nullopt;
                config.jobsheetId = id.value_or(QString());
                config.isDisabled = disabled;
                // Reads the list at the moment of the call, so employees loaded after the chip was
                // built are included. Without a list the chip simply has no choices.
                config.getEmployees = [employees] {
                    return employees ? employees->get() : QList<EmployeeListData>();
                };
                // The watcher dereferences the list, so it is set only when there is one.
                if (employees) {
                    config.watchEmployees = [employees](std::function<void()> changed) {
                        return employees->listen([changed](const auto&) { changed(); });
                    };
                }
                config.onRefresh = [c] {
                    return refreshEmployees(QPointer<GenericJobsheetController>(c));
                };
                config.getId = [](const EmployeeListData& e) { return e.id; };
                config.getName = [](const EmployeeListData& e) { return e.username; };
                config.singleSelect = false;
                config.asTextField = true;
                config.fieldLabel = QStringLiteral("Employee Selection");
                config.fieldHint = QStringLiteral("Select Employee");
                auto* built = new EmployeeAssignChip(config);
                built->setObjectName(QStringLiteral("employeeChip"));
                return built;
            });
        chip->watch(c->selectedEmployees);
        first = chip;
    }

    // Kept as a raw pointer by the lambdas below, so the job sheet controller must hold on to the
    // same list controller for as long as this row exists.
    CustomListController* lists = c->customListController.get();
    auto* type = new platform::ui::RxRebuilder([c, lists, disabled]() -> QWidget* {
        const QList<JobCardTypeData> items = lists->jobCardTypeList.get();
        auto* field = new BorderTextField;
        field->setObjectName(QStringLiteral("jobCardTypeField"));
        field->setLabel(QStringLiteral("Job Card Type"));
        field->setHint(QStringLiteral("Select Job Card Type"));
        // Each entry carries its index in items as its value, so two types with the same name
        // remain separate choices. A type without a name is listed as "N/A".
        QList<DropdownItem> entries;
        for (int i = 0; i < items.size(); ++i)
            entries.append({QVariant(i), items.at(i).name.value_or(QStringLiteral("N/A")), {}});
        field->setDropdownItems(entries);
        // The stored type is looked up by id and name together, and the first match is selected.
        // If the loaded list does not contain it, no value is set on the field.
        if (const auto& selected = lists->selectedJobCardType.get()) {
            for (int i = 0; i < items.size(); ++i) {
                if (items.at(i).id == selected->id && items.at(i).name == selected->name) {
                    field->setSelectedValue(QVariant(i));
                    break;
                }
            }
        }
        field->setHasError(lists->jobCardTypeError.get());
        field->setShowValidState(lists->jobCardTypeValid.get());
        // Captures the very list the entries were made from, so an index still means the type the
        // user saw even if jobCardTypeList has been reloaded since.
        field->setOnDropdownChanged([lists, items, disabled](const QVariant& value) {
            if (disabled)
                return;
            // An empty value becomes -1 and is dropped by the range test, so the stored type stays
            // as it was; with three types, indexes 0 to 2 are accepted.
            const int index = value.isValid() && !value.isNull() ? value.toInt() : -1;
            if (index < 0 || index >= items.size())
                return;
            lists->selectedJobCardType.set(items.at(index));
        });
        return field;
    });
    // The choice is part of what the field shows, so it is watched along with the list and the two
    // flags: a type set by a load appears here in the same way as one picked by hand.
    type->watch(lists->jobCardTypeList);
    type->watch(lists->selectedJobCardType);
    type->watch(lists->jobCardTypeError);
    type->watch(lists->jobCardTypeValid);
    QWidget* row = FormUIHelper::buildRedesignRow({first, type}, {}, options.isCustomerView);
    row->setObjectName(QStringLiteral("employeeRow"));
    return row;
}

QWidget* JobsheetConditionSections::buildInsurance(GenericJobsheetController* c, bool disabled) {
    auto* palette = new platform::ui::RxRebuilder([c, disabled]() -> QWidget* {
        // The order matters, since the stored value is matched to these entries by position below.
        const QList<QString> items = {QStringLiteral("Yes"), QStringLiteral("No")};
        // Compared in lower case, so "YES", "Yes" and "yes" all select the first entry. Any other
        // text, the empty string included, leaves both unselected.
        const QString stored = c->insurance.get().toLower();
        std::optional<QString> chosen;
        if (stored == QLatin1String("yes"))
            chosen = items.at(0);
        else if (stored == QLatin1String("no"))
            chosen = items.at(1);
        SelectionPaletteOptions options;
        options.itemColors = ItemColors{{QStringLiteral("YES"), QColor(Shades::greenTone25)},
                                        {QStringLiteral("NO"), QColor(Shades::redTone41)}};
        QWidget* built = FormUIHelper::buildRedesignSelectionPalette<QString>(
            [](const QString& item) { return item; }, items, QStringLiteral("Insurance"),
            [c, disabled](std::optional<QString> picked) {
                if (disabled)
                    return;
                // A cleared choice is stored as an empty string, which the next rebuild shows as
                // nothing selected.
                c->insurance.set(picked.value_or(QString()));
            },
            chosen, options);
        built->setObjectName(QStringLiteral("insurancePalette"));
        return built;
    });
    palette->watch(c->insurance);
    return palette;
}

} // namespace corvane
