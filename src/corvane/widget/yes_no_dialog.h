// A ready-made confirmation: a question in the general confirmation dialog that closes itself
// with true (yes) or false (no). Callers show it through AppDialogHelper and await that value;
// a dialog dismissed another way gives no value.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "corvane/utils/theme_colors.h"
#include <optional>

namespace corvane {

class CustomLogoutDialog;

class YesNoDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor accent = detail::argb(Shades::brand500);

    YesNoDialog(const QString& title, const QString& message,
                const std::optional<QString>& yesText = std::nullopt,
                const std::optional<QString>& noText = std::nullopt, QWidget* parent = nullptr);

    [[nodiscard]] CustomLogoutDialog* dialog() const { return dialog_; }

private:
    CustomLogoutDialog* dialog_;
};

} // namespace corvane
