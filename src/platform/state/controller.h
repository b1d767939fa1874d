// Base of every controller: lifecycle hooks and ownership of what the controller listens to.
//
// The Registry drives the lifecycle: initialize() when the instance is registered (onInit at
// once, onReady on the next event-loop turn) and close() when it is removed (onClose). A
// controller that is not registered is driven the same way by its owner. Workers,
// subscriptions and timers handed to the controller are stopped when it closes, before
// onClose runs, so nothing reacts to the clean-up of onClose.
//
// Workers come from the controller and end with it (at close, or when it is destroyed unclosed):
//
//     MyController::MyController() {
//         debounce(searchEdits_, [this] { search(); }, kSearchDebounceMs);
//         ever(selectedCustomer, [this](const Customer& c) { updateInvoiceType(c); });
//     }
//
// A callback may use `this` freely: it never runs after the controller closed.
//
// A controller held by std::shared_ptr (as the Registry holds it) must have no QObject parent.
#pragma once

#include "platform/async/closable.h"
#include "platform/async/timer.h"
#include "platform/state/subscription.h"
#include "platform/state/worker.h"

#include <QObject>

#include <vector>

namespace platform::state {

class Controller : public QObject, public async::Closable {
    Q_OBJECT

public:
    explicit Controller(QObject* parent = nullptr);
    ~Controller() override;

    // Runs onInit() once and schedules onReady() for the next event-loop turn (skipped when the
    // controller is closed or destroyed by then). Later calls do nothing.
    void initialize();
    // Stops owned workers, subscriptions and timers, then runs onClose() and emits closed().
    // Only the first call does anything.
    void close();

    [[nodiscard]] bool isInitialized() const { return initialized_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] bool isClosed() const override { return closed_; }

    // Keeps a worker (subscription, timer) until close; after close it is stopped at once.
    void addWorker(Worker worker);
    void own(Subscription subscription);
    void own(async::Timer timer);

    // Owned workers (see worker.h for what each does); they stop when the controller closes.
    // Timers of debounce and interval run on `clock`, or on Clock::instance() when they are
    // scheduled.
    template <typename Source, typename F>
    void ever(Source& source, F callback) {
        addWorker(state::ever(source, std::move(callback)));
    }
    template <typename Source, typename F>
    void once(Source& source, F callback) {
        addWorker(state::once(source, std::move(callback)));
    }
    template <typename Source, typename F>
    void debounce(Source& source, F callback, qint64 ms, async::Clock* clock = nullptr) {
        addWorker(state::debounce(source, std::move(callback), ms, clock));
    }
    template <typename Source, typename F>
    void interval(Source& source, F callback, qint64 ms, async::Clock* clock = nullptr) {
        addWorker(state::interval(source, std::move(callback), ms, clock));
    }

signals:
    void closed();

protected:
    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}

private:
    void releaseOwned();

    bool initialized_ = false;
    bool ready_ = false;
    bool closed_ = false;
    std::vector<Worker> workers_;
    std::vector<Subscription> subscriptions_;
    std::vector<async::Timer> timers_;
};

} // namespace platform::state
