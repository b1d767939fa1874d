#include "corvane/utils/helper/location_helper.h"
#include "corvane/utils/app_theme.h"

#include "build_config.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/reply_end.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/clock.h"
#include "platform/async/completion.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/number/amount.h"
#include "platform/services/preferences.h"
#include "platform/services/services.h"
#include "platform/state/rx.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <qcoro/qcoronetworkreply.h>

#include <exception>
#include <memory>
#include <stdexcept>

namespace corvane {

using platform::services::GeoPosition;
using platform::services::LocationAccuracy;
using platform::services::LocationPermission;

namespace {

LocationHelper::Prompts& prompts() {
    static LocationHelper::Prompts instance;
    return instance;
}

std::optional<LocationHelper::GeocodeService>& geocodeOverride() {
    static std::optional<LocationHelper::GeocodeService> instance;
    return instance;
}

// A build setting, empty by default: without it no address is looked up.
const QString kDefaultGeocodeBaseUrl = QStringLiteral(VELKORA_BUILD_GEOCODE_BASE_URL);

// Runs `task` for at most `limitMs` on the app's Clock. Nothing when the time ran out first;
// the task's own failure is passed on. A task still running after the limit finishes on its
// own, and its result is dropped.
template <typename T>
QCoro::Task<std::optional<T>> withinTimeLimit(QCoro::Task<T> task, qint64 limitMs) {
    struct Race {
        std::optional<T> value;
        std::exception_ptr error;
        std::shared_ptr<platform::async::detail::Completion> done =
            std::make_shared<platform::async::detail::Completion>();
    };
    auto race = std::make_shared<Race>();
    auto runner = [](QCoro::Task<T> inner, std::shared_ptr<Race> state) -> QCoro::Task<> {
        try {
            state->value = co_await std::move(inner);
        } catch (...) {
            state->error = std::current_exception();
        }
        if (!state->done->isDone())
            state->done->complete();
    };
    auto timer = platform::async::Clock::instance().callAfter(limitMs, nullptr, [race] {
        if (!race->done->isDone())
            race->done->complete();
    });
    platform::async::fireAndForget(runner(std::move(task), race));
    co_await platform::async::detail::Completion::wait(race->done);
    timer.cancel();
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(race->value);
}

bool isDenied(LocationPermission permission) {
    return permission == LocationPermission::Denied ||
           permission == LocationPermission::DeniedForever;
}

bool targetAlive(const LocationHelper::Target& target) {
    return platform::async::Guard(target.owner.data()).isAlive();
}

bool hasCoordinates(const LocationHelper::Target& target) {
    return !target.latitude->get().isEmpty() && !target.longitude->get().isEmpty();
}

void setAddressText(const LocationHelper::Target& target, const QString& text) {
    if (target.setAddressText)
        target.setAddressText(text);
}

// The rounded white box of the location dialogs: icon, title, text and two buttons. Each
// button closes the dialog with its own result.
QWidget* buildLocationDialog(const QString& title, const QString& text, const QString& cancelText,
                             const QString& confirmText) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("locationDialog"));
    box->setStyleSheet(
        AppTheme::panelSheet(QStringLiteral("QFrame#locationDialog"), AppTheme::Panel::Dialog, 20));
    box->setMaximumWidth(400);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* circle = new QFrame(box);
    circle->setFixedSize(60, 60);
    QColor tint = ThemeColors::accent();
    tint.setAlphaF(0.1F);
    circle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 30px;").arg(tint.name(QColor::HexArgb)));
    auto* circleLayout = new QHBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    circleLayout->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("location_on"), 30, ThemeColors::accent()), 0,
        Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    auto* titleLabel = new QLabel(title, box);
    titleLabel->setObjectName(QStringLiteral("locationDialogTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    column->addWidget(titleLabel);

    auto* textLabel = new QLabel(text, box);
    textLabel->setObjectName(QStringLiteral("locationDialogText"));
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setWordWrap(true);
    textLabel->setStyleSheet(themed(QStringLiteral("font-size: 14pt; color: @gray500;")));
    column->addWidget(textLabel);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = new QPushButton(cancelText, box);
    cancel->setObjectName(QStringLiteral("locationDialogCancel"));
    cancel->setStyleSheet(themed(QStringLiteral("background: @gray200; color: @gray900; "
                                                "border-radius: 8px; padding: 10px;")));
    auto* confirm = new QPushButton(confirmText, box);
    confirm->setObjectName(QStringLiteral("locationDialogConfirm"));
    confirm->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; "
                                          "padding: 10px;")
                               .arg(ThemeColors::accent().name()));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(confirm, 1);
    column->addLayout(buttons);

    QObject::connect(cancel, &QPushButton::clicked, box, [] { AppNavigation::back(false); });
    QObject::connect(confirm, &QPushButton::clicked, box, [] { AppNavigation::back(true); });
    return box;
}

