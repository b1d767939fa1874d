#include "corvane/widget/custom_employee_avatar.h"

#include "corvane/utils/app_text_style.h"
#include "platform/ui/material_icon.h"

#include <QPainter>
#include <QStringList>

#include <array>

namespace corvane {

namespace {
const std::array<std::pair<QColor, QColor>, 7> kPairs{{
    {QColor(0xEE, 0xF2, 0xFF), QColor(0x4F, 0x46, 0xE5)},
    {QColor(0xEC, 0xFD, 0xF5), QColor(0x05, 0x96, 0x69)},
    {QColor(0xFF, 0xF7, 0xED), QColor(0xEA, 0x58, 0x0C)},
    {QColor(0xF5, 0xF3, 0xFF), QColor(0x7C, 0x3A, 0xED)},
    {QColor(0xFF, 0xF1, 0xF2), QColor(0xE1, 0x1D, 0x48)},
    {QColor(0xF0, 0xFD, 0xFA), QColor(0x0D, 0x94, 0x88)},
    {QColor(0xEF, 0xF6, 0xFF), QColor(0x25, 0x63, 0xEB)},
}};
} // namespace

CustomEmployeeAvatar::CustomEmployeeAvatar(std::optional<QString> name, int size, qreal fontSize,
                                           QWidget* parent)
    : QWidget(parent)
    , name_(name.value_or(QString()).trimmed())
    , fontSize_(fontSize) {
    setFixedSize(size, size);
}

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
        hash *= 16777619u;
    }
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
        p.setBrush(QColor(0xF1, 0xF5, 0xF9));
        p.drawEllipse(rect());
        const int icon = qRound(size * 0.5);
        p.drawPixmap((size - icon) / 2, (size - icon) / 2,
                     platform::ui::materialIconPixmap(QStringLiteral("person"), icon,
                                                      QColor(0x64, 0x74, 0x8B),
                                                      devicePixelRatioF()));
        return;
    }
    if (name_.toLower() == QLatin1String("all employees")) {
        p.setBrush(QColor(0x0F, 0x17, 0x2A));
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
