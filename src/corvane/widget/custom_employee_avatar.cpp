/*
 * Paints a filled circle with either an icon or initials on it. The name alone picks the branch
 * and, through a hash into a fixed table, the colours, so no colour needs to be stored. The static
 * helpers trim their input themselves and can be called without a widget.
 */
#include "corvane/widget/custom_employee_avatar.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QPainter>
#include <QStringList>

#include <array>

namespace corvane {

namespace {
// The hash selects by position, so adding, removing or reordering pairs changes the colours of
// existing names.
const std::array<std::pair<QColor, QColor>, 7> kPairs{{
    {detail::argb(Shades::indigo50), detail::argb(Shades::indigo600)},
    {detail::argb(Shades::emerald50), detail::argb(Shades::emerald600)},
    {detail::argb(Shades::orange50), detail::argb(Shades::orange600)},
    {detail::argb(Shades::violet50), detail::argb(Shades::violet600)},
    {detail::argb(Shades::rose50), detail::argb(Shades::rose600)},
    {detail::argb(Shades::teal50), detail::argb(Shades::teal600)},
    {detail::argb(Shades::blue50), detail::argb(Shades::blue600)},
}};
} // namespace

// The name is stored trimmed, so one made only of spaces counts as empty and gets the person icon.
CustomEmployeeAvatar::CustomEmployeeAvatar(std::optional<QString> name, int size, qreal fontSize,
                                           QWidget* parent)
    : QWidget(parent)
    , name_(name.value_or(QString()).trimmed())
    , fontSize_(fontSize) {
    setFixedSize(size, size);
}

// "driver" gives "DR" and "shift lead" gives "SL". Splitting an empty name still yields one empty
// part, so first() is valid and the result is empty.
QString CustomEmployeeAvatar::initials(const QString& name) {
    const QString trimmed = name.trimmed();
    const QStringList parts = trimmed.split(QLatin1Char(' '));
    QString result;
    if (parts.size() == 1)
        result = parts.first().size() == 1 ? parts.first() : parts.first().left(2);
    else
        result = parts.at(0).left(1) + parts.at(1).left(1);
    return result.toUpper();
}

int CustomEmployeeAvatar::colorIndex(const QString& name) {
    // A stable hash of the trimmed name (FNV-1a over its UTF-16 units).
    quint32 hash = 2166136261u;
    for (const QChar ch : name.trimmed()) {
        hash ^= ch.unicode();
        // The unsigned product wraps at 32 bits, which the hash relies on; a wider type would give
        // other colours.
        hash *= 16777619u;
    }
    // The remainder is 0 to 6, so the lookup in colorPair() stays within the table.
    return static_cast<int>(hash % kPairs.size());
}

std::pair<QColor, QColor> CustomEmployeeAvatar::colorPair(const QString& name) {
    return kPairs.at(static_cast<size_t>(colorIndex(name)));
}

void CustomEmployeeAvatar::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int size = width();
    if (name_.isEmpty()) {
        p.setBrush(detail::argb(Shades::slate100));
        p.drawEllipse(rect());
        // Half the diameter, centred: at size 40 the icon is 20 wide and starts at 10.
        const int icon = qRound(size * 0.5);
        p.drawPixmap((size - icon) / 2, (size - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("person"), icon,
                                                      detail::argb(Shades::slate500),
                                                      devicePixelRatioF()));
        return;
    }
    // Compared in lower case and before the hash, so any capitalisation gets the group icon rather
    // than initials.
    if (name_.toLower() == QLatin1String("all employees")) {
        p.setBrush(detail::argb(Shades::slate900));
        p.drawEllipse(rect());
        const int icon = qRound(size * 0.45);
        p.drawPixmap((size - icon) / 2, (size - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("people"), icon, Qt::white,
                                                      devicePixelRatioF()));
        return;
    }
    const auto [background, foreground] = colorPair(name_);
    p.setBrush(background);
    p.drawEllipse(rect());
    p.setFont(getAppTextStyle(foreground, 700, fontSize_).font);
    p.setPen(foreground);
    p.drawText(rect(), Qt::AlignCenter, initials(name_));
}

} // namespace corvane
