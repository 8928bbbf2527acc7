// Measurement data types as packages on the system tree: "Export data types" packs the checked
// ones with their dictionaries (saved or mailed, optionally encrypted), "Import data types"
// unpacks a package into a private folder and merges the checked ones into the system
// configuration.

#include "exchange/commands/TDTExport.h"
#include "exchange/commands/TDTImport.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "exchange/commands/TLTExport.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace TDTExport_test {
namespace {


// Puts four data types and one dictionary file into the system configuration, then drives the
// export and import forms, either through the tree's commands or on form objects created directly.
// Packages written by the export are read back entry by entry or handed to the import, so one
// command supplies the other's input. The fixture replaces the system's measurement description
// and puts the earlier one back in TearDown, where the mail and password hooks are reset too.
// Message boxes are modal, so a TModalDialogDriver gets its expectations before the click that
// opens the box.
void Later(QWidget* Dialog, std::function<void()> Steps)
{
    // A zero timeout runs Steps on the next pass of the event loop, after the driver's callback
    // has returned. With Dialog as the context object, Qt drops the call if the dialog is
    // destroyed first.
    QTimer::singleShot(0, Dialog, std::move(Steps));
}

// Sorting makes the result independent of the order in which types were added: the fixture adds
// SYS, K78, WAS, GAS and gets GAS, K78, SYS, WAS. Expected lists must therefore be written in
// sorted order.
QStringList Codes(const TKClass_MeasurementDescription& Description)
{
    QStringList codes;
    const TKClass_MeasurementDataTypes* types = Description.GetDataTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        codes.append(types->DataType(i)->Code());
    codes.sort();
    return codes;
}

// The data types of a description with one parameter each naming a dictionary.
void AddDataType(TKClass_MeasurementDescription& Description, const QString& Code, const QString& Name,
                 const QStringList& Dictionaries, bool LockedSystem = false)
{
    TKClass_MeasurementDataType* type = Description.GetDataTypes()->AddDataType(Code, Name, 0);
    if (LockedSystem)
        type->SetOptionBit(TKClass_MeasurementDataType::OptSystem, true);
    TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"P1"_s, u"Values"_s, 0)->GetParamDefs();
    // Fields are numbered from 1, in the name as well as in the number passed on: {WQDICT, GDICT2}
    // gives F1 with 1 and F2 with 2. An empty list leaves group P1 without fields, as for K78.
    for (qsizetype i = 0; i < Dictionaries.size(); ++i)
        defs->AddField(u"F"_s + QString::number(i + 1), u"C"_s, 20, 0, quint16(i + 1), 0, u"Field"_s)
            ->SetField_Dic(Dictionaries.at(i));
}

// Ticks or clears a data type's check box.
void SetChecked(TKolvexTreeView& Tree, const QString& Code, bool Checked)
{
    // An entry is found by the end of its caption. WAS matches "Water [WAS]", and the opening
    // bracket in the pattern keeps a code such as AS from matching it as well.
    for (TKolvexTreeNode* node : Tree.AllNodes()) {
        if (!node->Text().endsWith(u'[' + Code + u']'))
            continue;
        // Toggling happens when the present state differs from the wanted one, so asking for a
        // state the node already has changes nothing. A state other than kns_Checked counts as
        // cleared.
        if ((node->StateIndex() == kns_Checked) != Checked)
            Tree.ToggleNodeState(node);
        return;
    }
    // Reached when no caption matched. The failure is not fatal, so the calling test runs on with
    // the tree unchanged.
    ADD_FAILURE() << "no entry " << Code.toStdString();
}

// Texts come in the order of AllNodes(), so comparing the result also checks the order of the
// entries. States is appended to and not cleared, and its positions match the captions only if it
// was empty on entry.
QStringList Captions(const TKolvexTreeView& Tree, QList<int>* States = nullptr)
{
    QStringList captions;
    for (const TKolvexTreeNode* node : Tree.AllNodes()) {
        captions.append(node->Text());
        if (States)
            States->append(node->StateIndex());
    }
    return captions;
}

