/*
 * Shows one branch as a painted icon box beside two text labels. The constructor takes the texts,
 * icon name and colour from HomeBranchSelection once, and paintEvent only draws the stored icon
 * and colour. There is no setter, so showing another branch takes a new block.
 */
#include "corvane/widget/screen/generic_home/home_branch_block.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/widget/screen/generic_home/home_branch_selection.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {
constexpr int kBranchIconBox = 40;
}

HomeBranchBlock::HomeBranchBlock(const std::optional<GetBranchListBranchs>& branch,
                                 const QString& profileName, QWidget* parent)
    : QWidget(parent)
    , icon_(HomeBranchSelection::blockIcon(branch))
    , color_(HomeBranchSelection::blockColor(branch)) {
    setObjectName(QStringLiteral("homeBranchBlock"));
    auto* line = new QHBoxLayout(this);
    // The icon is painted, not laid out, so the left margin reserves its 40 px box plus a 10 px
    // gap.
    line->setContentsMargins(kBranchIconBox + 10, 0, 0, 0);
    line->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    name_ = new QLabel(HomeBranchSelection::blockName(branch, profileName), this);
    name_->setObjectName(QStringLiteral("branchBlockName"));
    getAppTextStyle(AppColors::homeTitleText, 700, 16).applyTo(name_);
    type_ = new QLabel(HomeBranchSelection::blockType(branch), this);
    type_->setObjectName(QStringLiteral("branchBlockType"));
    getAppTextStyle(AppColors::grey600, 500, 12).applyTo(type_);
    texts->addWidget(name_);
    texts->addWidget(type_);
    line->addLayout(texts);
    // Two short text lines could end up lower than the box, which would then be clipped.
    setMinimumHeight(kBranchIconBox);
}

QString HomeBranchBlock::name() const {
    return name_->text();
}

QString HomeBranchBlock::type() const {
    return type_->text();
}

void HomeBranchBlock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The alpha goes on a copy because the glyph below needs the full colour.
    QColor tint = color_;
    tint.setAlphaF(0.1F);
    // Centred vertically: at a height of 60 the box starts at y = 10.
    const QRectF box(0, (height() - kBranchIconBox) / 2.0, kBranchIconBox, kBranchIconBox);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(box, 10, 10);
    const QPixmap glyph = platform::ui::materialIconPixmap(icon_, 22, color_, devicePixelRatioF());
    // The 9 px offset centres the 22 px glyph: (40 - 22) / 2.
    p.drawPixmap(QPointF(box.x() + 9, box.y() + 9), glyph);
}

} // namespace corvane
