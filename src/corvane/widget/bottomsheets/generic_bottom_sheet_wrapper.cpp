/*
 * Puts the title row, the divider and the caller's form into one column, then hangs that column in
 * the sheet either directly or inside a scroll area. The sheet never closes itself: the close
 * button only calls the callback given to the constructor.
 */
#include "corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

GenericBottomSheetWrapper::GenericBottomSheetWrapper(const QString& title, QWidget* child,
                                                     std::function<void()> onClose,
                                                     bool isScrollable,
                                                     std::optional<QColor> backgroundColor,
                                                     QWidget* parent)
    : QWidget(parent)
    , child_(child) {
    setObjectName(QStringLiteral("bottomSheetWrapper"));
    // The fill comes from the Window palette role, which a plain widget paints only with
    // autoFillBackground on; without that flag the chosen colour would not show.
    const QColor background = backgroundColor.value_or(AppColors::background);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Made without a parent, because whichever branch below places the column also takes ownership
    // of it.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("bottomSheetWrapperColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* heading = new QLabel(title, column);
    heading->setObjectName(QStringLiteral("bottomSheetWrapperTitle"));
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700; color: %1;")
                               .arg(AppColors::grey900.name()));
    header->addWidget(heading, 1);
    close_ = new QToolButton(column);
    close_->setObjectName(QStringLiteral("bottomSheetWrapperClose"));
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    close_->setToolTip(QStringLiteral("Close"));
    close_->setAccessibleName(QStringLiteral("Close"));
    close_->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("close"), 22,
                                                           detail::argb(Shades::grey700))));
    close_->setIconSize(QSize(22, 22));
    // The callback lives in the connection, so it goes away with the button; an empty one makes
    // the click do nothing.
    connect(close_, &QToolButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    header->addWidget(close_);
    layout->addLayout(header);

    auto* divider = new QFrame(column);
    divider->setObjectName(QStringLiteral("bottomSheetWrapperDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey300));
    layout->addWidget(divider);
    // A null form is allowed: the sheet then shows just its header and divider, and content()
    // returns null. Otherwise the layout reparents the form to the column, so it is destroyed with
    // the sheet.
    if (child_ != nullptr)
        layout->addWidget(child_);
    // Takes up spare height, so a short form stays under the divider instead of being spread out.
    layout->addStretch(1);

    if (isScrollable) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("bottomSheetWrapperScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        column->setAutoFillBackground(false);
        // The column's layout must already be set when the scroll area receives it, so this comes
        // after the form was added.
        scroll->setWidget(column);
        outer->addWidget(scroll);
    } else {
        outer->addWidget(column);
    }
}

void GenericBottomSheetWrapper::mousePressEvent(QMouseEvent* event) {
    // A click that no control took: the field being edited lets go of the keyboard.
    KeyboardDismissHelper::dismiss(this);
    // The base handler ignores the press, so it still travels on to the parent widget.
    QWidget::mousePressEvent(event);
}

} // namespace corvane
