// The business profile screen in a window offscreen, on the route table's "/businessprofile",
// against the API double with the master lists answered; a loaded laundry business to open it
// with; and lookups of its fields.
#pragma once

#include "business_profile_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/profile/ui/business_profile.h"

#include <QMainWindow>

namespace bizprofiletest {

using platform::json::JsonArray;
using platform::json::JsonObject;

// The business block of a loaded laundry business; its Card/Board photo lives on `base`.
inline JsonObject laundryBusiness(const QString& base) {
    JsonObject business;
    business["id"] = 42;
    business["category_id"] = 1;
    business["category_name"] = "Services";
    business["sub_category_id"] = 10;
    business["sub_category_name"] = "LAUNDRY";
    business["business_name"] = "Ravi Laundry";
    business["business_location"] = "Baner, Pune";
    business["business_city"] = "Pune";
    business["business_state"] = "Maharashtra";
    business["business_country"] = "India";
    business["business_countrycode"] = "+91";
    business["business_phone"] = "9822001100";
    business["business_countrycode2"] = "+91";
    business["business_phone2"] = "9822001101";
    business["business_email"] = "shop@ravi.example";
    JsonObject service;
    // The service id is a string here while the ids above are numbers. It names "Wash" of
    // kServicesOf10, so the stored pick is found in the list the double answers.
    service["service_id"] = "100";
    business["business_services"] = JsonArray{service};
    JsonObject card;
    card["id"] = 9;
    card["image_url"] = (base + QStringLiteral("/files/card.jpg")).toStdString();
    card["status"] = "Card/Board";
    business["business_images"] = JsonArray{card};
    return business;
}

// Members are destroyed in reverse order: the navigator goes first, then the window, and env last,
// so the API double outlives the widgets that may still ask it.
struct ScreenHost {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    ScreenHost() {
        // The dialog lock is static and outlives a test, so it is reset here and again in the
        // destructor.
        corvane::AppDialogHelper::resetLock();
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/garage");
        home.page = [](const platform::nav::RouteSettings&) { return new QLabel("home"); };
        platform::nav::RouteEntry screen;
        screen.name = QStringLiteral("/businessprofile");
        screen.page = [](const platform::nav::RouteSettings& settings) -> QWidget* {
            return new corvane::BusinessProfile(settings.argumentMap());
        };
        navigator.setRoutes({home, screen});
        navigator.makeCurrent();
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1600);
        window.show();
        // "/garage" becomes the bottom page, so the pushed screen has a page to go back to. It is
        // a plain label and sends no requests of its own.
        navigator.replaceAllNamed(QStringLiteral("/garage"));
        env.answer(QStringLiteral("categorylist"), kCategories);
        env.answer(QStringLiteral("sub_categorylist"), kSubCategories);
        // This list is answered whichever sub-category is asked for. A test that picks "TYRE SHOP"
        // and looks at its services has to set another answer first.
        env.answer(QStringLiteral("register_servicelist"), kServicesOf10);
    }
    ~ScreenHost() {
        // Closes overlays one by one until none is left, while the window they lie on still
        // exists.
        while (overlays->closeTop()) {
        }
        // QMainWindow owns its central widget. Taking it out hands the navigator's host back, so
        // the window's destructor does not delete it.
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    void answerProfile(std::optional<JsonObject> business) {
        // Has to be called before open(), whose load asks for this answer.
        env.answer(QStringLiteral("getprofile"),
                   profiletest::profileAnswer({}, std::nullopt, std::move(business)));
    }

    // Opens the screen and waits until its load has ended.
    corvane::BusinessProfile* open(const QVariantMap& arguments = {}) {
        // Counted before the push, so that a second open() in one test is not satisfied by the
        // first one's request.
        const int before = int(env.requestsTo(QStringLiteral("getprofile")).size());
        navigator.pushNamed(QStringLiteral("/businessprofile"), arguments);
        auto* screen = qobject_cast<corvane::BusinessProfile*>(navigator.currentPage());
        if (screen == nullptr)
            return nullptr;
        corvane::ProfileDetailController& c = screen->controller();
        // The flags may all be false before the load has begun, so they count as "ended" only once
        // a new getprofile request has been seen.
        const bool loaded = settle(env.clock, [&] {
            return env.requestsTo(QStringLiteral("getprofile")).size() > before &&
                   !c.isFetchingProfile && !c.isLoadingCategoryData && !c.isFetchingServices;
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Null means either that another page is on top or that the load did not end in time, so
        // callers check the result.
        return loaded ? screen : nullptr;
    }

    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        // No toast and a toast without text both give an empty string.
        return bar ? bar->text() : QString();
    }
};

inline corvane::BorderTextField* textField(corvane::BusinessProfile* screen, const char* label) {
    return qobject_cast<corvane::BorderTextField*>(screen->field(QString::fromUtf8(label)));
}

// The labels of the shown fields that show the error look.
inline QStringList fieldsInError(corvane::BusinessProfile* screen) {
    // Plain text fields come first and phone fields after them, so the order is not that of the
    // screen.
    QStringList out;
    for (auto* field : screen->findChildren<corvane::BorderTextField*>())
        if (field->isVisible() && field->hasError())
            out.append(field->objectName());
    for (auto* field : screen->findChildren<corvane::BorderMobileTextField*>())
        if (field->isVisible() && field->hasError())
            out.append(field->objectName());
    return out;
}

} // namespace bizprofiletest
