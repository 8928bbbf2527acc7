// "Properties" of an object type on the system tree: the creation switches are flag bits 2 and
// 4 of the type in LTPDEF.SYS; only a user who may change the configuration changes them.

#include "exchange/commands/TMeth_ObjectTypeProperties.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "exchange/commands/TMethLocationCreate.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_ObjectTypeProperties_test {
namespace {

// Opens the properties of an object type from the system tree, clears its creation switch and
// compares the type's flag word before and after. OpenAndClearCreation does the whole dialog and
// returns what it saw as a TSeen, because the form is no longer there to ask once the dialog has
// closed. It serves both tests: where the user may not change anything it leaves the switch alone
// and cancels. SavedOptions reads the stored definitions again on each call, so changes in memory
// alone do not show.
class ObjectTypePropertiesTest : public ObjectCommandsTest {
protected:
    // The flag word of the type as the system library folder holds it.
    quint32 SavedOptions(const QString& Type)
    {
        TKOwned<TKClass_ObjectTypeDefinitions> saved = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        saved->LoadFromFolder(Syslib());
        const TKClass_ObjectType* type = saved->FindObjectType(Type);
        // An unknown type gives a word with all bits set instead of a null access.
        return type ? type->Options() : 0xFFFFFFFFu;
    }
    struct TSeen {
        bool CanCreate = false;
        bool MesPrograms = false;
        bool Enabled = false;
        bool OKEnabled = false;
        int Dependencies = 0;
        bool FirstExpanded = false;
        QString Name;
        // Starts as true because the loop over the boxes can only take it away.
        bool WholeTexts = true;
    };
    // Opens the properties of the type, reads the form, clears "may be created" and presses OK.
    TSeen OpenAndClearCreation(const QString& Type)
    {
        TSeen seen;
        TKOMSY_ObjectType* node = ObjectTypeNode(Type);
        // EXPECT with a return by hand, since the ASSERT macros cannot be used in a method that
        // returns a value.
        EXPECT_NE(node, nullptr);
        if (!node)
            return seen;
        Select(*node);
        EXPECT_TRUE(OfferedCommands().contains(u"Properties"_s)) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMeth_ObjectTypeProperties*>(dialog);
            ASSERT_NE(form, nullptr);
            seen.CanCreate = form->CBCanCreate->isChecked();
            seen.MesPrograms = form->CBMesPrograms->isChecked();
            seen.Enabled = form->CBCanCreate->isEnabled() && form->CBMesPrograms->isEnabled();
            seen.OKEnabled = form->ButtonOK->isEnabled();
            seen.Dependencies = form->TVDependencies->topLevelItemCount();
            // The count is tested first, so an empty tree gives false and no item is touched.
            seen.FirstExpanded = form->TVDependencies->topLevelItemCount() > 0 &&
                                 form->TVDependencies->topLevelItem(0)->isExpanded();
            seen.Name = form->LBName->text();
            // The switches show their whole texts inside the dialog.
            for (const QCheckBox* box : {form->CBCanCreate, form->CBMesPrograms}) {
                // Two conditions for each box: it is at least as wide as its text asks for, and
                // its right edge, converted to the dialog's coordinates, lies inside the dialog.
                seen.WholeTexts &= box->width() >= box->sizeHint().width()
                                   && box->mapTo(form, QPoint(box->width(), 0)).x() <= form->width();
            }
            // setChecked would also work on a disabled box, so the right to change it is respected
            // here explicitly.
            if (form->CBCanCreate->isEnabled())
                form->CBCanCreate->setChecked(false);
            // The click waits for the event loop, so this handler has finished before the dialog
            // closes. Without the right OK is disabled, and Cancel is the way out.
            QTimer::singleShot(0, dialog, [dialog, form] {
                TModalDialogDriver::ClickButton(dialog, form->ButtonOK->isEnabled() ? u"OK"_s : u"Cancel"_s);
            });
        });
        EXPECT_TRUE(StartOffered(u"Properties"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return seen;
    }
};

TEST_F(ObjectTypePropertiesTest, AChangedSwitchSetsBothBitsAndTheTypeLeavesNewObject)
{
    const quint32 before = SavedOptions(u"SONDE"_s);
    const TSeen seen = OpenAndClearCreation(u"SONDE"_s);
    EXPECT_TRUE(seen.CanCreate);
    EXPECT_TRUE(seen.MesPrograms);
    EXPECT_TRUE(seen.Enabled);
    EXPECT_TRUE(seen.OKEnabled);
    EXPECT_GT(seen.Dependencies, 0);
    EXPECT_TRUE(seen.FirstExpanded);
    EXPECT_EQ(seen.Name, u"The object type \"sonde type\" has these creation switches:"_s);
    EXPECT_TRUE(seen.WholeTexts) << "the dialog is as wide as its switches' texts";
    const quint32 after = SavedOptions(u"SONDE"_s);
    // Counting the two creation bits alone, 4 + 16 = 20 becomes 16 when bit 2 is cleared.
    EXPECT_EQ(after & (1u << TKClass_ObjectType::OptCanCreate), 0u) << "bit 2 cleared in LTPDEF.SYS";
    EXPECT_NE(after & (1u << TKClass_ObjectType::OptCanCreateMesProgramms), 0u) << "bit 4 kept";
    // Putting the cleared bit back must give the old word exactly; a change in any other bit would
    // show here.
    EXPECT_EQ(after | (1u << TKClass_ObjectType::OptCanCreate), before) << "no other bit changes";

    // "New object" no longer offers it.
    Window->MainPageControl->setCurrentIndex(0);
    // "New object" needs a project to work on, and its list of types is read after the switch was
    // saved.
    CreateProject(u"P00001"_s, u"Alpha"_s);
    TModalDialogDriver driver;
    QStringList entries;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethLocationCreate*>(dialog);
        for (int i = 0; i < form->LVTypes->count(); ++i)
            entries.append(form->LVTypes->item(i)->text());
        // The list is all that is wanted, so the dialog is cancelled and no object is created.
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"Cancel"_s); });
    });
    Select(*QueryNode());
    ASSERT_TRUE(StartOffered(u"New object"_s));
    ProcessEvents();
    // Without this an empty list would satisfy the next check as well.
    EXPECT_FALSE(entries.isEmpty());
    EXPECT_FALSE(entries.contains(u"sonde type [SONDE]"_s));
}

TEST_F(ObjectTypePropertiesTest, WithoutTheRightTheBoxesAndOKAreDisabledAndNothingIsSaved)
{
    // The right is withdrawn before the dialog opens, as the form sets up its boxes from it.
    RereadIni(u"SysObjChange=0\r\n"_s);
    const quint32 before = SavedOptions(u"PEGEL"_s);
    const TSeen seen = OpenAndClearCreation(u"PEGEL"_s);
    EXPECT_TRUE(seen.CanCreate);
    // PEGEL has only the first switch set, so the form is also seen with its two boxes in
    // different states.
    EXPECT_FALSE(seen.MesPrograms);
    EXPECT_FALSE(seen.Enabled);
    EXPECT_FALSE(seen.OKEnabled);
    EXPECT_EQ(SavedOptions(u"PEGEL"_s), before);
    // The definitions in memory must be unchanged too, not only the saved ones.
    EXPECT_TRUE(ObjectTypeDefinitions()->FindObjectType(u"PEGEL"_s)->CanCreate());
}

} // namespace
} // namespace TMeth_ObjectTypeProperties_test
