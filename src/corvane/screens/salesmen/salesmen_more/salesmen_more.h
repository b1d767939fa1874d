// The salesman's "Dashboard" menu, the last tab of his shell: the shared menu screen with his
// profile header, eight entries (attendance, notifications, bank details, profile, privacy,
// terms, contact, app share), logout, the app version, refresh, and two business-mode switches
// through which a salesman works as a garage or a shop.
#pragma once

#include "corvane/widget/screen/more/business_mode_toggle_config.h"
#include "corvane/widget/screen/more/more_menu_item.h"
#include "platform/state/rx.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class DeleteController;
class GenericMoreScreen;
class GenericSalesmenHomeController;
class HomeScrollPosition;
class LogoutController;
class MoreRefreshHandle;
class ProfileDetailController;

class SalesmenMore final : public QWidget {
    Q_OBJECT
public:
    static const QString kShareFailed; // "Failed to share app. Please try again."
    static const QString kShareTitle;  // "Share Error"

    explicit SalesmenMore(QWidget* parent = nullptr);
    ~SalesmenMore() override;

    // Class-wide, for the shell's re-tap: glide the live menu to the top; run its refresh while
    // it is on screen. Both do nothing without a live menu.
    static void scrollToTop();
    static QCoro::Task<> refresh();

    // The two switches ("Garage Mode", "Shop Mode"), always drawn off, when the lower-cased login
    // type is "salesman" or the previous type "garage", "shop" or "salesman"; else none.
    [[nodiscard]] static QList<BusinessModeToggleConfig>
    modeToggles(const std::optional<QString>& loginType, const std::optional<QString>& previousType,
                const std::function<void(const QString& mode)>& onSwitch);
    // The switch: a loading dialog that a click outside does not close, the mode stored, the
    // switch request; on success the stored switch flag and the login type again. On failure (the
    // helper's toast) or an error the dialog is closed and the previously stored business mode
    // (or its absence) is put back.
    static QCoro::Task<> switchMode(QString mode,
                                    std::weak_ptr<GenericSalesmenHomeController> salesman);

    [[nodiscard]] GenericMoreScreen* screen() const { return screen_; }
    [[nodiscard]] QList<MoreMenuItem> menuItems() const;
    // The refresh: the profile without category data, then the login type.
    QCoro::Task<> refreshAction();
    // App share with the business name; a failure shows the "Share Error" toast.
    QCoro::Task<> handleAppShare();

private:
    void rebuild();
    [[nodiscard]] QWidget* buildProfileHeader() const;

    static const std::shared_ptr<HomeScrollPosition>& scrollPosition();
    static const std::shared_ptr<MoreRefreshHandle>& refreshHandle();

    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<LogoutController> logout_;
    std::shared_ptr<DeleteController> delete_;
    std::shared_ptr<GenericSalesmenHomeController> salesman_;
    GenericMoreScreen* screen_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