// The four types cover one case each: SYS is locked and not offered for export, K78 can be checked
// but does not reach the package, WAS needs a dictionary that has a file, and GAS needs in
// addition one that has none. Changing a type here shifts the expected lists in several tests.
class DataTypePackageTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal failure inside the base's SetUp returns from that function alone, so it has to
        // be tested for here before the system services are used.
        if (HasFatalFailure())
            return;
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        Description->DescriptionType = mesdest_System;
        AddDataType(*Description, u"SYS"_s, u"Locked"_s, {u"WQDICT"_s}, true);
        AddDataType(*Description, u"K78"_s, u"Grain size"_s, {});
        AddDataType(*Description, u"WAS"_s, u"Water"_s, {u"WQDICT"_s});
        AddDataType(*Description, u"GAS"_s, u"Gas"_s, {u"WQDICT"_s, u"GDICT2"_s});
        // The system now works on the fixture's own object through a plain pointer, so changes
        // made by the import show up directly in Description. The earlier description is kept for
        // TearDown.
        Previous = InstallKolvexSystemMeasurementDescription(Description.get());
        // WQDICT has its file; GDICT2 is registered without one.
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        ASSERT_NE(registration, nullptr);
        for (const QString& descriptor : {u"WQDICT"_s, u"GDICT2"_s})
            registration->AddRegistrationItem(descriptor, descriptor + u" name"_s, false, 0, 0, QString());
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->PrepareEmptyDictionary(u"WQDICT"_s, u"Water quality"_s, QString(), 0, 0);
        // The import test deletes this file and later expects it back from the package, so the
        // name has to be the one the package uses, WQDICT.KSD.
        dictionary->SaveKolvexClassToFile(SyslibPath() + u"WQDICT.KSD"_s);
    }
    void TearDown() override
    {
        // Both hooks are static and outlive a test. The lambdas installed by the tests refer to
        // local variables, so they must be gone before another test could call them.
        TLTExport::InstallMailSender({});
        TDTImport::InstallPasswordQuery({});
        // Has to happen before the fixture's members are destroyed, because the system still
        // points to the object that Description owns.
        InstallKolvexSystemMeasurementDescription(Previous);
        // GoogleTest runs TearDown even after a fatal failure in SetUp, and SetUp stops when there
        // is no registration. That is why null is accepted here.
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            for (const QString& descriptor : {u"WQDICT"_s, u"GDICT2"_s}) {
                registration->UnLoadDictionary(descriptor);
                registration->RemoveRegistrationItemByDescriptor(descriptor);
            }
        }
        ObjectCommandsTest::TearDown();
    }
    // Ends in a delimiter, so a file name can be appended without a separator.
    QString SyslibPath() const { return EFO_IncludeTrailingDelimiter(Syslib()); }
    TKOMSY_DataTypes* DataTypesNode() { return SystemBranchNode<TKOMSY_DataTypes>(); }
    TKOMSY_DataType* DataTypeNode(const QString& Code)
    {
        TKOMSY_DataTypes* types = DataTypesNode();
        // Without a data-types node the condition ends the loop at once and the result is nullptr,
        // the same answer as for an unknown code.
        for (qsizetype i = 0; types && i < types->Count(); ++i) {
            // The cast gives null for a child that is no data-type node; such children are passed
            // over.
            auto* node = ObjectAs<TKOMSY_DataType>(types->ChildNode(i));
            if (node && node->DataTypeDesc == Code)
                return node;
        }
        return nullptr;
    }
    // Exports the checked types into the file (password when given) through the form.
    QString ExportPackage(const QStringList& Checked, const QString& Password, const QString& Name = u"types.zip"_s)
    {
        // A second package in the same test needs a Name of its own, or it would be written to the
        // path of the first.
        const QString zip = TestFolder + Name;
        auto* form = TKolvexSubForm::Create<TDTExport>(nullptr);
        // The form is not run as a dialog here, so this step is called by hand. It has to come
        // before SetChecked, which searches the tree.
        form->InitAfterShow();
        for (const QString& code : Checked)
            SetChecked(*form->TV, code, true);
        // Sets the target path directly, so no file dialog has to be answered.
        form->m_FileName = zip;
        if (!Password.isEmpty()) {
            // click() emits clicked() as a user's click would, which setChecked() does not do.
            form->cbx_ZipPassword->click();
            form->tbx_ZipPassword->setText(Password);
        }
        // The driver and its expectation must exist before ButtonOK is clicked: the click runs the
        // export synchronously, and the message box waits inside that call for its OK.
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        form->ButtonOK->click();
        ProcessEvents();
        form->Free();
        return zip;
    }
    // Owns the installed description. As a member it lives until after TearDown, which takes it
    // out of the system first.
    TKOwned<TKClass_MeasurementDescription> Description;
    // The description found at SetUp, not owned here.
    TKClass_MeasurementDescription* Previous = nullptr;
};

