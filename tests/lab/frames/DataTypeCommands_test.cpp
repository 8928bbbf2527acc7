// The data-type commands of the system tree: editing and creating a data type, de-installing
// one with or without its dictionaries, and the additional measurement specifications.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/frames/Meth_SysDatType_Delete.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesValueExtensions.h"
#include "measurements/data/TK_SystemMeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/lab/frames/LabCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace DataTypeCommands_test {
namespace {

using namespace Qt::StringLiterals;

// Runs the commands of the system tree on the global measurement description and on files in
// Syslib(). A test can therefore check three places separately: the object in memory, the file
// read back, and the node in the tree.
class DataTypeCommandsTest : public LabCommandsTest {
protected:
    // The program's measurement system files: the system description and value extensions.
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        // The base call must stay, as it registers the start-up steps of the laboratory frames.
        LabCommandsTest::RegisterMoreStartupSteps(Steps);
        RegisterMeasurementsDataStartupSteps(Steps);
    }
    void SetUp() override
    {
        LabCommandsTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be
        // asked for here before the global objects are used.
        if (HasFatalFailure())
            return;
        // L01 "Water" names the dictionaries NOTES (its own) and SHARED, L02 "Soil" SHARED.
        TKClass_MeasurementDescription* global = KolvexSystemMeasurementDescription();
        ASSERT_NE(global, nullptr);
        AddDataType(*global, u"L01"_s, u"Water"_s, {{u"NOTE"_s, u"NOTES"_s}, {u"KIND"_s, u"SHARED"_s}});
        AddDataType(*global, u"L02"_s, u"Soil"_s, {{u"KIND"_s, u"SHARED"_s}});
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        ASSERT_NE(registration, nullptr);
        for (const QString& name : {u"NOTES"_s, u"SHARED"_s}) {
            // The local object is needed only to write the file and is freed at the end of the
            // turn. The .KSD file and the registration entry outlast it, and the de-installation
            // test checks both.
            TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
            dictionary->Description()->SetDescriptor(name);
            dictionary->Description()->SetDisplayName(name + u" codes"_s);
            dictionary->SaveKolvexClassToFile(Syslib() + name + u".KSD"_s);
            registration->AddRegistrationItem(name, name + u" codes"_s, false, 1, 0, u",;"_s);
        }
        // DataTypeNode switches to the system page and expands the tree. Calling it after the data
        // types were added makes sure that the tests start with a node for L01.
        ASSERT_NE(DataTypeNode(u"L01"_s), nullptr);
    }

