// The picker sheet's title from the context, the slot's flag, the names and the login type.
#include "support/test_registry.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/image_picker_title_helper.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QTest>

using corvane::ImagePickerTitleHelper;
using corvane::ImagePickerTitleOptions;

// One table drives a single static call that joins "Add" or "Edit", chosen by hasValue, to a
// subject chosen by the context. Only the job card rows depend on a login type, which comes from
// the options or else from the preferences store; the last test makes that store fail in two ways.
// The fakes are installed again before each row, so a stored login type does not reach the next
// one. The declaration here lets an optional text be used as a column, which keeps "not given"
// apart from an empty text.
Q_DECLARE_METATYPE(std::optional<QString>)

class ImagePickerTitleHelperTest : public QObject {
    Q_OBJECT
private:
    // Holds the fakes that the helper reaches through Services, so a value set here is what the
    // helper reads.
    platform::services::FakeServices fakes;

private slots:
    void init() { fakes = platform::services::Services::installFakes(); }

    void titles_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<QString>("stored");                   // empty: nothing stored
        QTest::addColumn<std::optional<QString>>("loginType"); // given by the caller
        QTest::addColumn<QString>("documentName");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<QString>("title");
        const std::optional<QString> none;
        const auto given = [](const char* text) { return std::optional<QString>(text); };

        // The stored "Shop" is lower-cased before it is compared and so counts as a shop. The next
        // row passes the same word from the caller, where its case is kept, and it falls through
        // to the general business title.
        QTest::newRow("job card, stored Shop lower-cased")
            << "job_card" << false << "Shop" << none << ""
            << ""
            << "Add Parts & Product Photos";
        QTest::newRow("job card, given Shop unchanged")
            << "job_card" << false << "" << given("Shop") << ""
            << ""
            << "Add Other Business Photo";
        // The stored type would be a garage, yet the product title appears, so the given type
        // wins. The blanks around it do no harm, although its case would matter.
        QTest::newRow("job card, given wins over stored")
            << "job_card" << true << "garage" << given(" shop_employee ") << ""
            << ""
            << "Edit Parts & Product Photos";
        QTest::newRow("job card, garage employee stored")
            << "job_card" << true << "Garage_Employee" << none << ""
            << ""
            << "Edit Parts & Vehicle Photos";
        QTest::newRow("job card, nothing stored") << "job_card" << false << "" << none << ""
                                                  << ""
                                                  << "Add Other Business Photo";
        QTest::newRow("profile add") << "profile" << false << "" << none << ""
                                     << ""
                                     << "Add Profile Photo";
        QTest::newRow("profile edit") << "profile" << true << "" << none << ""
                                      << ""
                                      << "Edit Profile Photo";
        // The context is compared with its case, so this one is not known and gets the plain
        // "Photo".
        QTest::newRow("Profile with a capital") << "Profile" << true << "" << none << ""
                                                << ""
                                                << "Edit Photo";
        // For the business and branch contexts the status name is the slot put after "Workshop";
        // without one the title speaks of more workshop photos.
        QTest::newRow("business slot") << "business_profile" << false << "" << none << ""
                                       << "Outside"
                                       << "Add Workshop Outside";
        QTest::newRow("branch, no slot") << "branch_profile" << true << "" << none << ""
                                         << ""
                                         << "Edit More Workshop Photos";
        // Both names are filled here to show that the document name comes first. The status name
        // is used only when it is empty, as in the next row, and with neither the title is just
        // "Document".
        QTest::newRow("document name") << "business_document" << false << "" << none << "PAN"
                                       << "GST"
                                       << "Add PAN Document";
        QTest::newRow("document falls back to status")
            << "business_document" << true << "" << none << ""
            << "GST"
            << "Edit GST Document";
        QTest::newRow("document, no names") << "business_document" << false << "" << none << ""
                                            << ""
                                            << "Add Document";
        // Both names are filled on purpose: the title for a bank must not pick up either of them.
        QTest::newRow("bank ignores names") << "bank" << false << "" << none << "PAN"
                                            << "GST"
                                            << "Add QR Code";
        QTest::newRow("bank edit") << "bank" << true << "" << none << "PAN"
                                   << "GST"
                                   << "Edit QR Code";
        QTest::newRow("unknown context") << "vehicle" << true << "" << none << "PAN"
                                         << "GST"
                                         << "Edit Photo";
    }
    void titles() {
        QFETCH(QString, context);
        QFETCH(bool, hasValue);
        QFETCH(QString, stored);
        QFETCH(std::optional<QString>, loginType);
        QFETCH(QString, documentName);
        QFETCH(QString, statusName);
        QFETCH(QString, title);
        // An empty column leaves the key unset, which is a different case from storing an empty
        // text.
        if (!stored.isEmpty())
            fakes.preferences->setValue(corvane::Constants::kSelectedLoginType, stored);
        ImagePickerTitleOptions options;
        options.documentName = documentName;
        options.loginType = loginType;
        options.statusName = statusName;
        QCOMPARE(ImagePickerTitleHelper::getImagePickerTitle(context, hasValue, options), title);
    }

    void preferenceFailuresLeaveTheLoginTypeEmpty() {
        // Another kind stored under the key: the read throws.
        fakes.preferences->setValue(corvane::Constants::kSelectedLoginType, qint64(3));
        // No options are passed, so the login type can only come from the store. The failed read
        // must not reach the caller and gives the same title as an empty store.
        QCOMPARE(ImagePickerTitleHelper::getImagePickerTitle(QStringLiteral("job_card"), false),
                 QStringLiteral("Add Other Business Photo"));
        // No store open at all.
        platform::services::Services::instance().setPreferences(nullptr);
        // With hasValue true the title begins with "Edit", so the missing store affects only the
        // login type and not the rest of the title.
        QCOMPARE(ImagePickerTitleHelper::getImagePickerTitle(QStringLiteral("job_card"), true),
                 QStringLiteral("Edit Other Business Photo"));
    }
};

VELKORA_TEST(ImagePickerTitleHelperTest)
#include "tst_image_picker_title_helper.moc"
