// The command "Print DIN formular": its registration, the stored settings, the objects it
// offers from a query (with a double of the query), and printing through a PDF printer with a
// recording print dialog: page range, the copy rule, a new page per object and cancelling.
#include "layers/editor/Meth_Print_Din4022.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/primitives/EXT_PRN.h"
#include "layers/editor/LayersEditorStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditDialogs_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_Print_Din4022_test {
namespace {

const QString kSection = u"DIN4022"_s;

// A query whose hits have object types and objects of their own: the register row of a hit is
// read when its identifier has a type, its object is a fresh test object with the layers given.
class TPrintTestQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TPrintTestQuery, TKClass_KQQuery)
public:
    QHash<QString, QString> Types;   // hit identifier -> object type
    int LayersPerObject = 1;
    mutable QStringList Loaded;      // identifiers of the objects loaded, with the flag

    TKClass_KQResultObject* Add(qint32 LocID, const QString& Name, const QString& Type)
    {
        TKClass_KQResultObject* hit = GetQueryResult()->GetObjects()->AddLocationObject(u"AB1234"_s, LocID, Name);
        if (!Type.isEmpty())
            Types.insert(hit->ObjectIdent(), Type);
        SetExecuted(true);
        return hit;
    }
    bool ReadLOCREGInfo(const TKClass_KQResultObject& Hit, QString& ObjectType) const override
    {
        if (!Types.contains(Hit.ObjectIdent()))
            return false;
        ObjectType = Types.value(Hit.ObjectIdent());
        return true;
    }
    TKOwned<TK_Kolvex> QLoadKolvexObject(const TKClass_KQResultObject& Hit, bool WithoutDataSequences) const override
    {
        Loaded.append(Hit.VisName() + (WithoutDataSequences ? u" without sequences"_s : QString()));
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        object->TABLES_FindStructure(u"LAYERS"_s)
            ->Description()
            ->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
        TKClass_Table* layers = object->TABLES_TableNeeded(u"LAYERS"_s);
        for (int i = 0; i < LayersPerObject; ++i)
            layers->AppendRecord()->SetValue(layers->GetTableStructure()->GetDepthToFldNr(), QString::number(i + 1));
        return object;
    }

protected:
    TPrintTestQuery() = default;
};

// The print dialog as a user answers it: records what it offered, picks the pages and copies,
// sets the printer's own copy count.
class TRecordingPrintDialog : public IKolvexPrintDialog {
public:
    bool Confirm = true;
    bool PickPages = false;
    qint32 From = 1;
    qint32 To = 1;
    qint32 Copies = 1;
    qint32 PrinterCopies = 1;
    QList<TKolvexPrintDialogOptions> Offered;
    bool Collate = false;

    bool Execute(QPrinter& Printer, TKolvexPrintDialogOptions& Options) override
    {
        Offered.append(Options);
        Collate = Printer.collateCopies();
        if (!Confirm)
            return false;
        Options.PagesChosen = PickPages;
        Options.FromPage = From;
        Options.ToPage = To;
        Options.Copies = Copies;
        Printer.setCopyCount(PrinterCopies);
        return true;
    }
};

class PrintPrinters : public IKolvexPrinterList {
public:
    QStringList PrinterNames() const override { return {u"PDF"_s}; }
};

class PrintDin4022Test : public BaseEditDialogsTest {
protected:
    void SetUp() override
    {
        BaseEditDialogsTest::SetUp();
        EraseSystemRegistrySection(QString(), kSection);
        SetKolvexPrinterList(&Printers);
        SetKolvexPrintDialog(&PrintDialog);
        Types = NewTestObject();
        TKClass_TableStructure* structure = Types->TABLES_FindStructure(u"LAYERS"_s);
        ASSERT_NE(structure, nullptr);
        structure->Description()->SetOptionBit(TKClass_TableDescription::OptPrintDIN4022, true);
        Definitions = Types->GetObjectTypeDefinitions();
        ASSERT_TRUE(Definitions->HasDIN4022PrintTableNames(u"TESTBOR"_s));
        Query = TK_Kolvex::CreateRoot<TPrintTestQuery>();
        Form = TKolvexSubForm::Create<TPrnSVZDlg>();
        Form->CurrentOTD = Definitions;
    }
    void TearDown() override
    {
        if (Form)
            Form->Free();
        Query.reset();
        Types.reset();
        SetKolvexPrintDialog(nullptr);
        SetKolvexPrinterList(nullptr);
        KolvexInteraction().SetActionCancelled(false);
        EraseSystemRegistrySection(QString(), kSection);
        BaseEditDialogsTest::TearDown();
    }
    TKolvexPrinter& PdfPrinter()
    {
        Printer = std::make_unique<TKolvexPrinter>();
        Printer->SetDeviceName(u"PDF"_s);
        Printer->SetPageParams(2100, 2970);
        Printer->SetFileName(Dir.filePath(u"sheets.pdf"_s));
        return *Printer;
    }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Form->LocList->count(); ++i)
            names << Form->LocList->item(i)->text();
        return names;
    }

    PrintPrinters Printers;
    TRecordingPrintDialog PrintDialog;
    TKOwned<TKClass_KolvexObject> Types;
    TKClass_ObjectTypeDefinitions* Definitions = nullptr;
    TKOwned<TPrintTestQuery> Query;
    TPrnSVZDlg* Form = nullptr;
    std::unique_ptr<TKolvexPrinter> Printer;
    QTemporaryDir Dir;
};

