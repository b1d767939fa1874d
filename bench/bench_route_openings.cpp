// Every screen of the route table opened as a user opens it, in one process with the program's
// window and start-up and the stand-in of the service (seeded with job cards, the demo
// customer and the salesmen), signed in as a garage owner.
//
// The routes are those of AppPages::routes(). A route that the garage owner's "Dashboard" menu
// opens is opened by clicks on its tile (and on the tile of its group's sheet); every other
// route is pushed by name, "by route", with the reason of the table below. A route of the
// route table that is in neither fails the run, so that no route is left out.
//
// Per opening: the time from the click (or the push) to the settled first frame with its data:
// the last frame painted once no request of the app is on its way and no spinner shows, and
// then nothing is painted for a few turns of the event loop. The requests the opening sent are
// told apart by endpoint, query and body; one sent twice shows by name. A route that reads
// arguments says what a user's way gives it: the tile's own, or, pushed by name, none. Slide
// transitions are off: their fixed 300 ms are the route table's, not the screen's.
//
// Heap: after one warm-up cycle every route is opened and closed again (back to the shell's
// menu) 10 times (once with --short, whose openings may take 5 s, not 20). Before the first
// cycle and after the last, once posted events and deferred deletes ran, the allocator's bytes
// in use (mallinfo2) are sampled. Then each route is opened and closed 4 times in a row (twice
// with --short), the heap sampled after each closing: what one of its openings keeps is the
// heap after it against the heap after the one before (what one route allocates and another
// frees shows in neither). Reported: each route's median opening (target: under 100 ms), the
// heap growth over the cycles (under 5 MB), the routes whose every opening in a row kept heap
// (none), and the five routes that keep most per opening.
#include "bench_figures.h"
#include "bench_options.h"
#include "bench_signed_in_app.h"
#include "bench_standin_garage.h"

#include "standin/profile_endpoints.h"

#include "corvane/api/one_send_body.h"
#include "corvane/pages/app_pages.h"
#include "corvane/screens/home/business_shell.h"
#include "corvane/screens/home/dashboard_menu_tables.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/shells/first_screen_garage.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/scoped_clock.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/ui/overlay_host.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kCards = 200;
constexpr int kShortCards = 20;
constexpr int kCycles = 10;
constexpr int kShortCycles = 1;
// Openings of one route in a row, after the cycles, that tell what that route keeps: the heap
// after each closing against the one before (the first opening of the row is not counted).
constexpr int kInARow = 4;
constexpr int kShortInARow = 2;
// What an opening may leave on the heap and still count as keeping nothing (the allocator's
// own bookkeeping moves by a few hundred bytes).
constexpr double kKeptBytes = 1024;
// How long one opening or closing may take before it counts as stuck.
constexpr qint64 kOpeningLimitMs = 20000;
// How long an opening's frame may take to settle (less in the build's short check).
qint64 frameLimitMs() {
    return benchsupport::shortRun() ? 5000 : kOpeningLimitMs;
}
// Turns of the event loop with nothing painted and nothing on its way that settle a frame.
constexpr int kQuietTurns = 3;
// The pause between closing a screen and the next click.
constexpr qint64 kPauseMs = 500;
constexpr const char* kShellRoute = "/garage";

using platform::async::FakeClock;

// ---- How each route is reached.

struct Way {
    // Clicked: the tile titled `tile` of the "Dashboard" menu, after the tile `group` (whose
    // sheet holds it) when set. Else pushed by name, for `reason`.
    bool clicked = false;
    QString group;
    QString tile;
    QString reason;
    // For a route that reads arguments: what a user's way in gives it. A clicked tile gives
    // its own; a route pushed by name opens without them.
    QString arguments;
};

