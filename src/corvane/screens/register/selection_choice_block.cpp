/*
 * Draws one titled block of chips and fades it between a normal and an error look. A single
 * number, progress_, drives the fade: setError() starts the animation, each animation step calls
 * applyProgress(), and that recolours the frame, the header and the icon together. Chips are not
 * updated in place; setChips() replaces the whole row, so the caller passes the full list again
 * whenever a choice changes. Whether the block is in error is stored in its SelectionErrorWidget,
 * not in a field here.
 */
#include "corvane/screens/register/selection_choice_block.h"

#include "corvane/screens/register/chip_wrap_layout.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/selection_error_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_three_dot_animation.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

const QColor kIdleFill = detail::argb(Shades::gray50);
const QColor kIdleBorder = detail::argb(Shades::gray200);
const QColor kErrorFill = detail::argb(Shades::red50);
const QColor kErrorRed = detail::argb(Shades::red500);
const QColor kHeaderColor = detail::argb(Shades::gray700);
const QColor kFooterColor = detail::argb(Shades::gray500);

// Blends each channel, alpha included, in a straight line: t = 0 gives from, t = 1 gives to, and a
// channel going from 0.2 to 1.0 is 0.6 at t = 0.5. t is not clamped, so callers keep it between 0
// and 1.
QColor mix(const QColor& from, const QColor& to, qreal t) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

// The rounded block behind the header and the chips; its colours follow the error progress.
class SelectionChoiceBlock::Frame final : public QWidget {
public:
    explicit Frame(QWidget* parent)
        : QWidget(parent) {}
    void setProgress(qreal progress) {
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline grows with the error, from 1 pixel to 1.5, and is 1.25 halfway through the
        // fade.
        const qreal width = 1.0 + 0.5 * progress_;
        // A pen is centred on its path, so the box is inset by half the pen width to keep the
        // outline inside the widget. At full error a frame 200 wide gets a box from 0.75 to
        // 199.25.
        const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        QPainterPath path;
        path.addRoundedRect(box, 12, 12);
        // Filled before the outline is drawn, otherwise the fill would cover the inner half of the
        // line.
        painter.fillPath(path, mix(kIdleFill, kErrorFill, progress_));
        painter.setPen(QPen(mix(kIdleBorder, kErrorRed, progress_), width));
        painter.drawPath(path);
    }

private:
    qreal progress_ = 0.0;
};

SelectionChoiceBlock::SelectionChoiceBlock(const QString& icon, const QString& title,
                                           const QString& errorText, QWidget* parent)
    : QWidget(parent)
    , icon_(icon)
    , title_(title) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // Created without a parent because it is handed to the marker, and the marker, not the frame,
    // goes into the outer layout.
    frame_ = new Frame(nullptr);
    marker_ = new SelectionErrorWidget(frame_, false, this);
    outer->addWidget(marker_);

    auto* column = new QVBoxLayout(frame_);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(10);

    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(8);
    headerIcon_ = new QLabel(frame_);
    // Matches the pixmap size used in applyProgress(); change both together.
    headerIcon_->setFixedSize(18, 18);
    header_ = new QLabel(title, frame_);
    header_->setObjectName(QStringLiteral("choiceBlockHeader"));
    header_->setFont(getAppTextStyle(kHeaderColor, 600, 14).font);
    headerRow->addWidget(headerIcon_);
    headerRow->addWidget(header_, 1);
    column->addLayout(headerRow);

    chipsHost_ = new QWidget(frame_);
    chipsHost_->setObjectName(QStringLiteral("choiceBlockChips"));
    chipsLayout_ = new ChipWrapLayout(chipsHost_, 8);
    column->addWidget(chipsHost_);

    spinner_ = new CustomThreeDotAnimation(ThemeColors::accent(), frame_);
    spinner_->setObjectName(QStringLiteral("choiceBlockSpinner"));
    spinner_->setVisible(false);
    column->addWidget(spinner_, 0, Qt::AlignLeft);

    footer_ = new QLabel(frame_);
    footer_->setObjectName(QStringLiteral("choiceBlockFooter"));
    footer_->setFont(getAppTextStyle(kFooterColor, 500, 13).font);
    footer_->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeColors::accent().name()));
    footer_->setVisible(false);
    column->addWidget(footer_);

    errorRow_ = new QWidget(frame_);
    auto* errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(6);
    errorLayout->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("error_outline"), 16, kErrorRed, errorRow_));
    errorLine_ = new QLabel(errorText, errorRow_);
    errorLine_->setObjectName(QStringLiteral("choiceBlockError"));
    errorLine_->setWordWrap(true);
    errorLine_->setFont(getAppTextStyle(kErrorRed, 500, 13).font);
    errorLine_->setStyleSheet(QStringLiteral("color: %1;").arg(kErrorRed.name()));
    errorLayout->addWidget(errorLine_, 1);
    // The icon and the text are hidden as one row, so the block keeps no gap for them while there
    // is no error.
    errorRow_->setVisible(false);
    column->addWidget(errorRow_);

    animation_ = new QVariantAnimation(this);
    animation_->setDuration(errorFadeMs);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyProgress(value.toReal()); });
    // Gives the header its first colour and the icon its first pixmap, so it has to come after the
    // frame, header and icon label exist.
    applyProgress(0.0);
}

