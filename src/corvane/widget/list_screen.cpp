/*
 * Builds a screen with three stacked pages (spinner, list and empty state) and picks the one to
 * show from the row count and a loading flag. The constructor creates all the pages; a derived
 * class then hands in its model, flag and texts through the protected setters. Row changes of the
 * model and changes of the flag both lead to showPage, the one place that switches pages. The
 * destructor cuts these links before the members go, because the model and the flag report into
 * this object.
 */
#include "corvane/widget/list_screen.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr QColor kSubtleText = detail::argb(Shades::gray500);

QLabel* styledLabel(const AppTextStyle& style, const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text, so a title or text holding "<" or "&" is shown literally and not read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    style.applyTo(label);
    return label;
}

} // namespace

ListScreen::ListScreen(const QString& title, QWidget* parent)
    : QWidget(parent) {
    // A plain child QWidget does not paint its own background; with this on, the Window colour set
    // in the palette below fills the screen.
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, AppColors::background);
    setPalette(page);

    auto* refreshButton = new QToolButton();
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setToolTip(QStringLiteral("Refresh (F5)"));
    refreshButton->setAutoRaise(true);
    refreshButton->setCursor(Qt::PointingHandCursor);
    refreshButton->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, Qt::black, 2.0)));
    refreshButton->setIconSize(QSize(22, 22));
    refreshButton->setFixedSize(40, 40);
    refreshButton->setStyleSheet(
        themed(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                              " QToolButton:hover { background: @gray100; }")));
    // The pointer to the virtual member calls the derived class's refresh at click time. The
    // constructor must not call refresh itself, as it is pure virtual and the derived part does
    // not exist yet.
    connect(refreshButton, &QToolButton::clicked, this, &ListScreen::refresh);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 acts only while the focus is in this screen or one of its children, so other widgets of
    // the same window can have their own F5.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &ListScreen::refresh);

    AppBarOptions bar;
    bar.actions = {refreshButton};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(title, bar, this));

    pages_ = new QStackedWidget(this);
    column->addWidget(pages_, 1);

    loadingPage_ = new QWidget(pages_);
    loadingPage_->setObjectName(QStringLiteral("loadingPage"));
    auto* loadingColumn = new QVBoxLayout(loadingPage_);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(
        new ScrollToLoadSpinner(false, 0, 32, ThemeColors::accent(), 3.0, loadingPage_), 0,
        Qt::AlignCenter);
    loadingColumn->addStretch(1);
    pages_->addWidget(loadingPage_);

    list_ = new QListView(pages_);
    list_->setObjectName(QStringLiteral("listView"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, a view gets mouse moves only while a button is held; with it the delegate
    // can be told which row is under the pointer.
    list_->setMouseTracking(true);
    list_->viewport()->setAttribute(Qt::WA_Hover);
    // Rows may differ in height, so the view asks the delegate for each size; true would let it
    // apply one row's size to all.
    list_->setUniformItemSizes(false);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; padding: 8px 0; }"));
    pages_->addWidget(list_);

    emptyContent_ = new QWidget();
    emptyContent_->setObjectName(QStringLiteral("scrollContent"));
    auto* emptyColumn = new QVBoxLayout(emptyContent_);
    emptyColumn->setContentsMargins(32, 0, 32, 0);
    emptyColumn->setSpacing(12);
    // This stretch and the one after the text share the spare height and so centre the icon and
    // the labels.
    emptyColumn->addStretch(1);
    emptyIcon_ = new QLabel(emptyContent_);
    emptyIcon_->setObjectName(QStringLiteral("emptyIcon"));
    emptyColumn->addWidget(emptyIcon_, 0, Qt::AlignHCenter);
    emptyTitle_ = styledLabel(textStyleW600(AppColors::grey700, 16), QStringLiteral("emptyTitle"),
                              emptyContent_);
    emptyColumn->addWidget(emptyTitle_);
    emptyText_ =
        styledLabel(textStyleW400(kSubtleText, 14), QStringLiteral("emptyText"), emptyContent_);
    emptyText_->setWordWrap(true);
    emptyColumn->addWidget(emptyText_);
    emptyColumn->addStretch(1);
    auto* emptyArea = new QScrollArea(pages_);
    emptyArea->setFrameShape(QFrame::NoFrame);
    // Lets the content grow to fill the viewport, while the minimum height set in resizeEvent
    // makes it scroll when the viewport is lower.
    emptyArea->setWidgetResizable(true);
    emptyArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    emptyArea->setStyleSheet(QStringLiteral(
        "QScrollArea, #qt_scrollarea_viewport, #scrollContent { background: transparent; }"));
    emptyArea->setWidget(emptyContent_);
    emptyPage_ = emptyArea;
    emptyPage_->setObjectName(QStringLiteral("emptyPage"));
    pages_->addWidget(emptyPage_);

    // No model and no flag are set yet, so this picks the empty page; without it the stack would
    // stay on the loading page, the first one added.
    showPage();
}

