/*
 * Drives a tabbed screen from a table of callbacks and values in role_, building each tab's widget
 * on demand and keeping or dropping it by how the tab was opened. start() lays out the empty slots
 * and the bar, then listens to the role's index. Clicks, the back action and the initial tab all
 * end in setIndex(), which only changes that index; showIndex() then makes the stack and the bar
 * follow. visited_ links the two sides: clicks add to it, and showIndex() reads it to decide
 * whether the screen being left stays alive.
 */
#include "corvane/screens/home/business_shell.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/utils/app_share_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"

#include <QBoxLayout>
#include <QStackedLayout>

#include <exception>

namespace corvane {

BusinessShell::BusinessShell(QVariantMap arguments, QWidget* parent)
    : QWidget(parent)
    , arguments_(std::move(arguments)) {}

BusinessShell::~BusinessShell() = default;

// The role is stored first because the bar, the current index and the listener are all read from
// it. One slot and one null screen are added per index, so showIndex() can use either list after
// its single range check.
void BusinessShell::start(ShellRole role) {
    role_ = std::move(role);
    root_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    root_->setContentsMargins(0, 0, 0, 0);
    root_->setSpacing(0);
    auto* stackHost = new QWidget(this);
    stackHost->setObjectName(QStringLiteral("shellStack"));
    stack_ = new QStackedLayout(stackHost);
    for (int i = 0; i < kScreenCount; ++i) {
        auto* slot = new QWidget(stackHost);
        slot->setObjectName(QStringLiteral("shellSlot%1").arg(i));
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        stack_->addWidget(slot);
        slots_.append(slot);
        screens_.append(nullptr);
    }
    bar_ = new ShellNavBar(role_.barTexts, role_.barIcons, this);
    bar_->setOnTap([this](int index) { platform::async::fireAndForget(onNavTap(index), this); });
    root_->addWidget(stackHost, 1);
    root_->addWidget(bar_);
    updateLayoutMode();

    // The first tab is shown directly, so a role without an index value still gets tab 0; later
    // changes come through the listener.
    showIndex(currentIndex());
    if (role_.currentIndex != nullptr) {
        indexWatch_ = role_.currentIndex->listen([this](const int& index) { showIndex(index); });
    }
    // The initial tab once the first frame is drawn.
    QPointer<BusinessShell> self(this);
    platform::async::Clock::instance().callAfter(0, this, [self] {
        if (self)
            self->checkAndSetInitialTab();
    });
}

int BusinessShell::currentIndex() const {
    return role_.currentIndex != nullptr ? role_.currentIndex->get() : 0;
}

// Gives null for an index out of range, a tab not built yet, or a screen destroyed elsewhere,
// since the list holds QPointers.
QWidget* BusinessShell::screenAt(int index) const {
    return index >= 0 && index < screens_.size() ? screens_.at(index).data() : nullptr;
}

// With only 0 visited, a controller change from 0 to 5 to 1 keeps screen 0 hidden but deletes
// screen 5, and going back to 5 makes a new one. Showing the same index again keeps its screen.
void BusinessShell::showIndex(int index) {
    if (index < 0 || index >= kScreenCount)
        return;
    // A screen shown without a visit through the bar goes when another tab shows.
    if (shownIndex_ >= 0 && shownIndex_ != index && !visited_.contains(shownIndex_)) {
        if (QWidget* dropped = screens_.at(shownIndex_)) {
            // The entry is cleared at once because deleteLater() waits for the event loop; until
            // then the QPointer would still return the dying widget.
            screens_[shownIndex_] = nullptr;
            dropped->hide();
            dropped->deleteLater();
        }
    }
    shownIndex_ = index;
    if (screens_.at(index) == nullptr && role_.makeScreen) {
        // A null result leaves the slot empty, and the role is asked again the next time this tab
        // shows.
        if (QWidget* made = role_.makeScreen(index)) {
            slots_.at(index)->layout()->addWidget(made);
            screens_[index] = made;
        }
    }
    stack_->setCurrentIndex(index);
    bar_->setCurrentIndex(index);
    if (role_.onShown) {
        // The tab has already switched, so an exception from this hook is swallowed; the screen
        // passed to it can be null.
        try {
            role_.onShown(index, screens_.at(index));
        } catch (...) {
        }
    }
}

// The role's own changeIndex takes precedence over writing the index value. Neither path touches
// the stack here.
void BusinessShell::setIndex(int index) {
    if (role_.changeIndex)
        role_.changeIndex(index);
    else if (role_.currentIndex != nullptr)
        role_.currentIndex->set(index);
}

// Only integer variants count: 4 names a tab, while the text "4" or the double 4.0 gives nothing.
std::optional<int> BusinessShell::initialTabOf(const QVariantMap& arguments) {
    const QVariant value = arguments.value(QStringLiteral("initialTab"));
    if (!value.isValid())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toInt();
    default:
        return std::nullopt;
    }
}

