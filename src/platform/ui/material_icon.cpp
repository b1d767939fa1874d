#include "platform/ui/material_icon.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace platform::ui {

QString materialGlyphName(const QString& name) {
    for (const QLatin1String suffix : {QLatin1String("_outlined"), QLatin1String("_rounded")}) {
        if (name.endsWith(suffix) && name.size() > suffix.size())
            return name.left(name.size() - suffix.size());
    }
    return name;
}

QString materialIconFamily() {
    return QStringLiteral("Material Icons");
}

QFont materialIconFont(int pixelSize) {
    QFont font(materialIconFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QLabel* makeMaterialIcon(const QString& name, int pixelSize, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(materialIconPixmap(name, pixelSize, color, label->devicePixelRatioF()));
    label->setFixedSize(pixelSize, pixelSize);
    label->setAccessibleName(name);
    return label;
}

QPixmap materialIconPixmap(const QString& name, int pixelSize, const QColor& color,
                           qreal devicePixelRatio) {
    const int side = qRound(pixelSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(materialIconFont(pixelSize));
    painter.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter, materialGlyphName(name));
    return pixmap;
}

} // namespace platform::ui
