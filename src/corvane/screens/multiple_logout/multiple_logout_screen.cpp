#include "corvane/screens/multiple_logout/multiple_logout_screen.h"

#include "corvane/models/login_device.h"
#include "corvane/screens/multiple_logout/multiple_logout_controller.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr QColor kRed{0xF4, 0x43, 0x36};
constexpr QColor kGreen{0x4C, 0xAF, 0x50};
constexpr QColor kSubtleText{0x6B, 0x72, 0x80};
constexpr int kCardGap = 16;
constexpr int kPagePadding = 16;

// One line of text cut with an ellipsis when it does not fit.
class ElidedLabel final : public QLabel {
public:
    ElidedLabel(const QString& text, QWidget* parent)
        : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }

    // May shrink to nothing; the text is then cut.
    [[nodiscard]] QSize minimumSizeHint() const override {
        return {0, QLabel::minimumSizeHint().height()};
    }

    [[nodiscard]] QString shownText() const {
        return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
    }
};

QScrollArea* scrollPage(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setObjectName(QStringLiteral("scrollContent"));
    area->setStyleSheet(QStringLiteral(
        "QScrollArea, #qt_scrollarea_viewport, #scrollContent { background: transparent; }"));
    area->setWidget(content);
    return area;
}

QLabel* styledLabel(const QString& text, const AppTextStyle& style, const QString& name,
                    QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    return label;
}

} // namespace

MultipleLogoutScreen::MultipleLogoutScreen(std::shared_ptr<MultipleLogoutController> controller,
                                           QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("multipleLogoutScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#multipleLogoutScreen { background: %1; }")
                      .arg(AppColors::background.name()));

    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setToolTip(QStringLiteral("Refresh (F5)"));
    refreshButton->setAutoRaise(true);
    refreshButton->setCursor(Qt::PointingHandCursor);
    refreshButton->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, Qt::black, 2.0)));
    refreshButton->setIconSize(QSize(22, 22));
    refreshButton->setFixedSize(40, 40);
    refreshButton->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                                " QToolButton:hover { background: #F3F4F6; }"));
    connect(refreshButton, &QToolButton::clicked, this, &MultipleLogoutScreen::refresh);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &MultipleLogoutScreen::refresh);

    AppBarOptions bar;
    bar.actions = {refreshButton};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Login Devices"), bar, this));

    pages_ = new QStackedWidget(this);
    column->addWidget(pages_, 1);

    loadingPage_ = new QWidget(pages_);
    loadingPage_->setObjectName(QStringLiteral("loadingPage"));
    auto* loadingColumn = new QVBoxLayout(loadingPage_);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(
        new ScrollToLoadSpinner(false, 0, 32, AppColors::primaryColor, 3.0, loadingPage_), 0,
        Qt::AlignCenter);
    loadingColumn->addStretch(1);
    pages_->addWidget(loadingPage_);

    auto* listContent = new QWidget();
    cards_ = new QVBoxLayout(listContent);
    cards_->setContentsMargins(kPagePadding, kPagePadding, kPagePadding, kPagePadding);
    cards_->setSpacing(kCardGap);
    listPage_ = scrollPage(listContent, pages_);
    listPage_->setObjectName(QStringLiteral("listPage"));
    pages_->addWidget(listPage_);

    emptyContent_ = new QWidget();
    auto* emptyColumn = new QVBoxLayout(emptyContent_);
    emptyColumn->setContentsMargins(32, 0, 32, 0);
    emptyColumn->setSpacing(12);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("devices"), 64,
                                                          AppColors::grey, emptyContent_),
                           0, Qt::AlignHCenter);
    auto* emptyTitle = styledLabel(QStringLiteral("No login devices found."),
                                   textStyleW600(AppColors::grey700, 16),
                                   QStringLiteral("emptyTitle"), emptyContent_);
    emptyTitle->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(emptyTitle);
    auto* emptyText =
        styledLabel(QStringLiteral("You are currently not logged in on other devices."),
                    textStyleW400(kSubtleText, 14), QStringLiteral("emptyText"), emptyContent_);
    emptyText->setAlignment(Qt::AlignHCenter);
    emptyText->setWordWrap(true);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch(1);
    emptyPage_ = scrollPage(emptyContent_, pages_);
    emptyPage_->setObjectName(QStringLiteral("emptyPage"));
    pages_->addWidget(emptyPage_);

    MultipleLogoutController* c = controller_.get();
    subscriptions_.push_back(c->isLoading.listen([this](const bool&) { showPage(); }));
    subscriptions_.push_back(
        c->devices.listen([this](const QList<LoginDevice>&) { rebuildCards(); }));
    subscriptions_.push_back(
        c->currentDeviceName.listen([this](const QString&) { rebuildCards(); }));
    rebuildCards();
}

MultipleLogoutScreen::~MultipleLogoutScreen() = default;

QString MultipleLogoutScreen::shownState() const {
    QWidget* shown = pages_->currentWidget();
    if (shown == loadingPage_) {
        return QStringLiteral("loading");
    }
    return shown == listPage_ ? QStringLiteral("list") : QStringLiteral("empty");
}