TEST_F(PrintDin4022Test, RegisteredAsModalMethod)
{
    TKolvexMainWindowStub* main = MainWindow();
    RegisterLayersEditorMethods(main->MethodHandler());
    const TKolvexMethodRegistration* registration = main->MethodHandler().Registration(CWT_PrnSVZ);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->ShowType, CWS_Modal);
    EXPECT_STREQ(registration->MethodClass->ClassName, "TPrnSVZDlg");
    EXPECT_EQ(Form->windowTitle(), MessageText(2391));
}

// Stored values outside their range read as the defaults; without values the texts have theirs.
TEST_F(PrintDin4022Test, SettingsAreReadClamped)
{
    {
        const TDin4022PrintSettings settings = TDin4022PrintSettings::Read();
        EXPECT_EQ(settings.ProjectText, u"Projekt: $Projekt$"_s);
        EXPECT_EQ(settings.LocationText, u"Bohrung: $Longname$"_s);
        EXPECT_TRUE(settings.DrawComments);
        EXPECT_FALSE(settings.DrawLogo);
        EXPECT_EQ(settings.FontSize, 8);
        EXPECT_EQ(settings.DepthDecimals, 2);
    }
    const struct {
        qint32 FontSize, DepthDecimals, ReadFontSize, ReadDepthDecimals;
    } cases[] = {{9, 6, 8, 2}, {5, -1, 8, 2}, {6, 0, 6, 0}, {7, 3, 7, 3}};
    for (const auto& c : cases) {
        WriteSystemRegistryInteger(QString(), kSection, u"FontSize"_s, c.FontSize);
        WriteSystemRegistryInteger(QString(), kSection, u"DepthDecimals"_s, c.DepthDecimals);
        const TDin4022PrintSettings settings = TDin4022PrintSettings::Read();
        EXPECT_EQ(settings.FontSize, c.ReadFontSize) << c.FontSize;
        EXPECT_EQ(settings.DepthDecimals, c.ReadDepthDecimals) << c.DepthDecimals;
    }
    // A new window shows them.
    WriteSystemRegistryString(QString(), kSection, u"ProjectText"_s, u"P $Projekt$"_s);
    WriteSystemRegistryBool(QString(), kSection, u"DrawLogo"_s, true);
    TPrnSVZDlg* form = TKolvexSubForm::Create<TPrnSVZDlg>();
    EXPECT_EQ(form->EDPrj->text(), u"P $Projekt$"_s);
    EXPECT_TRUE(form->CB_Logo->isChecked());
    EXPECT_EQ(form->EDFontSize->value(), 7);
    EXPECT_EQ(form->EDDepthD->value(), 3);
    form->Free();
}

