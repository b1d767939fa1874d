#include "corvane/widget/cards/branch/branch_list_screen.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/cards/branch/branch_card.h"
#include "corvane/widget/cards/searchable_list_page.h"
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
    SearchableListPage::Description<GetBranchListBranchs> d;
    d.title = QStringLiteral("Branch List");
    d.rows = &c->branchList;
    d.searchText = &c->searchText;
    d.isLoading = &c->isLoading;
    d.isLoadingMore = &c->isLoadingMore;
    d.emptyText = QStringLiteral("No Branches Found");
    d.noMatchText = QStringLiteral("No Branches match your search criteria");
    d.onSearch = [c](const QString& text) { c->updateSearch(text); };
    d.card = [this](QWidget* parent, int index) { return buildCard(parent, index); };
    d.onRefresh = [this] { refresh(); };
    d.addColor = QColor::fromRgb(kAccent());
    d.onAdd = [this] { openBranch(QVariant()); };
    const std::shared_ptr<BranchProfileController> shared = sharedController();
    d.loadFirstPage = [shared] {
        platform::async::fireAndForget(shared->fetchBranchList(), shared.get());
    };
    d.loadMore = [shared] {
        platform::async::fireAndForget(shared->loadMoreBranches(), shared.get());
    };
    const SearchableListPage built = SearchableListPage::build(this, std::move(d));
    search_ = built.search;
    body_ = built.list;
    refresh_ = built.refresh;
    add_ = built.add;
}

BranchListScreen::~BranchListScreen() {
    BranchProfileController* c = controller();
    if (c != nullptr && !c->searchText.get().isEmpty())
        c->updateSearch(QString());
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
