// The picker sheet: the options offered, an option's action running only after the sheet
// closed, and a barrier click or the user's back (Esc) that leaves it open.
#include "image_section_fixture.h"

#include "support/test_registry.h"

#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"

using corvane::GenericImagePickerBottomSheet;
using imagesectiontest::Env;

// Opens the picker sheet with showGenericImagePickerBottomSheet in a new Env for each test or data
// row, then finds it again through env.pickerSheet(). Qt Test pairs a slot ending in _data with
// the slot of the same name and runs the latter once per row. Options and the Close control are
// looked up by label with stopOf, where null means that the sheet does not offer that label. The
// last two tests try to dismiss the sheet from outside and expect it to stay.
class GenericImagePickerBottomSheetTest : public QObject {
    Q_OBJECT
private slots:
    void options_data() {
        QTest::addColumn<bool>("allowPdf");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("images only") << false << QStringList{QStringLiteral("Gallery")};
        QTest::newRow("with PDF") << true
                                  << QStringList{QStringLiteral("Gallery"), QStringLiteral("PDF")};
    }
    void options() {
        QFETCH(bool, allowPdf);
        QFETCH(QStringList, options);
        Env env;
        corvane::showGenericImagePickerBottomSheet(nullptr, {}, {}, allowPdf,
                                                   QStringLiteral("Add Profile Photo"));
        QVERIFY(env.pickerSheet() != nullptr);
        QCOMPARE(GenericImagePickerBottomSheet::optionsFor(allowPdf), options);
        // Camera is asked for although neither row lists it, so a sheet that offered it would fail
        // here. In the row without PDF, the PDF stop must be null too.
        for (const QString& option :
             {QStringLiteral("Camera"), QStringLiteral("Gallery"), QStringLiteral("PDF")})
            QCOMPARE(env.pickerSheet()->stopOf(option) != nullptr, options.contains(option));
        QVERIFY(env.pickerSheet()->stopOf(QStringLiteral("Close")) != nullptr);
    }

    void choiceRunsAfterTheSheetClosed_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("key"); // 0: a click
        QTest::addColumn<QStringList>("called");
        QTest::newRow("gallery, clicked")
            << QStringLiteral("Gallery") << 0 << QStringList{"gallery"};
        QTest::newRow("gallery, Enter")
            << QStringLiteral("Gallery") << int(Qt::Key_Return) << QStringList{"gallery"};
        QTest::newRow("PDF, Space")
            << QStringLiteral("PDF") << int(Qt::Key_Space) << QStringList{"pdf"};
        QTest::newRow("close") << QStringLiteral("Close") << 0 << QStringList();
    }
    void choiceRunsAfterTheSheetClosed() {
        QFETCH(QString, option);
        QFETCH(int, key);
        QFETCH(QStringList, called);
        Env env;
        QStringList calls;
        // Stays -1 until a callback runs, so a later 0 proves both that one ran and that no modal
        // was open at that moment.
        int openWhenCalled = -1;
        const auto record = [&](const QString& name) {
            // The name is copied because the parameter is gone once record returns. The two locals
            // live to the end of the test, so references are enough.
            return [&, name] {
                calls.append(name);
                openWhenCalled = env.overlays->modalCount();
            };
        };
        corvane::showGenericImagePickerBottomSheet(nullptr, record("camera"), record("gallery"),
                                                   true, QStringLiteral("Add Document"),
                                                   record("pdf"));
        QVERIFY(env.pickerSheet() != nullptr);
        corvane::KeyboardFocusHelper* stop = env.pickerSheet()->stopOf(option);
        QVERIFY(stop != nullptr);
        // A click goes to the widget inside the stop, a key to the stop itself, which needs the
        // focus first. The window is activated before that because keyboard focus belongs to the
        // active window.
        if (key == 0) {
            QTest::mouseClick(stop->child(), Qt::LeftButton);
        } else {
            env.window.activateWindow();
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, Qt::Key(key));
        }
        QCOMPARE(calls, called);
        // Close runs no callback, so openWhenCalled is still -1 in that row and must not be
        // compared with 0.
        if (!called.isEmpty())
            QCOMPARE(openWhenCalled, 0);
        QCOMPARE(env.overlays->modalCount(), 0);
    }

    void barrierLeavesItOpen() {
        Env env;
        corvane::showGenericImagePickerBottomSheet(nullptr, {}, {}, false,
                                                   QStringLiteral("Add Profile Photo"));
        QVERIFY(env.pickerSheet() != nullptr);
        QWidget* layer = env.pickerSheet()->parentWidget();
        // Climbs from the sheet to its ancestor directly under the window, or to a widget without
        // a parent if the window is never met. The click at (5, 5) then lands near that layer's
        // corner.
        while (layer != nullptr && layer->parentWidget() != &env.window &&
               layer->parentWidget() != nullptr)
            layer = layer->parentWidget();
        QVERIFY(layer != nullptr);
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        imagesectiontest::drain();
        QVERIFY(env.pickerSheet() != nullptr);
    }

    // Esc is the desktop's back: it leaves the picker open, as on the window's back.
    void backLeavesItOpen() {
        Env env;
        corvane::showGenericImagePickerBottomSheet(nullptr, {}, {}, true,
                                                   QStringLiteral("Add Document"), [] {});
        QVERIFY(env.pickerSheet() != nullptr);
        QTest::keyClick(&env.window, Qt::Key_Escape);
        imagesectiontest::drain();
        QVERIFY(env.pickerSheet() != nullptr);
        // Esc must not change the page stack either: the depth has to be 1 with the sheet still
        // open.
        QCOMPARE(env.navigator.depth(), 1);
    }
};

VELKORA_TEST(GenericImagePickerBottomSheetTest)
#include "tst_generic_image_picker_bottomsheet.moc"