// Opens one of the dialogs above behind the dialog lock, for `owner` (nothing opens once it has
// gone); true when its confirm button closed it. A dialog refused by the lock, or one that
// cannot be opened, counts as cancelled.
QCoro::Task<bool> askWithDialog(QString title, QString text, QString cancelText,
                                QString confirmText, const QObject* owner) {
    try {
        QWidget* content = buildLocationDialog(title, text, cancelText, confirmText);
        auto opened = AppDialogHelper::getDialog(content, false, owner);
        const QVariant result = co_await std::move(opened);
        co_return result.typeId() == QMetaType::Bool&& result.toBool();
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Location dialog could not be shown: ") +
                     QString::fromUtf8(error.what()));
    }
    co_return false;
}

QCoro::Task<bool> defaultDisclosure(const QObject* owner) {
    auto asking = askWithDialog(
        QStringLiteral("Location Access"),
        QStringLiteral("Velkora collects location data to enable tracking of employees, service "
                       "area verification, and attendance marking even when the app is in the "
                       "background or not in use."),
        QStringLiteral("No thanks"), QStringLiteral("Accept"), owner);
    co_return co_await std::move(asking);
}

QCoro::Task<> defaultPermissionDenied(const QObject* owner) {
    auto asking = askWithDialog(
        QStringLiteral("Location Permission Required"),
        QStringLiteral("Location permission is required to find and list garages near you. "
                       "Please enable location permission in app settings."),
        QStringLiteral("Cancel"), QStringLiteral("Settings"), owner);
    const bool openSettings = co_await std::move(asking);
    if (openSettings)
        platform::services::Services::instance().location().openAppSettings();
}

QCoro::Task<> defaultServicesDisabled(const QObject* owner) {
    auto asking = askWithDialog(
        QStringLiteral("Location Services Disabled"),
        QStringLiteral("Location services are disabled on your device. Please enable location "
                       "services in your device settings to view garages near you."),
        QStringLiteral("Cancel"), QStringLiteral("Settings"), owner);
    const bool openSettings = co_await std::move(asking);
    if (openSettings)
        platform::services::Services::instance().location().openLocationSettings();
}

} // namespace

bool LocationHelper::Asker::gone() const {
    return named && (object == nullptr || AppDialogHelper::isGone(object.data()));
}

void LocationHelper::setPrompts(Prompts replacement) {
    prompts() = std::move(replacement);
}

LocationHelper::GeocodeService LocationHelper::geocodeService() {
    if (geocodeOverride())
        return *geocodeOverride();
    return {kDefaultGeocodeBaseUrl, platform::config::AppConfig::geocodeApiKey()};
}

void LocationHelper::setGeocodeServiceOverride(std::optional<GeocodeService> service) {
    geocodeOverride() = std::move(service);
}