void MultipleLogoutScreen::refresh() {
    platform::async::fireAndForget(controller_->fetchDeviceList(), controller_.get());
}

void MultipleLogoutScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* top = window();
    const int height = (top != nullptr ? top->height() : this->height()) - emptyStateHeightReserve;
    emptyContent_->setMinimumHeight(qMax(0, height));
}

void MultipleLogoutScreen::showPage() {
    if (!controller_->devices.isEmpty()) {
        pages_->setCurrentWidget(listPage_);
    } else {
        pages_->setCurrentWidget(controller_->isLoading.get() ? loadingPage_ : emptyPage_);
    }
}

void MultipleLogoutScreen::rebuildCards() {
    while (QLayoutItem* item = cards_->takeAt(0)) {
        if (QWidget* card = item->widget()) {
            card->deleteLater();
        }
        delete item;
    }
    for (const LoginDevice& device : controller_->devices.get()) {
        cards_->addWidget(buildCard(device, controller_->isCurrentDevice(device)));
    }
    cards_->addStretch(1);
    showPage();
}

QWidget* MultipleLogoutScreen::buildCard(const LoginDevice& device, bool isCurrent) {
    auto* card = new QFrame();
    card->setObjectName(QStringLiteral("deviceCard"));
    card->setProperty("current", isCurrent);
    card->setStyleSheet(QStringLiteral("#deviceCard { background: white; border: 1px solid %1;"
                                       " border-radius: 12px; }")
                            .arg(AppColors::border.name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 8, 14);
    row->setSpacing(14);

    auto* icon = platform::ui::makeMaterialIcon(
        isCurrent ? QStringLiteral("phonelink_setup") : QStringLiteral("phonelink_lock"), 32,
        isCurrent ? AppColors::primaryColor : AppColors::grey700, card);
    icon->setObjectName(QStringLiteral("deviceIcon"));
    icon->setProperty("iconName", isCurrent ? QStringLiteral("phonelink_setup")
                                            : QStringLiteral("phonelink_lock"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    auto* nameRow = new QHBoxLayout();
    nameRow->setSpacing(8);
    auto* name = new ElidedLabel(device.deviceName.value_or(QString()), card);
    name->setObjectName(QStringLiteral("deviceName"));
    textStyleW700(Qt::black, 15).applyTo(name);
    nameRow->addWidget(name);
    if (isCurrent) {
        auto* badge = styledLabel(QStringLiteral("Current"), textStyleW600(Qt::white, 11),
                                  QStringLiteral("currentBadge"), card);
        badge->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 8px;"
                                            " padding: 2px 8px;")
                                 .arg(kGreen.name()));
        nameRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    nameRow->addStretch(1);
    texts->addLayout(nameRow);
    texts->addWidget(
        styledLabel(QStringLiteral("Last Active: ") + device.lastActive.value_or(QString()),
                    textStyleW400(kSubtleText, 13), QStringLiteral("lastActive"), card));
    row->addLayout(texts, 1);

    if (!isCurrent) {
        auto* logout = new QToolButton(card);
        logout->setObjectName(QStringLiteral("logoutDeviceButton"));
        logout->setToolTip(QStringLiteral("Logout"));
        logout->setAutoRaise(true);
        logout->setCursor(Qt::PointingHandCursor);
        logout->setIcon(
            QIcon(platform::ui::materialIconPixmap(QStringLiteral("logout"), 22, kRed, 2.0)));
        logout->setIconSize(QSize(22, 22));
        logout->setFixedSize(40, 40);
        logout->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                             " QToolButton:hover { background: #FEF2F2; }"));
        const LoginDevice copy = device;
        connect(logout, &QToolButton::clicked, this, [this, copy] { showLogoutDialog(copy); });
        row->addWidget(logout, 0, Qt::AlignVCenter);
    }
    return card;
}

void MultipleLogoutScreen::showLogoutDialog(const LoginDevice& device) {
    const QString name = device.deviceName.value_or(QString());
    const qint64 id = device.id.value_or(0);
    const QPointer<MultipleLogoutController> controller(controller_.get());
    const AppDialogHelper::ContentBuilder builder = [name, id, controller]() -> QWidget* {
        // The confirm action closes its own dialog first; it learns the dialog once built.
        const auto shown = std::make_shared<QPointer<CustomLogoutDialog>>();
        CustomLogoutDialog::Params params;
        params.title = QStringLiteral("Logout Device");
        params.message =
            QStringLiteral("Are you sure you want to logout from ") + name + QStringLiteral("?");
        params.icon = QStringLiteral("devices");
        params.color = kRed;
        params.confirmText = QStringLiteral("Logout");
        params.cancelText = QStringLiteral("Cancel");
        params.showCancel = true;
        params.onConfirm = [shown, id, controller] {
            if (*shown) {
                platform::ui::OverlayHost::closeEnclosing(*shown);
            }
            if (controller) {
                platform::async::fireAndForget(controller->logoutDevice(id), controller.data());
            }
        };
        auto* dialog = new CustomLogoutDialog(std::move(params));
        *shown = dialog;
        return dialog;
    };
    platform::async::fireAndForget(AppDialogHelper::showDialog(this, builder, true), this);
}

} // namespace corvane
