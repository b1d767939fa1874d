// The prominent disclosure shown before the app asks for the location permission: what the
// position is used for, with "No thanks" and "Accept". Each button runs its action first and
// then closes the dialog with no result.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace corvane {

class CustomLogoutDialog;

class LocationDisclosureDialog final : public QWidget {
    Q_OBJECT
public:
    static const QString kTitle;
    static const QString kText;

    LocationDisclosureDialog(std::function<void()> onAccept, std::function<void()> onDecline,
                             QWidget* parent = nullptr);

    [[nodiscard]] CustomLogoutDialog* dialog() const { return dialog_; }

private:
    CustomLogoutDialog* dialog_;
};

} // namespace corvane