QCoro::Task<bool> LocationHelper::ensureLocationDisclosure(Asker asker) {
    auto& preferences = Constants::prefs();
    try {
        if (preferences.getBool(Constants::kLocationDisclosureAccepted).value_or(false))
            co_return true;
    } catch (const std::exception& error) {
        AppLogger::w(QStringLiteral("Location disclosure flag unreadable: ") +
                     QString::fromUtf8(error.what()));
    }
    if (asker.gone())
        co_return false;
    auto show =
        prompts().disclosure ? prompts().disclosure() : defaultDisclosure(asker.object.data());
    const bool accepted = co_await std::move(show);
    if (!accepted)
        co_return false;
    Constants::prefs().setBool(Constants::kLocationDisclosureAccepted, true);
    co_return true;
}

QCoro::Task<> LocationHelper::showPermissionDeniedDialog(Asker asker) {
    if (asker.gone())
        co_return;
    auto show = prompts().permissionDenied ? prompts().permissionDenied()
                                           : defaultPermissionDenied(asker.object.data());
    co_await std::move(show);
}

QCoro::Task<> LocationHelper::showLocationServicesDisabledDialog(Asker asker) {
    if (asker.gone())
        co_return;
    auto show = prompts().servicesDisabled ? prompts().servicesDisabled()
                                           : defaultServicesDisabled(asker.object.data());
    co_await std::move(show);
}