// Runs the command twice, first on the node of WAS and then on the parent node, to show that the
// selected node decides what is checked at the start. OK follows the check boxes: clearing WAS,
// the one checked type, disables it.
TEST_F(DataTypePackageTest, StartedOnADataTypeTheExportOffersTheChangeableTypesWithThatOneChecked)
{
    TKOMSY_DataType* water = DataTypeNode(u"WAS"_s);
    ASSERT_NE(water, nullptr);
    Select(*water);
    TModalDialogDriver driver;
    QStringList captions;
    QList<int> states;
    bool enabledAtStart = false;
    bool enabledWithNone = true;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDTExport*>(dialog);
        // A failing ASSERT leaves the lambda, not the test. The values are therefore kept in
        // locals and compared after the dialog has closed.
        ASSERT_NE(form, nullptr);
        captions = Captions(*form->TV, &states);
        enabledAtStart = form->ButtonOK->isEnabled();
        SetChecked(*form->TV, u"WAS"_s, false);
        enabledWithNone = form->ButtonOK->isEnabled();
        // The dialog is still inside the driver's callback at this point, so the click that closes
        // it is posted.
        Later(dialog, [form] { form->ButtonCancel->click(); });
    });
    ASSERT_TRUE(StartOffered(u"Export data types"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The types were added as K78, WAS, GAS but appear by name: Gas, Grain size, Water. SYS is
    // absent because its OptSystem bit is set.
    EXPECT_EQ(captions, (QStringList{u"Gas [GAS]"_s, u"Grain size [K78]"_s, u"Water [WAS]"_s}));
    EXPECT_EQ(states, (QList<int>{kns_Unchecked, kns_Unchecked, kns_Checked}));
    EXPECT_TRUE(enabledAtStart);
    EXPECT_FALSE(enabledWithNone);

    // On the data-types node none is checked.
    TKOMSY_DataTypes* all = DataTypesNode();
    ASSERT_NE(all, nullptr);
    Select(*all);
    // Captions appends, so without this the second comparison would see six states instead of
    // three.
    states.clear();
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDTExport*>(dialog);
        ASSERT_NE(form, nullptr);
        Captions(*form->TV, &states);
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        Later(dialog, [form] { form->ButtonCancel->click(); });
    });
    ASSERT_TRUE(StartOffered(u"Export data types"_s));
    ProcessEvents();
    EXPECT_EQ(states, (QList<int>{kns_Unchecked, kns_Unchecked, kns_Unchecked}));
}

// K78 is checked on purpose: the package must leave it out while the other two types go in. The
// archive is looked at twice, first as raw entries for encryption and names, then unpacked and
// loaded as configuration objects.
TEST_F(DataTypePackageTest, AnEncryptedPackageHoldsTheTypesTheirDictionariesAndNoGrainSizeType)
{
    const QString zip = ExportPackage({u"WAS"_s, u"GAS"_s, u"K78"_s}, u"secret"_s);
    const QList<TZipEntryInfo> entries = ReadArchive(zip, "secret");
    EXPECT_EQ(ArchiveEntryNames(entries), (QStringList{u"DICREG.SYS"_s, u"INVDEF.SYS"_s, u"WQDICT.KSD"_s}))
        << "GDICT2 has no file to pack";
    // ZIP keeps encryption and compression method per entry, so one encrypted entry says nothing
    // about its neighbours.
    for (const TZipEntryInfo& entry : entries) {
        EXPECT_TRUE(entry.AES) << entry.Name.toStdString();
        EXPECT_TRUE(entry.Method == ZIP_CM_DEFLATE) << entry.Name.toStdString();
        EXPECT_TRUE(entry.Readable) << entry.Name.toStdString();
    }
    // ZIP encryption covers the data of an entry and not the list of names. A wrong password
    // therefore still gives the entries, but their bytes cannot be read.
    for (const TZipEntryInfo& entry : ReadArchive(zip, "wrong"))
        EXPECT_FALSE(entry.Readable) << entry.Name.toStdString();

    // The configuration and registration inside, read back.
    QTemporaryDir unpacked;
    ASSERT_TRUE(UnzipFileToFolder(zip, unpacked.path(), 0, {}, u"secret"_s));
    TKOwned<TKClass_MeasurementDescription> read = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // Loads INVDEF.SYS from the folder, which is passed with a trailing delimiter.
    read->DESCRIPTION_LoadFromFolder(EFO_IncludeTrailingDelimiter(unpacked.path()));
    EXPECT_EQ(Codes(*read), (QStringList{u"GAS"_s, u"WAS"_s}));
    TKOwned<TKClass_DictionaryRegistration> registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    registration->LoadKolvexClassFromFile(unpacked.filePath(u"DICREG.SYS"_s), true);
    QStringList registered;
    for (qsizetype i = 0; i < registration->RegistrationItemCount(); ++i)
        registered.append(registration->RegistrationItem(i)->Descriptor());
    registered.sort();
    // GDICT2 is listed although the package has no file for it: the registration follows the
    // dictionaries named by the types, not the files that could be packed.
    EXPECT_EQ(registered, (QStringList{u"GDICT2"_s, u"WQDICT"_s}));
}

