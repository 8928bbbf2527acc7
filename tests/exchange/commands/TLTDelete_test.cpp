// "Uninstall object type" on the system tree of the main window: the type leaves LTPDEF.SYS of
// the system library, with or without its dictionary files; without the right to change the
// system configuration the command is neither offered nor started.

#include "exchange/commands/TLTDelete.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TLTDelete_test {
namespace {

// Uninstalls types through the system tree while a scripted modal dialog answers the form, then
// compares two views: the definitions in memory and a fresh set read from the system library
// folder. The first test changes table structures and writes dictionary files before it starts the
// command, once with the files box off and once with it on. The second takes the right away and
// starts the form directly.
class ObjectTypeUninstallTest : public ObjectCommandsTest {
protected:
    QStringList SavedTypes()
    {
        // A new root object filled from disk, so an uninstall that changed only the definitions in
        // memory would still show the type here.
        TKOwned<TKClass_ObjectTypeDefinitions> saved = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        saved->LoadFromFolder(Syslib());
        QStringList types;
        for (qsizetype i = 0; i < saved->ObjectTypeCount(); ++i)
            types.append(saved->ObjectTypeEntry(i).Descriptor);
        return types;
    }
    void WriteFile(const QString& Name)
    {
        QFile file(Syslib() + Name);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dictionary");
    }
};

TEST_F(ObjectTypeUninstallTest, TheTypeLeavesTheSystemLibraryWithItsFilesOnlyWhenTicked)
{
    // A dictionary only PEGEL uses and one only K1GRACTN uses, with their files.
    for (const auto& [table, dictionary] : {std::pair{u"PE_WELL"_s, u"PEGDIC"_s}, std::pair{u"K1GROOPT"_s, u"ACTDIC"_s}}) {
        TKClass_FieldDefs* coded = ObjectTypeDefinitions()->TableStructureByDescriptor(table)->FieldDefs();
        // The number passed is one above the present field count: a table with 7 fields gets 8.
        coded->AddField(u"MATERIAL"_s, u"C"_s, 10, 0, quint16(coded->Count() + 1), 0, u"Material"_s)
            ->SetField_Dic(dictionary);
        WriteFile(dictionary + u".KSD"_s);
    }
    struct TRow {
        const char* Type;
        bool Files;
        const char* Dictionary;
    };
    // Each row has its own dictionary, so both values of the box are tried: PEGDIC.KSD must
    // survive, ACTDIC.KSD must go.
    const TRow rows[] = {
        {"PEGEL", false, "PEGDIC.KSD"},
        {"K1GRACTN", true, "ACTDIC.KSD"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Type);
        const QString type = QString::fromLatin1(row.Type);
        // Looked up again in each round, because the uninstall before it refreshed the tree and
        // older node pointers may be stale.
        TKOMSY_ObjectType* node = ObjectTypeNode(type);
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(u"Uninstall object type"_s)) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver;
        bool ticked = false;
        QString name;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TLTDelete*>(dialog);
            ASSERT_NE(form, nullptr);
            // The initial state has to be read before setChecked overwrites it.
            ticked = form->CBFiles->isChecked();
            name = form->LBName->text();
            form->CBFiles->setChecked(row.Files);
            // The click waits for the event loop, so this callback returns before the dialog
            // closes.
            QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
        });
        ASSERT_TRUE(StartOffered(u"Uninstall object type"_s));
        ProcessEvents();
        EXPECT_TRUE(ticked) << "the files box starts ticked";
        EXPECT_EQ(name, type.toLower() + u" type"_s);
        EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(type));
        EXPECT_FALSE(SavedTypes().contains(type)) << "saved to the system library folder";
        EXPECT_EQ(QFileInfo::exists(Syslib() + QString::fromLatin1(row.Dictionary)), !row.Files);
        // Command 70 refreshed the object-types node.
        EXPECT_EQ(ObjectTypeNode(type), nullptr);
    }
    EXPECT_TRUE(SavedTypes().contains(u"BOHRUNG"_s)) << "the other types stay";
}

TEST_F(ObjectTypeUninstallTest, WithoutTheRightTheCommandIsNotOfferedAndAStartIsRefused)
{
    RereadIni(u"SysObjChange=0\r\n"_s);
    TKOMSY_ObjectType* node = ObjectTypeNode(u"SONDE"_s);
    ASSERT_NE(node, nullptr);
    Select(*node);
    EXPECT_FALSE(OfferedCommands().contains(u"Uninstall object type"_s));
    TModalDialogDriver driver;
    // Starts the form without going through the offered commands, so the refusal has to come from
    // the start itself.
    Window->ShowKolvexMethod(CWT_DeleteLT, -1, nullptr, {}, node, ewpt_Ignore, {});
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << "the form does not open";
    EXPECT_TRUE(SavedTypes().contains(u"SONDE"_s));
}

} // namespace
} // namespace TLTDelete_test
