#include "corvane/widget/cards/branch/branch_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/cards/branch/branch_card.h"
#include "corvane/widget/cards/paged_list_body.h"
#include "corvane/widget/cards/record_card_list.h"
#include "corvane/widget/cards/searchable_paged_list_frame.h"
#include "corvane/widget/custom_search_field.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

const QString kBranchProfileRoute = QStringLiteral("/branchprofile");

} // namespace

BranchListScreen::BranchListScreen(QWidget* parent)
    : ControllerPage(BranchProfileController::findOrPut(), parent) {
    setObjectName(QStringLiteral("branchListPage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(palette);

    BranchProfileController* c = controller();
    SearchablePagedListFrame::Config frame;
    frame.title = QStringLiteral("Branch List");
    frame.searchText = &c->searchText;
    frame.onSearch = [c](const QString& text) { c->updateSearch(text); };
    frame.body.isLoading = &c->isLoading;
    frame.body.isLoadingMore = &c->isLoadingMore;
    frame.body.count = [c] { return static_cast<int>(c->branchList.size()); };
    frame.body.idAt = [c](int index) {
        const GetBranchListBranchs& row = c->branchList.at(index);
        return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
    };
    frame.body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    frame.body.emptyText = [c] {
        return c->searchText.get().isEmpty()
                   ? QStringLiteral("No Branches Found")
                   : QStringLiteral("No Branches match your search criteria");
    };
    frame.onRefresh = [this] { refresh(); };
    frame.addColor = QColor::fromRgb(kAccent);
    frame.onAdd = [this] { openBranch(QVariant()); };
    const std::shared_ptr<BranchProfileController> shared = sharedController();
    frame.isListEmpty = [shared] { return shared->branchList.isEmpty(); };
    frame.loadFirstPage = [shared] {
        platform::async::fireAndForget(shared->fetchBranchList(), shared.get());
    };
    frame.loadMore = [shared] {
        platform::async::fireAndForget(shared->loadMoreBranches(), shared.get());
    };
    const SearchablePagedListFrame built = SearchablePagedListFrame::build(this, std::move(frame));
    search_ = built.search;
    body_ = built.body;
    refresh_ = built.refresh;
    add_ = built.add;

    watches_.push_back(
        c->branchList.listen([this](const QList<GetBranchListBranchs>&) { body_->rowsReset(); }));
    watches_.push_back(c->searchText.listen([this](const QString&) { body_->update(); }));
}

BranchListScreen::~BranchListScreen() {
    watches_.clear();
}

void BranchListScreen::refresh() {
    platform::async::fireAndForget(controller()->refreshBranchList(), controller());
}

void BranchListScreen::openBranch(QVariant branch) {
    platform::async::fireAndForget(
        AppNavigation::toNamed(kBranchProfileRoute,
                               QVariantMap{{QStringLiteral("branchData"), std::move(branch)}}),
        this);
}

QWidget* BranchListScreen::buildCard(QWidget* parent, int index) {
    BranchProfileController* c = controller();
    if (index < 0 || index >= c->branchList.size())
        return nullptr;
    // The card with 12 below it, so that the cards stand 12 apart.
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 12);
    const QPointer<BranchListScreen> self(this);
    layout->addWidget(BranchCard::make(
        c->branchList.at(index),
        [self](GetBranchListBranchs branch) -> QCoro::Task<> {
            if (self)
                self->openBranch(QVariant::fromValue(branch));
            co_return;
        },
        row));
    return row;
}

} // namespace corvane
