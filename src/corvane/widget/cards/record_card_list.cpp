/*
 * Wraps one PagedCardList and adds a state per record id, smooth scrolling and key scrolling. When
 * the inner list needs a card, the lambda set in setRecords turns the row index into an id, gets
 * that id's state through stateFor and hands it to the owner's factory. Row changes go by index
 * straight to the inner list, while states are keyed by id, so inserting or removing rows leaves
 * them in place until dropIdleStates runs.
 */
#include "corvane/widget/cards/record_card_list.h"

#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/widget/cards/record_card_state.h"
#include "corvane/widget/paged_card_list.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QVBoxLayout>

#include <vector>

namespace corvane {

RecordCardList::RecordCardList(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("recordCardList"));
    // The list takes the scroll keys itself; the cards keep their own focus stops.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = new PagedCardList(this);
    // An opaque page under the cards: scrolling copies what stays in view instead of
    // painting every card again.
    list_->viewport()->setAutoFillBackground(true);
    QPalette page = list_->viewport()->palette();
    page.setColor(QPalette::Window, QColor(0xF3, 0xF4, 0xF6));
    list_->viewport()->setPalette(page);
    list_->installEventFilter(this);
    column->addWidget(list_);
    // Smooth scrolling works from the start with empty options; setOnLoadMore later swaps in a
    // wrapper that has them.
    scroller_ = new SmoothScrollWrapper(list_, {}, this);
}

RecordCardList::~RecordCardList() = default;

void RecordCardList::setRecords(std::function<int()> count, std::function<QString(int)> idAt,
                                CardFactory factory) {
    // Both are stored before setRows because the row lambda reads them through this whenever a
    // card is built. It therefore uses the latest pair, not copies from an earlier call.
    idAt_ = std::move(idAt);
    factory_ = std::move(factory);
    list_->setRows(std::move(count), [this](QWidget* parent, int index) -> QWidget* {
        if (!factory_)
            return nullptr;
        // Without idAt the card is still built, but with a null state, so a factory used that way
        // must accept null.
        std::shared_ptr<RecordCardState> state = idAt_ ? stateFor(idAt_(index)) : nullptr;
        return factory_(parent, index, std::move(state));
    });
}

void RecordCardList::setOnLoadMore(std::function<void()> onLoadMore,
                                   platform::state::Rx<bool>* isLoading,
                                   platform::state::Rx<bool>* isLoadingMore) {
    // Deleted first so that two wrappers never act on the same list. A pointer taken from
    // scroller() before this call dangles afterwards.
    delete scroller_;
    scroller_ = new SmoothScrollWrapper(
        list_, SmoothScrollOptions{std::move(onLoadMore), isLoading, isLoadingMore}, this);
}

void RecordCardList::setLoadingMore(bool loading) {
    list_->setLoadingMore(loading);
}

void RecordCardList::rowsInserted(int first, int last) {
    list_->rowsInserted(first, last);
}

void RecordCardList::rowsRemoved(int first, int last) {
    list_->rowsRemoved(first, last);
}

void RecordCardList::rowsChanged(int first, int last) {
    list_->rowsChanged(first, last);
}

void RecordCardList::resetRows() {
    list_->resetRows();
}

std::shared_ptr<RecordCardState> RecordCardList::stateFor(const QString& id) {
    // For an unknown id operator[] adds a null entry, which is filled at once. Rows with the same
    // id share one state.
    auto& state = states_[id];
    if (!state)
        state = std::make_shared<RecordCardState>();
    return state;
}

void RecordCardList::dropIdleStates() {
    // A state still held elsewhere (a card shows it, an action runs with it) stays.
    std::vector<QString> idle;
    // A use count of 1 means the map holds the only reference; a card that keeps its state makes
    // it at least 2. The ids are gathered first because erasing an entry inside this loop would
    // invalidate its iterator.
    for (const auto& [id, state] : states_)
        if (state.use_count() == 1 && !state->isAnyBusy())
            idle.push_back(id);
    for (const QString& id : idle)
        states_.erase(id);
}

QScrollBar* RecordCardList::verticalScrollBar() const {
    return list_->verticalScrollBar();
}

int RecordCardList::rowCount() const {
    return list_->rowCount();
}

int RecordCardList::builtCardCount() const {
    return list_->builtCardCount();
}

QWidget* RecordCardList::cardAt(int index) const {
    return list_->cardAt(index);
}

void RecordCardList::layoutNow() {
    list_->layoutNow();
}

// Returns true for a scroll key even when the bar is already at its end, so the key is used up and
// does not move on to a parent widget.
bool RecordCardList::scrollByKey(int key) {
    QScrollBar* bar = list_->verticalScrollBar();
    switch (key) {
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

void RecordCardList::keyPressEvent(QKeyEvent* event) {
    // A key with a modifier, such as Ctrl+End, does not scroll here and goes to the base class.
    if (event->modifiers() == Qt::NoModifier && scrollByKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RecordCardList::eventFilter(QObject* watched, QEvent* event) {
    // Keys that reach the scroll area (from a card's control) scroll as the list does.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true stops the event here; otherwise the scroll area would get the same key as
        // well and could scroll a second time.
        if (key->modifiers() == Qt::NoModifier && scrollByKey(key->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
