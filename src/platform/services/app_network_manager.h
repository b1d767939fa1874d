// Network managers that live as long as the application object.
#pragma once

class QNetworkAccessManager;

namespace platform::services {

// A new network manager owned by the application and deleted while the application is still
// whole (in its first shutdown step). Left among the application's children, a manager would be
// deleted after the application stopped taking events, and its connection thread could deliver
// one last event into the half-destroyed application: a crash at exit.
QNetworkAccessManager* createAppNetworkManager();

} // namespace platform::services