TEST_F(DataTypePackageTest, AMailedPackageGoesWithoutRecipientAndLeavesNoFileAfterTheCleanUp)
{
    QString subject;
    QString attached;
    bool existedWhenMailed = false;
    // Takes the place of real mailing. Whether the file exists has to be noted inside the call,
    // since a later look could not tell if it was there in time.
    TLTExport::InstallMailSender([&](const QString& Subject, const QString& FileName, const QPoint&) {
        subject = Subject;
        attached = FileName;
        existedWhenMailed = QFileInfo::exists(FileName);
        return 0;
    });
    auto* form = TKolvexSubForm::Create<TDTExport>(nullptr);
    form->InitAfterShow();
    SetChecked(*form->TV, u"WAS"_s, true);
    // Nothing above chose mailing, so this also pins it as the form's preset.
    ASSERT_TRUE(form->rbt_Mail->isChecked());
    // No expectation is queued; the driver is here so that a box that does appear is recorded.
    TModalDialogDriver driver;
    form->ButtonOK->click();
    ProcessEvents();
    form->Free();
    EXPECT_TRUE(driver.Records().isEmpty()) << "no box when every dictionary was packed";
    EXPECT_EQ(subject, u"Data type"_s);
    EXPECT_EQ(EFO_ExtractFileName(attached), u"Data types.ZIP"_s);
    EXPECT_TRUE(existedWhenMailed);
    EXPECT_TRUE(QFileInfo::exists(attached)) << "the mail program reads it later";
    // The file has to outlive both the OK click and the form. It goes with this general clean-up
    // of temporary files.
    DeleteTempFiles();
    EXPECT_FALSE(QFileInfo::exists(attached));
}

// TreeViewChange answers whether the form accepts the node. The same node is offered twice, with
// object types and without, so the difference can come from nothing but the installed definitions.
TEST_F(DataTypePackageTest, WithoutAnObjectTypeTheImportRefusesToStart)
{
    TKOMSY_DataTypes* all = DataTypesNode();
    ASSERT_NE(all, nullptr);
    auto* form = TKolvexSubForm::Create<TDTImport>(nullptr);
    TModalDialogDriver driver;
    ASSERT_GT(KolvexObjectTypeDefinitions()->ObjectTypeCount(), 0);
    EXPECT_TRUE(form->TreeViewChange(all));
    // With no object type installed the error box refuses the node.
    TKOwned<TKClass_ObjectTypeDefinitions> none = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    driver.ExpectClick(u"OK"_s);
    IKolvexObjectTypeDefinitions* previous = InstallKolvexObjectTypeDefinitions(none.get());
    // The answer is stored and the real definitions go back before anything is checked. The empty
    // ones are a local object and must not stay installed when the test ends.
    const bool taken = form->TreeViewChange(all);
    InstallKolvexObjectTypeDefinitions(previous);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Fatal, because the next lines index the first record.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Error"_s);
    // simplified() folds line breaks and repeated blanks of the box into single blanks before the
    // comparison.
    EXPECT_EQ(driver.Records()[0].Text.simplified(), MessageText(8342));
    form->Free();
}

