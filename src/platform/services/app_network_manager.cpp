#include "platform/services/app_network_manager.h"

#include <QCoreApplication>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>

#include <utility>

namespace platform::services {

namespace {

QList<QPointer<QNetworkAccessManager>>& managers() {
    static QList<QPointer<QNetworkAccessManager>> list;
    return list;
}

void deleteManagers() {
    const auto list = std::exchange(managers(), {});
    for (const auto& manager : list)
        delete manager.data();
}

} // namespace

QNetworkAccessManager* createAppNetworkManager() {
    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    // The application's post routines run before it stops taking events; the list is emptied
    // there, so a later application registers the routine again.
    if (managers().isEmpty())
        qAddPostRoutine(deleteManagers);
    managers().append(manager);
    return manager;
}

} // namespace platform::services
