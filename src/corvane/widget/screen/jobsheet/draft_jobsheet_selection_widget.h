// The customer's draft job cards as single-choice cards, for booking an appointment with one:
// a tap loads the draft into the booking form. Without drafts it says a draft is needed and
// offers to create one. The widget owns no data: the booking state it is given holds the
// drafts and the choice.
//
//     auto* drafts = new DraftJobsheetSelectionWidget(
//         {&booking.draftJobList, &booking.selectedDraftId,
//          [&booking](const auto& draft) { booking.selectDraftJobLocally(draft); }},
//         [] { /* start a new draft */ });
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class DraftJobsheetSelectionWidget final : public QWidget {
    Q_OBJECT

public:
    using Draft = CustomerDraftJobCardListJobsheetList;

    // The booking controller's members the picker reads and calls; they outlive the widget.
    struct Source {
        platform::state::RxList<Draft>* draftJobList = nullptr;
        platform::state::Rx<std::optional<QString>>* selectedDraftId = nullptr;
        std::function<void(const Draft&)> selectDraftJobLocally;
    };

    DraftJobsheetSelectionWidget(Source source, std::function<void()> onNewDraft,
                                 QWidget* parent = nullptr);

    // The trimmed vehicle number and name joined by " • ", or "Draft #" and the id.
    [[nodiscard]] static QString draftTitle(const Draft& draft);
    // The service name, else the number of complaints, else "No service specified".
    [[nodiscard]] static QString draftSubtitle(const Draft& draft);
    // The draft's id as text ("" without one), compared with the chosen id.
    [[nodiscard]] static QString draftIdText(const Draft& draft);

private:
    QWidget* build();
    QWidget* buildEmpty();
    QWidget* buildCard(const Draft& draft, bool chosen);

    Source source_;
    std::function<void()> onNewDraft_;
    platform::ui::RxRebuilder* body_ = nullptr;
    // The chosen id when the cards were last built: a card whose choice changed animates.
    std::optional<QString> shownChoice_;
};

} // namespace corvane