ListScreen::~ListScreen() {
    // The derived screen's controller may be gone by now: nothing reacts to its values or to
    // its rows any more.
    subscriptions_.clear();
    loading_ = nullptr;
    // The model is null when setList was never called. Otherwise it is a child of this screen and
    // outlives this destructor body, so its signals must be cut here.
    if (QAbstractItemModel* model = list_->model())
        QObject::disconnect(model, nullptr, this, nullptr);
}

QString ListScreen::shownState() const {
    QWidget* shown = pages_->currentWidget();
    if (shown == loadingPage_)
        return QStringLiteral("loading");
    return shown == list_ ? QStringLiteral("list") : QStringLiteral("empty");
}

// Both pointers must be non-null. QListView owns neither a model nor a delegate set on it, so they
// are given parents here: the model goes with the screen, the delegate with the view.
void ListScreen::setList(QAbstractItemModel* model, QAbstractItemDelegate* delegate) {
    model->setParent(this);
    delegate->setParent(list_);
    list_->setItemDelegate(delegate);
    list_->setModel(model);
    const auto follow = [this] { showPage(); };
    // These are the model signals followed for a change in the row count; a change inside a row
    // cannot alter which page is due and is not followed.
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    // The model may already hold rows, for which no signal will come.
    showPage();
}

// Only the address of the flag is kept, so the flag must stay alive as long as this screen can
// read it. The closing showPage takes in a flag that is already up.
void ListScreen::followLoading(platform::state::Rx<bool>& loading) {
    loading_ = &loading;
    keep(loading.listen([this](const bool&) { showPage(); }));
    showPage();
}

void ListScreen::setEmptyState(const QString& icon, const QString& title, const QString& text) {
    // Drawn at the label's pixel ratio so that the icon stays sharp on a scaled display.
    emptyIcon_->setPixmap(platform::ui::materialIconPixmap(icon, 64, AppColors::grey,
                                                           emptyIcon_->devicePixelRatioF()));
    // A pixmap does not carry the icon's name, so the name is kept beside it as a property.
    emptyIcon_->setProperty("iconName", icon);
    emptyTitle_->setText(title);
    emptyText_->setText(text);
}

void ListScreen::keep(platform::state::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void ListScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* top = window();
    // Measured on the whole window and not on this widget: a window 900 high gives a minimum of
    // 750, and one below 150 gives 0 through qMax.
    const int height = (top != nullptr ? top->height() : this->height()) - emptyStateHeightReserve;
    emptyContent_->setMinimumHeight(qMax(0, height));
}

// Rows win over the flag, so a reload with rows present leaves the list in view and does not flash
// the spinner. With no rows, a raised flag shows the spinner and a lowered one the empty state.
void ListScreen::showPage() {
    const QAbstractItemModel* model = list_->model();
    if (model != nullptr && model->rowCount() > 0) {
        pages_->setCurrentWidget(list_);
        return;
    }
    // Until followLoading is called there is no flag, which counts as not loading.
    const bool loading = loading_ != nullptr && loading_->get();
    pages_->setCurrentWidget(loading ? loadingPage_ : emptyPage_);
}

} // namespace corvane