// OK writes all eleven values, also when nothing is printed.
TEST_F(PrintDin4022Test, OKWritesTheSettings)
{
    Form->EDPrj->setText(u"Projekt A"_s);
    Form->EDBrg->setText(u"B $Longname$"_s);
    Form->ED_Anlage->setText(u"Anlage 3"_s);
    Form->CB_Anlage->setChecked(true);
    Form->ED_Hoehe->setText(u"NN"_s);
    Form->CB_Hoehe->setChecked(true);
    Form->CB_Com->setChecked(false);
    Form->LB_LogoName->setText(u"/tmp/logo.png"_s);
    Form->CB_Logo->setChecked(true);
    Form->EDFontSize->setValue(6);
    Form->EDDepthD->setValue(4);
    Form->ButtonOKClick();
    EXPECT_EQ(ReadSystemRegistryString(QString(), kSection, u"ProjectText"_s, {}), u"Projekt A"_s);
    EXPECT_EQ(ReadSystemRegistryString(QString(), kSection, u"LocationText"_s, {}), u"B $Longname$"_s);
    EXPECT_EQ(ReadSystemRegistryString(QString(), kSection, u"PageText"_s, {}), u"Anlage 3"_s);
    EXPECT_TRUE(ReadSystemRegistryBool(QString(), kSection, u"DrawPageText"_s, false));
    EXPECT_EQ(ReadSystemRegistryString(QString(), kSection, u"LevelText"_s, {}), u"NN"_s);
    EXPECT_TRUE(ReadSystemRegistryBool(QString(), kSection, u"DrawLevelText"_s, false));
    EXPECT_FALSE(ReadSystemRegistryBool(QString(), kSection, u"DrawComments"_s, true));
    EXPECT_EQ(ReadSystemRegistryString(QString(), kSection, u"LogoFileName"_s, {}), u"/tmp/logo.png"_s);
    EXPECT_TRUE(ReadSystemRegistryBool(QString(), kSection, u"DrawLogo"_s, false));
    EXPECT_EQ(ReadSystemRegistryInteger(QString(), kSection, u"FontSize"_s, 0), 6);
    EXPECT_EQ(ReadSystemRegistryInteger(QString(), kSection, u"DepthDecimals"_s, 0), 4);
    EXPECT_TRUE(PrintDialog.Offered.isEmpty()) << "nothing selected, nothing printed";
    EXPECT_EQ(Form->ModalResult(), mrNone);
}

// The query's readable hits of types with a printable table are listed; the others are dropped
// with the note 2539 and their count. The printable tables of the types fill the table list.
TEST_F(PrintDin4022Test, QueryHitsAreOfferedByTheirType)
{
    Query->Add(1, u"B1"_s, u"TESTBOR"_s);
    Query->Add(2, u"B2"_s, u"NOPRINT"_s);
    Query->Add(3, u"B3"_s, QString());   // register row not readable: neither listed nor counted
    Query->Add(4, u"B4"_s, u"TESTBOR"_s);
    Query->Add(5, u"B5"_s, u"NOPRINT"_s);
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    Form->FillObjects(Query.get(), nullptr, QString());
    EXPECT_EQ(Listed(), (QStringList{u"B1"_s, u"B4"_s}));
    ASSERT_EQ(Form->PToLocs.size(), 2);
    EXPECT_EQ(Form->PToLocs[1]->VisName(), u"B4"_s);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(QString(driver.Records()[0].Text).remove(u'\n'), FormatMessagePattern(MessageText(2539), {2}));
    EXPECT_EQ(driver.Records()[0].Title, MessageText(2391));
    EXPECT_EQ(driver.Records()[0].Icon, u"information"_s);
    EXPECT_EQ(interaction.Captions, QStringList{MessageText(1997)});
    EXPECT_EQ(interaction.Texts, (QStringList{u"B1"_s, u"B2"_s, u"B4"_s, u"B5"_s}));
    ASSERT_GE(Form->CBTabs->count(), 1);
    EXPECT_EQ(Din4022TableOfEntry(Form->CBTabs->currentText()), u"LAYERS"_s);
    // Nothing is selected yet; All selects every object.
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    Form->ButtonAlle->click();
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
    EXPECT_EQ(Form->LocList->selectedItems().size(), 2);
    Form->LocList->clearSelection();
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
}

// A query that has not run lists nothing; a single object is listed alone, whatever the query
// holds, without a note.
TEST_F(PrintDin4022Test, SingleObjectAndUnexecutedQuery)
{
    Query->Add(1, u"B1"_s, u"TESTBOR"_s);
    Query->SetExecuted(false);
    Form->FillObjects(Query.get(), nullptr, QString());
    EXPECT_TRUE(Listed().isEmpty());

    TPrnSVZDlg* single = TKolvexSubForm::Create<TPrnSVZDlg>();
    single->CurrentOTD = Definitions;
    Query->Add(2, u"B2"_s, u"TESTBOR"_s);
    single->FillObjects(Query.get(), Query->ObjectAt(1), u"TESTBOR"_s);
    EXPECT_EQ(single->LocList->count(), 1);
    single->Free();
}