QCoro::Task<std::optional<GeoPosition>>
LocationHelper::getCurrentPosition(LocationAccuracy desiredAccuracy,
                                   std::optional<std::chrono::milliseconds> timeLimit,
                                   const QObject* owner) {
    // The prompts are the asker's: none opens once it has gone.
    const Asker asker{owner, owner != nullptr};
    try {
        const bool disclosed = co_await ensureLocationDisclosure(asker);
        if (!disclosed) {
            AppLogger::w(QStringLiteral("Location disclosure denied by user"));
            co_return std::nullopt;
        }
        auto& location = platform::services::Services::instance().location();
        const bool serviceEnabled = co_await location.isServiceEnabled();
        if (!serviceEnabled) {
            AppLogger::w(QStringLiteral("Location services are disabled"));
            co_await showLocationServicesDisabledDialog(asker);
            co_return std::nullopt;
        }

        std::optional<LocationPermission> permission;
        try {
            auto check = withinTimeLimit(location.checkPermission(), kPermissionCheckLimitMs);
            permission = co_await std::move(check);
        } catch (...) {
            permission.reset();
        }
        if (!permission) {
            AppLogger::w(QStringLiteral("Location permission check timed out"));
            co_return std::nullopt;
        }
        if (*permission == LocationPermission::Denied) {
            std::optional<LocationPermission> requested;
            try {
                auto request =
                    withinTimeLimit(location.requestPermission(), kPermissionRequestLimitMs);
                requested = co_await std::move(request);
            } catch (...) {
                requested.reset();
            }
            if (!requested) {
                AppLogger::w(QStringLiteral("Location permission request timed out"));
                co_return std::nullopt;
            }
            permission = requested;
        }
        if (isDenied(*permission)) {
            AppLogger::w(QStringLiteral("Location permission denied"));
            co_await showPermissionDeniedDialog(asker);
            co_return std::nullopt;
        }

        auto position = location.currentPosition(desiredAccuracy, timeLimit);
        if (!timeLimit)
            co_return co_await std::move(position);
        // The platform is given the limit too; this keeps it even where a source ignores it.
        auto limited = withinTimeLimit(std::move(position), timeLimit->count());
        std::optional<GeoPosition> found = co_await std::move(limited);
        if (!found)
            throw std::runtime_error("No position within the time limit");
        co_return found;
    } catch (...) {
        AppLogger::e(QStringLiteral("Error getting current position: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> LocationHelper::getAddressFromCoordinates(double latitude,
                                                                              double longitude) {
    // This desktop has no reverse geocoder of its own: the maps web service gives the address.
    try {
        const GeocodeService service = geocodeService();
        if (service.apiKey.isEmpty() || service.baseUrl.isEmpty())
            throw std::runtime_error("no geocoding service is configured");
        QUrl url(service.baseUrl + QStringLiteral("/maps/api/geocode/json"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("latlng"),
                           platform::number::textWithPointZero(latitude) + QLatin1Char(',') +
                               platform::number::textWithPointZero(longitude));
        query.addQueryItem(QStringLiteral("key"), service.apiKey);
        url.setQuery(query);

        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        request.setTransferTimeout(kGeocodeTimeLimitMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        co_await ReplyEnd(reply.get());

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) {
            // The reply's error text may quote the URL, and with it the key: keep it out.
            throw std::runtime_error(
                QStringLiteral("network error %1").arg(reply->error()).toStdString());
        }
        if (status != 200) {
            AppLogger::e(
                QStringLiteral("Geocoding HTTP request failed: %1 %2")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
            co_return std::nullopt;
        }
        const platform::json::JsonObject answer = platform::json::parseJsonObject(reply->readAll());
        const platform::json::Json* results = platform::json::find(answer, "results");
        if (results != nullptr && results->is_array() && !results->as_array().empty()) {
            const platform::json::Json& first = results->as_array().front();
            if (first.is_object()) {
                const platform::json::Json* address =
                    platform::json::find(first.as_object(), "formatted_address");
                if (address != nullptr && address->is_string() && !address->as_string().empty()) {
                    const QString text = platform::json::toQString(address->as_string());
                    AppLogger::d(QStringLiteral("Address resolved (HTTP): ") + text);
                    co_return text;
                }
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error resolving address via HTTP geocoding: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<bool>
LocationHelper::getCurrentLocation(Target target,
                                   std::optional<std::chrono::milliseconds> timeLimit,
                                   OnLocationObtained onLocationObtained) {
    if (!targetAlive(target))
        co_return false;

    if (target.loading->get()) {
        // Another fetch with the same state runs: wait for it rather than asking again.
        AppLogger::d(QStringLiteral("LocationHelper.getCurrentLocation: Already loading, "
                                    "waiting..."));
        for (int step = 0; step < kWaitSteps; ++step) {
            co_await platform::async::delay(kWaitStepMs);
            if (!targetAlive(target))
                co_return false;
            if (!target.loading->get())
                break;
        }
        if (!hasCoordinates(target)) {
            AppLogger::w(QStringLiteral("LocationHelper.getCurrentLocation: Ongoing fetch "
                                        "failed or timed out after waiting"));
            co_return false;
        }
        AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Ongoing fetch completed "
                                    "successfully"));
        if (onLocationObtained)
            onLocationObtained(target.latitude->get(), target.longitude->get());
        co_return true;
    }

    target.loading->set(true);
    const qint64 startMs = platform::async::Clock::instance().nowMs();
    const auto elapsed = [startMs] { return platform::async::Clock::instance().nowMs() - startMs; };
    bool found = false;
    try {
        if (hasCoordinates(target)) {
            AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Location already "
                                        "available - Lat: %1, Lng: %2")
                             .arg(target.latitude->get(), target.longitude->get()));
            target.loading->set(false);
            if (onLocationObtained)
                onLocationObtained(target.latitude->get(), target.longitude->get());
            co_return true;
        }
        auto asked = getCurrentPosition(LocationAccuracy::Medium, timeLimit, target.owner.data());
        const std::optional<GeoPosition> position = co_await std::move(asked);
        if (!targetAlive(target))
            co_return false;
        AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Position obtained in %1ms")
                         .arg(elapsed()));
        if (!position) {
            AppLogger::w(QStringLiteral("LocationHelper.getCurrentLocation: Position is null"));
        } else {
            const QString latitude = platform::number::textWithPointZero(position->latitude);
            const QString longitude = platform::number::textWithPointZero(position->longitude);
            target.latitude->set(latitude);
            target.longitude->set(longitude);
            AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Coordinates set - "
                                        "Lat: %1, Lng: %2")
                             .arg(latitude, longitude));
            AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Completed in %1ms "
                                        "(address resolution in background)")
                             .arg(elapsed()));
            found = true;
            // Flag down before anyone hears of the coordinates, so that a fetch started from
            // the callback does not wait for this one.
            target.loading->set(false);
            if (onLocationObtained)
                onLocationObtained(latitude, longitude);
            platform::async::fireAndForget(
                resolveAddressInBackground(target, position->latitude, position->longitude));
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("LocationHelper.getCurrentLocation: Error getting location: ") +
                     ControllerRequest::errorText(std::current_exception()));
        found = false;
    }
    if (targetAlive(target))
        target.loading->set(false);
    co_return found;
}

