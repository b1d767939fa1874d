/*
 * Builds a dialog from a bundled picture path and checks that the label named actionDialogImage
 * holds a loaded pixmap at 120 by 120.
 */
#include "support/test_registry.h"

#include "corvane/widget/custom_action_dialog.h"

#include <QLabel>
#include <QTest>

using corvane::CustomActionDialog;

class ActionDialogPictureTest : public QObject {
    Q_OBJECT
private slots:
    void profilePictureComesFromResources() {
        CustomActionDialog dialog(
            QStringLiteral("Complete Your Business Profile"), QStringLiteral("Add Profile"), [] {},
            QStringLiteral("assets/images/boy.png"));
        auto* image = dialog.findChild<QLabel*>(QStringLiteral("actionDialogImage"));
        QVERIFY(image != nullptr);
        QCOMPARE(image->height(), 120);
        const QPixmap shown = image->pixmap();
        // A null pixmap has height 0, so testing for it first separates a picture that never
        // loaded from one scaled wrongly.
        QVERIFY(!shown.isNull());
        // The square illustration scaled to fit the 120-high box.
        QCOMPARE(shown.height(), 120);
        QCOMPARE(shown.width(), 120);
    }
};

VELKORA_TEST(ActionDialogPictureTest)
#include "tst_action_dialog_picture.moc"
