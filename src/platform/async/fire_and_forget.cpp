/*
 * Keeps exceptions of detached coroutines from escaping. fireAndForget() turns the context into a
 * label, then starts runDetached(), whose frame holds the task and passes whatever it throws to
 * reportUnhandled(). That builds a message and gives it to the installed handler, or to qWarning
 * when none is set.
 */
#include "platform/async/fire_and_forget.h"

#include <QDebug>
#include <QMetaObject>
#include <QObject>

namespace platform::async {

namespace {

UnhandledErrorHandler& handler() {
    static UnhandledErrorHandler current;
    return current;
}

QString labelOf(const QObject* context) {
    if (!context)
        return {};
    // A plain QObject named "list" becomes "QObject (list)"; without a name the class name stands
    // alone.
    QString label = QString::fromLatin1(context->metaObject()->className());
    if (!context->objectName().isEmpty())
        label += QStringLiteral(" (%1)").arg(context->objectName());
    return label;
}

QCoro::Task<> runDetached(QCoro::Task<> task, QString where) {
    try {
        co_await task;
    } catch (...) {
        reportUnhandled(where, std::current_exception());
    }
}

} // namespace

void setUnhandledErrorHandler(UnhandledErrorHandler newHandler) {
    handler() = std::move(newHandler);
}

void reportUnhandled(const QString& where, std::exception_ptr error) noexcept {
    try {
        QString message = QStringLiteral("unknown error");
        try {
            // Rethrowing a null pointer is undefined, so a null error keeps the "unknown error"
            // text, as does an exception not derived from std::exception.
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        } catch (...) {
        }
        const QString label = where.isEmpty() ? QStringLiteral("background task") : where;
        if (const auto& report = handler()) {
            report(label, message);
            return;
        }
        qWarning("Unhandled error in %s: %s", qUtf8Printable(label), qUtf8Printable(message));
    } catch (...) {
        // A failing reporter has nowhere left to report to.
    }
}

void fireAndForget(QCoro::Task<> task, const QObject* context) {
    runDetached(std::move(task), labelOf(context));
}

} // namespace platform::async
