/*
 * Turns Qt Positioning's signals into awaitable position requests. A single backend source is
 * created on first need and shared by all calls. currentPosition() connects to the source,
 * requests one update and waits for the first signal, a position or an error. It also records
 * whether access was denied, and checkPermission() answers from that record without asking the
 * system.
 */
#include "platform/services/qt_location.h"

#include "platform/async/completion.h"
#include "platform/services/service_errors.h"

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace platform::services {

namespace {

// How long a position request may take when the caller gives no limit.
constexpr int kDefaultTimeoutMs = 30'000;

// Maps the wanted accuracy to a kind of source: the two lowest levels avoid satellites, the two
// highest prefer them, and Medium leaves the choice open.
QGeoPositionInfoSource::PositioningMethods methodsFor(LocationAccuracy accuracy) {
    switch (accuracy) {
    case LocationAccuracy::Lowest:
    case LocationAccuracy::Low:
        return QGeoPositionInfoSource::NonSatellitePositioningMethods;
    case LocationAccuracy::Medium:
        return QGeoPositionInfoSource::AllPositioningMethods;
    case LocationAccuracy::High:
    case LocationAccuracy::Best:
        return QGeoPositionInfoSource::SatellitePositioningMethods;
    }
    return QGeoPositionInfoSource::AllPositioningMethods;
}

QString describe(QGeoPositionInfoSource::Error error) {
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return QStringLiteral("Location access denied");
    case QGeoPositionInfoSource::ClosedError:
        return QStringLiteral("Location services are off");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return QStringLiteral("No position within the time limit");
    case QGeoPositionInfoSource::NoError:
    case QGeoPositionInfoSource::UnknownSourceError:
        break;
    }
    return QStringLiteral("The positioning backend failed");
}

} // namespace

// Defined here, where QGeoPositionInfoSource is a complete type; the header only forward-declares
// it, and unique_ptr needs the full type to delete it.
QtLocation::QtLocation() = default;
QtLocation::~QtLocation() = default;

QGeoPositionInfoSource* QtLocation::source() {
    if (!sourceTried_) {
        // Set before the attempt and kept even when it yields null, so a system without a backend
        // is not searched again on every call.
        sourceTried_ = true;
        source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    }
    return source_.get();
}

QCoro::Task<bool> QtLocation::isServiceEnabled() {
    QGeoPositionInfoSource* backend = source();
    co_return backend != nullptr &&
        backend->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods &&
        backend->error() != QGeoPositionInfoSource::ClosedError;
}

QCoro::Task<LocationPermission> QtLocation::checkPermission() {
    if (source() == nullptr)
        co_return LocationPermission::UnableToDetermine;
    // The flag changes only in currentPosition(), which does not consult it first, so a later
    // request can still succeed and clear an earlier denial.
    co_return accessDenied_ ? LocationPermission::DeniedForever : LocationPermission::WhileInUse;
}

// Shows no prompt; it gives the same answer as checkPermission().
QCoro::Task<LocationPermission> QtLocation::requestPermission() {
    co_return co_await checkPermission();
}

QCoro::Task<GeoPosition>
QtLocation::currentPosition(LocationAccuracy accuracy,
                            std::optional<std::chrono::milliseconds> timeLimit) {
    QPointer<QGeoPositionInfoSource> backend = source();
    if (backend.isNull())
        throw ServiceUnavailableError(QStringLiteral("Location"));
    backend->setPreferredPositioningMethods(methodsFor(accuracy));

    // Shared by both signal handlers and the waiting coroutine. Whichever signal comes first fills
    // in its field and completes; the isDone() checks make later ones leave the result alone.
    struct Outcome {
        std::optional<QGeoPositionInfo> info;
        QGeoPositionInfoSource::Error error = QGeoPositionInfoSource::NoError;
        std::shared_ptr<async::detail::Completion> done =
            std::make_shared<async::detail::Completion>();
    };
    auto outcome = std::make_shared<Outcome>();
    const QMetaObject::Connection updated =
        QObject::connect(backend, &QGeoPositionInfoSource::positionUpdated, backend,
                         [outcome](const QGeoPositionInfo& info) {
                             if (outcome->done->isDone())
                                 return;
                             outcome->info = info;
                             outcome->done->complete();
                         });
    const QMetaObject::Connection failed =
        QObject::connect(backend, &QGeoPositionInfoSource::errorOccurred, backend,
                         [outcome](QGeoPositionInfoSource::Error error) {
                             if (outcome->done->isDone())
                                 return;
                             outcome->error = error;
                             outcome->done->complete();
                         });
    const qint64 limitMs = timeLimit ? timeLimit->count() : kDefaultTimeoutMs;
    // The limit is a 64-bit count but Qt takes an int, so it is clamped before narrowing:
    // 3,000,000,000 ms becomes 2,147,483,647 and does not wrap to a negative number. The request
    // follows both connections so that a signal emitted during this call is not missed.
    backend->requestUpdate(
        static_cast<int>(std::clamp<qint64>(limitMs, 0, std::numeric_limits<int>::max())));
    co_await async::detail::Completion::wait(outcome->done);
    QObject::disconnect(updated);
    QObject::disconnect(failed);

    if (outcome->error == QGeoPositionInfoSource::AccessError)
        accessDenied_ = true;
    // A position can arrive and still be invalid; the error is then NoError, and describe() falls
    // through to its general text.
    if (!outcome->info || !outcome->info->isValid())
        throw ServiceError(describe(outcome->error));
    accessDenied_ = false;
    const QGeoCoordinate coordinate = outcome->info->coordinate();
    GeoPosition position;
    position.latitude = coordinate.latitude();
    position.longitude = coordinate.longitude();
    // Without this attribute accuracyMeters stays 0, so a 0 can mean that the accuracy is unknown,
    // not that the position is exact.
    if (outcome->info->hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
        position.accuracyMeters = outcome->info->attribute(QGeoPositionInfo::HorizontalAccuracy);
    position.timestamp = outcome->info->timestamp();
    co_return position;
}

} // namespace platform::services
