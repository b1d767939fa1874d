// A container whose one child is built by a function and built again whenever one of the
// observables it watches changes. Builders of form pieces are stateless: the owner hands the
// container the builder and the values the built widget shows, and never rebuilds by hand.
//
//     auto* palette = new platform::ui::RxRebuilder([this] { return buildPalette(); }, parent);
//     palette->watch(m_selected);
//     palette->watch(m_showError);
//
// The watches end with the container. The old child is hidden and taken out at once, and
// deleted later: a change is often made from inside that child (a chip's click), which must
// not be deleted under its own feet. When the keyboard focus was inside the old child, the
// stop at the same place in the new child gets it; the new child's stops keep the container's
// place in the Tab order.
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace platform::ui {

class RxRebuilder final : public QWidget {
public:
    using Builder = std::function<QWidget*()>;

    // Builds the first child at once.
    explicit RxRebuilder(Builder builder, QWidget* parent = nullptr);
    ~RxRebuilder() override;

    // Rebuilds on every change of observable (Rx, RxList, RxMap, RxSet or anything with
    // listen(callback)). The observable must outlive the container or be cancelled with it.
    template <typename Observable>
    void watch(Observable& observable) {
        m_subscriptions.push_back(observable.listen([this](const auto&) { rebuild(); }));
    }

    // Replaces the child with a newly built one.
    void rebuild();

    // The current child (null when the builder gave none).
    [[nodiscard]] QWidget* child() const { return m_child; }

private:
    void placeInTabOrder(QWidget* next);

    Builder m_builder;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_child;
    std::vector<platform::state::Subscription> m_subscriptions;
};

} // namespace platform::ui