    // Parameters holds pairs of field name and dictionary name. The fields go into a single group
    // G1, and each is numbered Count() + 1, so the first one gets 1.
    static void AddDataType(TKClass_MeasurementDescription& Description, const QString& Code, const QString& Name,
                            const QList<std::pair<QString, QString>>& Parameters)
    {
        TKClass_MeasurementDataType* type = Description.GetDataTypes()->AddDataType(Code, Name, 0);
        TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"G1"_s, u"Values"_s, 0)->GetParamDefs();
        for (const auto& [field, dictionary] : Parameters)
            defs->AddField(field, u"C"_s, 20, 0, quint16(defs->Count() + 1), 0, field)->SetField_Dic(dictionary);
    }
    // The data types' names as INVDEF.SYS of the system library holds them.
    QStringList SavedDataTypes()
    {
        // The marker keeps a missing file apart from a file without data types, which would give
        // an empty list.
        if (!QFile::exists(Syslib() + u"INVDEF.SYS"_s))
            return {u"<no file>"_s};
        // Loading into a fresh description makes the result come from the file and not from the
        // global object in memory.
        TKOwned<TKClass_MeasurementDescription> saved = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        saved->DESCRIPTION_LoadFromFolder(Syslib());
        return Names(*saved);
    }
    static QStringList Names(const TKClass_MeasurementDescription& Description)
    {
        QStringList names;
        for (const TKClass_MeasurementDataType* type : Description.AllDataTypes()) {
            // An entry with neither name nor code is left out; one that has only a code adds an
            // empty name.
            if (!type->Name().isEmpty() || !type->Code().isEmpty())
                names.append(type->Name());
        }
        return names;
    }
    QStringList GlobalNames() { return Names(*KolvexSystemMeasurementDescription()); }
    // The property dialog's script: what it showed, a change of the edited object, then OK or
    // Cancel.
    struct TPropertiesSeen {
        // These values are copied while the dialog is open, because the tests compare them after
        // the command has returned.
        QString Title;
        bool OKShown = false;
        QString Cancel;
        QSize Size;
    };
    // Queues the answer to one property dialog. Call it before the command is started, because the
    // modal dialog holds up StartOffered until it is closed. Seen is kept by reference and must
    // outlive the dialog; Change may be empty.
    void ExpectProperties(TModalDialogDriver& Driver, TPropertiesSeen& Seen,
                          const std::function<void(TK_Kolvex&)>& Change, bool Confirm)
    {
        Driver.Expect([&Seen, Change, Confirm](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr) << record.ClassName.toStdString();
            Seen.Title = record.Title;
            Seen.OKShown = properties->ButtonOK->isVisible();
            Seen.Cancel = properties->ButtonCancel->text();
            Seen.Size = properties->size();
            // The change goes straight into WorkParams, the object the dialog works on, and not
            // through its input fields. After Cancel the tests expect the global description to be
            // untouched by it.
            if (Change)
                Change(*properties->WorkParams);
            if (Confirm)
                QTest::mouseClick(properties->ButtonOK, Qt::LeftButton);
            else   // after the driver's turn, so that it answers the question closing may ask
                QTimer::singleShot(0, properties, [properties] { properties->reject(); });
        });
    }
    static void Rename(TK_Kolvex& Object, const QString& Name)
    {
        // An object of another class fails the test here instead of being left unchanged without
        // notice.
        auto* type = dynamic_cast<TKClass_MeasurementDataType*>(&Object);
        ASSERT_NE(type, nullptr);
        type->SetName(Name);
    }
};

TEST_F(DataTypeCommandsTest, NodesOfferTheCommandsByTheSystemRight)
{
    Select(*DataTypesNode());
    EXPECT_TRUE(OfferedCommands().contains(MessageText(7887)));
    EXPECT_TRUE(OfferedCommands().contains(MessageText(7814)));
    Select(*DataTypeNode(u"L01"_s));
    EXPECT_TRUE(OfferedCommands().contains(MessageText(6438)));
    EXPECT_TRUE(OfferedCommands().contains(MessageText(7815)));
    RereadIni(u"SysObjChange=0"_s);
    // L01 is still selected from the checks above, so another node is selected in between and the
    // next Select is a real change made under the new right.
    Select(*DataTypesNode());
    Select(*DataTypeNode(u"L01"_s));
    EXPECT_TRUE(OfferedCommands().contains(MessageText(6438))) << "shown without the right";
    EXPECT_FALSE(OfferedCommands().contains(MessageText(7815)));
}

