// A stand-in address form: a location field and a button that opens the location search with
// the field's text, keeping what the screen gives back (as the app's address forms do).
#pragma once

#include "corvane/widget/location/location_search_screen.h"
#include "platform/nav/navigator.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

namespace locationtest {

class AddressFormFixture final : public QWidget {
public:
    explicit AddressFormFixture(QWidget* parent = nullptr)
        : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        location = new QLineEdit(this);
        location->setObjectName(QStringLiteral("locationField"));
        pick = new QPushButton(QStringLiteral("Pick"), this);
        pick->setObjectName(QStringLiteral("pickLocation"));
        layout->addWidget(location);
        layout->addWidget(pick);
        connect(pick, &QPushButton::clicked, this, [this] {
            done = false;
            result.reset();
            task.emplace(open(location->text()));
        });
    }

    bool done = false;
    std::optional<QVariantMap> result;
    QLineEdit* location = nullptr;
    QPushButton* pick = nullptr;

    // The form as the navigator's page.
    static AddressFormFixture* push(platform::nav::Navigator& navigator) {
        AddressFormFixture* form = nullptr;
        navigator.push(
            [&form](const platform::nav::RouteSettings&) -> QWidget* {
                form = new AddressFormFixture();
                return form;
            },
            QStringLiteral("/address-form"));
        return form;
    }

private:
    QCoro::Task<> open(QString text) {
        const QPointer<AddressFormFixture> alive(this);
        auto showing = corvane::LocationSearchScreen::show(
            text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        std::optional<QVariantMap> picked = co_await std::move(showing);
        // The screen is closed when the window goes, after the form itself may be gone.
        if (!alive)
            co_return;
        result = std::move(picked);
        done = true;
    }

    std::optional<QCoro::Task<>> task;
};

} // namespace locationtest
