#include "support/test_registry.h"

#include "suggest_fixture.h"

#include "corvane/widget/app_button.h"
#include "corvane/widget/speech_text_field.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

using corvane::ModernSuggestionField;
using corvane::SpeechTextField;
using corvane::TextEditingController;
using suggesttest::finishAnimations;
using suggesttest::settle;

namespace {

constexpr int kFetchMs = 300;

// A form as a screen builds it: a vehicle brand field whose owner fetches matching names
// (they arrive 300 ms later), a search bar with speech input and a scope chip, and a field
// after them.
class BrandForm final : public QWidget {
public:
    platform::async::FakeClock& clock;
    TextEditingController brandText;
    TextEditingController searchText;
    ModernSuggestionField<QString>* brand;
    SpeechTextField* search;
    QLineEdit* remark;
    QStringList searches;
    QStringList picks;
    QStringList searchChanges;
    QString scope = QStringLiteral("your");

    explicit BrandForm(platform::async::FakeClock& fakeClock)
        : clock(fakeClock) {
        resize(480, 640);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        brand = new ModernSuggestionField<QString>(this);
        brand->setLabel(QStringLiteral("Brand"));
        brand->setHint(QStringLiteral("Type a brand"));
        brand->setController(&brandText);
        brand->setDebounceDuration(500);
        brand->setTextInputAction(corvane::TextInputAction::Next);
        brand->setDisplayStringForOption([](const QString& s) { return s; });
        brand->setOnChanged([this](const QString& text) { fetch(text); });
        brand->setOnSelected([this](const QString& item) { picks << item; });
        search = new SpeechTextField(this);
        search->setHint(QStringLiteral("Search services"));
        search->setController(&searchText);
        search->setShowScopeChip(true);
        search->setScopeValue(scope);
        search->setOnScopeChanged([this](const QString& value) {
            scope = value;
            search->setScopeValue(value);
        });
        search->setOnChanged([this](const QString& text) { searchChanges << text; });
        remark = new QLineEdit(this);
        remark->setAccessibleName(QStringLiteral("Remark"));
        column->addWidget(brand);
        column->addWidget(search);
        column->addWidget(remark);
        column->addStretch(1);
    }

private:
    void fetch(const QString& text) {
        searches << text;
        brand->setIsLoading(true);
        const QStringList all{QStringLiteral("Maruti"), QStringLiteral("Mahindra"),
                              QStringLiteral("Honda"), QStringLiteral("Hyundai")};
        clock.callAfter(kFetchMs, this, [this, text, all] {
            QStringList found;
            for (const QString& name : all) {
                if (name.startsWith(text, Qt::CaseInsensitive))
                    found << name;
            }
            brand->setSuggestions(found);
            brand->setIsLoading(false);
        });
    }
};

} // namespace

class SuggestionFormTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

private slots:
    void init() { fakes = platform::services::Services::installFakes(); }

    void keyboardAndMouseThroughTheForm() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        BrandForm form(clock);
        form.show();
        QApplication::setActiveWindow(&form);
        form.remark->setFocus(); // the page starts with the keyboard elsewhere
        settle();

        // Click into the field: the owner searches the (empty) text at once.
        QTest::mouseClick(form.brand->editor(), Qt::LeftButton);
        settle();
        QVERIFY(form.brand->editor()->hasFocus());
        QCOMPARE(form.searches, QStringList{QString()});
        clock.advance(kFetchMs);
        settle();

        // Type; the list shows the spinner while the owner fetches, then its rows.
        QTest::keyClicks(form.brand->editor(), QStringLiteral("ma"));
        clock.advance(500);
        settle();
        QCOMPARE(form.searches.last(), QStringLiteral("ma"));
        QVERIFY(form.brand->overlay()->spinner() != nullptr);
        clock.advance(kFetchMs);
        settle();
        finishAnimations(&form);
        auto* overlay = form.brand->overlay();
        QCOMPARE(overlay->rows().size(), 2);
        QCOMPARE(overlay->rows().at(1)->displayText(), QStringLiteral("Mahindra"));
        QVERIFY(overlay->isVisible());
        const QRect field(form.brand->mapTo(&form, QPoint()), form.brand->size());
        const QRect box = overlay->boxGeometry();
        QCOMPARE(box.topLeft(), field.bottomLeft() + QPoint(0, 1 + 4));
        QCOMPARE(box.width(), field.width());
        // The list lies over the search bar: clicks beside it still reach the page.
        QVERIFY(box.intersects(QRect(form.search->mapTo(&form, QPoint()), form.search->size())));

        // Keyboard: Down, Down, Enter picks the second row and leaves the field.
        QTest::keyClick(form.brand->editor(), Qt::Key_Down);
        QTest::keyClick(form.brand->editor(), Qt::Key_Down);
        QTest::keyClick(form.brand->editor(), Qt::Key_Return);
        QCOMPARE(form.picks, QStringList{"Mahindra"});
        QCOMPARE(form.brandText.text(), QStringLiteral("Mahindra"));
        QVERIFY(QApplication::focusWidget() == nullptr);
        finishAnimations(&form);
        QVERIFY(form.brand->overlay() == nullptr);

        // Mouse: after the second has passed, back in, new text, click a row: with "next" the
        // focus moves on to the search bar.
        clock.advance(1000);
        QTest::mouseClick(form.brand->editor(), Qt::LeftButton);
        settle();
        form.brand->editor()->selectAll();
        QTest::keyClicks(form.brand->editor(), QStringLiteral("h"));
        clock.advance(500 + kFetchMs);
        settle();
        finishAnimations(&form);
        QCOMPARE(form.brand->overlay()->rows().size(), 2);
        QTest::mouseClick(form.brand->overlay()->rows().at(0), Qt::LeftButton);
        QCOMPARE(form.picks.last(), QStringLiteral("Honda"));
        QVERIFY(form.search->editor()->hasFocus());
        clock.advance(2000);
        settle();
        QCOMPARE(form.searches.last(), QStringLiteral("h")); // nothing after the pick

        // The search bar: typing reports each change; the chip flips the owner's scope.
        QTest::keyClicks(form.search->editor(), QStringLiteral("wash"));
        QCOMPARE(form.searchChanges.last(), QStringLiteral("wash"));
        QTest::mouseClick(form.search->scopeChip(), Qt::LeftButton);
        QCOMPARE(form.scope, QStringLiteral("all"));
        QCOMPARE(form.search->scopeChip()->text(), QStringLiteral("All"));

        // Tab goes from the search text to the chip (the microphone hides while there is
        // text) and on to the field after the bar.
        settle();
        form.search->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.search->editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.search->scopeChip());
        QTest::keyClick(form.search->scopeChip(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.remark);
    }

    // A click on the page beside the open list closes it; the field keeps the keyboard.
    void clickBesideClosesTheList() {
        platform::async::FakeClock clock;
        platform::async::ScopedClock scoped(clock);
        BrandForm form(clock);
        form.show();
        QApplication::setActiveWindow(&form);
        settle();
        form.brand->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.brand->editor(), QStringLiteral("h"));
        clock.advance(500 + kFetchMs);
        settle();
        QVERIFY(form.brand->isOverlayShown());
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(5, form.height() - 5));
        QVERIFY(!form.brand->isOverlayShown());
        QVERIFY(form.brand->editor()->hasFocus());
    }
};

VELKORA_TEST(SuggestionFormTest)
#include "tst_suggestion_form.moc"