TEST_F(DataTypeCommandsTest, EditingSavesTheConfigurationOnOKWithTheRight)
{
    struct Case {
        const char* What;
        bool Right;
        bool Confirm;
        bool Saved;
    };
    // The order matters: "ok" renames L01 in the global description for good, while the two cases
    // before it expect the name Water to be there still.
    const Case cases[] = {
        {"cancel", true, false, false},
        {"view only", false, false, false},
        {"ok", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        RereadIni(c.Right ? u"SysObjChange=1"_s : u"SysObjChange=0"_s);
        // With the file removed first, its presence afterwards proves that this very case saved
        // it.
        QFile::remove(Syslib() + u"INVDEF.SYS"_s);
        Select(*DataTypeNode(u"L01"_s));
        TModalDialogDriver driver;
        TPropertiesSeen seen;
        ExpectProperties(driver, seen, [](TK_Kolvex& object) { Rename(object, u"Fresh water"_s); }, c.Confirm);
        // Closing with a change asks before it discards it.
        if (!c.Confirm)
            driver.ExpectClick(u"&Yes"_s);
        // The answers are queued by now in the order the dialogs appear: the properties first,
        // then the question about the change.
        ASSERT_TRUE(StartOffered(MessageText(6438)));
        ProcessEvents();
        // Cancelling shows two dialogs, the properties and the question; OK shows only the
        // properties.
        ASSERT_EQ(driver.Records().size(), c.Confirm ? 1 : 2);
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_EQ(seen.Title, u"Data type settings"_s);
        EXPECT_EQ(seen.OKShown, c.Right);
        EXPECT_EQ(seen.Cancel, c.Right ? u"Cancel"_s : u"Close"_s);
        EXPECT_EQ(seen.Size, QSize(1050, 700));
        // Exactly one of the two names may be present, so a renamed copy standing beside the old
        // data type would be noticed too.
        EXPECT_EQ(GlobalNames().contains(u"Fresh water"_s), c.Saved);
        EXPECT_EQ(GlobalNames().contains(u"Water"_s), !c.Saved);
        if (c.Saved)
            EXPECT_TRUE(SavedDataTypes().contains(u"Fresh water"_s)) << SavedDataTypes().join(u',').toStdString();
        else
            EXPECT_EQ(SavedDataTypes(), QStringList{u"<no file>"_s});
    }
    // The renamed data type's node shows its new name after the refresh.
    ProcessEvents();
    TKOMSY_DataType* node = DataTypeNode(u"L01"_s);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->UserClassName(), u"Fresh water"_s);
}

TEST_F(DataTypeCommandsTest, TheDataTypesNodeCreatesANewDataType)
{
    // The count is compared with its earlier value, so the test doesn't depend on how many entries
    // the description holds at the start.
    const qsizetype before = KolvexSystemMeasurementDescription()->GetDataTypes()->Count();
    Select(*DataTypesNode());
    TModalDialogDriver driver;
    TPropertiesSeen seen;
    ExpectProperties(driver, seen,
                     [](TK_Kolvex& object) {
                         auto* type = dynamic_cast<TKClass_MeasurementDataType*>(&object);
                         ASSERT_NE(type, nullptr);
                         EXPECT_TRUE(type->Name().isEmpty()) << "a new data type";
                         type->SetCode(u"L03"_s);
                         type->SetName(u"Air"_s);
                     },
                     true);
    ASSERT_TRUE(StartOffered(MessageText(7814)));
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(KolvexSystemMeasurementDescription()->GetDataTypes()->Count(), before + 1);
    EXPECT_TRUE(SavedDataTypes().contains(u"Air"_s));
    ProcessEvents();
    // DataTypesNode expands the node only while it has no children. It already has some here, so
    // L03 is found only if the tree was rebuilt after the data type was created.
    EXPECT_NE(DataTypeNode(u"L03"_s), nullptr);
}

