/*
 * Builds a dialog around one action that can be started by its button or by the keyboard's submit
 * shortcut. Both routes call the same stored function, and neither closes the dialog. The first
 * show event schedules the shortcut registration, and the destructor withdraws it. The height
 * follows from the width, since the title may wrap onto more lines.
 */
#include "corvane/widget/custom_action_dialog.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/app_button.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Also limits the picture, which may be at most 400 - 2 * 24 = 352 pixels wide.
constexpr int kSidePadding = 24;
constexpr int kTopPadding = 32;
constexpr int kBottomPadding = 28;
} // namespace

CustomActionDialog::CustomActionDialog(const QString& title, const QString& buttonText,
                                       std::function<void()> onPressed, const QString& imageAsset,
                                       QWidget* parent)
    : QWidget(parent)
    , onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("customActionDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSidePadding, kTopPadding, kSidePadding, kBottomPadding);
    column->setSpacing(0);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("actionDialogImage"));
    image->setAlignment(Qt::AlignCenter);
    image->setFixedHeight(imageHeight);
    // An asset name ("assets/images/boy.png") is looked up among the app's resources first.
    QPixmap picture(QStringLiteral(":/corvane/") + imageAsset);
    if (picture.isNull())
        picture = QPixmap(imageAsset);
    if (!picture.isNull()) {
        // Fits the picture into 352 x 120 without distortion, enlarging it if needed: 704 x 120
        // becomes 352 x 60, and 60 x 60 becomes 120 x 120.
        image->setPixmap(picture.scaled(preferredWidth - 2 * kSidePadding, imageHeight,
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // The picture is not among this build's files: the person icon stands in for it.
        image->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("account_circle"),
                                                          imageHeight, ThemeColors::accent()));
    }
    column->addWidget(image);
    column->addSpacing(24);

    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("actionDialogTitle"));
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setWordWrap(true);
    title_->setTextFormat(Qt::PlainText);
    textStyleW700(ThemeColors::text(), 20).applyTo(title_);
    column->addWidget(title_);
    column->addSpacing(24);

    auto* button = new AppButton(buttonText, this);
    button_ = button;
    button_->setObjectName(QStringLiteral("actionDialogButton"));
    button->setTextFont(textStyleW600(ThemeColors::onAccent(), 16).font);
    AppButton::Look look;
    look.fill = ThemeColors::accent();
    look.text = ThemeColors::onAccent();
    look.radius = ThemeMetrics::px(16);
    look.inset = ThemeMetrics::px(12);
    // The height is derived from the font set just above, so setTextFont() has to come first.
    look.boxHeight = QFontMetrics(button->textFont()).height() + ThemeMetrics::px(28);
    button->setLook(look);
    connect(button_, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a dialog made without an action simply ignores
        // the click.
        if (onPressed_) {
            onPressed_();
        }
    });
    column->addWidget(button_);
}

CustomActionDialog::~CustomActionDialog() {
    // Puts the configuration of the screen below back in force (nothing when never registered).
    WebShortcutHelper::instance().unregister(this);
}

QSize CustomActionDialog::sizeHint() const {
    return {preferredWidth, heightForWidth(preferredWidth)};
}

int CustomActionDialog::heightForWidth(int width) const {
    // The word wrap of title_ makes the layout's height depend on its width. The total includes
    // the paddings, so it can be used directly as the widget's height.
    return layout()->totalHeightForWidth(width);
}

void CustomActionDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeColors::surface());
    p.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}

void CustomActionDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (auto* layer = platform::ui::ModalLayer::enclosing(this)) {
        // The dialog paints its own rounded surface. A coloured layer surface would show behind
        // the corners. Outside a modal layer there is nothing to change.
        layer->setSurfaceColor(Qt::transparent);
    }
    // A widget gets a show event each time it is shown again; the flag limits the registration to
    // one.
    if (!scheduled_) {
        scheduled_ = true;
        // After the first frame; never when the dialog is gone by then.
        QTimer::singleShot(0, this, &CustomActionDialog::registerShortcuts);
    }
}

// Starts from the configuration active at this moment and replaces only the dialog flag and the
// submit action, so the other settings carry over from the screen below.
void CustomActionDialog::registerShortcuts() {
    WebShortcutHelper& helper = WebShortcutHelper::instance();
    WebShortcutConfig::Changes changes;
    changes.isDialog = true;
    // The lambda holds a bare `this`. The destructor unregisters in its body, which runs before
    // onPressed_ is destroyed.
    changes.onSubmit = [this] {
        if (onPressed_) {
            onPressed_();
        }
    };
    helper.registerConfig(this, helper.activeOrDefault().copyWith(changes));
    registered_ = true;
}

} // namespace corvane