void SelectionChoiceBlock::setChips(const QList<SelectionChip>& chips) {
    chipsLayout_->clear();
    // chips_ and chipIds_ run in parallel, with the same index for a button and its id. They are
    // cleared and filled together because chip() relies on that.
    chips_.clear();
    chipIds_.clear();
    for (const SelectionChip& spec : chips) {
        // "&" is text here, not a shortcut marker.
        QString label = spec.name;
        // "Heating & Cooling" is stored as "Heating && Cooling" and shown with one "&"; the
        // button's text() returns the doubled form.
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* button = new QPushButton(label, chipsHost_);
        button->setObjectName(QStringLiteral("selectionChip"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(getAppTextStyle(kHeaderColor, spec.chosen ? 700 : 500, 14).font);
        button->setStyleSheet(AppTheme::choiceChipSheet(spec.chosen));
        button->setProperty("chosen", spec.chosen);
        // Copied because spec refers to the caller's list, which may be gone by the time of the
        // click.
        const qint64 id = spec.id;
        // The callback is looked up at the click, so setOnChipTapped() also works for chips that
        // already exist, and a tap without a callback is ignored.
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (onTapped_)
                onTapped_(id);
        });
        chipsLayout_->addWidget(button);
        chips_.append(button);
        chipIds_.append(id);
    }
    // The new chips may need a different number of rows, so the cached layout is dropped and the
    // surrounding layout is asked to measure the host again.
    chipsLayout_->invalidate();
    chipsHost_->updateGeometry();
}

void SelectionChoiceBlock::setOnChipTapped(std::function<void(qint64)> onTapped) {
    onTapped_ = std::move(onTapped);
}

void SelectionChoiceBlock::setLoading(bool loading) {
    loading_ = loading;
    // The chips are only hidden, not removed, and show again when loading ends unless setChips()
    // has replaced them meanwhile.
    chipsHost_->setVisible(!loading);
    spinner_->setVisible(loading);
}

void SelectionChoiceBlock::setError(bool error) {
    // Reporting the same state again must not restart the fade.
    if (marker_->isError() == error)
        return;
    marker_->setError(error);
    errorRow_->setVisible(error);
    animation_->stop();
    // Starts from the colour now on screen, so a change in mid-fade does not jump: an error
    // cleared at 0.4 runs from 0.4 to 0. The error line itself appears or disappears at once.
    animation_->setStartValue(progress_);
    animation_->setEndValue(error ? 1.0 : 0.0);
    animation_->start();
}

void SelectionChoiceBlock::setFooter(const QString& text) {
    footer_->setText(text);
    footer_->setVisible(!text.isEmpty());
}

bool SelectionChoiceBlock::isError() const {
    return marker_->isError();
}

QList<QPushButton*> SelectionChoiceBlock::chipButtons() const {
    return chips_;
}

QPushButton* SelectionChoiceBlock::chip(qint64 id) const {
    // indexOf() gives -1 for an unknown id, which becomes nullptr. With ids 4 and 9, chip(9) is
    // the button at index 1; of duplicate ids the first one wins.
    const qsizetype index = chipIds_.indexOf(id);
    return index >= 0 ? chips_.at(index) : nullptr;
}

void SelectionChoiceBlock::applyProgress(qreal progress) {
    progress_ = progress;
    frame_->setProgress(progress);
    const QColor headerColor = mix(kHeaderColor, kErrorRed, progress);
    header_->setStyleSheet(QStringLiteral("color: %1;").arg(headerColor.name()));
    // The icon is a picture and cannot be recoloured by a style sheet, so it is drawn again at
    // each step, at the screen's pixel ratio to stay sharp.
    headerIcon_->setPixmap(platform::ui::materialIconPixmap(
        icon_, 18, mix(ThemeColors::accent(), kErrorRed, progress), devicePixelRatioF()));
}

} // namespace corvane
