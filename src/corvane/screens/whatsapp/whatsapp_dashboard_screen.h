// The home page of the WhatsApp module ("/whatsappIntegration"): an app bar (back, the current
// tab's label, and camera, search and more buttons that do nothing), four pages and its own
// bottom bar of four tabs ("Chats", "Calls", "Updates", "Settings"); only the bar changes the
// page, and the screen opens on "Settings".
//
// "Settings" holds the totals banner ("WhatsApp Business Integration", the date preset filter,
// the tiles "Templates"; "Campaigns", "Total"; "Sent", "Delivered"; "Read", "Pending";
// "Failed") and "Manage your business" with its five rows. No loading indicator: during a
// fetch the old numbers (or zeros) stay. "Chats" is the chat inbox without its own app bar;
// "Calls" and "Updates" say "Coming soon".
//
// The pages the rows and tiles open belong to other parts of the module; each is a builder in
// Destinations, a titled placeholder page until its screen exists.
//
// It sits with the app's screens rather than in the module's own folder: it is built of the
// shared widgets (tiles, app bar, date filter), and a shared page (the WhatsApp settings)
// already builds on the module's template preview, so the module's folder cannot build on the
// shared widgets in turn.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_dashboard_controller.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class StatCard;

class WhatsAppDashboardScreen final
    : public platform::ui::ControllerPage<WhatsAppDashboardController> {
    Q_OBJECT

public:
    enum Tab { Chats = 0, Calls = 1, Updates = 2, Settings = 3 };

    // The pages the dashboard opens; each builds its page's widget.
    struct Destinations {
        std::function<QWidget*()> templates;
        std::function<QWidget*()> campaigns;
        std::function<QWidget*()> messageLogs;
        // The inbox with its own app bar (the "Chats" row).
        std::function<QWidget*()> inbox;
        // The inbox without an app bar (the "Chats" tab).
        std::function<QWidget*()> inboxTab;
    };
    [[nodiscard]] static Destinations& destinations();

    explicit WhatsAppDashboardScreen(QWidget* parent = nullptr);
    ~WhatsAppDashboardScreen() override;

    [[nodiscard]] static QStringList tabLabels();
    [[nodiscard]] int currentTab() const { return current_; }
    void setCurrentTab(int tab);
    [[nodiscard]] QString title() const;

    // For tests.
    [[nodiscard]] QList<QToolButton*> tabButtons() const { return tabs_; }
    [[nodiscard]] QList<QToolButton*> appBarButtons() const { return barButtons_; }
    [[nodiscard]] QWidget* page(int tab) const;
    [[nodiscard]] StatCard* tile(const QString& title) const;
    [[nodiscard]] QWidget* menuRow(const QString& title) const;
    [[nodiscard]] WebPresetDropdown* dateFilter() const { return filter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettings();
    QWidget* buildComingSoon(int tab);
    void rebuildFilter();
    void rebuildTiles();
    void refreshTiles();
    void openRow(const QString& title);
    QCoro::Task<> openAndMaybeFetch(std::function<QWidget*()> builder, QString name,
                                    bool fetchOnTrue);
    QCoro::Task<> pickCustomRange();

    int current_ = Settings;
    QPointer<QLabel> title_;
    QPointer<QStackedWidget> pages_;
    QList<QToolButton*> tabs_;
    QList<QToolButton*> barButtons_;
    QPointer<QWidget> banner_;
    QPointer<QWidget> filterSlot_;
    QPointer<WebPresetDropdown> filter_;
    QPointer<QWidget> tilesSlot_;
    QVBoxLayout* tilesColumn_ = nullptr;
    QList<StatCard*> tiles_;
    QList<QWidget*> rows_;
    int tilesWidth_ = -1;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
