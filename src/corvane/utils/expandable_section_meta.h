// The body of a collapsible form section: holds the section's card and its "expanded" flag,
// shows the card while the flag is true. Form validation opens the sections that hide a field
// in error by setting their flag.
#pragma once

#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class ValidationRxBool;

// A boolean observable seen through three operations, so that sections can hold a plain
// Rx<bool> or a ValidationRxBool alike.
struct BoolFlagRef {
    std::function<bool()> get;
    std::function<void(bool)> set;
    std::function<platform::state::Subscription(std::function<void(bool)>)> listen;

    [[nodiscard]] static BoolFlagRef of(platform::state::Rx<bool>& flag);
    [[nodiscard]] static BoolFlagRef of(ValidationRxBool& flag);
};

class ExpandableSectionMeta final : public QWidget {
    Q_OBJECT
public:
    ExpandableSectionMeta(BoolFlagRef expanded, QWidget* card, QWidget* parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return expanded_.get(); }
    void setExpanded(bool expanded) { expanded_.set(expanded); }
    [[nodiscard]] QWidget* card() const { return card_; }

signals:
    void expandedChanged(bool expanded);

protected:
    bool event(QEvent* event) override;

private:
    void applyVisibility(bool expanded);

    BoolFlagRef expanded_;
    QPointer<QWidget> card_;
    platform::state::Subscription subscription_;
};

} // namespace corvane
