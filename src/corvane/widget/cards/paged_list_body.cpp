/*
 * Keeps three pages in a stack and picks one from the row count and the loading flags whenever
 * update() runs. The constructor builds the pages and then listens to the flags, so a flag change
 * leads to a new choice by itself, while row changes come in through rowsReset(). The Refresh
 * button and F5 both end in refresh(), which only calls the owner's callback; the page changes
 * later, when flags or rows do.
 */
#include "corvane/widget/cards/paged_list_body.h"

#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/state/rx.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A flag the owner left null reads as false.
bool flag(const platform::state::Rx<bool>* value) {
    return value != nullptr && value->get();
}

} // namespace

PagedListBody::PagedListBody(Config config, QWidget* parent)
    : QWidget(parent)
    , config_(std::move(config)) {
    setObjectName(QStringLiteral("pagedListBody"));
    setFocusPolicy(Qt::StrongFocus);
    stack_ = new QStackedLayout(this);

    spinnerPage_ = new QWidget(this);
    spinnerPage_->setObjectName(QStringLiteral("listSpinner"));
    auto* spinnerColumn = new QVBoxLayout(spinnerPage_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(
        new ScrollToLoadSpinner(false, 0, 24, QColor(0x1A, 0x1A, 0x18), 2.5, spinnerPage_), 0,
        Qt::AlignCenter);
    spinnerColumn->addStretch(1);
    stack_->addWidget(spinnerPage_);

    list_ = new RecordCardList(this);
    list_->setObjectName(QStringLiteral("listRows"));
    list_->setRecords(config_.count, config_.idAt, config_.factory);
    list_->setOnLoadMore(config_.onLoadMore, config_.isLoading, config_.isLoadingMore);
    stack_->addWidget(list_);

    emptyPage_ = new QWidget(this);
    emptyPage_->setObjectName(QStringLiteral("listEmpty"));
    auto* emptyColumn = new QVBoxLayout(emptyPage_);
    emptyColumn->addStretch(1);
    auto* button = new QPushButton(QStringLiteral("Refresh"), emptyPage_);
    button->setObjectName(QStringLiteral("emptyRefresh"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this] { refresh(); });
    refreshButton_ = button;
    if (!config_.emptyRefreshable)
        refreshButton_->hide();
    rebuildEmptyState();
    emptyColumn->addWidget(refreshButton_, 0, Qt::AlignCenter);
    emptyColumn->addStretch(1);
    stack_->addWidget(emptyPage_);

    for (platform::state::Rx<bool>* watched :
         {config_.isLoading, config_.isLoadingMore, config_.hasFetched}) {
        // A null flag is skipped, so the owner may supply just some of the three.
        if (watched != nullptr)
            watches_.push_back(watched->listen([this](const bool&) { update(); }));
    }
    // This first choice needs all three pages in place, since it may switch to any of them.
    update();
}

PagedListBody::~PagedListBody() = default;

void PagedListBody::rebuildEmptyState() {
    const QString text = config_.emptyText ? config_.emptyText() : QString();
    // Unchanged text keeps the existing widget, so repeated updates of an empty list do not
    // rebuild it.
    if (empty_ != nullptr && empty_->shownText() == text)
        return;
    delete empty_;
    EmptyStateWidget::Options options;
    options.message = text;
    options.icon = QStringLiteral("description");
    empty_ = new EmptyStateWidget(options, emptyPage_);
    empty_->setObjectName(QStringLiteral("emptyState"));
    // Index 1 is just after the leading stretch. Deleting the old widget took it out of the
    // layout, so the new one lands above the button again.
    if (auto* column = qobject_cast<QVBoxLayout*>(emptyPage_->layout()))
        column->insertWidget(1, empty_);
}

void PagedListBody::rowsReset() {
    list_->resetRows();
    update();
}

// This hides QWidget::update(): a plain update() call on this class chooses the page and does not
// ask for a repaint.
void PagedListBody::update() {
    const int rows = config_.count ? config_.count() : 0;
    // A null hasFetched counts as fetched, leaving isLoading to decide alone. With no rows,
    // isLoading false and hasFetched false, the spinner shows, so the empty text does not flash up
    // before the first fetch. With 5 rows, the rows stay visible whatever the flags say.
    const bool waiting =
        flag(config_.isLoading) || (config_.hasFetched != nullptr && !config_.hasFetched->get());
    if (waiting && rows == 0) {
        shown_ = Shown::Spinner;
        stack_->setCurrentWidget(spinnerPage_);
    } else if (rows > 0) {
        shown_ = Shown::Rows;
        list_->setLoadingMore(flag(config_.isLoadingMore));
        stack_->setCurrentWidget(list_);
    } else {
        shown_ = Shown::Empty;
        rebuildEmptyState();
        stack_->setCurrentWidget(emptyPage_);
    }
}

void PagedListBody::refresh() {
    if (config_.onRefresh)
        config_.onRefresh();
}

void PagedListBody::keyPressEvent(QKeyEvent* event) {
    // While the spinner shows, F5 goes to the base class, so it cannot ask for another refresh
    // during the first load.
    const bool refreshable =
        shown_ == Shown::Rows || (shown_ == Shown::Empty && config_.emptyRefreshable);
    if (event->key() == Qt::Key_F5 && refreshable) {
        refresh();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