// A package made by hand: entries of the name and text.
QString WritePackage(const QString& FileName, const QList<std::pair<QString, QByteArray>>& Entries)
{
    TKolvexZipWriter writer;
    writer.Open(FileName);
    for (const auto& [name, bytes] : Entries)
        writer.AddEntry(name, bytes);
    // A ZIP's directory stands at its end, so the file is complete only once the writer is closed.
    writer.Close();
    return FileName;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The package is made from the intact system, then the system is damaged in four ways, and the
// import has to repair them: a missing type, a renamed type, a missing dictionary file and a
// missing registration item.
TEST_F(DataTypePackageTest, TheImportMergesTheCheckedTypesAndTheirDictionariesIntoTheSystem)
{
    const QString zip = ExportPackage({u"WAS"_s, u"GAS"_s}, QString());
    // The system loses GAS, WAS is renamed, and WQDICT goes from the library and registration.
    Description->DATATYPE_COMPLEX_DeleteDataType(u"GAS"_s);
    Description->DATATYPE_ROOT_FindDataType(u"WAS"_s)->SetName(u"Old water"_s);
    SystemDictionaryRegistration()->RemoveRegistrationItemByDescriptor(u"WQDICT"_s);
    QFile::remove(SyslibPath() + u"WQDICT.KSD"_s);

    TKOMSY_DataTypes* all = DataTypesNode();
    ASSERT_NE(all, nullptr);
    Select(*all);
    TModalDialogDriver driver;
    QStringList offered;
    QString folder;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDTImport*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        EXPECT_EQ(form->SpeedSelDir->toolTip(), u"Choose Zip file"_s);
        // Opens the package directly, without a file dialog. It is what fills the tree and enables
        // OK, which was disabled just before.
        form->OpenArchive(zip);
        offered = Captions(*form->TV);
        folder = form->TempDir();
        EXPECT_TRUE(form->ButtonOK->isEnabled());
        EXPECT_EQ(form->lbl_FileOpen->text(), zip);
        Later(dialog, [form] { form->ButtonOK->click(); });
    });
    ASSERT_TRUE(StartOffered(u"Import data types"_s)) << OfferedCommands().join(u',').toStdString();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(offered, (QStringList{u"Gas [GAS]"_s, u"Water [WAS]"_s}));
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the private folder goes with the form";
    // K78 and SYS are not in the package and stay, so the import merges and does not replace the
    // configuration.
    EXPECT_EQ(Codes(*Description), (QStringList{u"GAS"_s, u"K78"_s, u"SYS"_s, u"WAS"_s}));
    EXPECT_EQ(Description->DATATYPE_ROOT_FindDataType(u"WAS"_s)->Name(), u"Water"_s) << "updated without asking";
    EXPECT_TRUE(QFileInfo::exists(SyslibPath() + u"WQDICT.KSD"_s));
    EXPECT_NE(SystemDictionaryRegistration()->GetRegistrationItemByDescriptor(u"WQDICT"_s), nullptr);
    // The saved configuration holds the imported types.
    TKOwned<TKClass_MeasurementDescription> saved = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // Reads from disk into a fresh object, since Description alone would show the change in memory
    // and not that it was saved.
    saved->DESCRIPTION_LoadFromFolder(SyslibPath());
    EXPECT_TRUE(Codes(*saved).contains(u"GAS"_s));
    // The data-types node lists the new type.
    EXPECT_NE(DataTypeNode(u"GAS"_s), nullptr);
}

