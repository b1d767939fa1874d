// A ready-made confirmation: a question in the general confirmation dialog that closes itself
// with true (yes) or false (no). Callers show it through AppDialogHelper and await that value;
// a dialog dismissed another way gives no value.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvane {

class CustomLogoutDialog;

class YesNoDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor accent{0x7A, 0x78, 0xC9};

    YesNoDialog(const QString& title, const QString& message,
                const std::optional<QString>& yesText = std::nullopt,
                const std::optional<QString>& noText = std::nullopt, QWidget* parent = nullptr);

    [[nodiscard]] CustomLogoutDialog* dialog() const { return dialog_; }

private:
    CustomLogoutDialog* dialog_;
};

} // namespace corvane