// Pages 1 to 50 are offered with collated copies; the chosen range and copies reach the sheets;
// a copy count equal to the printer's own prints once; every further object starts a new page.
TEST_F(PrintDin4022Test, PrintDialogOptionsAndCopyRule)
{
    Query->Add(1, u"B1"_s, u"TESTBOR"_s);
    Query->Add(2, u"B2"_s, u"TESTBOR"_s);
    Form->FillObjects(Query.get(), nullptr, QString());
    Form->ButtonAlleClick();
    const struct {
        qint32 Copies, PrinterCopies, Pages;
    } cases[] = {{1, 1, 2}, {2, 1, 4}, {3, 3, 2}, {2, 3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Copies << " copies, printer " << c.PrinterCopies);
        PrintDialog.Copies = c.Copies;
        PrintDialog.PrinterCopies = c.PrinterCopies;
        Query->Loaded.clear();
        TKolvexPrinter& printer = PdfPrinter();
        EXPECT_TRUE(Form->PrintSelected(printer));
        EXPECT_EQ(printer.PageCount(), c.Pages);
        EXPECT_EQ(printer.Title(), u"Kolvex-System"_s);
        EXPECT_EQ(Query->Loaded, (QStringList{u"B1 without sequences"_s, u"B2 without sequences"_s}));
    }
    ASSERT_FALSE(PrintDialog.Offered.isEmpty());
    const TKolvexPrintDialogOptions& offered = PrintDialog.Offered.first();
    EXPECT_TRUE(offered.PageRange);
    EXPECT_EQ(offered.MinPage, 1);
    EXPECT_EQ(offered.MaxPage, 50);
    EXPECT_EQ(offered.FromPage, 1);
    EXPECT_EQ(offered.ToPage, 1);
    EXPECT_TRUE(PrintDialog.Collate);

    // A page range: page 2 of each object's sheets; objects of one page print nothing.
    Query->LayersPerObject = 7;
    PrintDialog.Copies = 1;
    PrintDialog.PrinterCopies = 1;
    PrintDialog.PickPages = true;
    PrintDialog.From = 2;
    PrintDialog.To = 2;
    TKolvexPrinter& printer = PdfPrinter();
    EXPECT_TRUE(Form->PrintSelected(printer));
    EXPECT_EQ(printer.DlgBegPage, 2);
    EXPECT_EQ(printer.DlgEndPage, 2);
    EXPECT_EQ(printer.PageCount(), 2);
}

// Only the selected objects print, in list order; a cancelled print dialog prints nothing, a
// cancel in the progress stops before the next object; OK closes the window in both cases.
TEST_F(PrintDin4022Test, SelectionCancelAndClose)
{
    Query->Add(1, u"B1"_s, u"TESTBOR"_s);
    Query->Add(2, u"B2"_s, u"TESTBOR"_s);
    Query->Add(3, u"B3"_s, u"TESTBOR"_s);
    Form->FillObjects(Query.get(), nullptr, QString());
    Form->LocList->item(2)->setSelected(true);
    Form->LocList->item(0)->setSelected(true);
    EXPECT_TRUE(Form->PrintSelected(PdfPrinter()));
    EXPECT_EQ(Query->Loaded, (QStringList{u"B1 without sequences"_s, u"B3 without sequences"_s}));

    Query->Loaded.clear();
    PrintDialog.Confirm = false;
    EXPECT_FALSE(Form->PrintSelected(PdfPrinter()));
    EXPECT_TRUE(Query->Loaded.isEmpty());

    PrintDialog.Confirm = true;
    TKRecordingInteraction interaction;
    interaction.CancelAtStep = 1;
    {
        TKInteractionGuard guard(interaction);
        EXPECT_TRUE(Form->PrintSelected(PdfPrinter()));
    }
    EXPECT_EQ(Query->Loaded, QStringList{u"B1 without sequences"_s});
    EXPECT_EQ(interaction.Captions, QStringList{MessageText(2391)});
    EXPECT_EQ(interaction.Stops, 1);

    PrintDialog.Confirm = false;
    Form->ButtonOKClick();
    EXPECT_EQ(Form->ModalResult(), mrOk);
}

// Started on a node that is neither an object query nor an object, the command refuses to start
// and lists nothing.
TEST_F(PrintDin4022Test, RefusesOtherNodes)
{
    TKOwned<TKClass_KQResultObject> other = TK_Kolvex::CreateRoot<TKClass_KQResultObject>();
    TPrnSVZDlg* form = TKolvexSubForm::Create<TPrnSVZDlg>();
    EXPECT_FALSE(form->TreeViewChange(other.get()));
    EXPECT_EQ(form->LocNode, nullptr);
    EXPECT_EQ(form->QueryNode, nullptr);
    EXPECT_EQ(form->CurrentOTD, nullptr);
    form->FormActivate();
    EXPECT_EQ(form->LocList->count(), 0);
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    form->Free();
}

TEST_F(PrintDin4022Test, HelpOpensItsTopic)
{
    Form->ButtonHelp->click();
    EXPECT_EQ(Help.Topics, QList<qint32>{151});
}

} // namespace
} // namespace Meth_Print_Din4022_test
