/*
 * Builds a centred card with an icon, the title, a fixed message and two buttons of which one
 * shows at a time. The constructor creates both buttons, and refreshActions then picks one from
 * the navigator's depth. That choice is made again on each show and after each route change, since
 * the depth can change during the page's life. The names and details passed in are only stored for
 * the getters.
 */
#include "corvane/pages/placeholder_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/logout_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kCardMinWidth = 360;
constexpr int kCardMaxWidth = 560;

} // namespace

const QString PlaceholderPage::kNotAvailableText =
    QStringLiteral("This screen is not available yet.");

PlaceholderPage::PlaceholderPage(const QString& pageName, const QString& routeName,
                                 const QString& title, const Details& details, QWidget* parent)
    : QWidget(parent)
    , m_pageName(pageName)
    , m_routeName(routeName)
    , m_title(title)
    , m_details(details)
    , m_logoutController(std::make_shared<LogoutController>()) {
    setObjectName(QStringLiteral("placeholderPage"));
    // A QWidget subclass paints no style sheet background of its own without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The rules select by object name, so the page background does not spread to the child
    // widgets; renaming either object means changing its selector too.
    setStyleSheet(
        QStringLiteral("#placeholderPage { background: %1; }").arg(AppColors::background.name()) +
        AppTheme::cardSheet(QStringLiteral("#placeholderCard"),
                            CardLook().withOutline(AppColors::border)));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("placeholderCard"));
    // Wide enough for the message on one line; a long title wraps inside it.
    card->setMinimumWidth(kCardMinWidth);
    card->setMaximumWidth(kCardMaxWidth);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(32, 28, 32, 28);
    column->setSpacing(8);

    QLabel* icon = platform::ui::makeMaterialIcon(QStringLiteral("construction"), 40,
                                                  ThemeColors::accent(), card);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* heading = new QLabel(title, card);
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    textStyleW700(AppColors::blackText, 22).applyTo(heading);
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    column->addWidget(heading);

    auto* text = new QLabel(kNotAvailableText, card);
    text->setObjectName(QStringLiteral("placeholderText"));
    textStyleW500(AppColors::grey700, 14).applyTo(text);
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    column->addWidget(text);

    m_back = new QPushButton(QStringLiteral("Back"), card);
    m_back->setObjectName(QStringLiteral("placeholderBack"));
    m_back->setProperty("variant", QStringLiteral("outlined"));
    // The navigator is looked up at the click, not captured, so the handler holds no pointer that
    // could outlive it. With no navigator the click does nothing.
    connect(m_back, &QPushButton::clicked, this, [] {
        if (auto* navigator = platform::nav::Navigator::current(); navigator != nullptr)
            platform::async::fireAndForget(navigator->requestBack());
    });
    m_logout = new QPushButton(QStringLiteral("Log out"), card);
    m_logout->setObjectName(QStringLiteral("placeholderLogout"));
    m_logout->setProperty("variant", QStringLiteral("outlined"));
    // The lambda holds its own share of the controller, so it lives as long as this connection
    // does.
    connect(m_logout, &QPushButton::clicked, this,
            [controller = m_logoutController] { controller->showLogoutDialog(); });
    column->addSpacing(12);
    column->addWidget(m_back, 0, Qt::AlignHCenter);
    column->addWidget(m_logout, 0, Qt::AlignHCenter);

    // Centred by stretches rather than by an alignment: a centred item gets the height its
    // text needs at the layout's whole width, and its wrapped lines were cut at its own.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(card);
    row->addStretch(1);
    outer->addLayout(row);
    // Stretch 1 above and 2 below put the card a little over the middle: of 300 spare pixels, 100
    // go above it and 200 below.
    outer->addStretch(2);
    // Both buttons must exist by now, because refreshActions uses them without a null check.
    refreshActions();
    // A page that replaces the whole stack is built while the pages it replaces are still on
    // it; it learns that it is the only one when the navigation has finished.
    if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
        connect(navigator, &platform::nav::Navigator::routeChanged, this,
                [this] { refreshActions(); });
}

PlaceholderPage::~PlaceholderPage() = default;

// Searches in the order given, so the first of two details with the same key wins. An empty stored
// value and a missing key both give a text for which isEmpty() is true.
QString PlaceholderPage::detail(const QString& key) const {
    for (const auto& [name, value] : m_details) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// The stack may have changed while the page was hidden, so the buttons are chosen again when it
// appears.
void PlaceholderPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshActions();
}

void PlaceholderPage::refreshActions() {
    const platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    // The depth counts this page too: 1 means nothing lies below and Log out shows, 2 or more
    // shows Back. Without a navigator there is nowhere to go back to, so Log out shows as well.
    const bool canGoBack = navigator != nullptr && navigator->depth() > 1;
    m_back->setVisible(canGoBack);
    m_logout->setVisible(!canGoBack);
}

} // namespace corvane
