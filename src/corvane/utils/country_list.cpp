/*
 * Reads the country catalogue and paints flags from it. Lookups go through all(), which asks the
 * installed loader or, without one, parses the JSON resource once and keeps the result. A flag is
 * a short text of drawing elements, not an image: countryFlagPixmap splits the text and
 * paintElement lays each element over the ones before it, so their order decides what stays
 * visible.
 */
#include "corvane/utils/country_list.h"
#include "corvane/utils/theme_colors.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <stdexcept>

namespace corvane {

namespace {

CountryList::Loader& loaderSlot() {
    static CountryList::Loader loader;
    return loader;
}

QColor specColor(const QString& hex) {
    return QColor(QStringLiteral("#") + hex.trimmed());
}

QList<QColor> specColors(const QString& list) {
    QList<QColor> colors;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        colors.append(specColor(part));
    return colors;
}

// Draws one element of a flag description: "s:C" solid, "h:C1,C2,.." horizontal bands,
// "v:.." vertical bands, "c:C" disc in the middle, "k:C" canton, "x:C" Nordic cross,
// "p:C" centred cross, "q:C" narrow centred cross, "t:C" triangle at the hoist, "d:C" diamond.
void paintElement(QPainter& p, const QRectF& r, QChar kind, const QString& args) {
    const QList<QColor> colors = specColors(args);
    if (colors.isEmpty())
        return;
    const qreal w = r.width();
    const qreal h = r.height();
    switch (kind.toLatin1()) {
    case 's':
        p.fillRect(r, colors.first());
        break;
    case 'h': {
        // With three colours on a 30 by 20 tile each band is 6.67 high, starting at 0, 6.67 and
        // 13.33. The extra 0.5 lets a band run under the next one, so antialiasing shows no seam
        // between them; the caller's clip cuts what the last band adds below the tile.
        const qreal band = h / colors.size();
        for (int i = 0; i < colors.size(); ++i)
            p.fillRect(QRectF(r.left(), r.top() + i * band, w, band + 0.5), colors.at(i));
        break;
    }
    case 'v': {
        const qreal band = w / colors.size();
        for (int i = 0; i < colors.size(); ++i)
            p.fillRect(QRectF(r.left() + i * band, r.top(), band + 0.5, h), colors.at(i));
        break;
    }
    case 'c': {
        const qreal d = h * 0.42;
        p.setBrush(colors.first());
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    case 'k':
        p.fillRect(QRectF(r.left(), r.top(), w * 0.42, h * 0.54), colors.first());
        break;
    case 'x': {
        // On a 30 by 20 tile the bars are 4 thick: the upright covers x 9 to 13, left of the
        // middle, and the level one y 8 to 12.
        const qreal t = h * 0.2;
        p.fillRect(QRectF(r.left() + w * 0.3, r.top(), t, h), colors.first());
        p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), colors.first());
        break;
    }
    case 'p':
    case 'q': {
        const qreal t = h * (kind == QLatin1Char('p') ? 0.3 : 0.16);
        p.fillRect(QRectF(r.center().x() - t / 2, r.top(), t, h), colors.first());
        p.fillRect(QRectF(r.left(), r.center().y() - t / 2, w, t), colors.first());
        break;
    }
    case 't': {
        QPolygonF tri;
        tri << r.topLeft() << QPointF(r.left() + w * 0.4, r.center().y()) << r.bottomLeft();
        p.setBrush(colors.first());
        p.setPen(Qt::NoPen);
        p.drawPolygon(tri);
        break;
    }
    case 'd': {
        QPolygonF diamond;
        diamond << QPointF(r.center().x(), r.top() + h * 0.12)
                << QPointF(r.right() - w * 0.1, r.center().y())
                << QPointF(r.center().x(), r.bottom() - h * 0.12)
                << QPointF(r.left() + w * 0.1, r.center().y());
        p.setBrush(colors.first());
        p.setPen(Qt::NoPen);
        p.drawPolygon(diamond);
        break;
    }
    default:
        break;
    }
}

} // namespace

QList<CountryInfo> CountryList::loadResource() {
    QFile file(QStringLiteral(":/corvane/countries.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("country catalogue not found");
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw std::runtime_error("country catalogue unreadable");
    QList<CountryInfo> countries;
    const QJsonArray array = document.array();
    countries.reserve(array.size());
    for (const QJsonValue& entry : array) {
        const QJsonObject object = entry.toObject();
        // An entry that is no object, or that lacks a key, is not refused: the values it lacks
        // become empty strings.
        countries.append(CountryInfo{object.value(QStringLiteral("name")).toString(),
                                     object.value(QStringLiteral("iso")).toString(),
                                     object.value(QStringLiteral("dial")).toString(),
                                     object.value(QStringLiteral("flag")).toString()});
    }
    return countries;
}

QList<CountryInfo> CountryList::all() {
    if (loaderSlot())
        return loaderSlot()();
    // If loadResource throws, the static stays uninitialised and the next call reads again. A
    // custom loader, by contrast, runs on each call and its list is not kept here.
    static const QList<CountryInfo> cached = loadResource();
    return cached;
}

std::optional<CountryInfo> CountryList::byIsoCode(const QString& isoCode) {
    // Only the wanted code is brought to upper case, so the catalogue must store its codes that
    // way: " in " finds "IN".
    const QString wanted = isoCode.trimmed().toUpper();
    for (const CountryInfo& country : all()) {
        if (country.isoCode == wanted)
            return country;
    }
    return std::nullopt;
}

void CountryList::setLoader(Loader loader) {
    loaderSlot() = std::move(loader);
}

QPixmap countryFlagPixmap(const CountryInfo& country, const QSize& size, qreal radius,
                          qreal devicePixelRatio) {
    // A 30 by 20 flag at ratio 2 gets 60 by 40 real pixels; with the ratio set on the pixmap, the
    // code below still draws in 30 by 20 logical units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    QPainterPath clip;
    clip.addRoundedRect(r, radius, radius);
    p.setClipPath(clip);
    if (country.flagSpec.isEmpty()) {
        p.fillRect(r, detail::argb(Shades::slate200));
        QFont font = p.font();
        font.setPixelSize(qMax(6, static_cast<int>(size.height() * 0.55)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(detail::argb(Shades::slate600));
        p.drawText(r, Qt::AlignCenter, country.isoCode);
    } else {
        for (const QString& element :
             country.flagSpec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int colon = static_cast<int>(element.indexOf(QLatin1Char(':')));
            // The kind must be exactly one character before the colon: "s:FF0000" gives 's' and
            // "FF0000". An element without a colon, or with a blank before its letter, is skipped.
            if (colon == 1)
                paintElement(p, r, element.at(0), element.mid(2));
        }
    }
    // The clip ends before the outline is drawn, so that it cannot thin the stroke. The inset of
    // 0.25 is half the pen width and keeps the whole line inside the pixmap.
    p.setClipping(false);
    p.setPen(QPen(detail::argb(Shades::blackA40), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    return pixmap;
}

} // namespace corvane