QCoro::Task<> LocationHelper::resolveAddressInBackground(Target target, double latitude,
                                                         double longitude) {
    try {
        auto resolving = getAddressFromCoordinates(latitude, longitude);
        const std::optional<QString> address = co_await std::move(resolving);
        if (!address || !targetAlive(target))
            co_return;
        target.location->set(*address);
        setAddressText(target, *address);
        AppLogger::i(QStringLiteral("LocationHelper.getCurrentLocation: Address resolved: ") +
                     *address);
    } catch (...) {
        AppLogger::e(QStringLiteral("LocationHelper.getCurrentLocation: Error resolving "
                                    "address: ") +
                     ControllerRequest::errorText(std::current_exception()));
        if (!targetAlive(target))
            co_return;
    }
    try {
        Constants::prefs().setString(Constants::kUserLocation, target.location->get());
        Constants::prefs().setString(Constants::kUserLatitude, target.latitude->get());
        Constants::prefs().setString(Constants::kUserLongitude, target.longitude->get());
        AppLogger::d(QStringLiteral("Location data saved"));
    } catch (...) {
        AppLogger::e(QStringLiteral("LocationHelper.getCurrentLocation: Error saving location "
                                    "data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<bool> LocationHelper::ensureLocationAvailable(Target target) {
    if (!targetAlive(target))
        co_return false;
    if (hasCoordinates(target))
        co_return true;
    restoreLocationData(target);
    if (hasCoordinates(target))
        co_return true;
    auto locating = getCurrentLocation(std::move(target), kEnsureTimeLimit);
    co_return co_await std::move(locating);
}

void LocationHelper::saveLocationData(const QString& latitude, const QString& longitude,
                                      const QString& location) {
    try {
        auto& preferences = Constants::prefs();
        preferences.setString(Constants::kUserLocation, location);
        preferences.setString(Constants::kUserLatitude, latitude);
        preferences.setString(Constants::kUserLongitude, longitude);
        AppLogger::d(QStringLiteral("Location data saved"));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error saving location data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void LocationHelper::restoreLocationData(const Target& target) {
    try {
        const auto& preferences = Constants::prefs();
        const std::optional<QString> location = preferences.getString(Constants::kUserLocation);
        const std::optional<QString> latitude = preferences.getString(Constants::kUserLatitude);
        const std::optional<QString> longitude = preferences.getString(Constants::kUserLongitude);
        if (!location || !latitude || !longitude)
            return;
        target.location->set(*location);
        target.latitude->set(*latitude);
        target.longitude->set(*longitude);
        setAddressText(target, *location);
        AppLogger::i(
            QStringLiteral("Location restored - Lat: %1, Lng: %2").arg(*latitude, *longitude));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error restoring location data: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

void LocationHelper::loadCachedLocation(const Target& target) {
    try {
        const auto& preferences = Constants::prefs();
        target.latitude->set(preferences.getString(Constants::kUserLatitude).value_or(QString()));
        target.longitude->set(preferences.getString(Constants::kUserLongitude).value_or(QString()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading cached location: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace corvane