void BusinessShell::updateLayoutMode() {
    if (bar_ == nullptr)
        return;
    const int width = window() != nullptr ? window()->width() : this->width();
    const bool rail = width >= ShellNavBar::kRailMinWidth;
    // Nothing moves unless the mode or the position is wrong: a rail sits at layout position 0, a
    // bottom bar at 1 after the stack. This spares a relayout on each resize.
    if (rail == bar_->isRail() && root_->indexOf(bar_) == (rail ? 0 : 1))
        return;
    root_->removeWidget(bar_);
    bar_->setRail(rail);
    root_->setDirection(rail ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    root_->insertWidget(rail ? 0 : 1, bar_);
}

void BusinessShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateLayoutMode();
}

void BusinessShell::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateLayoutMode();
    // Registered once; if no navigator exists yet, the next show event tries again.
    if (!backHandlerSet_) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current()) {
            backHandlerSet_ = true;
            QPointer<BusinessShell> self(this);
            navigator->setBackHandler(this, [self]() -> QCoro::Task<bool> {
                if (!self)
                    co_return true;
                auto deciding = self->handleBack();
                const bool leave = co_await std::move(deciding);
                co_return leave;
            });
        }
    }
}

// The route argument wins, then the role's pending tab, then home if the role asks for it. With an
// argument of 4, pendingTab is not even called.
void BusinessShell::checkAndSetInitialTab() {
    if (initialTabHandled_)
        return;
    std::optional<int> tab = initialTabOf(arguments_);
    if (!tab.has_value() && role_.pendingTab)
        tab = role_.pendingTab();
    if (!tab.has_value() && role_.firstTabByDefault)
        tab = kHomeIndex;
    if (tab.has_value()) {
        applyInitialTab(*tab);
        return;
    }
    // No tab named: the current index stays.
    if (role_.lateInitialTab == ShellRole::LateInitialTab::None) {
        initialTabHandled_ = true;
        return;
    }
    QPointer<BusinessShell> self(this);
    platform::async::Clock::instance().callAfter(ShellRole::kLateInitialTabMs, this, [self] {
        if (!self || self->initialTabHandled_)
            return;
        if (self->role_.lateInitialTab == ShellRole::LateInitialTab::RereadArgument) {
            if (const std::optional<int> late = initialTabOf(self->arguments_)) {
                self->applyInitialTab(*late);
                return;
            }
        }
        self->initialTabHandled_ = true;
    });
}

void BusinessShell::applyInitialTab(int tab) {
    initialTabHandled_ = true;
    // Without this mark the initial tab counts as not opened through the bar, so its screen is
    // dropped when another tab shows.
    if (role_.initialTabVisited)
        visited_.insert(tab);
    setIndex(tab);
    // Runs after the index has changed, unlike prepareTab in onNavTap(), which is awaited before
    // the change.
    if (role_.prepareInitialTab) {
        try {
            role_.prepareInitialTab(tab);
        } catch (...) {
            // The tab still opens.
        }
    }
}

QString BusinessShell::businessNameForShare() const {
    // A name of only spaces, a missing callback and one that throws all end in the same fallback.
    try {
        const QString name = role_.businessName ? role_.businessName().trimmed() : QString();
        return name.isEmpty() ? QStringLiteral("Velkora") : name;
    } catch (...) {
        return QStringLiteral("Velkora");
    }
}

