/*
 * Decides what a back press does and answers through a coroutine whether the app may close. Off
 * the first tab it asks the owner to switch, by request value or callback; on the first tab it
 * compares the press with the previous one. It only reads the current tab index, so owners must
 * keep that up to date.
 */
#include "corvane/utils/back_button_handler.h"

#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/next_turn.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace corvane {

BackButtonHandler::BackButtonHandler(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options)) {}

void BackButtonHandler::showExitWarning(QWidget* context) {
    ModernToast::showSuccess(QStringLiteral("Press back again to exit"), context);
}

QCoro::Task<bool> BackButtonHandler::handleBackButton(QWidget* context) {
    QPointer<BackButtonHandler> self(this);
    QPointer<QWidget> mounted(context);
    if (m_currentTabIndex.get() != firstTabIndex) {
        // Leaving a secondary tab must not count as the first of the two exit presses.
        m_lastPressMs.reset();
        platform::state::Rx<int>* request = m_options.tabRequest;
        if (request == nullptr) {
            if (m_options.onTabChange) {
                m_options.onTabChange(firstTabIndex);
            }
            co_return false;
        }
        if (request->get() != firstTabIndex) {
            request->set(firstTabIndex);
        } else {
            // Already 0: step away and back so that the owner's listeners see a change.
            request->set(-1);
            co_await platform::async::nextTurn();
            // The handler may be destroyed while waiting, so nothing of it is touched unless this
            // check passes.
            if (self == nullptr) {
                co_return false;
            }
            request->set(firstTabIndex);
        }
        co_await platform::async::delay(tabRequestSettleMs);
        co_return false;
    }

    const qint64 now = platform::async::Clock::instance().nowMs();
    // Presses at 10,000 and 12,000 ms close the app; one at 12,001 warns again and starts a new
    // window.
    if (m_lastPressMs.has_value() && now - *m_lastPressMs <= exitWindowMs) {
        co_return true;
    }
    m_lastPressMs = now;
    if (mounted != nullptr && m_options.exitWarning) {
        try {
            m_options.exitWarning(mounted);
        } catch (const std::exception& error) {
            qDebug().noquote() << "Exit warning failed:" << error.what();
        } catch (...) {
            qDebug().noquote() << "Exit warning failed";
        }
    }
    co_return false;
}

} // namespace corvane
