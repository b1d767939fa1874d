// Entry of the Velkora program: creates the application and its one window, runs the app's
// start-up in it (the root component opens the splash screen, which decides the first
// screen), runs the event loop, and ends with the loop's result once the last window closed.
#include "application_setup.h"
#include "first_frame_probe.h"
#include "main_app_window.h"

#include "corvane/app_startup.h"
#include "corvane/my_app.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/services.h"

#include <QApplication>

#include <exception>

namespace {

// Errors that escape an event handler of the toolkit end in crash reporting as fatal errors
// instead of ending the program.
class VelkoraApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            report(QString::fromUtf8(error.what()));
        } catch (...) {
            report(QStringLiteral("unknown error"));
        }
        return false;
    }

private:
    static void report(const QString& error) {
        try {
            platform::services::Services::instance().crashReporter().recordError(error, QString(),
                                                                                 /*fatal=*/true);
        } catch (...) {
            qCritical("Unhandled error: %s", qUtf8Printable(error));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    VelkoraApplication app(argc, argv);
    host::configureApplication();
    host::FirstFrameProbe::installFromEnvironment();
    int result = 0;
    {
        host::MainAppWindow window;
        platform::async::fireAndForget(corvane::AppStartup::main([&window] {
            new corvane::MyApp(&window, [&window](QWidget* page) { window.setRootPage(page); });
        }));
        window.show();
        result = QApplication::exec();
    }
    // The services go while the application still exists; some of them hold its objects.
    platform::services::Services::instance().reset();
    return result;
}
