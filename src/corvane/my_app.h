// The root component: registers the two controllers that live for the whole run
// (GarageAccessController, which also answers the host's "garage_access" channel, and
// ReferralController), then builds the app in the window: title, locale, theme, overlays and
// the navigator with the route table, opening the route "/" (the splash screen).
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace platform::nav {
class Navigator;
}

namespace corvane {

class GarageAccessController;

class MyApp final : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1String kTitle{"Velkora"};

    // The add-employee actions of the shared widgets and the job cards open the employee form.
    static void installEmployeeFormOpeners();

    // Installs the navigator's page host as the window's content.
    using RootPageInstaller = std::function<void(QWidget* page)>;

    // Builds the app in `window` (which owns this object).
    MyApp(QWidget* window, const RootPageInstaller& installRootPage);
    ~MyApp() override;

    [[nodiscard]] platform::nav::Navigator& navigator() const { return *navigator_; }
    [[nodiscard]] const std::shared_ptr<GarageAccessController>& garageAccessController() const {
        return garageAccessController_;
    }

private:
    void initState();
    void build(const RootPageInstaller& installRootPage);

    QPointer<QWidget> window_;
    platform::nav::Navigator* navigator_;
    std::shared_ptr<GarageAccessController> garageAccessController_;
};

} // namespace corvane