// The argument a tile of the menu adds from the signed-in session, if any.
QString tileArguments(const corvane::DashboardEntry& entry) {
    using Argument = corvane::DashboardEntry::Argument;
    switch (entry.argument) {
    case Argument::UserType:
        return QStringLiteral("the user type");
    case Argument::LoginType:
        return QStringLiteral("the login type");
    case Argument::IsEmployee:
        return QStringLiteral("\"isEmployee\"");
    case Argument::None:
        break;
    }
    return {};
}

// The routes pushed by name that read arguments, and what a user's way in gives each.
const std::map<QString, QString>& byRouteArguments() {
    static const std::map<QString, QString> arguments = [] {
        std::map<QString, QString> a;
        const auto add = [&a](const char* route, const char* given) {
            a[QString::fromLatin1(route)] = QString::fromUtf8(given);
        };
        add("/pdf-viewer", "the job card's PDF address and title");
        add("/branchprofile", "the branch's record to edit (none from the add button)");
        add("/personalLedger", "the party's account id and name, from its row");
        add("/accountEdit", "the account's record to edit, from its row");
        add("/whatsappChatDetail", "the contact's chat, from its row");
        add("/whatsappMessages", "the chat, from its row");
        add("/salesmen", "the salesman's start-up arguments, from the sign-in");
        add("/shopEmployee", "the employee's start-up arguments, from the sign-in");
        add("/salesgarageeditlist", "the business to edit and the list it came from");
        return a;
    }();
    return arguments;
}

// The routes the garage owner's menu opens, with their tiles; the first tile of a route wins.
void menuWays(const QList<corvane::DashboardEntry>& entries, const QString& group,
              QMap<QString, Way>& out) {
    using Opens = corvane::DashboardEntry::Opens;
    for (const corvane::DashboardEntry& entry : entries) {
        if (!entry.children.isEmpty()) {
            // A section's entries stand in its grid; any other group opens a sheet.
            const bool section = corvane::GenericMoreScreen::kSectionTitles.contains(entry.title);
            menuWays(entry.children, section ? group : entry.title, out);
            continue;
        }
        const bool opensRoute = entry.opens == Opens::FromDashboard ||
                                entry.opens == Opens::Plain || entry.opens == Opens::DashboardPage;
        if (opensRoute && entry.route.startsWith(QLatin1Char('/')) && !out.contains(entry.route))
            out.insert(entry.route, Way{.clicked = true,
                                        .group = group,
                                        .tile = entry.title,
                                        .reason = {},
                                        .arguments = tileArguments(entry)});
    }
}

// The routes no tile of the garage owner's menu opens, and why each is pushed by name.
const std::map<QString, QString>& byRouteReasons() {
    static const std::map<QString, QString> reasons = [] {
        std::map<QString, QString> r;
        const auto add = [&r](std::initializer_list<const char*> routes, const char* reason) {
            for (const char* route : routes)
                r[QString::fromLatin1(route)] = QString::fromUtf8(reason);
        };
        add({"/"}, "the splash: shown once, at start-up");
        add({"/login", "/garageemail", "/selection", "/multipleLogout"},
            "a sign-in step: reached signed out");
        add({"/privacy", "/terms"}, "a page of the sign-in screen, reached signed out");
        add({"/garage"}, "the role's first screen: the splash opens it after sign-in");
        add({"/customer", "/customervechiclelist", "/customerjoblist", "/userFavourites", "/order",
             "/cart", "/wishlist"},
            "a screen of the customer role: this benchmark signs in as a garage owner");
        add({"/employee", "/shopEmployee", "/attendance"},
            "a screen of an employee role: this benchmark signs in as a garage owner");
        add({"/shop"}, "the shop owner's first screen: this benchmark signs in as a garage owner");
        add({"/salesmen", "/salesgaragelist", "/salesgarageeditlist"},
            "a screen of the salesman role: this benchmark signs in as a garage owner");
        // Reached by a control of another screen, which this benchmark does not click yet.
        add({"/jobsheet-form"}, "opened from a job card of the home (its edit), not clicked yet");
        add({"/pdf-viewer"}, "opened from a job card's PDF action, not clicked yet");
        add({"/branchprofile"}, "opened from the branch list's add button, not clicked yet");
        add({"/personalLedger"}, "opened from a party's row of the payable and receivable "
                                 "report or the ledgers, not clicked yet");
        add({"/accountEdit"},
            "opened from an account's row of the account ledger, not clicked yet");
        add({"/whatsappChat"}, "opened from the WhatsApp dashboard, not clicked yet");
        add({"/whatsappChatDetail"},
            "opened from a contact's row of the chat list, not clicked yet");
        add({"/whatsappMessages"}, "opened from a chat's row of the chat list, not clicked yet");
        add({"/garageShopProfile"},
            "opened from a business card of the customer app or the salesman's lists");
        add({"/paymentReport"}, "the payment report on a route of its own; the menu shows it as a "
                                "tab of the work report");
        add({"/garment-form"}, "opened from a laundry's garment picker: a garage has none");
        add({"/partnerprofile"},
            "no control opens it by name (the partner list pushes its form as a page)");
        add({"/creditNote", "/debitNote"},
            "no control opens it by name (the menu opens the with and without stock lists)");
        return r;
    }();
    return reasons;
}

