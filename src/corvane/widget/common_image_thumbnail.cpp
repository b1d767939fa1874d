/*
 * Builds a fixed-size thumbnail from one set of parameters: a slot showing a picture, a PDF tile
 * or an empty look, and a remove badge over its top-right corner when there is something to
 * remove. Static functions turn the parameters into the state colour, the picture kind and the
 * badge kind. Slot and badge each sit in a KeyboardFocusHelper; mouse clicks are handled by the
 * inner widgets and keyboard activation by the helpers, with the same callbacks. A focus change
 * sets the inner widget's focused flag and repaints both it and the thumbnail, which paints the
 * glow behind them.
 */
#include "corvane/widget/common_image_thumbnail.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/material_icon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr QRgb kGrey = Shades::grey500;
constexpr QRgb kRed = Shades::materialRed;
constexpr QRgb kGreen = Shades::materialGreen;
// Looks the accent up on each use, unlike the constants around it.
QRgb kPrimary() {
    return ThemeColors::accent().rgba();
}
constexpr QRgb kPdfFill = Shades::brand50;
constexpr QRgb kBadgeGrey = Shades::gray500;
constexpr QRgb kBadgeRing = Shades::materialRed900;
constexpr qreal kRadius = 8;

QColor withAlpha(QRgb rgb, qreal alpha) {
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// The path starts at the origin, so it fits a widget of the slot's size directly; addStrip has to
// shift it for the smaller strip.
QPainterPath roundedBox(const QSizeF& size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), kRadius, kRadius);
    return path;
}

