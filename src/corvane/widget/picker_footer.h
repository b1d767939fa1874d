// The footer of the number pickers: "Cancel" on the left and the confirming button (filled in
// the primary colour, white label) on the right, equal widths, 12 apart.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvane {

class NormalButton;

struct PickerFooter {
    QWidget* row = nullptr;
    NormalButton* cancel = nullptr;
    NormalButton* confirm = nullptr;
};

[[nodiscard]] PickerFooter makePickerFooter(QWidget* parent, const QString& confirmLabel,
                                            std::function<void()> onCancel,
                                            std::function<void()> onConfirm);

} // namespace corvane
