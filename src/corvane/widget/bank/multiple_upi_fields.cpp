/*
 * Shows the list of UPI ids and rebuilds it at two levels. The outer rebuilder watches the list
 * and makes all rows anew when it changes; each row has its own rebuilder that watches the three
 * flags of its id, so a new mark redraws that row alone. The widget changes neither the list nor
 * the flags: typing, adding, removing and choosing the primary go to the owner's callbacks with
 * the row's index, and the owner's change comes back through the watched values.
 */
#include "corvane/widget/bank/multiple_upi_fields.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/normal_text_button.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

MultipleUpiFields::MultipleUpiFields(MultipleUpiFieldsOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("multipleUpiFields"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Without a list there is nothing to watch, and buildRows then returns null.
    auto* rows = new platform::ui::RxRebuilder([this] { return buildRows(); }, this);
    if (options_.upiDetails)
        rows->watch(*options_.upiDetails);
    column->addWidget(rows);
}

QWidget* MultipleUpiFields::buildRows() {
    const auto upis =
        options_.upiDetails ? options_.upiDetails->get() : QList<std::shared_ptr<UpiDetailState>>{};
    // Returns before the add button is made, so an empty list shows no way to add an id.
    if (upis.isEmpty())
        return nullptr;
    auto* area = new QWidget();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (int i = 0; i < upis.size(); ++i) {
        const std::shared_ptr<UpiDetailState> upi = upis.at(i);
        // Worked out once for all rows: with two ids both can be deleted, with one it can't. Rows
        // are rebuilt when the list changes, so this and the captured index stay in step with it.
        const bool canRemove = upis.size() >= 2;
        // The row's own rebuilder keeps its state alive as long as it watches it.
        auto* row = new platform::ui::RxRebuilder(
            [this, i, upi, canRemove] { return buildRow(i, upi, canRemove); });
        row->watch(upi->isPrimary);
        row->watch(upi->hasError);
        row->watch(upi->isValid);
        column->addWidget(row);
    }
    auto* add = FormUIHelper::buildRedesignAddButton(
        [this] {
            if (options_.onAddUpi)
                options_.onAddUpi();
        },
        QStringLiteral("Add UPI ID"));
    add->setObjectName(QStringLiteral("addUpiButton"));
    column->addWidget(add, 0, Qt::AlignLeft);
    return area;
}

QWidget* MultipleUpiFields::buildRow(int index, const std::shared_ptr<UpiDetailState>& upi,
                                     bool canRemove) {
    auto* field = new BorderTextField();
    field->setObjectName(QStringLiteral("upiField%1").arg(index));
    // The label goes by position, not by the primary mark: if the second id is primary, the first
    // still reads "UPI ID" and offers "Set as Primary", while the second reads "Additional UPI ID"
    // and carries the mark.
    field->setLabel(index == 0 ? QStringLiteral("UPI ID") : QStringLiteral("Additional UPI ID"));
    field->setHint(QStringLiteral("Enter UPI ID"));
    // The text lives in the id's controller, not in the field, so what was typed outlasts a
    // rebuild of the row. The pointer holds because the row's rebuild function shares ownership of
    // the id.
    field->setController(&upi->upiController);
    field->setHasError(upi->hasError.get());
    field->setShowValidState(upi->isValid.get());
    field->setOnChanged([this, index](const QString& text) {
        if (options_.onUpiChanged)
            options_.onUpiChanged(index, text);
    });

    auto* suffix = new QWidget();
    auto* cells = new QHBoxLayout(suffix);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(2);
    if (upi->isPrimary.get()) {
        // Green even though disabled: the mark says which id is primary.
        auto* primary = new QToolButton();
        primary->setObjectName(QStringLiteral("upiPrimaryMark"));
        primary->setText(QStringLiteral("Primary"));
        primary->setAccessibleName(QStringLiteral("Primary UPI ID"));
        primary->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const QPixmap check = platform::ui::materialIconPixmap(QStringLiteral("check_circle"), 16,
                                                               StandardShades::green);
        QIcon icon;
        icon.addPixmap(check, QIcon::Normal);
        // Given for the disabled mode too, since QIcon would otherwise make a greyed version for
        // the disabled button.
        icon.addPixmap(check, QIcon::Disabled);
        primary->setIcon(icon);
        primary->setAutoRaise(true);
        // The disabled rule repeats the colour because the mark is disabled below; the single
        // arg() fills both places of %1.
        primary->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: 600; "
                                              "border: none; background: transparent; } "
                                              "QToolButton:disabled { color: %1; }")
                                   .arg(StandardShades::green.name()));
        primary->setEnabled(false);
        cells->addWidget(primary);
    } else {
        auto* setPrimary = new NormalTextButton(QStringLiteral("Set as Primary"), [this, index] {
            if (options_.onSetPrimaryUpi)
                options_.onSetPrimaryUpi(index);
        });
        setPrimary->setObjectName(QStringLiteral("upiSetPrimary"));
        setPrimary->setLabelStyle(ThemeColors::accent(), 600, 12);
        cells->addWidget(setPrimary);
    }
    // Does not ask for the primary mark, so the primary id can be deleted too; which id takes over
    // is up to the owner's callback.
    if (canRemove) {
        auto* remove = new QToolButton();
        remove->setObjectName(QStringLiteral("upiDelete"));
        remove->setAutoRaise(true);
        remove->setToolTip(QStringLiteral("Delete"));
        remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("delete_outline"), 20,
                                                               StandardShades::red)));
        remove->setCursor(Qt::PointingHandCursor);
        connect(remove, &QToolButton::clicked, this, [this, index] {
            if (options_.onRemoveUpi)
                options_.onRemoveUpi(index);
        });
        cells->addWidget(remove);
    }
    // The mark or link and the delete button travel inside the field as one suffix, so the field
    // returned is the whole row.
    field->setSuffixWidget(suffix);
    return field;
}

} // namespace corvane