// The slot: white rounded box, dashed outline, then the picture (or the empty look) clipped
// to the rounded corners. A click runs the tap action.
class SlotBox final : public QWidget {
public:
    // The kind is worked out once, here, and decides what is loaded, which children are made and
    // what paintEvent draws. The fixed size has to be set before the picture's mask and the strip
    // are made, since both are computed from size().
    SlotBox(const CommonImageThumbnail::Params& params, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_params(params)
        , m_kind(CommonImageThumbnail::pictureKind(params)) {
        setObjectName(QStringLiteral("thumbnailSlot"));
        setFixedSize(CommonImageThumbnail::kSize, CommonImageThumbnail::kSize);
        if (m_kind == CommonImageThumbnail::PictureKind::LocalImage && params.localFile)
            m_local = QImage(*params.localFile);
        if (m_kind == CommonImageThumbnail::PictureKind::NetworkImage) {
            // The picture is a child widget, so it paints after the slot and outside the clip set
            // in paintEvent; the mask rounds its corners instead. Being transparent for the mouse,
            // it lets clicks through to the slot.
            auto* picture = new CustomNetworkImage(
                params.networkUrl.value_or(QString()), CommonImageThumbnail::kSize,
                CommonImageThumbnail::kSize, CustomNetworkImage::Fit::Cover, nullptr, this);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            picture->setMask(
                QRegion(roundedBox(size()).toFillPolygon().toPolygon(), Qt::OddEvenFill));
        }
        if (m_kind != CommonImageThumbnail::PictureKind::None)
            addStrip();
    }

    bool focused = false;

    // Focus overrides the state colour, so a slot in error shows the accent while it is focused
    // and turns red again afterwards.
    QColor outlineColor() const {
        return focused ? QColor::fromRgba(kPrimary()) : CommonImageThumbnail::stateColor(m_params);
    }
    qreal outlineWidth() const { return focused ? 2.5 : 1.2; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF box = size();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(roundedBox(box));
        platform::ui::DashedBorderPainter::thumbnail(outlineColor(), outlineWidth()).paint(p, box);

        // The clip applies to the picture only; save and restore keep it away from the box and
        // outline drawn above.
        p.save();
        p.setClipPath(roundedBox(box));
        switch (m_kind) {
        case CommonImageThumbnail::PictureKind::PdfTile: {
            p.fillRect(rect(), QColor::fromRgba(kPdfFill));
            const QPixmap icon = platform::ui::materialIconPixmap(QStringLiteral("picture_as_pdf"),
                                                                  32, QColor::fromRgba(kPrimary()));
            p.drawPixmap((width() - 32) / 2, (height() - 32) / 2, icon);
            break;
        }
        case CommonImageThumbnail::PictureKind::LocalImage:
            // A missing or unreadable file leaves m_local null, and the slot then shows its white
            // box with the label strip.
            if (!m_local.isNull()) {
                // Scales until both sides cover the slot, then centres the image. In a slot of 80
                // by 80, a 200 by 100 image becomes 160 by 80 at x = -40, so 40 px are cut off on
                // each side.
                const QSize drawn = m_local.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
                p.drawImage(QRect((width() - drawn.width()) / 2, (height() - drawn.height()) / 2,
                                  drawn.width(), drawn.height()),
                            m_local);
            }
            break;
        case CommonImageThumbnail::PictureKind::NetworkImage:
            break;
        case CommonImageThumbnail::PictureKind::None: {
            const QColor grey = QColor::fromRgba(kGrey);
            const QPixmap icon =
                platform::ui::materialIconPixmap(QStringLiteral("add_a_photo"), 24, grey);
            QFont font = p.font();
            font.setPixelSize(11);
            p.setFont(font);
            const QFontMetrics metrics(font);
            const int textHeight = metrics.height();
            // Centres icon, gap and text as one block: 24 px of icon and 4 px of gap, which is why
            // the text starts at top + 28.
            const int top = (height() - 24 - 4 - textHeight) / 2;
            p.drawPixmap((width() - 24) / 2, top, icon);
            p.setPen(grey);
            p.drawText(QRect(4, top + 28, width() - 8, textHeight), Qt::AlignCenter,
                       metrics.elidedText(m_params.label, Qt::ElideRight, width() - 8));
            break;
        }
        }
        p.restore();
    }

    // Without onTap the event goes to QWidget, which ignores it so that it passes on to the
    // parent. Nothing here touches the slot after the callback returns.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_params.onTap) {
            event->accept();
            m_params.onTap();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

private:
    void addStrip();

    CommonImageThumbnail::Params m_params;
    CommonImageThumbnail::PictureKind m_kind;
    QImage m_local;
};

// The dark strip across the picture's bottom with the label and the optional subtitle.
class LabelStrip final : public QWidget {
public:
    LabelStrip(QString label, QString subtitle, QWidget* parent)
        : QWidget(parent)
        , m_label(std::move(label))
        , m_subtitle(std::move(subtitle)) {
        setObjectName(QStringLiteral("thumbnailLabelStrip"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    static constexpr int kLabelPx = 11;
    static constexpr int kSubtitlePx = 9;

    // Has to agree with the rows drawn in paintEvent: 2 px above and 2 px below the label, plus
    // the subtitle's row if there is one. Font heights of 13 and 11 give 13 + 4 + 11 = 28; without
    // a subtitle it is 17.
    int stripHeight() const {
        QFont font = this->font();
        font.setPixelSize(kLabelPx);
        int h = QFontMetrics(font).height() + 4;
        if (!m_subtitle.isEmpty()) {
            font.setPixelSize(kSubtitlePx);
            h += QFontMetrics(font).height();
        }
        return h;
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.fillRect(rect(), withAlpha(Shades::black, 0.35));
        QFont font = p.font();
        font.setPixelSize(kLabelPx);
        p.setFont(font);
        const int inner = width() - 8;
        const QFontMetrics labelMetrics(font);
        p.setPen(Qt::white);
        p.drawText(QRect(4, 2, inner, labelMetrics.height()), Qt::AlignCenter,
                   labelMetrics.elidedText(m_label, Qt::ElideRight, inner));
        if (!m_subtitle.isEmpty()) {
            font.setPixelSize(kSubtitlePx);
            p.setFont(font);
            const QFontMetrics subMetrics(font);
            p.setPen(withAlpha(Shades::white, 0.8));
            p.drawText(QRect(4, 2 + labelMetrics.height(), inner, subMetrics.height()),
                       Qt::AlignCenter, subMetrics.elidedText(m_subtitle, Qt::ElideRight, inner));
        }
    }

private:
    QString m_label;
    QString m_subtitle;
};

// Defined after LabelStrip because it needs the complete type. A missing subtitle becomes an empty
// string, which gives the strip a single row.
void SlotBox::addStrip() {
    auto* strip = new LabelStrip(m_params.label, m_params.subtitle.value_or(QString()), this);
    const int h = strip->stripHeight();
    strip->setGeometry(0, height() - h, width(), h);
    // The strip's bottom corners follow the slot's rounding.
    const QPainterPath clip = roundedBox(size()).translated(0, -(height() - h));
    strip->setMask(QRegion(clip.toFillPolygon().toPolygon(), Qt::OddEvenFill));
    // Keeps the strip above the network picture, which is a child of the same slot.
    strip->raise();
}

// The round remove badge: a grey close mark for a file only on this device, else a red delete
// mark; a 2-wide dark red ring while it has keyboard focus.
class RemoveBadge final : public QWidget {
public:
    RemoveBadge(bool unsaved, std::function<void()> onRemove, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_unsaved(unsaved)
        , m_onRemove(std::move(onRemove)) {
        setObjectName(QStringLiteral("thumbnailRemoveBadge"));
        setFixedSize(CommonImageThumbnail::kBadgeDiameter, CommonImageThumbnail::kBadgeDiameter);
        setCursor(Qt::PointingHandCursor);
    }

    bool focused = false;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by 1 px so that the 2 px focus ring, centred on this circle's edge, reaches the
        // widget's border without being cut.
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(Qt::NoPen);
        // The look follows the same flag as badgeKind, so a change to the rule for Close and
        // Delete has to be made in both places.
        p.setBrush(QColor::fromRgba(m_unsaved ? kBadgeGrey : kRed));
        p.drawEllipse(circle);
        const int iconPx = 12;
        const QPixmap icon = platform::ui::materialIconPixmap(
            m_unsaved ? QStringLiteral("close") : QStringLiteral("delete"), iconPx, Qt::white);
        p.drawPixmap((width() - iconPx) / 2, (height() - iconPx) / 2, icon);
        if (focused) {
            p.setPen(QPen(QColor::fromRgba(kBadgeRing), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(circle);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onRemove) {
            event->accept();
            m_onRemove();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

private:
    bool m_unsaved;
    std::function<void()> m_onRemove;
};

} // namespace

CommonImageThumbnail::CommonImageThumbnail(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params)) {
    setObjectName(QStringLiteral("commonImageThumbnail"));
    // The extra height is the strip above the slot into which the badge reaches. kRightGap has to
    // be at least kBadgeReach, or the badge is cut off on the right.
    setFixedSize(kSize + kRightGap, kSize + kBadgeReach);

    // From here on the code reads m_params, because params has been moved from.
    auto* box = new SlotBox(m_params);
    m_box = box;
    m_slotStop = new KeyboardFocusHelper(box, m_params.onTap, this);
    m_slotStop->setObjectName(QStringLiteral("thumbnailSlotStop"));
    if (m_slotStop->isFocusStop())
        m_slotStop->setFocusPolicy(Qt::TabFocus);
    m_slotStop->setGeometry(slotRect());
    // Two repaints are needed: the slot redraws its outline, and the thumbnail redraws the glow,
    // which lies outside the slot.
    m_slotStop->setFocusLook([this, box](QWidget* /*child*/, bool focused) {
        box->focused = focused;
        box->update();
        update();
    });

    if (badgeKind(m_params) != BadgeKind::None) {
        auto* badge = new RemoveBadge(m_params.isUnsaved, m_params.onRemove);
        m_badge = badge;
        m_badgeStop = new KeyboardFocusHelper(badge, m_params.onRemove, this);
        m_badgeStop->setObjectName(QStringLiteral("thumbnailBadgeStop"));
        m_badgeStop->setFocusPolicy(Qt::TabFocus);
        // Top-right corner, reaching kBadgeReach beyond the slot on both axes.
        const QRect slot = slotRect();
        // QRect::right() is one less than the true edge, hence the + 1. With a slot 80 wide, a
        // reach of 6 and a diameter of 20, x is 80 + 6 - 20 = 66, and the badge ends at 86, 6 px
        // past the slot.
        m_badgeStop->setGeometry(slot.right() + 1 + kBadgeReach - kBadgeDiameter,
                                 slot.top() - kBadgeReach, kBadgeDiameter, kBadgeDiameter);
        m_badgeStop->setFocusLook([this, badge](QWidget* /*child*/, bool focused) {
            badge->focused = focused;
            badge->update();
            update();
        });
        // The badge overlaps the slot's corner and has to lie on top, so that it is visible there
        // and gets the clicks.
        m_badgeStop->raise();
    }
}

QRect CommonImageThumbnail::slotRect() const {
    return {0, kBadgeReach, kSize, kSize};
}

// Tests the same four flags as pictureKind, so it is false exactly when the kind is None; a new
// kind of content has to be added to both.
bool CommonImageThumbnail::hasContent(const Params& params) {
    return params.hasLocalImage || params.hasLocalPdf || params.hasNetworkImage ||
           params.isNetworkPdf;
}

// The first match wins: a disabled slot stays grey even with an error, and an error hides the
// green of a new file.
QColor CommonImageThumbnail::stateColor(const Params& params) {
    if (params.isDisabled)
        return QColor::fromRgba(kGrey);
    if (params.hasError)
        return QColor::fromRgba(kRed);
    if (params.hasNewFile)
        return QColor::fromRgba(kGreen);
    return QColor::fromRgba(kGrey);
}

// A PDF flag beats both image flags, and a local image beats a network one, so a file picked on
// this device is shown in place of the network picture.
CommonImageThumbnail::PictureKind CommonImageThumbnail::pictureKind(const Params& params) {
    if (params.hasLocalPdf || params.isNetworkPdf)
        return PictureKind::PdfTile;
    if (params.hasLocalImage)
        return PictureKind::LocalImage;
    if (params.hasNetworkImage)
        return PictureKind::NetworkImage;
    return PictureKind::None;
}

// A badge needs both something to remove and a callback to do it; content without onRemove shows
// none.
CommonImageThumbnail::BadgeKind CommonImageThumbnail::badgeKind(const Params& params) {
    if (!hasContent(params) || !params.onRemove)
        return BadgeKind::None;
    return params.isUnsaved ? BadgeKind::Close : BadgeKind::Delete;
}

// The cast relies on the constructor having stored a SlotBox in m_box; the two getters below
// depend on it as well.
bool CommonImageThumbnail::slotFocused() const {
    return static_cast<const SlotBox*>(m_box)->focused;
}

QColor CommonImageThumbnail::outlineColor() const {
    return static_cast<const SlotBox*>(m_box)->outlineColor();
}

qreal CommonImageThumbnail::outlineWidth() const {
    return static_cast<const SlotBox*>(m_box)->outlineWidth();
}

void CommonImageThumbnail::paintEvent(QPaintEvent* /*event*/) {
    // The glows sit around the slot and the badge, under them.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (slotFocused()) {
        const QRectF slot = slotRect();
        // The larger shapes come first and the layers add up towards the slot: the outermost pixel
        // has one layer of 0.0625, while next to the slot four layers give 1 - 0.9375^4, about
        // 0.23.
        for (int i = 4; i >= 1; --i) {
            p.setBrush(withAlpha(kPrimary(), 0.25 / 4));
            p.drawRoundedRect(slot.adjusted(-i, -i, i, i), kRadius + i, kRadius + i);
        }
    }
    // The null check comes first because the badge is made only when badgeKind is not None.
    // m_badgeStop is set together with m_badge, so this test covers both.
    if (m_badge != nullptr && static_cast<const RemoveBadge*>(m_badge)->focused) {
        const QRectF badge = m_badgeStop->geometry();
        for (int i = 3; i >= 1; --i) {
            p.setBrush(withAlpha(kRed, 0.40 / 3));
            p.drawEllipse(badge.adjusted(-i, -i, i, i));
        }
    }
}

} // namespace corvane