QCoro::Task<> BusinessShell::shareApp() {
    QPointer<BusinessShell> self(this);
    // Both values are read before the await; afterwards only self is used, which is null if the
    // shell was destroyed while sharing.
    const QString name = businessNameForShare();
    const QString code = role_.referralCode ? role_.referralCode() : QString();
    std::exception_ptr failure;
    try {
        auto sharing = AppShareHelper::shareApp(name, code);
        co_await std::move(sharing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const QString text = ControllerRequest::errorText(failure);
        AppLogger::d(QStringLiteral("Error sharing app: ") + text);
        ToastOptions options;
        options.title = QStringLiteral("Share Error");
        ModernToast::showError(QStringLiteral("Failed to share app. Please try again."),
                               self.data(), options);
    }
}

QCoro::Task<> BusinessShell::onNavTap(int index) {
    QPointer<BusinessShell> self(this);
    if (role_.shareIndex && index == *role_.shareIndex) { // "App Share"
        auto sharing = shareApp();
        co_await std::move(sharing);
        co_return;
    }
    // Numbered after the share branch, so a share click does not cancel a tab change still waiting
    // in prepareTab.
    const quint64 generation = ++tapGeneration_;
    // Such a role keeps the tab marked as visited even when the profile check below refuses the
    // click.
    if (role_.visitBeforeChecks)
        visited_.insert(index);
    const int current = currentIndex();
    if (index == current) {
        const qint64 now = platform::async::Clock::instance().nowMs();
        // Clicks at 1000 and 1250 ms are 250 apart and refresh; the time is then cleared, so a
        // third at 1400 scrolls and starts a new pair. A gap of exactly 300 also scrolls.
        if (lastTappedIndex_ == index && lastTapMs_.has_value() &&
            now - *lastTapMs_ < kDoubleTapMs) {
            lastTapMs_.reset();
            if (role_.refresh) {
                try {
                    auto refreshing = role_.refresh(index);
                    co_await std::move(refreshing);
                } catch (...) {
                    // A failed refresh leaves the tab as it is.
                }
            }
        } else {
            try {
                if (role_.scrollToTop)
                    role_.scrollToTop(index);
            } catch (...) {
            }
            lastTapMs_ = now;
            lastTappedIndex_ = index;
        }
        co_return;
    }
    // The click that opens a tab is not the first half of a double click, so a quick second one
    // only scrolls.
    lastTapMs_.reset();
    lastTappedIndex_.reset();
    // With a limit of 3 and step 2, a click on tab 1 shows the dialog and stays put, while tab 4
    // passes. An unknown step passes too.
    if (index <= role_.profileGatedUpTo && role_.profileStep) {
        const std::optional<qint64> step = role_.profileStep();
        if (step.has_value() && *step <= 3) {
            if (role_.showProfileDialog)
                role_.showProfileDialog();
            co_return;
        }
    }
    visited_.insert(index);
    if (role_.prepareTab) {
        try {
            auto preparing = role_.prepareTab(index);
            co_await std::move(preparing);
        } catch (...) {
            // The tab still opens.
        }
    }
    // The shell can be destroyed during the await, so this check must come before any member is
    // used.
    if (!self)
        co_return;
    if (current == kJobCardIndex && index != kJobCardIndex && role_.leaveJobCard) {
        try {
            role_.leaveJobCard();
        } catch (...) {
        }
    }
    // A newer click decides the tab.
    if (generation != tapGeneration_)
        co_return;
    setIndex(index);
}

// False means the app stays open, which is also the answer on the home tab when the role has no
// homeBack.
QCoro::Task<bool> BusinessShell::handleBack() {
    QPointer<BusinessShell> self(this);
    const int current = currentIndex();
    if (current == kHomeIndex) {
        if (!role_.homeBack)
            co_return false;
        auto asking = role_.homeBack();
        const bool leave = co_await std::move(asking);
        co_return leave;
    }
    if (current == kJobCardIndex && role_.leaveJobCard) {
        try {
            role_.leaveJobCard();
        } catch (...) {
        }
    }
    // Going through the click path applies the profile check and prepareTab as well, so back can
    // end in the profile dialog with the tab unchanged; setIndex() skips both.
    if (role_.firstTabThroughTap) {
        auto going = onNavTap(kHomeIndex);
        co_await std::move(going);
    } else {
        setIndex(kHomeIndex);
    }
    co_return false;
}

} // namespace corvane
