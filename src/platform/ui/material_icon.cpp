#include "platform/ui/material_icon.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>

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

namespace {

// The icon font is installed as TrueType, WOFF and WOFF2 files of one family, and the toolkit
// may take the WOFF2 file, whose glyph tables are decompressed in full on first use (about a
// fifth of the work before the first frame). Where the TrueType file is in the usual place it
// is added as the application's own font of that family, which the toolkit takes first.
void preferTrueTypeIconFile() {
    static const bool added = [] {
        const QString file = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QStringLiteral(
                "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
        return !file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0;
    }();
    (void)added;
}

} // namespace

QFont materialIconFont(int pixelSize) {
    preferTrueTypeIconFile();
    QFont font(materialIconFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void preloadMaterialIconFont() {
    // The metrics need the font's engine: the file is opened and its tables read.
    (void)QFontMetrics(materialIconFont(24)).height();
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
    // Cards of a list draw the same few icons again for every row they build: each icon is
    // drawn once and handed out shared (a caller that paints on its copy detaches it).
    const QString key = QStringLiteral("materialIcon:%1:%2:%3:%4")
                            .arg(name)
                            .arg(pixelSize)
                            .arg(color.rgba(), 0, 16)
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const int side = qRound(pixelSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(materialIconFont(pixelSize));
    painter.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter, materialGlyphName(name));
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace platform::ui
