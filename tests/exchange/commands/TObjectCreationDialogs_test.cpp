// The library's creation dialogs are installed by its start step: the object manager's own
// object creation (a typed query's "New object") then chooses the link in the real dialog.

#include "exchange/commands/TObjectCreationDialogs.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "exchange/commands/TDlgSelLInv.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TObjectCreationDialogs_test {
namespace {

class ObjectCreationDialogsTest : public ObjectCommandsTest {};

TEST_F(ObjectCreationDialogsTest, TheStartStepInstallsTheDialogsTheObjectManagerUses)
{
    ASSERT_NE(KolvexObjectCreationDialogs(), nullptr) << "installed at the start";
    CreateProject(u"P00001"_s, u"Alpha"_s);
    AddObject(u"BOHRUNG"_s);
    AddObject(u"PEGEL"_s);   // the database knows the type, as its query node does
    TKOMDB_ObjectQuery* all = QueryNode();
    ASSERT_NE(all, nullptr);
    TModalDialogDriver driver;
    QString text;
    QString kindTitle;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* link = qobject_cast<TDlgSelLInv*>(dialog);
        ASSERT_NE(link, nullptr);
        text = link->LBText->text();
        kindTitle = link->RGKind->title();
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"Cancel"_s); });
    });
    EXPECT_FALSE(all->CreateNewLocation(u"PEGEL"_s)) << "cancelled in the real dialog";
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    // The captions of fields 4 and 5 of the link table.
    EXPECT_EQ(driver.Records()[0].Title, u"Well assign"_s);
    EXPECT_EQ(text, u"Assign the Well to Linked borehole"_s);
    EXPECT_EQ(kindTitle, u"Choose Linked borehole (monitoring point type):"_s);
    EXPECT_EQ(ObjectCount(), 2);

    // A start list of its own: the step installs them and its stop restores the ones before.
    RemoveObjectCreationDialogs();
    EXPECT_EQ(KolvexObjectCreationDialogs(), nullptr);
    {
        TKStartupSteps steps;
        RegisterExchangeCommandsStartupSteps(steps);
        steps.Start(kstp_UserInterface);
        EXPECT_NE(KolvexObjectCreationDialogs(), nullptr);
        steps.Stop();
    }
    EXPECT_EQ(KolvexObjectCreationDialogs(), nullptr);
    InstallObjectCreationDialogs();
}

} // namespace
} // namespace TObjectCreationDialogs_test