// One form opens eight archives in turn, so each case also shows that nothing of the one before
// remains. Failures follow successes on purpose: after "right password" the tree holds Gas, and
// "wrong password" must empty it again.
TEST_F(DataTypePackageTest, ArchivesThatCannotBeOfferedAreReportedAndTheLastChoiceCounts)
{
    const QString plain = ExportPackage({u"WAS"_s}, QString());
    const QString encrypted = ExportPackage({u"GAS"_s}, u"secret"_s, u"encrypted.zip"_s);
    // A package with both configurations: "DTs.sys" counts.
    TKOwned<TKClass_MeasurementDescription> gasOnly = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    // The differing name shows which configuration was read: "Gas from DTs" can come from DTs.sys
    // alone, while INVDEF.SYS in the same package holds WAS.
    AddDataType(*gasOnly, u"GAS"_s, u"Gas from DTs"_s, {});
    QTemporaryDir scratch;
    gasOnly->DESCRIPTION_SaveToFolder(EFO_IncludeTrailingDelimiter(scratch.path()));
    QTemporaryDir unpacked;
    ASSERT_TRUE(UnzipFileToFolder(plain, unpacked.path(), 0));
    const QString both = WritePackage(TestFolder + u"both.zip"_s,
                                      {{u"INVDEF.SYS"_s, FileBytes(unpacked.filePath(u"INVDEF.SYS"_s))},
                                       {u"DTs.sys"_s, FileBytes(scratch.filePath(u"INVDEF.SYS"_s))}});
    // Leaves out DICREG.SYS; the types are still expected to be offered.
    const QString noRegistration =
        WritePackage(TestFolder + u"noreg.zip"_s, {{u"INVDEF.SYS"_s, FileBytes(unpacked.filePath(u"INVDEF.SYS"_s))}});
    // A hostile entry and a truncated archive.
    const QString hostile = TestFolder + u"hostile.zip"_s;
    {
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(hostile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        static const char text[] = "x";
        // The final 0 tells libzip not to free the buffer. The data is read as late as zip_close,
        // so it must live until then, which a static array does.
        zip_source_t* source = zip_source_buffer(archive, text, 1, 0);
        // Unpacked as named, the entry would land one level above the target folder. The import is
        // expected to report an error and offer nothing.
        zip_file_add(archive, "../evil.txt", source, ZIP_FL_ENC_UTF_8);
        zip_close(archive);
    }
    const QString truncated = TestFolder + u"truncated.zip"_s;
    {
        // Half the bytes are enough to spoil the archive, because the ZIP directory at the end is
        // cut off.
        QByteArray bytes = FileBytes(plain);
        // The block ends the life of this object and so closes the file before the form opens it.
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 2));
    }

    // Offered and Error are separate because a cancelled password dialog gives neither entries nor
    // an error.
    struct TCase {
        const char* Name;
        QString File;
        const char* Password;   // nullptr: the password dialog is cancelled
        QStringList Offered;
        bool Error;
    };
    const TCase cases[] = {
        {"plain", plain, "", {u"Water [WAS]"_s}, false},
        {"both configurations", both, "", {u"Gas from DTs [GAS]"_s}, false},
        {"no registration", noRegistration, "", {u"Water [WAS]"_s}, false},
        {"right password", encrypted, "secret", {u"Gas [GAS]"_s}, false},
        {"wrong password", encrypted, "wrong", {}, true},
        {"password cancelled", encrypted, nullptr, {}, false},
        {"entry outside the folder", hostile, "", {}, true},
        {"truncated", truncated, "", {}, true},
    };
    auto* form = TKolvexSubForm::Create<TDTImport>(nullptr);
    QString previousFolder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Installed anew for each case because the lambda refers to that case. Returning false
        // means the user cancelled.
        TDTImport::InstallPasswordQuery([&c](QString& Password) {
            if (!c.Password)
                return false;
            Password = QString::fromLatin1(c.Password);
            return true;
        });
        form->OpenArchive(c.File);
        EXPECT_EQ(Captions(*form->TV), c.Offered);
        EXPECT_EQ(form->ButtonOK->isEnabled(), !c.Offered.isEmpty());
        EXPECT_EQ(form->lbl_FileOpen->text(), c.Offered.isEmpty() ? u"<no ZIP file chosen>"_s : c.File);
        EXPECT_EQ(!Exceptions.isEmpty(), c.Error) << Exceptions.join(u'|').toStdString();
        // Cleared per case, or one reported error would count for the cases after it.
        Exceptions.clear();
        // An empty name, as in the first case, means there is no earlier folder to look for.
        if (!previousFolder.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(previousFolder)) << "the earlier choice's folder goes";
        previousFolder = form->TempDir();
    }
    form->Free();
    // The last folder has no following choice to remove it, so it must go with the form.
    EXPECT_TRUE(previousFolder.isEmpty() || !QFileInfo::exists(previousFolder));
}

} // namespace
} // namespace TDTExport_test