TEST_F(DataTypeCommandsTest, DeinstallingRemovesTheDataTypeAndOnlyUnusedDictionariesWhenTicked)
{
    struct Case {
        const char* What;
        bool Ticked;
        bool RightAtOK;
        bool Removed;
        bool NotesKept;
    };
    // "ticked" must come last: it deletes NOTES.KSD and its registration entry, which the loop
    // never restores and which the two cases before it expect to find.
    const Case cases[] = {
        {"right taken away", true, false, false, true},
        {"unticked", false, true, true, true},
        {"ticked", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        RereadIni(u"SysObjChange=1"_s);
        // The case "unticked" removes L01, so "ticked" needs it added again, with the same two
        // dictionaries as in SetUp.
        if (!KolvexSystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"L01"_s))
            AddDataType(*KolvexSystemMeasurementDescription(), u"L01"_s, u"Water"_s,
                        {{u"NOTE"_s, u"NOTES"_s}, {u"KIND"_s, u"SHARED"_s}});
        // A data type added directly to the description has no node yet; the refresh builds one
        // before it is looked up.
        DataTypesNode()->Refresh(true, false);
        ProcessEvents();
        TKOMSY_DataType* node = DataTypeNode(u"L01"_s);
        ASSERT_NE(node, nullptr);
        Select(*node);
        TModalDialogDriver driver;
        QString name;
        bool tickedAtStart = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TDatTypDelete*>(dialog);
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            EXPECT_EQ(record.Title, u"De-install data type"_s);
            name = form->LBName->text();
            // Read before the next line changes the box, so that the test can check that it starts
            // ticked.
            tickedAtStart = form->CBDictionaries->isChecked();
            form->CBDictionaries->setChecked(c.Ticked);
            // The right is withdrawn while the dialog is already open. The command was offered
            // with the right, and still OK must remove nothing.
            if (!c.RightAtOK)
                RereadIni(u"SysObjChange=0"_s);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
        ASSERT_TRUE(StartOffered(MessageText(7815)));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(name, u"Water"_s);
        EXPECT_TRUE(tickedAtStart);
        EXPECT_EQ(KolvexSystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"L01"_s) == nullptr, c.Removed);
        if (c.Removed) {
            EXPECT_FALSE(SavedDataTypes().contains(u"Water"_s));
            // Soil must still be in the file, which shows that saving dropped L01 alone and didn't
            // write an empty description.
            EXPECT_TRUE(SavedDataTypes().contains(u"Soil"_s));
        }
        // The file and the registration entry go together: NOTES loses both when the box is ticked
        // and keeps both otherwise.
        EXPECT_EQ(QFile::exists(Syslib() + u"NOTES.KSD"_s), c.NotesKept);
        EXPECT_EQ(SystemDictionaryRegistration()->GetRegistrationItemByDescriptor(u"NOTES"_s) != nullptr, c.NotesKept);
        EXPECT_TRUE(QFile::exists(Syslib() + u"SHARED.KSD"_s)) << "still used by L02";
        if (!c.NotesKept) {
            // The registration was saved without it.
            TKOwned<TKClass_DictionaryRegistration> saved = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
            // Read from the folder into a new object, as the check of the global registration
            // above says nothing about the file.
            saved->LoadDictionaryRegistration(Syslib());
            EXPECT_EQ(saved->GetRegistrationItemByDescriptor(u"NOTES"_s), nullptr);
            EXPECT_NE(saved->GetRegistrationItemByDescriptor(u"SHARED"_s), nullptr);
        }
        ProcessEvents();
        EXPECT_EQ(DataTypeNode(u"L01"_s) == nullptr, c.Removed) << "the data types node refreshed";
    }
}

TEST_F(DataTypeCommandsTest, TheAdditionalSpecificationsAreSavedOnOKOnly)
{
    const QString file = Syslib() + u"MESVALEXT.SYS"_s;
    // The file is removed in both turns, so neither depends on what the other left behind.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        QFile::remove(file);
        Select(*DataTypesNode());
        TModalDialogDriver driver;
        TPropertiesSeen seen;
        ExpectProperties(driver, seen,
                         [](TK_Kolvex& object) {
                             // The script only checks the class and changes nothing, so Cancel
                             // brings no question and a single dialog is recorded in both turns.
                             EXPECT_NE(dynamic_cast<TKClass_MesValueExtensions*>(&object), nullptr);
                         },
                         confirm);
        ASSERT_TRUE(StartOffered(MessageText(7887)));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(seen.Title, u"Additional measurement specifications"_s);
        EXPECT_EQ(seen.Size, QSize(800, 600));
        // OK writes the file even though nothing was changed.
        EXPECT_EQ(QFile::exists(file), confirm);
    }
}

} // namespace
} // namespace DataTypeCommands_test
