#include "platform/state/controller.h"

#include <QMetaObject>

#include <algorithm>

namespace platform::state {

Controller::Controller(QObject* parent)
    : QObject(parent) {}

Controller::~Controller() = default;

void Controller::initialize() {
    if (initialized_ || closed_)
        return;
    initialized_ = true;
    onInit();
    // Queued on this object: dropped when the controller is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (closed_ || ready_)
                return;
            ready_ = true;
            onReady();
        },
        Qt::QueuedConnection);
}

void Controller::close() {
    if (closed_)
        return;
    closed_ = true;
    releaseOwned();
    onClose();
    emit closed();
}

void Controller::addWorker(Worker worker) {
    if (closed_) {
        worker.cancel();
        return;
    }
    std::erase_if(workers_, [](const Worker& w) { return !w.isActive(); });
    workers_.push_back(std::move(worker));
}

void Controller::own(Subscription subscription) {
    if (closed_) {
        subscription.cancel();
        return;
    }
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.isActive(); });
    subscriptions_.push_back(std::move(subscription));
}

void Controller::own(async::Timer timer) {
    if (closed_) {
        timer.cancel();
        return;
    }
    std::erase_if(timers_, [](const async::Timer& t) { return !t.isActive(); });
    timers_.push_back(std::move(timer));
}

void Controller::releaseOwned() {
    // Moved out first: cancelling may run code that hands the controller something new.
    auto workers = std::move(workers_);
    auto subscriptions = std::move(subscriptions_);
    auto timers = std::move(timers_);
    workers_.clear();
    subscriptions_.clear();
    timers_.clear();
    for (auto& worker : workers)
        worker.cancel();
    for (auto& subscription : subscriptions)
        subscription.cancel();
    for (auto& timer : timers)
        timer.cancel();
}

} // namespace platform::state