// Every route of the table with its way in; the routes with none, in `missing`.
QList<std::pair<QString, Way>> routeWays(QStringList& missing) {
    QMap<QString, Way> menu;
    menuWays(corvane::DashboardMenuTables::garageOwner(), {}, menu);
    QList<std::pair<QString, Way>> ways;
    for (const platform::nav::RouteEntry& entry : corvane::AppPages::routes()) {
        if (menu.contains(entry.name)) {
            ways.append({entry.name, menu.value(entry.name)});
        } else if (const auto found = byRouteReasons().find(entry.name);
                   found != byRouteReasons().end()) {
            const auto given = byRouteArguments().find(entry.name);
            ways.append(
                {entry.name,
                 Way{.clicked = false,
                     .group = {},
                     .tile = {},
                     .reason = found->second,
                     .arguments = given != byRouteArguments().end() ? given->second : QString()}});
        } else {
            missing.append(entry.name);
        }
    }
    // An argument route of the table above that is not pushed by name is one it lost.
    for (const auto& [route, given] : byRouteArguments())
        if (std::none_of(ways.cbegin(), ways.cend(), [&route](const auto& way) {
                return way.first == route && !way.second.clicked;
            }))
            missing.append(route + QStringLiteral(" (its arguments named, but it is not pushed "
                                                  "by name)"));
    return ways;
}

// ---- What the app is doing.

bool requestRunning() {
    const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
    return std::any_of(replies.cbegin(), replies.cend(),
                       [](const QNetworkReply* reply) { return reply->isRunning(); });
}

bool spinnerShowing(const QWidget* window) {
    const auto spinners = window->findChildren<corvane::ScrollToLoadSpinner*>();
    if (std::any_of(spinners.cbegin(), spinners.cend(),
                    [](const QWidget* spinner) { return spinner->isVisible(); }))
        return true;
    const auto bars = window->findChildren<QProgressBar*>();
    return std::any_of(bars.cbegin(), bars.cend(), [](const QProgressBar* bar) {
        return bar->isVisible() && bar->maximum() == 0;
    });
}

// What keeps a frame from settling: the requests on their way, a spinner showing, or frames
// painted one after another (by the widgets `painting` names).
QString busyText(const QWidget* window, const QStringList& painting) {
    QStringList busy;
    for (const QNetworkReply* reply : QCoreApplication::instance()->findChildren<QNetworkReply*>())
        if (reply->isRunning())
            busy.append(QStringLiteral("waiting for ") + reply->url().path());
    if (spinnerShowing(window))
        busy.append(QStringLiteral("a spinner shows"));
    if (!busy.isEmpty())
        return busy.join(QStringLiteral(", "));
    return QStringLiteral("painting on: ") + painting.join(QStringLiteral(", "));
}

