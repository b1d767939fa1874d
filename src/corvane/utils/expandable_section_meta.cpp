/*
 * Ties a section's visibility to a boolean flag. BoolFlagRef wraps either kind of observable in
 * the same three functions; the section reads the flag once when built and then follows it through
 * a subscription, so setExpanded changes only the flag and the view reacts.
 */
#include "corvane/utils/expandable_section_meta.h"

#include "corvane/utils/validation_rx_bool.h"
#include "platform/state/rx.h"

#include <QEvent>
#include <QVBoxLayout>

namespace corvane {

BoolFlagRef BoolFlagRef::of(platform::state::Rx<bool>& flag) {
    // The functions hold the flag by reference, so it must outlive each copy of this BoolFlagRef.
    return BoolFlagRef{[&flag] { return flag.get(); }, [&flag](bool v) { flag.set(v); },
                       [&flag](std::function<void(bool)> cb) {
                           return flag.listen([cb = std::move(cb)](const bool& v) { cb(v); });
                       }};
}

BoolFlagRef BoolFlagRef::of(ValidationRxBool& flag) {
    return BoolFlagRef{[&flag] { return flag.get(); }, [&flag](bool v) { flag.set(v); },
                       [&flag](std::function<void(bool)> cb) {
                           return flag.listen([cb = std::move(cb)](const bool& v) { cb(v); });
                       }};
}

ExpandableSectionMeta::ExpandableSectionMeta(BoolFlagRef expanded, QWidget* card, QWidget* parent)
    : QWidget(parent)
    , expanded_(std::move(expanded))
    , card_(card) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (card_)
        layout->addWidget(card_);
    applyVisibility(expanded_.get());
    subscription_ = expanded_.listen([this](bool value) {
        applyVisibility(value);
        emit expandedChanged(value);
    });
}

void ExpandableSectionMeta::applyVisibility(bool expanded) {
    // A widget without a parent would open as a window of its own when shown.
    if (parentWidget())
        setVisible(expanded);
    else if (!expanded)
        hide();
}

bool ExpandableSectionMeta::event(QEvent* event) {
    // Moving a widget to another parent hides it, and a section built without one was not shown,
    // so the flag is applied again here.
    if (event->type() == QEvent::ParentChange && parentWidget())
        setVisible(expanded_.get());
    return QWidget::event(event);
}

} // namespace corvane
