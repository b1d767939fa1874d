/*
 * Assembles a row from a location dropdown that takes the free width, a fixed gap and a bell
 * button. Both widgets are children of the row, so deleting the row deletes them too.
 */
#include "corvane/widget/helper/location_dropdown_helper.h"

#include "corvane/widget/dropdowns/location_appbar_dropdown.h"
#include "corvane/widget/notification_bell_button.h"
#include "platform/nav/navigator.h"

#include <QHBoxLayout>

namespace corvane {

QString LocationDropdownHelper::keyFor(const std::optional<QString>& location) {
    // Only an absent location gets the fixed key; one that is present is used unchanged.
    return location ? *location : QStringLiteral("no-location");
}

QWidget* LocationDropdownHelper::buildLocationDropdown(std::function<void()> onTap,
                                                       std::optional<QString> location,
                                                       QWidget* parent, QString city) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("locationRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);

    // Read before the location is moved into the dropdown, after which its content can no longer
    // be relied on.
    const QString key = keyFor(location);
    auto* dropdown =
        new LocationAppbarDropdown(std::move(location), std::move(onTap), row, std::move(city));
    dropdown->setObjectName(QStringLiteral("locationDropdown"));
    dropdown->setProperty(keyProperty, key);
    dropdown->setFocusPolicy(Qt::StrongFocus);
    line->addWidget(dropdown, 1);
    line->addSpacing(gap);

    auto* bell = new NotificationBellButton(row);
    bell->setObjectName(QStringLiteral("notificationBell"));
    // The navigator is looked up at each click, not when the row is built; without a current one
    // the click does nothing.
    QObject::connect(bell, &QAbstractButton::clicked, bell, [] {
        if (auto* navigator = platform::nav::Navigator::current())
            navigator->pushNamed(QStringLiteral("/notification"));
    });
    line->addWidget(bell, 0, Qt::AlignVCenter);
    return row;
}

} // namespace corvane
