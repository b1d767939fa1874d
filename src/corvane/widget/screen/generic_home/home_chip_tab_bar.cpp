/*
 * Draws a scrollable row of chips and cross-fades the selection between two of them. A click only
 * emits chipClicked; the selection moves when setCurrentIndex is called, which records the old and
 * new index and starts the blend animation. The animation's handler then hands the chips their
 * selection values, from which they paint their fill, outline, shadow and ink.
 */
#include "corvane/widget/screen/generic_home/home_chip_tab_bar.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace corvane {

namespace {

QColor kChipBrand() {
    return AppTheme::tabLook().chosenFill;
}
QColor kChipBorder() {
    return AppTheme::tabLook().idleOutline;
}
QColor kChipLabel() {
    return AppTheme::tabLook().idleInk;
}

// Linear mix per channel, alpha included: from 0.2 to 0.6 at t = 0.25 gives 0.3.
QColor blendChipColour(const QColor& from, const QColor& to, qreal t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// One chip; `selection` (0 plain, 1 selected) is set by the bar while it blends.
class HomeTabChip final : public QAbstractButton {
public:
    HomeTabChip(QString icon, QString title, QWidget* parent)
        : QAbstractButton(parent)
        , icon_(std::move(icon)) {
        setText(std::move(title));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(text());
        // Only the font is taken from the style; paintEvent blends the ink itself.
        setFont(getAppTextStyle(kChipLabel(), 600, 13).font);
    }
    void setIconName(const QString& icon) {
        icon_ = icon;
        updateGeometry();
        update();
    }
    void setSelection(qreal selection) {
        selection_ = selection;
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        const int textWidth = fontMetrics().horizontalAdvance(text());
        // Left padding, icon, gap, text and right padding: a 50 px text gives a width of 104. The
        // painting below repeats the first three numbers, so they must change together.
        return {14 + 18 + 6 + textWidth + 16, 34};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 2 px inset leaves room inside the widget for the shadow's 1.5 px drop and for the
        // focus ring, whose 2 px pen is centred 1 px outside the box.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        const qreal radius = box.height() / 2;
        if (selection_ > 0) {
            // The soft shadow of the selected chip.
            QColor shadow = kChipBrand();
            // The shadow fades in with the selection: at 0.4 its alpha is 0.1.
            shadow.setAlphaF(static_cast<float>(0.25 * selection_));
            p.setPen(Qt::NoPen);
            p.setBrush(shadow);
            p.drawRoundedRect(box.translated(0, 1.5), radius, radius);
        }
        p.setBrush(blendChipColour(AppTheme::tabLook().idleFill, kChipBrand(), selection_));
        p.setPen(QPen(blendChipColour(kChipBorder(), kChipBrand(), selection_), 1));
        p.drawRoundedRect(box, radius, radius);
        if (hasFocus()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kChipBrand(), 2));
            p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        }
        const QColor ink = blendChipColour(kChipLabel(), AppTheme::tabLook().chosenInk, selection_);
        const QPixmap glyph = platform::ui::materialIconPixmap(icon_, 18, ink, devicePixelRatioF());
        p.drawPixmap(QPointF(14, (height() - 18) / 2.0), glyph);
        p.setPen(ink);
        p.drawText(QRectF(14 + 18 + 6, 0, width() - 14 - 18 - 6, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QString icon_;
    qreal selection_ = 0;
};

} // namespace

HomeChipTabBar::HomeChipTabBar(const QList<QPair<QString, QString>>& chips, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("homeChipTabBar"));
    setFixedHeight(barHeight);
    // The chips are the focus stops, not the row around them.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("homeChipRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 6, 12, 7);
    line->setSpacing(8);
    for (int index = 0; index < chips.size(); ++index) {
        auto* chip = new HomeTabChip(chips.at(index).first, chips.at(index).second, row);
        chip->setObjectName(QStringLiteral("homeTabChip%1").arg(index));
        chip->setSelection(index == current_ ? 1.0 : 0.0);
        // The index is captured by value, so it stays tied to the chip's place in the row.
        // Clicking the chosen chip emits nothing.
        connect(chip, &QAbstractButton::clicked, this, [this, index] {
            if (index != current_)
                emit chipClicked(index);
        });
        line->addWidget(chip);
        chips_.append(chip);
    }
    // Takes up the spare width, so the chips stay packed at the left when the row is wider than
    // they need.
    line->addStretch(1);
    setWidget(row);
    row->setAutoFillBackground(true);
    QPalette look = row->palette();
    look.setColor(QPalette::Window, AppTheme::tabLook().railFill);
    row->setPalette(look);

    blend_ = new QVariantAnimation(this);
    blend_->setDuration(selectionMs);
    blend_->setStartValue(0.0);
    blend_->setEndValue(1.0);
    connect(blend_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        for (int index = 0; index < chips_.size(); ++index) {
            // The constructor puts only HomeTabChip objects in chips_, which makes the static cast
            // valid; the class has no Q_OBJECT for a qobject_cast to use.
            auto* chip = static_cast<HomeTabChip*>(chips_.at(index));
            if (index == current_)
                chip->setSelection(progress_);
            else if (index == previous_)
                chip->setSelection(1.0 - progress_);
            else
                chip->setSelection(0.0);
        }
    });
}

void HomeChipTabBar::setCurrentIndex(int index) {
    if (index == current_ || index < 0 || index >= chips_.size())
        return;
    // Both indexes must be set before the animation starts, because its handler reads them to tell
    // which chip fades in and which fades out.
    previous_ = current_;
    current_ = index;
    blend_->stop();
    progress_ = 0.0;
    blend_->start();
    // With both scroll bars hidden, this brings a chip outside the view into sight, with a 24 px
    // margin at the sides.
    ensureWidgetVisible(chips_.at(index), 24, 0);
}

void HomeChipTabBar::setChips(const QList<QPair<QString, QString>>& chips) {
    // Updates the existing chips in place, so their click indexes and selection stay. Entries
    // beyond the chip count are ignored, and chips without an entry keep their old icon and text.
    for (int index = 0; index < chips_.size() && index < chips.size(); ++index) {
        auto* chip = static_cast<HomeTabChip*>(chips_.at(index));
        chip->setIconName(chips.at(index).first);
        chip->setText(chips.at(index).second);
        // The constructor set an explicit accessible name, which does not follow setText.
        chip->setAccessibleName(chips.at(index).second);
    }
}

} // namespace corvane
