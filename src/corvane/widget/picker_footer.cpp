/*
 * Builds a row with a neutral cancel button and an accented confirm button, and returns plain
 * pointers to all three widgets. The buttons belong to the row and the row to the given parent, so
 * the returned struct owns nothing and its pointers last only as long as those widgets.
 */
#include "corvane/widget/picker_footer.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/normal_button.h"

#include <QHBoxLayout>
#include <QWidget>

namespace corvane {

PickerFooter makePickerFooter(QWidget* parent, const QString& confirmLabel,
                              std::function<void()> onCancel, std::function<void()> onConfirm) {
    PickerFooter footer;
    footer.row = new QWidget(parent);
    auto* layout = new QHBoxLayout(footer.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    footer.cancel = new NormalButton(QStringLiteral("Cancel"), std::move(onCancel), footer.row);
    footer.cancel->setObjectName(QStringLiteral("pickerCancel"));
    footer.cancel->setBackgroundColor(ThemeColors::neutralFill());
    footer.cancel->setTextColor(ThemeColors::neutralText());
    footer.confirm = new NormalButton(confirmLabel, std::move(onConfirm), footer.row);
    footer.confirm->setObjectName(QStringLiteral("pickerConfirm"));
    footer.confirm->setBackgroundColor(ThemeColors::accent());
    footer.confirm->setTextColor(ThemeColors::onAccent());
    // The list order sets the places, cancel first. Equal stretch shares the width, and zero
    // padding leaves the whole 44 of height to the label.
    for (NormalButton* button : {footer.cancel, footer.confirm}) {
        button->setButtonHeight(44);
        button->setFontSize(15);
        button->setPadding(QMargins());
        layout->addWidget(button, 1);
    }
    return footer;
}

} // namespace corvane
