/*
 * Builds a header over a paged list and decides whether rows, a spinner or the empty state fills
 * the body. The constructor wires the list to the functions and flags in Rows and subscribes to
 * their changes; updateBody then derives the body from the row count and the loading flag. The
 * list holds the subscriptions and the controller, while the sheet keeps the functions that read
 * it. Refreshing goes out through Rows and comes back as such a change.
 */
#include "corvane/widget/screen/history/paged_sheet.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QToolButton* headerButton(const QString& name, const QString& icon, const QString& tip,
                          QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // The button has an icon and no text, so the tip also serves as the name a screen reader
    // announces.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 22, AppColors::grey700, 2.0)));
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(40, 40);
    return button;
}

// The empty state: the icon in a grey circle over a title and a line of text.
QWidget* emptyState(const PagedSheet::Texts& texts) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("emptyState"));
    auto* column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(8);
    auto* icon = new QLabel(box);
    icon->setFixedSize(96, 96);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(platform::ui::materialIconPixmap(texts.icon, 48, AppColors::grey400, 2.0));
    // The radius of 48 is half the fixed size of 96, which turns the square label into a circle;
    // change the two together.
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 48px;").arg(AppColors::grey100.name()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(texts.emptyTitle, box);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: %1;")
                             .arg(AppColors::grey700.name()));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = new QLabel(texts.emptyText, box);
    text->setObjectName(QStringLiteral("emptyText"));
    text->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1;").arg(AppColors::grey500.name()));
    column->addWidget(text, 0, Qt::AlignHCenter);
    return box;
}

QWidget* centredSpinner() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("loadingSpinner"));
    auto* column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(new ScrollToLoadSpinner(false, 0, 32, ThemeColors::accent(), 2.5, box), 0,
                      Qt::AlignCenter);
    return box;
}

} // namespace

PagedSheet::PagedSheet(Texts texts, Rows rows, std::function<void()> onClose, QWidget* parent)
    : QFrame(parent)
    , texts_(std::move(texts))
    , rows_(std::move(rows))
    , onClose_(std::move(onClose)) {
    // The style below selects the sheet by this object name, so the two strings must stay equal.
    setObjectName(QStringLiteral("pagedSheet"));
    setStyleSheet(AppTheme::panelSheet(QStringLiteral("#pagedSheet"), AppTheme::Panel::Sheet, 24));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 12, 12, 12);
    header->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(platform::ui::materialIconPixmap(texts_.icon, 26, ThemeColors::accent(), 2.0));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new QLabel(texts_.title, this);
    title_->setObjectName(QStringLiteral("sheetTitle"));
    title_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700; color: black;"));
    titles->addWidget(title_);
    subtitle_ = new QLabel(texts_.subtitle, this);
    subtitle_->setObjectName(QStringLiteral("sheetSubtitle"));
    subtitle_->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1;").arg(AppColors::grey600.name()));
    titles->addWidget(subtitle_);
    // The stretch of 1 gives the titles the spare width and keeps both buttons at the right edge.
    header->addLayout(titles, 1);
    refresh_ = headerButton(QStringLiteral("refreshButton"), QStringLiteral("refresh"),
                            QStringLiteral("Refresh (F5)"), this);
    connect(refresh_, &QToolButton::clicked, this, &PagedSheet::refresh);
    header->addWidget(refresh_, 0, Qt::AlignTop);
    close_ = headerButton(QStringLiteral("closeButton"), QStringLiteral("close"),
                          QStringLiteral("Close"), this);
    connect(close_, &QToolButton::clicked, this, [this] {
        if (onClose_)
            onClose_();
    });
    header->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Limits F5 to times when the focus is in the panel or one of its children. With Qt's default
    // window context it would also fire from elsewhere in the window and could clash with another
    // F5 shortcut there.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &PagedSheet::refresh);

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("sheetList"));
    column->addWidget(list_, 1);
    // The view owns what reads the controller (its cards, the watches of its flags) and the
    // controller itself, and lets them go in that order.
    list_->keepAlive(std::move(rows_.keepAlive));
    // keepAlive has just been moved out of rows_, but its functions and flag pointers stay in use.
    // Those made by rowsOf hold the controller as a raw pointer, so they are valid only while
    // something, here the list, owns it.
    list_->setRows(rows_.count, rows_.build);
    list_->setOnLoadMore(rows_.loadMore, rows_.isLoading, rows_.isLoadingMore);

    if (rows_.listenRows) {
        // The list is reset to the new rows before the body is chosen, so a switch from spinner to
        // rows uncovers current cards.
        list_->keep(rows_.listenRows([this] {
            list_->resetRows();
            updateBody();
        }));
    }
    // Needed besides the row listener: when a load ends with no rows, the end of loading is what
    // turns the spinner into the empty state.
    if (rows_.isLoading)
        list_->keep(rows_.isLoading->listen([this](bool) { updateBody(); }));
    if (rows_.isLoadingMore) {
        list_->keep(
            rows_.isLoadingMore->listen([this](bool loading) { list_->setLoadingMore(loading); }));
        // Applies the present value once, so a further page already loading when the panel is
        // built shows its spinner row too.
        list_->setLoadingMore(rows_.isLoadingMore->get());
    }
    // body_ starts as None, which updateBody does not compute, so this first call gets past its
    // equality check and sets the body.
    updateBody();
}

QString PagedSheet::title() const {
    return title_->text();
}

QString PagedSheet::subtitle() const {
    return subtitle_->text();
}

bool PagedSheet::showsSpinner() const {
    return body_ == Body::Spinner;
}

bool PagedSheet::showsEmptyState() const {
    return body_ == Body::Empty;
}

bool PagedSheet::showsRows() const {
    return body_ == Body::Rows;
}

void PagedSheet::refresh() {
    if (rows_.refresh)
        rows_.refresh();
}

void PagedSheet::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Measured on show because a panel without a parent is its own window; that case is skipped,
    // as the panel would shrink by its own share. The product is cut to whole pixels: a window 801
    // high gives 680.85, so 680. A different share has to be set before the panel is shown.
    QWidget* host = window();
    if (host != nullptr && host != this)
        setFixedHeight(static_cast<int>(host->height() * heightShare_));
}

void PagedSheet::updateBody() {
    // Without a count function there are no rows, and without a flag nothing is loading. Rows win
    // over loading, so a refresh keeps the cards on screen. With 0 rows and loading the result is
    // Spinner; 3 rows arriving make it Rows; 0 rows with loading over make it Empty.
    const int count = rows_.count ? rows_.count() : 0;
    const bool loading = rows_.isLoading != nullptr && rows_.isLoading->get();
    const Body next = count > 0 ? Body::Rows : (loading ? Body::Spinner : Body::Empty);
    // Keeps the present placeholder while the state stays the same, so its widgets are not rebuilt
    // on each change of rows or flag.
    if (next == body_)
        return;
    body_ = next;
    switch (next) {
    case Body::Rows:
        list_->setPlaceholder(nullptr);
        break;
    case Body::Spinner:
        list_->setPlaceholder(centredSpinner());
        break;
    case Body::Empty:
        list_->setPlaceholder(emptyState(texts_));
        break;
    case Body::None:
        break;
    }
}

} // namespace corvane