// One request the app sent: its endpoint (or the path of a picture or a file), and what tells
// it from another request of the same endpoint, its query and its body. Two requests of one
// endpoint with different bodies (the purchase invoice's account lists, one per kind of
// account) are two requests, not one sent twice.
struct SentRequest {
    QString name;
    QByteArray content;
    bool operator==(const SentRequest&) const = default;
};

SentRequest sentRequest(const QNetworkReply* reply) {
    QString path = reply->url().path();
    const qsizetype api = path.indexOf(QLatin1String("/api/"));
    SentRequest sent{api >= 0 ? path.mid(api + 5) : path,
                     reply->url().query(QUrl::FullyEncoded).toUtf8() + '\n'};
    if (const auto* body = reply->findChild<const corvane::OneSendBody*>()) {
        QByteArray bytes = body->bytes();
        // A multipart body's boundary is new on every sending: the same form is the same body.
        const QByteArray type =
            reply->request().header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const qsizetype boundary = type.indexOf("boundary=");
        if (boundary >= 0)
            bytes.replace(type.mid(boundary + 9), "-");
        sent.content += bytes;
    }
    return sent;
}

// Counts the paint events of the window's widgets and the requests the app's network managers
// answered.
class Watch final : public QObject {
public:
    explicit Watch(QWidget* window)
        : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Watch() override { QCoreApplication::instance()->removeEventFilter(this); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    int paints = 0;
    QList<SentRequest> answered;
    // The widgets painted last (class and object name, the newest last), which tell what
    // keeps painting when a frame never settles.
    QStringList lastPainted;

    // Follows the network managers made since the last call.
    void followManagers() {
        for (QNetworkAccessManager* manager :
             QCoreApplication::instance()->findChildren<QNetworkAccessManager*>()) {
            if (followed_.contains(manager))
                continue;
            followed_.insert(manager);
            connect(manager, &QNetworkAccessManager::finished, this,
                    [this](QNetworkReply* reply) { answered.append(sentRequest(reply)); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            ++paints;
            const QString name = QString::fromLatin1(watched->metaObject()->className()) +
                                 QLatin1Char('#') + watched->objectName();
            lastPainted.removeAll(name);
            lastPainted.append(name);
            if (lastPainted.size() > 6)
                lastPainted.removeFirst();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QSet<QNetworkAccessManager*> followed_;
};

// Runs the event loop until the frame settles: nothing on its way, no spinner, at least one
// frame painted since `since`, and then kQuietTurns turns with nothing painted. Gives the time
// of the settled frame, in ms after the timer's start: the last frame painted, or, when the
// last answers came after it and changed nothing on screen, the moment they were read (that
// frame already shows the data; no other comes). Nothing when it did not settle; `painted`
// then tells whether any frame was painted since `since`.
std::optional<double> settledFrame(FakeClock& clock, Watch& watch, QWidget* window,
                                   const QElapsedTimer& timer, int since, bool* painted) {
    int seen = since;
    int quiet = 0;
    double lastFrame = -1;
    bool busySinceFrame = false;
    const auto now = [&timer] { return double(timer.nsecsElapsed()) / 1e6; };
    const bool settled = benchsupport::runUntil(
        clock,
        [&] {
            watch.followManagers();
            if (watch.paints != seen) {
                seen = watch.paints;
                lastFrame = now();
                busySinceFrame = false;
                quiet = 0;
                return false;
            }
            if (requestRunning() || spinnerShowing(window)) {
                quiet = 0;
                busySinceFrame = true;
                return false;
            }
            if (busySinceFrame) {
                // Quiet again with nothing painted for what came: the frame shown settles now.
                busySinceFrame = false;
                if (lastFrame >= 0)
                    lastFrame = now();
            }
            return lastFrame >= 0 && ++quiet >= kQuietTurns;
        },
        frameLimitMs());
    *painted = lastFrame >= 0;
    if (!settled)
        return std::nullopt;
    return lastFrame;
}

// ---- The signed-in garage and its shell.

// Completes the garage's business profile (a name, a city, a board photo): a business that
// has not is asked to on every return to its home ("Complete Your Business Profile"), over
// whatever screen a user opens. The board photo is a picture the stand-in serves, as a
// business's is: a missing one fails on every card that shows it, and is asked for again.
void completeProfile(benchsupport::StandinGarage& garage) {
    standin::StandinStore& store = garage.standin->store();
    // Named as the stand-in names its uploads (32 hex digits), which alone it serves.
    const QString boardFile = QStringLiteral("b0a2d0000000000000000000000000b0.jpg");
    QImage board(640, 480, QImage::Format_RGB32);
    board.fill(QColor(0x3b, 0x6e, 0x8f));
    if (!board.save(QDir(store.filesFolder()).filePath(boardFile), "JPG"))
        throw std::runtime_error("the garage's board photo could not be stored");
    // Makes the profile's tables where none is yet.
    (void)standin::ProfileEndpoints::isBusinessProfileComplete(*garage.standin, garage.owner);
    store.exec(QStringLiteral("UPDATE users SET business_name = 'Bench Motors' WHERE id = ?"
                              " AND coalesce(business_name, '') = ''"),
               {garage.owner});
    store.exec(QStringLiteral("INSERT OR REPLACE INTO business_details (user_id, json)"
                              " VALUES (?, '{\"business_city\": \"Pune\"}')"),
               {garage.owner});
    store.exec(QStringLiteral("INSERT INTO business_images (user_id, status, file_name,"
                              " created_at) VALUES (?, 'Card/Board', ?, '2026-01-01 00:00:00')"),
               {garage.owner, boardFile});
    if (!standin::ProfileEndpoints::isBusinessProfileComplete(*garage.standin, garage.owner))
        throw std::runtime_error("the garage's business profile is still incomplete");
}

class Session final {
public:
    Session(FakeClock& clock, const benchsupport::StandinGarage& garage)
        : clock_(clock)
        , app_(QStringLiteral("garage"), garage.owner, garage.token)
        , watch_(&app_.window()) {}

    [[nodiscard]] Watch& watch() { return watch_; }
    [[nodiscard]] QWidget* window() const { return &app_.window(); }
    [[nodiscard]] static platform::nav::Navigator* navigator() {
        return platform::nav::Navigator::current();
    }

    // The garage shell on its "Dashboard" tab, its menu loaded and the app quiet.
    bool toMenu(QString* error) {
        const auto shell = [] {
            auto* navigator = Session::navigator();
            return navigator != nullptr && navigator->depth() == 1 &&
                           navigator->currentRoute() == QLatin1String(kShellRoute)
                       ? qobject_cast<corvane::BusinessShell*>(navigator->currentPage())
                       : nullptr;
        };
        if (!benchsupport::runUntil(
                clock_, [&] { return shell() != nullptr; }, kOpeningLimitMs)) {
            *error = QStringLiteral("the garage shell did not show (on %1)")
                         .arg(navigator() ? navigator()->stackNames().join(QLatin1Char(' '))
                                          : QStringLiteral("no navigator"));
            return false;
        }
        if (auto* host = navigator()->host())
            host->setAnimationsEnabled(false);
        corvane::BusinessShell* home = shell();
        corvane::ShellNavBar* bar = home->navBar();
        for (int i = 0; i < corvane::ShellNavBar::kItemCount; ++i) {
            if (bar->itemLabel(i) != nullptr &&
                bar->itemLabel(i)->text() == QLatin1String("Dashboard") &&
                home->currentIndex() != i)
                QTest::mouseClick(bar->itemButton(i), Qt::LeftButton);
        }
        if (!benchsupport::runUntil(
                clock_, [&] { return menu() != nullptr && !requestRunning(); }, kOpeningLimitMs)) {
            *error = QStringLiteral("the \"Dashboard\" menu did not show");
            return false;
        }
        benchsupport::settle();
        return true;
    }

    [[nodiscard]] corvane::GenericMoreScreen* menu() const {
        auto* page = navigator() ? navigator()->currentPage() : nullptr;
        if (page == nullptr)
            return nullptr;
        for (auto* screen : page->findChildren<corvane::GenericMoreScreen*>())
            if (screen->isVisible())
                return screen;
        return nullptr;
    }

    // The tile titled `title` of the open sheet.
    [[nodiscard]] corvane::MenuGridCard* sheetTile(const QString& title) const {
        auto* overlays = platform::ui::OverlayHost::of(window());
        QWidget* sheet = overlays ? overlays->topModalContent() : nullptr;
        if (sheet == nullptr)
            return nullptr;
        for (auto* tile : sheet->findChildren<corvane::MenuGridCard*>())
            if (tile->text() == title)
                return tile;
        return nullptr;
    }

private:
    FakeClock& clock_;
    benchsupport::SignedInApp app_;
    Watch watch_;
};

// One opening's figures.
struct Opening {
    double ms = 0;
    QList<SentRequest> requests;
};

// Opens `route` the way `way` says and waits for its settled frame; nothing, with the reason,
// when it did not open or settle.
std::optional<Opening> open(Session& session, FakeClock& clock, const QString& route,
                            const Way& way, QString* error) {
    QElapsedTimer timer;
    Watch& watch = session.watch();
    watch.followManagers();
    watch.answered.clear();
    const int since = watch.paints;
    if (way.clicked) {
        corvane::GenericMoreScreen* menu = session.menu();
        QAbstractButton* tile = nullptr;
        if (way.group.isEmpty()) {
            tile = menu != nullptr ? menu->tile(way.tile) : nullptr;
        } else if (auto* group = menu != nullptr ? menu->tile(way.group) : nullptr) {
            // A group opens a sheet, or (in a wide window) shows its entries after it in the
            // grid, where they stay until it is clicked again.
            const auto entry = [&]() -> QAbstractButton* {
                if (auto* inSheet = session.sheetTile(way.tile))
                    return inSheet;
                for (auto* card : menu->findChildren<corvane::MenuGridCard*>())
                    if (card != group && card->isVisible() && card->text() == way.tile)
                        return card;
                return nullptr;
            };
            if (entry() == nullptr) {
                QTest::mouseClick(group, Qt::LeftButton);
                benchsupport::runUntil(
                    clock, [&] { return entry() != nullptr; }, kOpeningLimitMs);
            }
            tile = entry();
        }
        if (tile == nullptr) {
            *error = QStringLiteral("no tile \"%1\" in the menu").arg(way.tile);
            return std::nullopt;
        }
        watch.answered.clear();
        timer.start();
        QTest::mouseClick(tile, Qt::LeftButton);
    } else {
        timer.start();
        if (session.navigator()->pushNamed(route) == nullptr) {
            *error = QStringLiteral("the route did not open");
            return std::nullopt;
        }
    }
    bool painted = false;
    const std::optional<double> frame =
        settledFrame(clock, watch, session.window(), timer, since, &painted);
    if (!frame) {
        *error = QStringLiteral("no settled frame after %1 ms (%2)")
                     .arg(frameLimitMs())
                     .arg(painted ? busyText(session.window(), watch.lastPainted)
                                  : QStringLiteral("nothing painted since the opening"));
        return std::nullopt;
    }
    return Opening{*frame, watch.answered};
}

// Back to the shell's menu: every dialog, sheet and page above the shell closed, their
// deletes run and the app quiet.
bool close(Session& session, FakeClock& clock, QString* error) {
    for (int i = 0; i < 20 && session.navigator()->back(); ++i)
        benchsupport::settle();
    if (session.navigator()->currentRoute() != QLatin1String(kShellRoute))
        session.navigator()->replaceAllNamed(QLatin1String(kShellRoute));
    if (!session.toMenu(error))
        return false;
    // What came up meanwhile over the menu (the home's "Complete Your Business Profile" when a
    // second shell asked for the registration step) is dismissed, as a user dismisses it.
    auto* overlays = platform::ui::OverlayHost::of(session.window());
    for (int i = 0; i < 5; ++i) {
        // A user's pause before the next click: what waits on the clock runs (the dialog
        // lock's release after a sheet closed among it).
        clock.advance(kPauseMs);
        benchsupport::runUntil(
            clock, [] { return !requestRunning(); }, kOpeningLimitMs);
        for (int turn = 0; turn < 3; ++turn)
            benchsupport::settle();
        if (overlays == nullptr || overlays->modalCount() == 0)
            return true;
        session.navigator()->back();
    }
    *error = QStringLiteral("a dialog over the menu does not close");
    return false;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The requests one opening sent, with those sent more than once (the same endpoint with the
// same query and body) by name.
QString requestsText(const QList<SentRequest>& requests) {
    QStringList twice;
    for (const SentRequest& request : requests)
        if (requests.count(request) > 1 && !twice.contains(request.name))
            twice.append(request.name);
    QString text =
        QStringLiteral("%1 request%2").arg(requests.size()).arg(requests.size() == 1 ? "" : "s");
    if (!twice.isEmpty())
        text += QStringLiteral(", sent twice: ") + twice.join(QStringLiteral(", "));
    return text;
}

struct RouteFigures {
    QString route;
    Way way;
    std::vector<double> openings;
    std::vector<double> kept;    // bytes, per opening of the route in a row
    QList<SentRequest> requests; // of the first opening
    QString failure;
};

std::string key(const QString& route, const char* what) {
    return (route + QLatin1Char(':') + QLatin1String(what)).toStdString();
}

void BM_RouteOpenings(benchmark::State& state) {
    QStringList missing;
    const QList<std::pair<QString, Way>> ways = routeWays(missing);
    if (!missing.isEmpty()) {
        state.SkipWithError(
            qPrintable(QStringLiteral("routes of the route table with no way in: ") +
                       missing.join(QStringLiteral(", "))));
        return;
    }
    const int cycles = benchsupport::shortRun() ? kShortCycles : kCycles;
    std::vector<RouteFigures> figures;
    double growthMb = 0;
    for (auto _ : state) {
        benchsupport::StandinGarage garage;
        try {
            garage =
                benchsupport::startStandinGarage(benchsupport::shortRun() ? kShortCards : kCards);
            completeProfile(garage);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
            return;
        }
        FakeClock clock;
        const platform::async::ScopedClock useClock(clock);
        Session session(clock, garage);
        QString error;
        if (!session.toMenu(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        figures.clear();
        for (const auto& [route, way] : ways)
            figures.push_back({route, way, {}, {}, {}, {}});
        // Opens the route and goes back to the menu; false (the run skipped, with the route
        // named) when the way back failed.
        const auto openAndClose = [&](RouteFigures& figure, std::optional<Opening>& opening) {
            opening = open(session, clock, figure.route, figure.way, &figure.failure);
            if (close(session, clock, &error))
                return true;
            state.SkipWithError(
                qPrintable(QStringLiteral("after %1: %2").arg(figure.route, error)));
            return false;
        };

        double cycleStart = 0;
        for (int cycle = 0; cycle <= cycles; ++cycle) {
            if (cycle == 1)
                cycleStart = benchsupport::heapBytes();
            for (RouteFigures& figure : figures) {
                if (!figure.failure.isEmpty())
                    continue;
                std::optional<Opening> opening;
                if (!openAndClose(figure, opening))
                    return;
                if (!opening)
                    continue;
                if (cycle == 0)
                    figure.requests = opening->requests;
                else
                    figure.openings.push_back(opening->ms);
            }
        }
        growthMb = (benchsupport::heapBytes() - cycleStart) / (1024.0 * 1024.0);

        // Each route on its own: opened and closed again in a row, the heap after each closing.
        const int inARow = benchsupport::shortRun() ? kShortInARow : kInARow;
        for (RouteFigures& figure : figures) {
            double previous = 0;
            for (int i = 0; i < inARow && figure.failure.isEmpty(); ++i) {
                std::optional<Opening> opening;
                if (!openAndClose(figure, opening))
                    return;
                const double after = benchsupport::heapBytes();
                if (opening && i > 0)
                    figure.kept.push_back(after - previous);
                previous = after;
            }
        }
    }

    // The figures: each route's opening, the heap over the cycles, the routes that grow.
    std::vector<benchsupport::Figure> declared;
    std::string pairs;
    QStringList growing;
    std::vector<std::pair<double, QString>> perOpening;
    for (const RouteFigures& figure : figures) {
        const QString how =
            figure.way.clicked
                ? (figure.way.group.isEmpty() ? QStringLiteral("tile \"%1\"").arg(figure.way.tile)
                                              : QStringLiteral("tile \"%1\" / \"%2\"")
                                                    .arg(figure.way.group, figure.way.tile))
                : QStringLiteral("by route: ") + figure.way.reason;
        QString text = QStringLiteral("Opening %1 (%2").arg(figure.route, how);
        if (!figure.way.arguments.isEmpty())
            text += figure.way.clicked
                        ? QStringLiteral("; the tile gives ") + figure.way.arguments
                        : QStringLiteral("; pushed without its arguments, a user's way gives ") +
                              figure.way.arguments;
        text += QLatin1Char(')');
        if (!figure.failure.isEmpty()) {
            // Not opened, or never settled: shown at the opening's limit, a miss, with why.
            text += QStringLiteral(": ") + figure.failure;
            pairs += ' ' + key(figure.route, "ms") + '=' + std::to_string(frameLimitMs());
        } else {
            text += QStringLiteral(", ") + requestsText(figure.requests);
            pairs += ' ' + key(figure.route, "ms") + '=' + std::to_string(median(figure.openings));
            const bool keepsEveryTime =
                !figure.kept.empty() && std::all_of(figure.kept.begin(), figure.kept.end(),
                                                    [](double k) { return k > kKeptBytes; });
            if (keepsEveryTime)
                growing.append(figure.route);
            perOpening.emplace_back(median(figure.kept), figure.route);
        }
        declared.push_back(benchsupport::counterUnder(text.toStdString(),
                                                      key(figure.route, "ms").c_str(), "ms", 100));
    }
    state.counters["heap_growth_mb"] = growthMb;
    state.counters["routes_growing_every_cycle"] = double(growing.size());
    declared.push_back(benchsupport::counterUnder(
        QStringLiteral("Heap growth over %1 cycles of every route's opening and closing")
            .arg(cycles)
            .toStdString(),
        "heap_growth_mb", "MB", 5));
    declared.push_back(benchsupport::counterUnder(
        (QStringLiteral("Routes whose every opening in a row kept heap") +
         (growing.isEmpty() ? QString()
                            : QStringLiteral(": ") + growing.join(QStringLiteral(", "))))
            .toStdString(),
        "routes_growing_every_cycle", "routes", 1));
    std::sort(perOpening.begin(), perOpening.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < perOpening.size() && i < 5; ++i) {
        const QString& route = perOpening[i].second;
        pairs += ' ' + key(route, "kb") + '=' + std::to_string(perOpening[i].first / 1024.0);
        declared.push_back(benchsupport::counterReported(
            QStringLiteral("Heap kept per opening of %1 (median of its openings in a row)")
                .arg(route)
                .toStdString(),
            key(route, "kb").c_str(), "KB"));
    }
    benchsupport::declare(state, declared, pairs.empty() ? pairs : pairs.substr(1));
}

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runSignedInAppBenchmark(argc, argv, "BM_RouteOpenings", BM_RouteOpenings);
}
