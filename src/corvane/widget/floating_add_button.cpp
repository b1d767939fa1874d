/*
 * Keeps a round button in its parent's bottom right corner by watching the parent's events and
 * placing itself again.
 */
#include "corvane/widget/floating_add_button.h"

#include "platform/ui/material_icon.h"

#include <QEvent>

namespace corvane {

FloatingAddButton::FloatingAddButton(QColor color, std::function<void()> onTap, QWidget* parent)
    : QToolButton(parent)
    , color_(color) {
    setObjectName(QStringLiteral("floatingAddButton"));
    setFixedSize(kSize, kSize);
    setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("add"), 28, Qt::white)));
    setIconSize(QSize(28, 28));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Add"));
    setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; "
                                 "border-radius: 28px; }")
                      .arg(color_.name()));
    connect(this, &QToolButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    // The parent must not be null, as both this call and place() use it untested.
    parent->installEventFilter(this);
    place();
}

FloatingAddButton::~FloatingAddButton() = default;

// ChildAdded matters because a new sibling is stacked above the button, and place() raises it
// again. The event is passed on, so the parent still handles it.
bool FloatingAddButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
         event->type() == QEvent::ChildAdded))
        place();
    return QToolButton::eventFilter(watched, event);
}

// In a parent 400 by 600 the button lands at x = 400 - 56 - 16 = 328 and y = 600 - 56 - 16 = 528.
void FloatingAddButton::place() {
    QWidget* host = parentWidget();
    move(host->width() - width() - kMargin, host->height() - height() - kMargin);
    raise();
}

} // namespace corvane
