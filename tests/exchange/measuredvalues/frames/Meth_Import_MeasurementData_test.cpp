// The measurement-data import wizard on the measurement editor's record-editing fixture (SQLite,
// measuring points of the type BRG): the command as registered at start, the node refusals, the
// stage switch, configurations saved and loaded whole or in parts, parameter files.

#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/TextFiles.h"
#include "core/collections/KolvexRegistry.h"
#include "core/util/KolvexColor.h"
#include "ui/forms/KolvexApplication.h"
#include "measurements/TK_MeasurementDataType.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "exchange/measuredvalues/frames/DLG_KMesImport_LoadConfig.h"
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData_Links.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_FieldDefs.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QTableWidget>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolTip>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QDateEdit>

namespace Meth_Import_MeasurementData_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

void TypeAndAccept(QWidget* dialog, const QString& file)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    fileDialog->setDirectory(QFileInfo(file).absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(QFileInfo(file).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

class ImportWizardTest : public MesRecordEditingTest {
protected:
    void RegisterStartupSteps(TKStartupSteps& Steps) override
    {
        MesRecordEditingTest::RegisterStartupSteps(Steps);
        RegisterExchangeMeasuredValuesStartupSteps(Steps);
    }
    void RegisterClasses() override
    {
        MesRecordEditingTest::RegisterClasses();
        // The saved configurations are class streams of the import definition and its parts.
        RegisterKMesImportDataSourceClasses();
        RegisterKMesImportOptionsClasses();
        RegisterKMesImportMesPointLinkClasses();
        RegisterKMesImportParameterLinkClasses();
        RegisterKMesImportClasses();
        RegisterKMesImportRecordInfoClasses();
    }
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
    }
    void TearDown() override
    {
        if (FForm)
            FForm->Free();
        TUiHarness::Process();
        MesRecordEditingTest::TearDown();
    }
    QString File(const QString& name) const { return FFolder.filePath(name); }
    // The wizard made as the handler makes it, on the node; shown when the node is accepted.
    TMeth_Import_MeasurementData* Wizard(TKOM_Elementar* node, bool& accepted)
    {
        FForm = static_cast<TMeth_Import_MeasurementData*>(TKolvexMethodForm::CreateMethodForm(
            MethodClassOf<TMeth_Import_MeasurementData>(), nullptr, nullptr));
        accepted = FForm->AssignNode(node);
        if (accepted)
            FForm->show();
        TUiHarness::Process();
        return FForm;
    }
    TMeth_Import_MeasurementData* OpenWizard(TKOM_Elementar* node)
    {
        bool accepted = false;
        TMeth_Import_MeasurementData* form = Wizard(node, accepted);
        EXPECT_TRUE(accepted);
        return form;
    }
    bool HasPlaceholderType() { return Db().DatabaseINV().DATATYPE_ROOT_FindDataType(u"$SI"_s) != nullptr; }

    QTemporaryDir FFolder;
    QPointer<TMeth_Import_MeasurementData> FForm;
};

// The command is registered at start: the handler starts it modally from a measuring-point
// node, the form closes with its close button.
TEST_P(ImportWizardTest, TheCommandIsStartedFromItsNode)
{
    SQLITE_ONLY();
    TRecNode* node = AddNode(komnk_MesPoint, {Point(1)});
    TModalDialogDriver driver;
    QString caption;
    bool mesPointStage = true;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMeth_Import_MeasurementData*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        caption = record.Title;
        mesPointStage = form->TB_MesPointLink->isVisible();
        QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    });
    FUi.Main()->ShowKolvexMethod(CWT_ImportMeasurementData, -1, nullptr, {}, node, ewpt_Ignore, QPoint());
    TUiHarness::Process();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(caption, u"Import"_s);
    EXPECT_FALSE(mesPointStage) << "a single point needs no point assignment";
    EXPECT_EQ(Handler().Methods().FindMethodForm(CWT_ImportMeasurementData), nullptr);
}

// The refusals, in the order the node is checked; each is said through the interaction.
TEST_P(ImportWizardTest, NodesThatCannotImportAreRefused)
{
    SQLITE_ONLY();
    TRecNode* other = AddNode(komnk_Object, {Point(1)});
    // A node outside every database node.
    TRecNode* withoutDatabase = Keep(TK_Kolvex::CreateRoot<TRecNode>());
    withoutDatabase->Kind = komnk_MesQuery;
    withoutDatabase->InvIDs = {Point(1)};
    TRecNode* withoutPoints = AddNode(komnk_MesQuery, {});
    TRecNode* query = AddNode(komnk_ObjectQuery, {Point(1)});
    const struct {
        const char* Name;
        TKOM_Elementar* Node;
        QString Notice;
        QString Caption;
    } cases[] = {
        {"another node kind", other, QString(), QString()},
        {"no database", withoutDatabase, QString(), QString()},
        {"no measuring point", withoutPoints, MessageText(8889) + u"\r\n"_s + MessageText(8890), u"Import"_s},
        {"samples without a sample table", query, MessageText(8979) + u"\r\n"_s + MessageText(8980),
         u"Import samples"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Interaction().Notices.clear();
        bool accepted = true;
        TMeth_Import_MeasurementData* form = Wizard(c.Node, accepted);
        EXPECT_FALSE(accepted);
        if (c.Notice.isEmpty()) {
            EXPECT_TRUE(Interaction().Notices.isEmpty());
        } else {
            ASSERT_EQ(Interaction().Notices.size(), 1);
            EXPECT_EQ(Interaction().Notices[0].Msg, c.Notice);
            EXPECT_EQ(Interaction().Notices[0].Caption, c.Caption);
        }
        EXPECT_FALSE(HasPlaceholderType());
        form->Free();
        TUiHarness::Process();
    }
    // A point type that offers no data type to import into.
    TKClass_MeasurementInvType* borehole = Db().DatabaseINV().GetInvTypes()->FindInvType(u"BRG"_s);
    ASSERT_NE(borehole, nullptr);
    const QStringList offered = borehole->GetDataTypes();
    borehole->SetDataTypes({});
    Interaction().Notices.clear();
    bool accepted = true;
    Wizard(AddNode(komnk_MesQuery, {Point(1)}), accepted);
    borehole->SetDataTypes(offered);
    EXPECT_FALSE(accepted);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, MessageText(6137));
    EXPECT_EQ(Interaction().Notices[0].Caption, u"Import"_s);
}

// An object query imports samples into the sample table of its object type: the placeholder
// data type "$SI" is offered while the form is open and gone when it closes; a loaded
// configuration can never switch updating on.
TEST_P(ImportWizardTest, ASampleImportKeepsItsPlaceholderOnlyWhileOpen)
{
    SQLITE_ONLY();
    auto* types = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
    ASSERT_NE(types, nullptr);
    BuildTestObjectType(*types);
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_ObjectQuery, {Point(1)}));
    EXPECT_TRUE(form->ImportSamples());
    EXPECT_EQ(form->windowTitle(), u"Import samples"_s);
    EXPECT_EQ(form->MesINVTypeDesc(), u"PRB"_s);
    EXPECT_TRUE(HasPlaceholderType());
    ASSERT_EQ(form->CBDataType->count(), 1);
    EXPECT_EQ(form->CBDataType->itemData(0).toString(), u"$SI"_s);

    // Storing the point types' data types meanwhile stores no placeholder.
    Db().MEASUREMENTS_INVTYPESTABS(tecmd_update, u"GWS"_s);
    TStringList stored;
    Db().ReadFieldValues(Db().KDO_GetPrjTabName(u"SYS_INVTABS"_s), u"DAT_TYPE"_s, QString(), true, &stored);
    EXPECT_FALSE(stored.ToQStringList().isEmpty());
    EXPECT_FALSE(stored.ToQStringList().contains(u"$SI"_s));

    TKOwned<TKClass_KMesImport> loaded = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    loaded->GetOptions()->Records()->SetAddRecords(false);
    loaded->GetOptions()->Records()->SetUpdateRecords(true);
    form->TakeOverConfiguration(*loaded, kmilc_Options);
    EXPECT_TRUE(form->MesImport()->GetOptions()->Records()->AddRecords());
    EXPECT_FALSE(form->MesImport()->GetOptions()->Records()->UpdateRecords());

    form->Free();
    TUiHarness::Process();
    EXPECT_FALSE(HasPlaceholderType()) << "removed with the form";
    EXPECT_FALSE(Db().DatabaseINV().GetInvTypes()->FindInvType(u"PRB"_s) &&
                 Db().DatabaseINV().GetInvTypes()->FindInvType(u"PRB"_s)->HasDataType(u"$SI"_s));
}

// A measurement query offers every point; the stages switch freely, each with its help; the
// data-source button opens the file dialog on its own stage while no file is open and only
// switches back from another stage.
TEST_P(ImportWizardTest, TheStagesSwitchFreely)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
    EXPECT_TRUE(form->TB_MesPointLink->isVisible());
    EXPECT_TRUE(form->MesImport()->MesPointINVID().isEmpty());
    EXPECT_EQ(form->MesImport()->GetMesPointLink()->MesPoints().size(), 2);
    EXPECT_EQ(form->CurrentStage(), TMeth_Import_MeasurementData::kis_DataSource);
    EXPECT_TRUE(form->TB_DataSource->isChecked());
    EXPECT_EQ(form->LBHelp->text(), MessageText(8935) + u' ' + MessageText(8938) + u' ' + MessageText(8936) + u' ' +
                                        MessageText(8937));
    EXPECT_GT(form->CBDataType->count(), 0);
    EXPECT_EQ(form->CBDataType->currentData().toString(), form->MesImport()->GetParameterLink()->DataType());

    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    EXPECT_EQ(form->CurrentStage(), TMeth_Import_MeasurementData::kis_Parameters);
    EXPECT_TRUE(form->PNParameters->isVisible());
    EXPECT_FALSE(form->PNDataSource->isVisible());
    EXPECT_TRUE(form->LBHelp->text().startsWith(MessageText(8891) + u' '));
    QTest::mouseClick(form->ButtonHelp, Qt::LeftButton);
    EXPECT_EQ(FUi.HelpTopics().last(), 8820);
    {
        TModalDialogDriver driver(1000);
        QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
        TUiHarness::Process();
        EXPECT_TRUE(driver.Records().isEmpty()) << "only switched back";
    }
    EXPECT_EQ(form->CurrentStage(), TMeth_Import_MeasurementData::kis_DataSource);
    QTest::mouseClick(form->ButtonHelp, Qt::LeftButton);
    EXPECT_EQ(FUi.HelpTopics().last(), 8818);
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
            qobject_cast<QDialog*>(dialog)->reject();
        });
        QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
        TUiHarness::Process();
        EXPECT_EQ(driver.Records().size(), 1) << "the file dialog";
    }
    form->SetHelpCtrlClassMode(4);
    EXPECT_EQ(form->CurrentStage(), TMeth_Import_MeasurementData::kis_Execute);
    EXPECT_TRUE(form->LBHelp->text().endsWith(GetResMessageFmt(8973, {MessageText(8930)})));
}

// A text file chosen in the preview: the data source follows it; a table without the stored
// link field makes its first field the link field; the caption names the file.
TEST_P(ImportWizardTest, TheDataSourceFollowsThePreview)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
    form->MesImport()->GetMesPointLink()->SetLinkField(u"POINT"_s);
    const QString file = File(u"values.csv"_s);
    SaveTextFileUTF8(file, u"WELL;DATUM;STAND\nB1;01.03.2024;1,5\nB2;01.03.2024;2\nB1;02.03.2024;3\n"_s);
    TKolvexImportFilePreview* preview = form->ImportFilePreview();
    preview->SetImportFile(file);
    preview->SetImportTable(u";"_s);
    TKClass_KMesImport* import = form->MesImport();
    EXPECT_EQ(import->GetDataSource()->TableName(), u";"_s);
    EXPECT_TRUE(import->GetDataSource()->FirstLineHeader());
    EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"WELL"_s);
    EXPECT_EQ(import->GetMesPointLink()->SourceItems(), (QStringList{u"B1"_s, u"B2"_s}));
    EXPECT_EQ(import->GetParameterLink()->SourceItems(), (QStringList{u"WELL"_s, u"DATUM"_s, u"STAND"_s}));
    EXPECT_EQ(form->windowTitle(), u"Import: values.csv"_s);
    preview->EDDateFormat->setText(u"DD.MM.YYYY"_s);
    EXPECT_EQ(import->GetDataSource()->DateFormat(), u"DD.MM.YYYY"_s);
    QTest::mouseClick(form->TB_MesPointLink, Qt::LeftButton);
    EXPECT_EQ(form->CBMesPointField->currentText(), u"WELL"_s);
    EXPECT_EQ(form->CBMesPointField->count(), 3);
}

// A configuration saved through the dialog reads back as a definition (1150) with the point's
// identifier; loading takes over the chosen parts only; a broken file or one of another class
// leaves the definition untouched.
TEST_P(ImportWizardTest, ConfigurationsAreSavedAndLoadedInParts)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesPoint, {Point(1)}));
    form->MesImport()->GetMesPointLink()->SetLinkField(u"POINT"_s);
    const QString saved = File(u"saved.icf"_s);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, saved); });
        QTest::mouseClick(form->BTSaveConfig, Qt::LeftButton);
        TUiHarness::Process();
    }
    TKOwned<TKClass_KMesImport> read = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    read->LoadKolvexClassFromFile(saved, true);
    EXPECT_EQ(read->MesPointINVID(), Point(1));
    EXPECT_EQ(read->GetMesPointLink()->LinkField(), u"POINT"_s);

    // Another configuration: other link field, another date format, updating on.
    read->GetMesPointLink()->SetLinkField(u"WELL"_s);
    read->GetDataSource()->SetDateFormat(u"YYYY-MM-DD"_s);
    read->GetOptions()->Records()->SetUpdateRecords(true);
    const QString other = File(u"other.icf"_s);
    read->SaveKolvexClassToFile(other);

    const auto load = [&](const QString& file, const std::function<void(TDLG_KMesImport_LoadConfig&)>& choose) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
        if (choose) {
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
                auto* parts = qobject_cast<TDLG_KMesImport_LoadConfig*>(dialog);
                ASSERT_NE(parts, nullptr) << record.ClassName.toStdString();
                EXPECT_EQ(record.Title, u"Load configuration"_s);
                choose(*parts);
            });
        }
        QTest::mouseClick(form->BTLoadConfig, Qt::LeftButton);
        TUiHarness::Process();
    };
    // Only the execution options.
    load(other, [](TDLG_KMesImport_LoadConfig& parts) {
        for (QCheckBox* box : {parts.CBDataSource, parts.CBMesPointLinks, parts.CBParameterLinks})
            box->setChecked(false);
        EXPECT_TRUE(parts.CBOptions->isChecked());
        EXPECT_EQ(parts.CBOptions->text(), MessageText(4468));
        QTest::mouseClick(parts.ButtonOK, Qt::LeftButton);
    });
    TKClass_KMesImport* import = form->MesImport();
    EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"POINT"_s);
    EXPECT_NE(import->GetDataSource()->DateFormat(), u"YYYY-MM-DD"_s);
    EXPECT_TRUE(import->GetOptions()->Records()->UpdateRecords());
    // Cancelled: nothing.
    load(saved, [](TDLG_KMesImport_LoadConfig& parts) { QTest::mouseClick(parts.ButtonCancel, Qt::LeftButton); });
    EXPECT_TRUE(import->GetOptions()->Records()->UpdateRecords());
    // Whole.
    load(other, [](TDLG_KMesImport_LoadConfig& parts) { QTest::mouseClick(parts.ButtonOK, Qt::LeftButton); });
    EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"WELL"_s);
    EXPECT_EQ(import->GetDataSource()->DateFormat(), u"YYYY-MM-DD"_s);
    EXPECT_EQ(import->GetMesPointLink()->MesPoints().size(), 1) << "the node's points stay";

    // A broken file and a stream of another class: an error, the definition untouched.
    const QString broken = File(u"broken.icf"_s);
    SaveTextFileUTF8(broken, u"no stream"_s);
    const QString list = File(u"list.icf"_s);
    TKOwned<TKClass_StringList> strings = TK_Kolvex::CreateRoot<TKClass_StringList>();
    strings->AddString(u"x"_s);
    strings->SaveKolvexClassToFile(list);
    const std::pair<QString, QString> refused[] = {{broken, MessageText(1631)},
                                                   {list, GetResMessageFmt(1044, {list})}};
    for (const auto& [file, message] : refused) {
        SCOPED_TRACE(file.toStdString());
        load(file, {});
        ASSERT_EQ(FUi.ExceptionMessages().size(), 1);
        EXPECT_EQ(FUi.ExceptionMessages().first(), message);
        FUi.ExceptionMessages().clear();
        EXPECT_EQ(import->GetMesPointLink()->LinkField(), u"WELL"_s);
        EXPECT_EQ(import->GetDataSource()->DateFormat(), u"YYYY-MM-DD"_s);
    }
}

// A parameter file (".ini" in any case) is handed to the definition: its errors are listed and
// nothing else happens; without errors the preview opens the named file and table.
TEST_P(ImportWizardTest, ParameterFilesAreReadByName)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
    const QString bad = File(u"bad.Ini"_s);
    SaveTextFileUTF8(bad, u"[Params]\r\nDatabase=NoSuchDb\r\n"_s);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, bad); });
        QTest::mouseClick(form->BTLoadConfig, Qt::LeftButton);
        TUiHarness::Process();
        EXPECT_EQ(driver.Records().size(), 1) << "no part dialog for a parameter file";
    }
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].DlgType, mtError);
    EXPECT_EQ(Interaction().Notices[0].Caption, u"Import"_s);
    EXPECT_TRUE(Interaction().Notices[0].Msg.contains(u"NoSuchDb"_s)) << Interaction().Notices[0].Msg.toStdString();
    EXPECT_TRUE(form->ImportFilePreview()->ImportFile().isEmpty());

    Interaction().Notices.clear();
    const QString values = File(u"values.csv"_s);
    SaveTextFileUTF8(values, u"POINT;DATUM;STAND\nB1;01.03.2024;1,5\n"_s);
    const QString good = File(u"GOOD.INI"_s);
    SaveTextFileUTF8(good, u"[Params]\r\nDatType=GWS\r\nImpDatFile="_s + values +
                               u"\r\n[DataSource]\r\nTableName=;\r\nFirstLineHeader=1\r\n"_s);
    form->PrepareFromParams(good);
    EXPECT_TRUE(Interaction().Notices.isEmpty())
        << (Interaction().Notices.isEmpty() ? "" : Interaction().Notices[0].Msg.toStdString());
    EXPECT_EQ(form->ImportFilePreview()->ImportFile(), values);
    EXPECT_EQ(form->ImportFilePreview()->ImportTable(), u";"_s);
    EXPECT_TRUE(form->ImportFilePreview()->ImportHelper()->GetHasImportData());
}

// The measurement editor's start parameters: its data type only, its name in place of the list.
TEST_P(ImportWizardTest, StartParametersOfTheMeasurementEditor)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1)}));
    TKOwned<TKClass_StringList> params = TK_Kolvex::CreateRoot<TKClass_StringList>();
    params->SetValue(u"DATATYPE"_s, u"GWS"_s);
    params->SetValue(u"PARSMPID"_s, u"12"_s);
    params->SetValue(u"Name"_s, u"Groundwater levels"_s);
    form->AssignStartParams(params.get());
    EXPECT_EQ(form->MesImport()->GetParameterLink()->DataType(), u"GWS"_s);
    EXPECT_EQ(form->MesImport()->ParentSampleID, u"12"_s);
    EXPECT_TRUE(form->CBDataType->isHidden());
    EXPECT_FALSE(form->LBMesEditDataType->isHidden());
    EXPECT_EQ(form->LBMesEditDataType->text(), u"Groundwater levels"_s);
    ASSERT_EQ(form->CBDataType->count(), 1);
    EXPECT_EQ(form->CBDataType->itemData(0).toString(), u"GWS"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportWizardTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---- The measurement-point link stage ----

// Drags the current entry of the source onto the target's entry with the caption as the drop
// arrives there: whether the target took the drop.
bool DragOnto(TKolvexImportLinkList* source, TKolvexImportLinkList* target, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = target->findItems(caption, Qt::MatchExactly);
    if (!source->currentItem() || found.isEmpty())
        return false;
    std::unique_ptr<QMimeData> data(source->mimeData({source->currentItem()}));
    const QPoint point = target->visualItemRect(found.first()).center();
    QDragEnterEvent enter(point, Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(point, Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(point, Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
    return drop.isAccepted();
}

void ClickEntry(TKolvexImportLinkList* list, const QString& caption, bool twice = false)
{
    const QList<QTreeWidgetItem*> found = list->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    const QPoint point = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
}

QStringList Captions(const QTreeWidget* list)
{
    QStringList captions;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        captions << list->topLevelItem(i)->text(0);
    return captions;
}

// The grid's rows as "point|source|invalid".
QStringList LinkRows(const QTableWidget* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + u"|"_s + grid->item(r, 1)->text() +
                    (grid->item(r, 0)->background().color() == QColor(255, 199, 206) ? u"|invalid"_s : QString());
    return rows;
}

class MesPointLinkStageTest : public ImportWizardTest {
protected:
    // The wizard on two points with a source whose WELL column holds both point names (the
    // second in lower case) and a value matching none; on the measurement-point stage.
    TMeth_Import_MeasurementData* OpenStage()
    {
        TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
        const auto& points = form->MesImport()->GetMesPointLink()->MesPoints();
        EXPECT_EQ(points.size(), 2);
        if (points.size() != 2)
            return form;
        FirstName = points[0].second;
        SecondName = points[1].second;
        const QString file = File(u"links.csv"_s);
        SaveTextFileUTF8(file, u"WELL;STAND\n"_s + FirstName + u";1\n"_s + SecondName.toLower() + u";2\nX9;3\n"_s);
        form->ImportFilePreview()->SetImportFile(file);
        form->ImportFilePreview()->SetImportTable(u";"_s);
        QTest::mouseClick(form->TB_MesPointLink, Qt::LeftButton);
        return form;
    }
    QString FirstName;
    QString SecondName;
};

// Linking by a drag either way and by double click; a drag over the wrong list is refused;
// linked entries leave both lists and come back when the link is removed; the search filters
// ignore case.
TEST_P(MesPointLinkStageTest, EntriesAreLinkedByDragAndDoubleClickAndComeBackWhenRemoved)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImportMesPointLink* link = form->MesImport()->GetMesPointLink();
    const QString second = SecondName.toLower();
    EXPECT_EQ(Captions(form->FMesPointListDB), (QStringList{FirstName, SecondName}));
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{FirstName, second, u"X9"_s}));
    EXPECT_FALSE(form->BTMesPointDelete->isEnabled());
    EXPECT_FALSE(form->BTMesPointDeleteAll->isEnabled());
    EXPECT_FALSE(form->BTMesPointDeleteInvalid->isEnabled());

    // A drag inside one list, or from a list of no stage partner, is refused.
    ClickEntry(form->FMesPointListDB, FirstName);
    EXPECT_FALSE(DragOnto(form->FMesPointListDB, form->FMesPointListDB, SecondName));
    {
        // The partner's name, but sent by another process.
        QMimeData data;
        data.setData(TKolvexImportLinkList::MimeType,
                     (QString::number(QCoreApplication::applicationPid() + 1) + u"\nFMesPointListDB\n"_s + Point(1))
                         .toUtf8());
        EXPECT_TRUE(form->FMesPointListData->AcceptedKey(&data).isEmpty());
        EXPECT_FALSE(form->MesPointLink_DragOverDataSource(&data));
    }
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 0);

    // Point onto value.
    EXPECT_TRUE(DragOnto(form->FMesPointListDB, form->FMesPointListData, u"X9"_s));
    EXPECT_EQ(LinkRows(form->FMesPointLinks), (QStringList{FirstName + u"|X9"_s}));
    EXPECT_EQ(link->FindMesPoint(u"X9"_s), Point(1));
    EXPECT_EQ(Captions(form->FMesPointListDB), (QStringList{SecondName}));
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{FirstName, second}));
    // Value onto point.
    ClickEntry(form->FMesPointListData, second);
    EXPECT_TRUE(DragOnto(form->FMesPointListData, form->FMesPointListDB, SecondName));
    EXPECT_EQ(link->FindMesPoint(second), Point(2));
    EXPECT_TRUE(form->FMesPointListDB->topLevelItemCount() == 0);
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{FirstName}));

    // Remove the focused row: both entries come back; remove all.
    QTest::mouseClick(form->FMesPointLinks->viewport(), Qt::LeftButton, {},
                      form->FMesPointLinks->visualItemRect(form->FMesPointLinks->item(0, 0)).center());
    ASSERT_TRUE(form->BTMesPointDelete->isEnabled());
    QTest::mouseClick(form->BTMesPointDelete, Qt::LeftButton);
    EXPECT_EQ(LinkRows(form->FMesPointLinks), (QStringList{SecondName + u"|"_s + second}));
    EXPECT_EQ(Captions(form->FMesPointListDB), (QStringList{FirstName}));
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{FirstName, u"X9"_s}));
    QTest::mouseClick(form->BTMesPointDeleteAll, Qt::LeftButton);
    EXPECT_EQ(form->FMesPointLinks->rowCount(), 0);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 0);
    EXPECT_FALSE(form->BTMesPointDeleteAll->isEnabled());

    // Double click links the two current entries.
    ClickEntry(form->FMesPointListDB, SecondName);
    ClickEntry(form->FMesPointListData, FirstName, true);
    EXPECT_EQ(link->FindMesPoint(FirstName), Point(2));

    // A lower-case search finds the point by its name's letters; the source search likewise.
    QTest::keyClicks(form->EDMesPointDBSearch, FirstName.toLower());
    EXPECT_EQ(Captions(form->FMesPointListDB), (QStringList{FirstName}));
    form->EDMesPointDBSearch->setText(u"no such point"_s);
    EXPECT_TRUE(form->FMesPointListDB->topLevelItemCount() == 0);
    QTest::keyClicks(form->EDMesPointDataSearch, u"x"_s);
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{u"X9"_s}));
    // The links survive a stage change.
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    QTest::mouseClick(form->TB_MesPointLink, Qt::LeftButton);
    EXPECT_EQ(LinkRows(form->FMesPointLinks), (QStringList{SecondName + u"|"_s + FirstName}));
}

// Automatic linking pairs ignoring case, then finds nothing more (8881 under 8880); removing
// invalid links when none is invalid says 8887 under 8883; without a source every link is
// invalid, drawn in the invalid colour, and remove-invalid deletes them all.
TEST_P(MesPointLinkStageTest, AutomaticLinkingAndInvalidLinks)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImportMesPointLink* link = form->MesImport()->GetMesPointLink();
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTMesPointAuto, Qt::LeftButton);
    EXPECT_EQ(LinkRows(form->FMesPointLinks),
              (QStringList{FirstName + u"|"_s + FirstName, SecondName + u"|"_s + SecondName.toLower()}));
    EXPECT_EQ(Captions(form->FMesPointListData), (QStringList{u"X9"_s}));
    EXPECT_TRUE(Interaction().Notices.isEmpty());
    QTest::mouseClick(form->BTMesPointAuto, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, u"No further correspondence was found."_s);
    EXPECT_EQ(Interaction().Notices[0].Caption, u"Automatically link"_s);
    QTest::mouseClick(form->BTMesPointDeleteInvalid, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 2);
    EXPECT_EQ(Interaction().Notices[1].Msg, u"No invalid links were found."_s);
    EXPECT_EQ(Interaction().Notices[1].Caption, u"Remove invalid links"_s);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 2);
    EXPECT_EQ(form->BTMesPointDeleteInvalid->toolTip(), u"Remove invalid links"_s);
    EXPECT_EQ(form->findChild<QLabel*>(u"LBMesPointLegendColor"_s)->palette().color(QPalette::Window),
              QColor(255, 199, 206));

    // A link to a value of no source is invalid; remove-invalid deletes it alone.
    link->AddLink(Point(1), u"elsewhere"_s);
    QTest::mouseClick(form->TB_MesPointLink, Qt::LeftButton);
    EXPECT_EQ(LinkRows(form->FMesPointLinks).filter(u"|invalid"_s), (QStringList{FirstName + u"|elsewhere|invalid"_s}));
    QTest::mouseClick(form->BTMesPointDeleteInvalid, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 2);
    EXPECT_TRUE(LinkRows(form->FMesPointLinks).filter(u"|invalid"_s).isEmpty());
    EXPECT_EQ(Interaction().Notices.size(), 2);
}

// Without a source file every link, as a loaded configuration brings it, is invalid and
// remove-invalid deletes them all.
TEST_P(MesPointLinkStageTest, WithoutASourceEveryLinkIsInvalid)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
    TKClass_KMesImportMesPointLink* link = form->MesImport()->GetMesPointLink();
    link->AddLink(Point(1), u"B1"_s);
    link->AddLink(Point(2), u"B2"_s);
    QTest::mouseClick(form->TB_MesPointLink, Qt::LeftButton);
    ASSERT_EQ(form->FMesPointLinks->rowCount(), 2);
    EXPECT_EQ(LinkRows(form->FMesPointLinks).filter(u"|invalid"_s).size(), 2);
    EXPECT_EQ(form->FMesPointLinks->item(1, 1)->background().color(), QColor(255, 199, 206));
    EXPECT_TRUE(form->FMesPointListData->topLevelItemCount() == 0);
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTMesPointDeleteInvalid, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 0);
    EXPECT_EQ(form->FMesPointLinks->rowCount(), 0);
    EXPECT_TRUE(Interaction().Notices.isEmpty());
}

// Link files: the question before existing links are replaced (declined: nothing changes),
// then the lines of [Import measure links]; a first key naming a source field becomes the link
// field, any other leaves it, and the links are replaced either way.
TEST_P(MesPointLinkStageTest, LinksAreImportedFromLinkFiles)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImportMesPointLink* link = form->MesImport()->GetMesPointLink();
    link->AddLink(Point(1), u"X9"_s);
    const QString byField = File(u"byfield.ini"_s);
    SaveTextFileUTF8(byField, u"[Other]\nA=B\n[Import measure links]\nSTAND=x\n'1'  ="_s + Point(2) + u"\n3=\n"_s);
    const QString byValue = File(u"byvalue.ini"_s);
    SaveTextFileUTF8(byValue, u"[Import measure links]\nX9="_s + Point(1) + u"\n"_s);
    const QString without = File(u"without.ini"_s);
    SaveTextFileUTF8(without, u"[Other]\nX9="_s + Point(1) + u"\n"_s);

    Interaction().Questions.clear();
    Interaction().QueueAnswer(mrNo);
    QTest::mouseClick(form->BTMesPointImport, Qt::LeftButton);
    ASSERT_EQ(Interaction().Questions.size(), 1);
    EXPECT_EQ(Interaction().Questions[0].Msg, MessageText(8959) + u"\r\n\r\n"_s + MessageText(5839));
    EXPECT_EQ(Interaction().Questions[0].Caption, MessageText(2303));
    EXPECT_EQ(link->FindMesPoint(u"X9"_s), Point(1));

    const auto import = [&](const QString& file) {
        Interaction().QueueAnswer(mrYes);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
        QTest::mouseClick(form->BTMesPointImport, Qt::LeftButton);
        TUiHarness::Process();
    };
    // The first key "STAND" is a source field and becomes the link field; its own line links
    // the value STAND to the unknown point "x" (invalid); "3=" is skipped.
    import(byField);
    EXPECT_EQ(link->LinkField(), u"STAND"_s);
    EXPECT_EQ(form->CBMesPointField->currentText(), u"STAND"_s);
    EXPECT_EQ(link->SourceItems(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(LinkRows(form->FMesPointLinks), (QStringList{SecondName + u"|1"_s, u"x|STAND|invalid"_s}));
    // First key "X9" is no field: the link field stays, the links are replaced.
    import(byValue);
    EXPECT_EQ(link->LinkField(), u"STAND"_s);
    EXPECT_EQ(LinkRows(form->FMesPointLinks), (QStringList{FirstName + u"|X9|invalid"_s}));
    // Without the section: the links are emptied.
    import(without);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, MesPointLinkStageTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---- The parameter link stage ----

// The grid's rows as "long|field|column|unit|factor", with "|invalid" for invalid rows.
QStringList ParameterRows(const QTableWidget* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << grid->item(r, c)->text();
        rows << cells.join(u'|') +
                    (grid->item(r, 0)->background().color() == QColor(255, 199, 206) ? u"|invalid"_s : QString());
    }
    return rows;
}

template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void ClickCell(QTableWidget* grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

int RowOf(const QTableWidget* grid, const QString& field)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1)->text() == field)
            return r;
    return -1;
}

class ParameterLinkStageTest : public ImportWizardTest {
protected:
    // The wizard on two points over a source with the given text, on the parameter stage of the
    // data type GWS (targets SMPNAME, SMPDATE, SMPTIME, numeric DEPTH, LEVEL, TEMP, text NOTE).
    TMeth_Import_MeasurementData* OpenStage(const QString& source)
    {
        TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
        const QString file = File(u"parameters.csv"_s);
        SaveTextFileUTF8(file, source);
        form->ImportFilePreview()->SetImportFile(file);
        form->ImportFilePreview()->SetImportTable(u";"_s);
        EXPECT_EQ(form->CBDataType->currentData().toString(), u"GWS"_s);
        QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
        return form;
    }
    const QString FSource = u"Depth;temp;LEVEL long;Remark;Name\n1,5;10;3;a;S1\n2,5;11;4;b;S2\n"_s;
};

// Linking by a drag either way and by double click; the factor "1" only for numbers; linked
// entries leave both lists and come back when removed; automatic linking by name and long name
// without regard to case; the search filters; the links survive a stage change.
TEST_P(ParameterLinkStageTest, ParametersAreLinkedByDragDoubleClickAndAutomatically)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage(FSource);
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImportParameterLink* link = form->MesImport()->GetParameterLink();
    EXPECT_EQ(Captions(form->FParameterListDB), (QStringList{u"DEPTH long"_s, u"LEVEL long"_s, u"NOTE long"_s,
                                                             u"Sample date"_s, u"Sample name"_s, u"Sample time"_s,
                                                             u"TEMP long"_s}));
    EXPECT_EQ(form->FParameterListDB->headerItem()->text(1), u"Database field name"_s);
    EXPECT_EQ(Captions(form->FParameterListData),
              (QStringList{u"Depth"_s, u"LEVEL long"_s, u"Name"_s, u"Remark"_s, u"temp"_s}));
    EXPECT_FALSE(form->BTParameterDelete->isEnabled());
    EXPECT_FALSE(form->BTParameterDeleteAll->isEnabled());

    // A drag inside one list, or onto the other stage's list, is refused.
    ClickEntry(form->FParameterListDB, u"DEPTH long"_s);
    EXPECT_FALSE(DragOnto(form->FParameterListDB, form->FParameterListDB, u"NOTE long"_s));
    {
        std::unique_ptr<QMimeData> data(form->FParameterListDB->mimeData({form->FParameterListDB->currentItem()}));
        EXPECT_FALSE(form->MesPointLink_DragOverDataSource(data.get()));
        EXPECT_TRUE(form->ParameterLink_DragOverDataSource(data.get()));
        EXPECT_FALSE(form->ParameterLink_DragOverParameters(data.get()));
    }
    // Parameter onto column, column onto parameter, double click.
    EXPECT_TRUE(DragOnto(form->FParameterListDB, form->FParameterListData, u"Remark"_s));
    ClickEntry(form->FParameterListData, u"Name"_s);
    EXPECT_TRUE(DragOnto(form->FParameterListData, form->FParameterListDB, u"NOTE long"_s));
    ClickEntry(form->FParameterListDB, u"Sample name"_s);
    ClickEntry(form->FParameterListData, u"Depth"_s, true);
    EXPECT_EQ(ParameterRows(form->FParameterLinks),
              (QStringList{u"DEPTH long|DEPTH|Remark||1"_s, u"NOTE long|NOTE|Name||"_s, u"Sample name|SMPNAME|Depth||"_s}));
    EXPECT_EQ(Captions(form->FParameterListData), (QStringList{u"LEVEL long"_s, u"temp"_s}));
    EXPECT_FALSE(Captions(form->FParameterListDB).contains(u"DEPTH long"_s));

    // Remove the focused row, then all: the entries are listed again.
    ClickCell(form->FParameterLinks, 0, 1);
    ASSERT_TRUE(form->BTParameterDelete->isEnabled());
    QTest::mouseClick(form->BTParameterDelete, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 2);
    EXPECT_TRUE(Captions(form->FParameterListDB).contains(u"DEPTH long"_s));
    EXPECT_TRUE(Captions(form->FParameterListData).contains(u"Remark"_s));
    QTest::mouseClick(form->BTParameterDeleteAll, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 0);
    EXPECT_EQ(form->FParameterListData->topLevelItemCount(), 5);

    // Automatic linking: by name (Depth, temp) and by long name, the factor "1"; then nothing more.
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTParameterAuto, Qt::LeftButton);
    EXPECT_EQ(ParameterRows(form->FParameterLinks),
              (QStringList{u"DEPTH long|DEPTH|Depth||1"_s, u"LEVEL long|LEVEL|LEVEL long||1"_s, u"TEMP long|TEMP|temp||1"_s}));
    EXPECT_TRUE(Interaction().Notices.isEmpty());
    QTest::mouseClick(form->BTParameterAuto, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, u"No further correspondence was found."_s);
    EXPECT_EQ(Interaction().Notices[0].Caption, u"Automatically link"_s);
    QTest::mouseClick(form->BTParameterDeleteInvalid, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 2);
    EXPECT_EQ(Interaction().Notices[1].Msg, u"No invalid links were found."_s);
    EXPECT_EQ(form->BTParameterDeleteInvalid->toolTip(), u"Remove invalid links"_s);
    EXPECT_EQ(form->findChild<QLabel*>(u"LBParameterLegendColor"_s)->palette().color(QPalette::Window),
              QColor(255, 199, 206));

    // The searches: long name or field name, without regard to case.
    QTest::keyClicks(form->EDParameterSearch, u"smpd"_s);
    EXPECT_EQ(Captions(form->FParameterListDB), (QStringList{u"Sample date"_s}));
    QTest::keyClicks(form->EDParameterDataSearch, u"REM"_s);
    EXPECT_EQ(Captions(form->FParameterListData), (QStringList{u"Remark"_s}));
    QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 3);
    EXPECT_EQ(form->FParameterLinks->rowCount(), 3);
}

// Link files: 8891 without a data type; the question before links are replaced; "0,5*Col"
// gives the factor 0,5, a side without "*" is the column with "1" for numbers; a field the data
// type lacks stays an invalid row without long name and unit, completed by a change of the data
// type that has it, else deleted by remove-invalid.
TEST_P(ParameterLinkStageTest, LinksAreImportedFromLinkFilesAndCompletedByTheDataType)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage(FSource);
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImportParameterLink* link = form->MesImport()->GetParameterLink();
    const TKClass_MeasurementDataType* lab = form->ParameterLink_GetDataType(u"LAB"_s);
    ASSERT_NE(lab, nullptr);
    QString labField;
    for (const TKClass_FieldDef* parameter : lab->Parameters())
        if (parameter && !form->ParameterLink_GetDataType(u"GWS"_s)->FIELDDEFS_DATTYPE_FindFieldDef(parameter->Field_Name()))
            labField = parameter->Field_Name();
    ASSERT_FALSE(labField.isEmpty());
    const QString file = File(u"parameters.ini"_s);
    SaveTextFileUTF8(file, u"[Import measure links]\nDEPTH=Remark\n[Import parameter links]\n"
                           u"DEPTH=0,5*Depth\nLEVEL=LEVEL long\nTEMP=x*temp  \nNOTE=Remark\nUNKNOWN=2*Name\n"_s +
                               labField + u"=0.25*Name\n"_s);
    const auto import = [&](QMessageBox::StandardButton answer) {
        Interaction().QueueAnswer(answer == QMessageBox::Yes ? mrYes : mrNo);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
        QTest::mouseClick(form->BTParameterImport, Qt::LeftButton);
        TUiHarness::Process();
    };

    // No data type chosen.
    form->CBDataType->setCurrentIndex(-1);
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTParameterImport, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, u"Choose the datatype into which the data is to be imported."_s);
    EXPECT_EQ(Interaction().Notices[0].Caption, MessageText(form->MethodCaptionID()));
    form->CBDataType->setCurrentIndex(form->CBDataType->findData(u"GWS"_s));

    // Existing links and a declined question: nothing changes.
    ClickEntry(form->FParameterListDB, u"Sample name"_s);
    ClickEntry(form->FParameterListData, u"Name"_s, true);
    ASSERT_EQ(link->LinkTable()->GetRecordCount(), 1);
    Interaction().Questions.clear();
    Interaction().QueueAnswer(mrNo);
    QTest::mouseClick(form->BTParameterImport, Qt::LeftButton);
    ASSERT_EQ(Interaction().Questions.size(), 1);
    EXPECT_EQ(Interaction().Questions[0].Msg, MessageText(8959) + u"\r\n\r\n"_s + MessageText(5839));
    EXPECT_EQ(ParameterRows(form->FParameterLinks), (QStringList{u"Sample name|SMPNAME|Name||"_s}));

    import(QMessageBox::Yes);
    const QStringList imported{u"|UNKNOWN|Name||2|invalid"_s,
                               u"|"_s + labField + u"|Name||0.25|invalid"_s,
                               u"DEPTH long|DEPTH|Depth||0.5"_s,
                               u"LEVEL long|LEVEL|LEVEL long||1"_s,
                               u"NOTE long|NOTE|Remark||"_s,
                               u"TEMP long|TEMP|temp||1"_s};
    QStringList shown = ParameterRows(form->FParameterLinks);
    EXPECT_EQ(shown.size(), 6);
    for (const QString& row : imported)
        EXPECT_TRUE(shown.contains(row)) << row.toStdString() << " in " << shown.join(u", "_s).toStdString();

    // Choosing LAB in the list completes its field's row through the data type.
    const TKClass_FieldDef* labDef = lab->FIELDDEFS_DATTYPE_FindFieldDef(labField);
    form->CBDataType->setFocus();
    const int labIndex = form->CBDataType->findData(u"LAB"_s);
    while (form->CBDataType->currentIndex() != labIndex)
        QTest::keyClick(form->CBDataType, labIndex > form->CBDataType->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(link->DataType(), u"LAB"_s);
    EXPECT_TRUE(ParameterRows(form->FParameterLinks)
                    .contains(labDef->Field_Long() + u"|"_s + labField + u"|Name|"_s + labDef->Field_Unit() + u"|0.25"_s))
        << ParameterRows(form->FParameterLinks).join(u", "_s).toStdString();
    // Back on GWS the GWS rows are valid again; remove-invalid deletes the two foreign rows.
    while (form->CBDataType->currentIndex() != form->CBDataType->findData(u"GWS"_s))
        QTest::keyClick(form->CBDataType, form->CBDataType->findData(u"GWS"_s) > form->CBDataType->currentIndex()
                                              ? Qt::Key_Down
                                              : Qt::Key_Up);
    EXPECT_EQ(ParameterRows(form->FParameterLinks).filter(u"|invalid"_s).size(), 2);
    QTest::mouseClick(form->BTParameterDeleteInvalid, Qt::LeftButton);
    EXPECT_EQ(link->LinkTable()->GetRecordCount(), 4);
    EXPECT_TRUE(ParameterRows(form->FParameterLinks).filter(u"|invalid"_s).isEmpty());
}

// The hint of a source column: its name, "  Content: " and its first ten non-empty values
// joined by "; ", cut to 120 characters with "..."; the factor dialog only in the factor column
// of a numeric parameter, 4 decimals, step 1, no limits, stored with "." as separator.
TEST_P(ParameterLinkStageTest, SourceHintsAndTheFactorDialog)
{
    SQLITE_ONLY();
    QString source = u"Depth;Long;Remark\n"_s;
    for (int i = 1; i <= 12; ++i)
        source += (i == 3 ? QString() : QString::number(i)) + u";"_s + QString(20, QChar(u'a' + i)) + u";r\n"_s;
    TMeth_Import_MeasurementData* form = OpenStage(source);
    ASSERT_FALSE(HasFailure());
    // The hint as the pointer's rest over the entry shows it.
    const auto hint = [&](const QString& column) {
        const QList<QTreeWidgetItem*> found = form->FParameterListData->findItems(column, Qt::MatchExactly);
        if (found.isEmpty())
            return QString();
        QToolTip::hideText();
        QWidget* viewport = form->FParameterListData->viewport();
        const QPoint point = form->FParameterListData->visualItemRect(found.first()).center();
        QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    EXPECT_EQ(hint(u"Depth"_s), u"Depth  Content: 1; 2; 4; 5; 6; 7; 8; 9; 10"_s);
    QStringList longValues;
    for (int i = 1; i <= 10; ++i)
        longValues << QString(20, QChar(u'a' + i));
    const QString full = u"Long  Content: "_s + longValues.join(u"; "_s);
    EXPECT_EQ(hint(u"Long"_s), full.left(120) + u"..."_s);
    EXPECT_EQ(hint(u"Remark"_s).size(), QString(u"Remark  Content: "_s).size() + 10 * 3 - 2);

    ClickEntry(form->FParameterListDB, u"DEPTH long"_s);
    ClickEntry(form->FParameterListData, u"Depth"_s, true);
    ClickEntry(form->FParameterListDB, u"NOTE long"_s);
    ClickEntry(form->FParameterListData, u"Remark"_s, true);
    const int depth = RowOf(form->FParameterLinks, u"DEPTH"_s);
    const int note = RowOf(form->FParameterLinks, u"NOTE"_s);
    ASSERT_GE(depth, 0);
    ASSERT_GE(note, 0);
    {
        // Neither another column nor a text parameter opens the dialog.
        TModalDialogDriver driver;
        ClickCell(form->FParameterLinks, depth, 2);
        ClickCell(form->FParameterLinks, note, 4);
        TUiHarness::Process();
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    struct TCase {
        const char* Typed;
        const char* Stored;
    };
    for (const TCase& c : {TCase{"0.5", "0.5"}, TCase{"12.3456", "12.3456"}, TCase{"-2", "-2"}}) {
        SCOPED_TRACE(c.Typed);
        TModalDialogDriver driver;
        QString caption;
        QString prompt;
        int decimals = -1;
        double step = 0;
        double minimum = -1;
        double maximum = -1;
        QPoint topLeft;
        QSize size;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            caption = Child<TKolvexLabel>(dialog, "LB1")->text();
            prompt = Child<TKolvexLabel>(dialog, "LB2")->text();
            auto* edit = Child<TKolvexSpinEdit>(dialog, "EDReal");
            decimals = edit->FloatDecimals();
            step = edit->Increment();
            minimum = edit->MinValue();
            maximum = edit->MaxValue();
            topLeft = record.Geometry.topLeft();
            size = record.Geometry.size();
            edit->setText(QString::fromLatin1(c.Typed));
            QTest::mouseClick(Child<TKolvexSpeedButton>(dialog, "BtOK"), Qt::LeftButton);
        });
        const int row = RowOf(form->FParameterLinks, u"DEPTH"_s);
        const QRect cell = form->FParameterLinks->visualItemRect(form->FParameterLinks->item(row, 4));
        const QPoint corner = form->FParameterLinks->viewport()->mapToGlobal(cell.topRight());
        ClickCell(form->FParameterLinks, row, 4);
        TUiHarness::Process();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(caption, u"DEPTH long"_s);
        EXPECT_EQ(prompt, u"Factor:"_s);
        EXPECT_EQ(decimals, 4);
        EXPECT_EQ(step, 1);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, 0);
        // At the cell's top right corner, moved left as far as the screen needs.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(topLeft.x(), std::min(corner.x(), screen.x() + screen.width() - size.width()));
        EXPECT_EQ(topLeft.y(), corner.y());
        EXPECT_EQ(form->FParameterLinks->item(RowOf(form->FParameterLinks, u"DEPTH"_s), 4)->text(),
                  QString::fromLatin1(c.Stored));
    }
}

// Colours of the lists: a source column hidden in the preview is grey, one named by the
// layout's field list blue; without a source every link row is invalid.
TEST_P(ParameterLinkStageTest, ListColoursAndLinksWithoutSource)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage(FSource);
    ASSERT_FALSE(HasFailure());
    const auto colour = [&](const QString& column) {
        const QList<QTreeWidgetItem*> found = form->FParameterListData->findItems(column, Qt::MatchExactly);
        return found.isEmpty() ? QColor() : found.first()->foreground(0).color();
    };
    TKolvexCxTableView* view = form->ImportFilePreview()->KolvexCxGrid()->KolvexRootLevelView();
    ASSERT_NE(view, nullptr);
    view->SetColumnVisible(u"Remark"_s, false);
    QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    EXPECT_EQ(colour(u"Remark"_s), QColor(128, 128, 128));
    EXPECT_NE(colour(u"Depth"_s), QColor(128, 128, 128));
    EXPECT_NE(colour(u"Depth"_s), QColor(0, 0, 255));
    TKOwned<TKClass_FieldDefs> layout = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    layout->AddField(u"Depth"_s, u"N"_s, 8, 2);
    form->ImportFilePreview()->ImportHelper()->ImportData()->SetTableClassData(layout.release());
    QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    EXPECT_EQ(colour(u"Depth"_s), QColor(0, 0, 255));
    // Every data-type field is drawn in the default colour; in the list layout the value
    // table's further fields are offered too, in blue.
    QStringList ownFields;
    for (int i = 0; i < form->FParameterListDB->topLevelItemCount(); ++i) {
        EXPECT_NE(form->FParameterListDB->topLevelItem(i)->foreground(0).color(), QColor(0, 0, 255));
        ownFields << form->FParameterListDB->topLevelItem(i)->text(1);
    }
    form->MesImport()->GetDataSource()->SetImportFormat(kmipfo_ldm);
    QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    int extra = 0;
    for (int i = 0; i < form->FParameterListDB->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = form->FParameterListDB->topLevelItem(i);
        const bool own = ownFields.contains(item->text(1));
        extra += own ? 0 : 1;
        EXPECT_EQ(item->foreground(0).color() == QColor(0, 0, 255), !own) << item->text(1).toStdString();
    }
    EXPECT_GT(extra, 0);
}

// In a sample import the sample table's fields are offered with "#" in front, drawn in blue,
// and linked like parameters.
TEST_P(ParameterLinkStageTest, SampleTableFieldsAreOfferedInBlue)
{
    SQLITE_ONLY();
    auto* types = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
    ASSERT_NE(types, nullptr);
    BuildTestObjectType(*types);
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_ObjectQuery, {Point(1)}));
    ASSERT_TRUE(form->ImportSamples());
    const QString file = File(u"samples.csv"_s);
    SaveTextFileUTF8(file, u"Depth;Remark\n1;a\n"_s);
    form->ImportFilePreview()->SetImportFile(file);
    form->ImportFilePreview()->SetImportTable(u";"_s);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    QTreeWidgetItem* sampleField = nullptr;
    int sampleFields = 0;
    for (int i = 0; i < form->FParameterListDB->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = form->FParameterListDB->topLevelItem(i);
        const bool blue = item->foreground(0).color() == QColor(0, 0, 255);
        EXPECT_EQ(blue, item->text(1).startsWith(u'#')) << item->text(1).toStdString();
        if (item->text(1).startsWith(u'#')) {
            ++sampleFields;
            sampleField = item;
        }
    }
    ASSERT_GT(sampleFields, 0);
    const QString name = sampleField->text(1);
    QTest::mouseClick(form->FParameterListDB->viewport(), Qt::LeftButton, {},
                      form->FParameterListDB->visualItemRect(sampleField).center());
    ClickEntry(form->FParameterListData, u"Remark"_s, true);
    const int row = RowOf(form->FParameterLinks, name);
    ASSERT_GE(row, 0);
    EXPECT_EQ(form->FParameterLinks->item(row, 2)->text(), u"Remark"_s);
    EXPECT_NE(form->FParameterLinks->item(row, 0)->background().color(), QColor(255, 199, 206));
    EXPECT_TRUE(form->FParameterListDB->findItems(name, Qt::MatchExactly, 1).isEmpty());
}

// Without a source every parameter link, as a configuration brings it, is invalid; remove
// invalid deletes them all.
TEST_P(ParameterLinkStageTest, WithoutASourceEveryLinkIsInvalid)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
    TKOwned<TKClass_KMesImport> loaded = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    loaded->GetParameterLink()->SetDataType(u"GWS"_s);
    loaded->GetParameterLink()->ImportLinks(form->ParameterLink_GetDataType(u"GWS"_s),
                                            {u"DEPTH=Depth"_s, u"LEVEL=Level"_s});
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    form->TakeOverConfiguration(*loaded, kmilc_ParameterLink);
    EXPECT_EQ(ParameterRows(form->FParameterLinks),
              (QStringList{u"DEPTH long|DEPTH|Depth||1|invalid"_s, u"LEVEL long|LEVEL|Level||1|invalid"_s}));
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTParameterDeleteInvalid, Qt::LeftButton);
    EXPECT_EQ(form->MesImport()->GetParameterLink()->LinkTable()->GetRecordCount(), 0);
    EXPECT_EQ(form->FParameterLinks->rowCount(), 0);
    EXPECT_TRUE(Interaction().Notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ParameterLinkStageTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---- The execution stage ----

// The source of the execution tests: two new records, one for an unknown point, one on the date
// of the stored record of point 1, one without values and one whose DEPTH is no number.
const QString kExecuteSource = u"POINT;DATUM;DEPTH;TEMP;NOTE\n"
                               u"B1;05/03/2024;1,5;10;a\n"
                               u"B2;06/03/2024;2,5;11;b\n"
                               u"X9;05/03/2024;3;12;c\n"
                               u"B1;01/02/2024;7;13;d\n"
                               u"B2;07/03/2024;;;\n"
                               u"B2;08/03/2024;abc;14;e\n"_s;

class ExecuteStageTest : public ImportWizardTest {
protected:
    // The wizard on two points over the source, linked to GWS (SMPDATE, DEPTH, TEMP, NOTE), on
    // the execution stage; point 1 holds a GWS record of 01.02.2024.
    TMeth_Import_MeasurementData* OpenStage(const QString& source = kExecuteSource)
    {
        InsertSample(u"GWS"_s, Point(1), {u"9"_s, u"2"_s, u"5"_s});
        TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_MesQuery, {Point(1), Point(2)}));
        const QString file = File(u"execute.csv"_s);
        SaveTextFileUTF8(file, source);
        form->ImportFilePreview()->SetImportFile(file);
        form->ImportFilePreview()->SetImportTable(u";"_s);
        TKClass_KMesImport* import = form->MesImport();
        import->GetDataSource()->SetDateFormat(u"DD/MM/YYYY"_s);
        import->GetMesPointLink()->ImportLinks({Point(1) + u"=B1"_s, Point(2) + u"=B2"_s}, true);
        import->GetMesPointLink()->PrepareAddedLinks(u"POINT"_s);
        TKClass_MeasurementDataType& gws = DataType(u"GWS"_s);
        EXPECT_EQ(import->GetParameterLink()->DataType(), u"GWS"_s);
        import->GetParameterLink()->SetupDataTypeFields(&gws, false);
        import->GetParameterLink()->ImportLinks(
            &gws, {u"SMPDATE=DATUM"_s, u"DEPTH=DEPTH"_s, u"TEMP=TEMP"_s, u"NOTE=NOTE"_s});
        QTest::mouseClick(form->TB_Execute, Qt::LeftButton);
        TUiHarness::Process();
        return form;
    }
    static TKolvexCxTableView* View(TMeth_Import_MeasurementData* form)
    {
        auto* grid = form->findChild<TKolvexCxGrid*>(u"FExecutePreview"_s);
        return grid ? grid->KolvexRootLevelView() : nullptr;
    }
    static QStringList Counters(TMeth_Import_MeasurementData* form)
    {
        return {form->LBCNew->text(), form->LBCUpdate->text(), form->LBCKeep->text(), form->LBCNoImport->text()};
    }
    static QStringList CounterTexts(int added, int updated, int kept, int notImported)
    {
        return {MessageText(8926) + u": "_s + QString::number(added), MessageText(8927) + u": "_s + QString::number(updated),
                MessageText(8928) + u": "_s + QString::number(kept),
                MessageText(8925) + u": "_s + QString::number(notImported)};
    }
    // The values of the field in the rows the preview shows.
    static QStringList Shown(TKolvexCxTableView* view, const QString& field)
    {
        QStringList values;
        for (int r = 0; r < view->ViewRowCount(); ++r)
            values << view->RecordOfViewRow(r)->GetValue(field);
        return values;
    }
    // Clicks the box of a check box or radio button, as a user ticks it.
    static void Tick(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    static void ChooseFilter(TMeth_Import_MeasurementData* form, int index)
    {
        form->CBPreviewFilter->setCurrentIndex(index);
        Q_EMIT form->CBPreviewFilter->activated(index);
    }
    qsizetype StoredCount(int point) { return Stored(u"GWS"_s, Point(point))->GetRecordCount(); }
};

// Entering the stage loads the options and builds the preview; each switch writes its option
// and rebuilds the counters; the search list and the update radios follow updating, the
// overwrite legend its type; the detailed-protocol switch only writes.
TEST_P(ExecuteStageTest, OptionsAreBoundToTheDefinitionAndRebuildThePreview)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    TKClass_KMesImport* import = form->MesImport();
    EXPECT_TRUE(form->PNExecute->isVisible());
    EXPECT_TRUE(form->CBAddRecords->isChecked());
    EXPECT_FALSE(form->CBUpdateRecords->isChecked());
    EXPECT_TRUE(form->RBUpdateFull->isChecked());
    EXPECT_EQ(form->CBSearchField->currentText(), MessageText(1944) + u"/"_s + MessageText(1945));
    // B1 and B2 new, the invalid DEPTH is still a new record; X9 and the empty one not imported.
    EXPECT_EQ(Counters(form), CounterTexts(3, 0, 1, 2));
    for (QWidget* greyed : std::initializer_list<QWidget*>{form->CBSearchField, form->LBSearchField, form->RBUpdateFull,
                                                            form->RBUpdatePart, form->RBIgnore,
                                                            form->LegendTexts[3], form->LegendSwatches[3]})
        EXPECT_FALSE(greyed->isEnabled()) << greyed->objectName().toStdString();
    EXPECT_TRUE(form->CBOptionsAutoDate->isEnabled()) << "GWS has a date";
    EXPECT_TRUE(form->CBOptionsDetailProtocol->isVisible());

    Tick(form->CBUpdateRecords);
    EXPECT_TRUE(import->GetOptions()->Records()->UpdateRecords());
    EXPECT_EQ(Counters(form), CounterTexts(3, 1, 0, 2));
    EXPECT_TRUE(form->CBSearchField->isEnabled());
    EXPECT_TRUE(form->RBUpdatePart->isEnabled());
    EXPECT_TRUE(form->LegendTexts[3]->isEnabled());
    EXPECT_EQ(form->LegendTexts[3]->text(), MessageText(8913));
    Tick(form->RBUpdatePart);
    EXPECT_EQ(import->GetOptions()->Records()->GetUpdateType(), kmirup_Extend);
    EXPECT_EQ(form->LegendTexts[3]->text(), MessageText(8914));
    Tick(form->RBIgnore);
    EXPECT_EQ(import->GetOptions()->Records()->GetUpdateType(), kmirup_Ignore);
    EXPECT_EQ(Counters(form), CounterTexts(3, 0, 1, 2)) << "the stored record is kept";
    EXPECT_EQ(form->LegendTexts[3]->text(), MessageText(8913));
    form->CBSearchField->setCurrentIndex(1);
    Q_EMIT form->CBSearchField->activated(1);
    EXPECT_EQ(import->GetOptions()->Records()->GetSearchBy(), kmirsb_SmpName);
    EXPECT_EQ(Counters(form), CounterTexts(4, 0, 0, 2)) << "no names to find the stored record by";

    Tick(form->CBAddRecords);
    EXPECT_FALSE(import->GetOptions()->Records()->AddRecords());
    EXPECT_EQ(Counters(form), CounterTexts(0, 0, 0, 6));

    // The field options, each through its control.
    TKClass_KMesImportOptionsValidation* validation = import->GetOptions()->Validation();
    const struct {
        QCheckBox* Box;
        std::function<bool()> Option;
    } switches[] = {
        {form->CBOptionsRoundNumber, [&] { return validation->RoundNumbers(); }},
        {form->CBOptionsCutText, [&] { return validation->CutTexts(); }},
        {form->CBOptionsIgnorePlausi, [&] { return validation->IgnorePlausibility(); }},
        {form->CBOptionsAutoDate, [&] { return validation->EnterMissingDate(); }},
        {form->CBOptionsDetailProtocol, [&] { return validation->DetailedProtocol(); }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.Box->objectName().toStdString());
        const bool before = s.Option();
        Tick(s.Box);
        EXPECT_NE(s.Option(), before);
        EXPECT_EQ(s.Option(), s.Box->isChecked());
    }
    form->EdAutoDate->setDate(QDate(2024, 3, 6));
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(validation->MissingDate())), QDate(2024, 3, 6));
    // Entering the sample-name field asks for the name in the input dialog.
    {
        TModalDialogDriver driver;
        QString prompt;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            if (const auto* label = dialog->findChild<QLabel*>(u"LB1"_s))
                prompt = label->text();
            auto* edit = dialog->findChild<QLineEdit*>(u"EDString"_s);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->maxLength(), 40);
            edit->selectAll();
            QTest::keyClicks(edit, u"Imported"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        form->EDAutoName->setFocus();
        TUiHarness::Process();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(prompt, MessageText(8942) + u":"_s);
    }
    EXPECT_EQ(validation->MissingSampleName(), u"Imported"_s);
    EXPECT_EQ(form->EDAutoName->text(), u"Imported"_s);
    EXPECT_FALSE(form->EDAutoName->hasFocus()) << "the focus moves on";

    // A stage change and back loads the definition's options into the controls.
    validation->SetCutTexts(false);
    import->GetOptions()->Records()->SetAddRecords(true);
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    EXPECT_EQ(View(form), nullptr) << "the preview grid goes with the stage";
    QTest::mouseClick(form->TB_Execute, Qt::LeftButton);
    EXPECT_FALSE(form->CBOptionsCutText->isChecked());
    EXPECT_TRUE(form->CBAddRecords->isChecked());
    EXPECT_NE(View(form), nullptr);
}

// The preview binds the import table with its state columns hidden and only the linked
// parameters shown unless all are asked for; each filter entry shows the records of its state;
// colours and hints come from the record infos.
TEST_P(ExecuteStageTest, ThePreviewIsFilteredColouredAndHinted)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    TKolvexCxTableView* view = View(form);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->KolvexTable(), form->MesImport()->ImportTable());
    for (const char* name : {"MIMPRECVALSTATE", "MIMPRECUPDSTATE", "MIMPRECWRISTATE", "SMPID", "INVTYPE", "LEVEL"})
        EXPECT_FALSE(view->IsColumnVisible(QString::fromLatin1(name))) << name;
    for (const char* name : {"INVID", "SMPDATE", "DEPTH", "TEMP", "NOTE"})
        EXPECT_TRUE(view->IsColumnVisible(QString::fromLatin1(name))) << name;
    Tick(form->CBShowAllParams);
    EXPECT_TRUE(view->IsColumnVisible(u"LEVEL"_s));
    Tick(form->CBShowAllParams);
    EXPECT_FALSE(view->IsColumnVisible(u"LEVEL"_s));

    ASSERT_EQ(form->CBPreviewFilter->count(), 9);
    EXPECT_EQ(form->CBPreviewFilter->itemText(5), MessageText(8921));
    const struct {
        int Entry;
        QStringList Depths;
    } filters[] = {
        {0, {u"1.5"_s, u"2.5"_s, u"3"_s, u"7"_s, QString(), u"abc"_s}},
        {1, {u"1.5"_s, u"2.5"_s, u"abc"_s}},   // new
        {3, {u"7"_s}},                         // kept: the source record of the stored date
        {4, {u"3"_s, QString()}},              // not imported
        {5, {u"abc"_s}},                       // with errors
        {7, {}},                               // overwritten: updating is off
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(form->CBPreviewFilter->itemText(f.Entry).toStdString());
        ChooseFilter(form, f.Entry);
        EXPECT_EQ(Shown(view, u"DEPTH"_s), f.Depths);
    }
    ChooseFilter(form, 0);
    EXPECT_FALSE(view->State_HasActiveFilter());

    // Colours and hints of the cells.
    const TKClass_Table* table = form->MesImport()->ImportTable();
    const qint32 depth = table->GetFieldDefs()->FindFieldIndex(u"DEPTH"_s);
    const qint32 level = table->GetFieldDefs()->FindFieldIndex(u"LEVEL"_s);
    const auto background = [&](int row, qint32 field) {
        return view->CellDrawInfo(view->RecordOfViewRow(row), field, row, false, false).Background;
    };
    const auto info = [&](int row) {
        return static_cast<const TKClass_KMesImportRecordInfo*>(view->RecordOfViewRow(row)->RecordClassData());
    };
    EXPECT_EQ(background(0, depth), 0x6BC2A6u) << "new linked value (166, 194, 107)";
    EXPECT_EQ(background(0, level), 0xFFFFFFu) << "nothing imported into an unlinked field";
    EXPECT_EQ(background(5, depth), 0x4D50C0u) << "invalid value (192, 80, 77)";
    EXPECT_EQ(background(2, depth), 0xFFFFFFu) << "not imported";
    const auto hint = [&](int row, qint32 field) {
        return view->GetCellHint(view->RecordOfViewRow(row), field, QRect(0, 0, 100, 20), QPoint(0, 19), nullptr);
    };
    EXPECT_EQ(hint(0, level), MessageText(8949));
    EXPECT_EQ(hint(5, depth), info(5)->GetValueInfos()->FindValueInfo(depth)->GetCellHint());
    EXPECT_FALSE(hint(5, depth).isEmpty());
    EXPECT_EQ(hint(2, depth), info(2)->GetRecordStateText(false));
    EXPECT_EQ(hint(3, depth), GetResMessage(11264)) << "kept while updating is off";

    // Overwritten contents after switching updating on.
    Tick(form->CBUpdateRecords);
    view = View(form);
    ASSERT_NE(view, nullptr);
    ChooseFilter(form, 7);
    EXPECT_EQ(Shown(view, u"DEPTH"_s), QStringList{u"7"_s});
    EXPECT_EQ(hint(0, depth), GetResMessageFmt(11283, {u"9"_s}));
    EXPECT_EQ(background(0, depth), 0xC7A1B2u) << "overwrite (178, 161, 199)";
    EXPECT_EQ(background(0, level), 0xBCE4D7u) << "kept contents of an update (215, 228, 188)";
    EXPECT_EQ(hint(0, level), MessageText(8950));
}

// The legend's swatches carry the colours the record infos give the cells of each decision;
// its switch is stored as 1 or 0 and read again by the next form.
TEST_P(ExecuteStageTest, TheLegendMatchesTheCellColoursAndItsSwitchIsKept)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    const auto swatch = [&](int i) {
        return KolvexCxWindowsColor(form->LegendSwatches[i]->palette().color(QPalette::Window));
    };
    const auto drawn = [](TKMesImportRecordState state, std::function<void(TKClass_KMesImportRecordInfo&)> prepare,
                          bool linked, bool calculated) {
        TKOwned<TKClass_KMesImportRecordInfo> info = TK_Kolvex::CreateRoot<TKClass_KMesImportRecordInfo>();
        info->SetRecordState(state);
        if (prepare)
            prepare(*info);
        return info->GetCellDrawInfo(8, linked, calculated).BackColor;
    };
    const struct {
        const char* Name;
        int Swatch;
        quint32 Rgb;
        quint32 Drawn;
        quint16 Text;
    } legend[] = {
        {"not imported", 0, 0xFFFFFF, drawn(kmirs_WithoutData, {}, true, false), 8910},
        {"kept", 1, 0xBCE4D7, drawn(kmirs_UpdateImport, {}, false, false), 8911},
        {"new", 2, 0x6BC2A6, drawn(kmirs_NewImport, {}, true, false), 8912},
        {"overwrite", 3, 0xC7A1B2,
         drawn(kmirs_UpdateImport, [](TKClass_KMesImportRecordInfo& i) { i.GetValueInfos()->AddUpdateInfo(8, u"x"_s); },
               true, false),
         8913},
        {"error", 4, 0x4D50C0,
         drawn(kmirs_NewImport, [](TKClass_KMesImportRecordInfo& i) { i.AddValidInfo(8, kmivs_IsInValid, u"x"_s); },
               true, false),
         8916},
        {"required", 5, 0x9597D9,
         drawn(kmirs_NewImport, [](TKClass_KMesImportRecordInfo& i) { i.AddValidInfo(8, kmivs_IsInValidEmpty, u"x"_s); },
               true, false),
         8917},
        {"calculated", 6, 0xD7B395, drawn(kmirs_NewImport, {}, false, true), 8933},
    };
    for (const auto& l : legend) {
        SCOPED_TRACE(l.Name);
        EXPECT_EQ(swatch(l.Swatch), l.Rgb);
        EXPECT_EQ(swatch(l.Swatch), l.Drawn);
        EXPECT_EQ(form->LegendTexts[l.Swatch]->text(), MessageText(l.Text));
    }

    EXPECT_TRUE(form->CBShowLegend->isChecked()) << "shown by default";
    EXPECT_TRUE(form->PNLegend->isVisible());
    Tick(form->CBShowLegend);
    EXPECT_FALSE(form->PNLegend->isVisible());
    EXPECT_EQ(ReadSystemRegistryInteger(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, -1), 0);
    form->Free();
    TUiHarness::Process();
    TMeth_Import_MeasurementData* second = OpenWizard(AddNode(komnk_MesQuery, {Point(1)}));
    EXPECT_FALSE(second->CBShowLegend->isChecked()) << "read again at start";
    QTest::mouseClick(second->TB_Execute, Qt::LeftButton);
    EXPECT_FALSE(second->PNLegend->isVisible());
    Tick(second->CBShowLegend);
    EXPECT_EQ(ReadSystemRegistryInteger(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, -1), 1);
}

// With no new and no updated record the import refuses with 8931, even with a record kept.
TEST_P(ExecuteStageTest, NothingToWriteRefusesTheImport)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage(u"POINT;DATUM;DEPTH;TEMP;NOTE\nB1;01/02/2024;7;13;d\n"_s);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Counters(form), CounterTexts(0, 0, 1, 0));
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, MessageText(8931));
    EXPECT_EQ(Interaction().Notices[0].Caption, u"Import"_s);
    EXPECT_TRUE(Interaction().Questions.isEmpty());
    EXPECT_EQ(StoredCount(1), 1);
    EXPECT_FALSE(form->Execute_ProtocolShown());

    // The protocol preview: the definition's lines in a protocol window with the caption.
    TModalDialogDriver driver;
    QString title;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        title = record.Title;
        QTimer::singleShot(0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
    });
    QTest::mouseClick(form->BTProtokoll, Qt::LeftButton);
    TUiHarness::Process();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(title, u"Import"_s);
    EXPECT_TRUE(form->MesImport()->ImportProtocol().contains(MessageText(8928) + u": 1"_s))
        << form->MesImport()->ImportProtocol().join(u'\n').toStdString();
}

// Performing: No writes nothing; Yes writes the new records
// and shows the protocol with every option disabled; a cancel in the progress window stops
// after the records written so far and says so; a second import starts from a new preview.
TEST_P(ExecuteStageTest, PerformingTheImportWritesAndShowsTheProtocol)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    Interaction().QueueAnswer(mrNo);
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_EQ(Interaction().Questions.size(), 1);
    EXPECT_EQ(Interaction().Questions[0].Msg, MessageText(8932) + u"\r\n\r\n"_s + MessageText(5839));
    EXPECT_EQ(StoredCount(1), 1);
    EXPECT_EQ(StoredCount(2), 0);
    EXPECT_FALSE(form->Execute_ProtocolShown());

    // A cancel after the second record of three.
    Interaction().CancelAtStep = 2;
    Interaction().Notices.clear();
    Interaction().QueueAnswer(mrYes);
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, MessageText(8955));
    EXPECT_EQ(StoredCount(1) + StoredCount(2), 3) << "the stored record and two written";
    EXPECT_TRUE(form->Execute_ProtocolShown());
    EXPECT_TRUE(form->MemoProtocoll->isVisible());
    EXPECT_EQ(form->MemoProtocoll->toPlainText(), form->MesImport()->ImportProtocol().join(u'\n'));
    EXPECT_TRUE(form->MemoProtocoll->toPlainText().contains(GetResMessageFmt(11275, {2})));
    EXPECT_EQ(View(form), nullptr) << "the grid is gone";
    for (QWidget* off : std::initializer_list<QWidget*>{form->CBAddRecords, form->CBUpdateRecords, form->CBOptionsRoundNumber,
                                                         form->CBOptionsAutoDate, form->LBCNew, form->LBCNoImport,
                                                         form->BTExecuteNow, form->BTProtokoll})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();

    // A new preview from the database as it now is: the record left is written.
    Interaction().CancelAtStep = 0;
    QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
    QTest::mouseClick(form->TB_Execute, Qt::LeftButton);
    EXPECT_FALSE(form->Execute_ProtocolShown());
    EXPECT_EQ(Counters(form), CounterTexts(1, 0, 3, 2));
    Interaction().Notices.clear();
    Interaction().QueueAnswer(mrYes);
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, MessageText(8954));
    EXPECT_EQ(StoredCount(1) + StoredCount(2), 4);

    // The protocol is saved as the memo shows it.
    const QString saved = File(u"protocol.txt"_s);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, saved); });
        QTest::mouseClick(form->BTSaveProtocol, Qt::LeftButton);
        TUiHarness::Process();
    }
    EXPECT_EQ(LoadTextFile(saved).trimmed(), form->MemoProtocoll->toPlainText().trimmed());
}

// A data type without date and time: the preview hides the sample date and time, the
// missing-date switch and its field are greyed; with a date both come back.
TEST_P(ExecuteStageTest, ADataTypeWithoutDateAndTimeHidesThem)
{
    SQLITE_ONLY();
    for (const bool withoutDate : {true, false}) {
        SCOPED_TRACE(withoutDate ? "without date and time" : "with them");
        DataType(u"GWS"_s).SetOptionBit(TKClass_MeasurementDataType::OptWithoutDateTime, withoutDate);
        TMeth_Import_MeasurementData* form = OpenStage(u"POINT;DATUM;DEPTH;TEMP;NOTE\nB1;05/03/2024;1;2;a\n"_s);
        ASSERT_FALSE(HasFailure());
        TKolvexCxTableView* view = View(form);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsColumnVisible(u"SMPDATE"_s), !withoutDate);
        EXPECT_EQ(view->IsColumnVisible(u"SMPTIME"_s), !withoutDate);
        EXPECT_EQ(form->CBOptionsAutoDate->isEnabled(), !withoutDate);
        EXPECT_EQ(form->EdAutoDate->isEnabled(), !withoutDate);
        form->Free();
        TUiHarness::Process();
        Run(u"DELETE FROM "_s +
            Scalar(u"SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) LIKE '%GWSTAB01%'"_s));
    }
}

// A write that fails rebuilds the preview and passes the error on to the error dialog.
TEST_P(ExecuteStageTest, AFailedWriteRebuildsThePreviewAndReportsTheError)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage();
    ASSERT_FALSE(HasFailure());
    QStringList errors;
    TKExceptionHandlerGuard guard([&](QObject*, const std::exception& e) { errors << ExceptionMessage(e); });
    // Reading still works, every insert into the value table is refused.
    const QString values =
        Scalar(u"SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) LIKE '%GWSTAB01%'"_s);
    ASSERT_FALSE(values.isEmpty());
    Run(u"CREATE TRIGGER refuse_values BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(values));
    Interaction().QueueAnswer(mrYes);
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    TUiHarness::Process();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(form->MesImport()->ImportProtocol().contains(GetResMessageFmt(11275, {0})))
        << form->MesImport()->ImportProtocol().join(u'\n').toStdString();
    EXPECT_FALSE(form->Execute_ProtocolShown());
    EXPECT_EQ(StoredCount(1), 1);
    EXPECT_EQ(StoredCount(2), 0);
    EXPECT_NE(View(form), nullptr) << "the preview is built again";
    EXPECT_TRUE(form->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, ExecuteStageTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---- Importing samples ----

// Two TESTBOR objects of PRJ001 in the database, the first with the sample 1-2 "K"; the wizard
// on an object query of both, the samples linked by the automatic parameter link.
class SampleImportTest : public ImportWizardTest {
protected:
    TMeth_Import_MeasurementData* OpenStage(const QString& source)
    {
        TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*types);
        EXPECT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, types.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        auto* stored = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Db().DatabaseOTD());
        EXPECT_NE(stored, nullptr);
        if (stored && !stored->TableStructureByType(9, false, -1, QString()))
            BuildTestObjectType(*stored);
        for (int loc : {1, 2}) {
            AddObject(u"PRJ001"_s, loc, u"TESTBOR"_s, u"PRJ001000%1???000"_s.arg(loc));
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME) VALUES ('PRJ001', %2, 1, 'B%2')"_s.arg(
                T(u"LOC_GD_MAIN"_s), QString::number(loc)));
        }
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, KIND) "
            u"VALUES ('PRJ001', 1, 1, 'PRJ0010001PRB001', 1, 2, 'K')"_s.arg(T(u"LOC_SAMPLES"_s)));
        TMeth_Import_MeasurementData* form = OpenWizard(AddNode(komnk_ObjectQuery, {Object(1), Object(2)}));
        if (!form->ImportSamples())
            return form;
        const QString file = File(u"samples.csv"_s);
        SaveTextFileUTF8(file, source);
        form->ImportFilePreview()->SetImportFile(file);
        form->ImportFilePreview()->SetImportTable(u";"_s);
        form->MesImport()->GetMesPointLink()->ImportLinks({Object(1) + u"=B1"_s, Object(2) + u"=B2"_s}, true);
        form->MesImport()->GetMesPointLink()->PrepareAddedLinks(u"OBJ"_s);
        QTest::mouseClick(form->TB_ParameterLink, Qt::LeftButton);
        QTest::mouseClick(form->BTParameterAuto, Qt::LeftButton);
        QTest::mouseClick(form->TB_Execute, Qt::LeftButton);
        TUiHarness::Process();
        return form;
    }
    static QString Object(int loc) { return u"PRJ001000"_s + QString::number(loc); }
    // The stored samples of the object as "INVID|top|bottom|kind", read on the fixture's own
    // connection.
    QStringList Samples(int loc)
    {
        QStringList rows;
        const QString count =
            Scalar(u"SELECT COUNT(*) FROM %1 WHERE LOCID = %2"_s.arg(T(u"LOC_SAMPLES"_s), QString::number(loc)));
        for (int i = 0; i < count.toInt(); ++i)
            rows << Scalar(u"SELECT INVID || '|' || printf('%g', INVZBEG) || '|' || printf('%g', INVZEND) || '|' || KIND FROM %1 WHERE LOCID = %2 "
                           u"ORDER BY INVID LIMIT 1 OFFSET %3"_s.arg(T(u"LOC_SAMPLES"_s), QString::number(loc),
                                                                    QString::number(i)));
        return rows;
    }
    static QStringList Counters(TMeth_Import_MeasurementData* form)
    {
        return {form->LBCNew->text(), form->LBCUpdate->text(), form->LBCKeep->text(), form->LBCNoImport->text()};
    }
};

// The samples of two objects are decided and written into their sample tables; a record
// without sample values and one with an invalid value are not imported, one equal to a stored
// sample is kept; a repeated import keeps everything.
TEST_P(SampleImportTest, SamplesAreWrittenIntoTheObjectsSampleTables)
{
    SQLITE_ONLY();
    TMeth_Import_MeasurementData* form = OpenStage(u"OBJ;INVZBEG;INVZEND;KIND\n"
                                                   u"B1;1;2;K\n"
                                                   u"B1;3;4;L\n"
                                                   u"B2;0,5;1,5;M\n"
                                                   u"B2;;;\n"
                                                   u"B1;x;2;N\n"_s);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(form->ImportSamples());
    TKClass_KMesImport* import = form->MesImport();
    ASSERT_NE(import->ImportTable(), nullptr);
    const auto state = [&](qsizetype row) {
        return static_cast<const TKClass_KMesImportRecordInfo*>(import->ImportTable()->GetRecord(row)->RecordClassData())
            ->GetRecordState();
    };
    const TKMesImportRecordState expected[] = {kmirs_ExistingSampleData, kmirs_NewImport, kmirs_NewImport,
                                               kmirs_WithoutSampleData, kmirs_ErrorInSampleData};
    ASSERT_EQ(import->ImportTable()->GetRecordCount(), 5);
    for (qsizetype r = 0; r < 5; ++r)
        EXPECT_EQ(state(r), expected[r]) << "record " << r;
    EXPECT_EQ(import->CountNew, 2);
    EXPECT_EQ(import->CountKeep, 1);
    EXPECT_EQ(import->CountNotImported, 2);
    EXPECT_FALSE(form->CBUpdateRecords->isEnabled()) << "samples are only added";
    EXPECT_FALSE(form->CBOptionsDetailProtocol->isVisible());
    // INVID and the sample fields lead the preview.
    auto* grid = form->findChild<TKolvexCxGrid*>(u"FExecutePreview"_s);
    ASSERT_NE(grid, nullptr);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    QStringList leading;
    QHeaderView* header = view->TableView()->horizontalHeader();
    for (int visual = 0; visual < header->count() && leading.size() < 4; ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            leading << import->ImportTable()->GetFieldDefs()->GetFieldDef(view->FieldIndexOfViewColumn(column))->Field_Name();
    }
    EXPECT_EQ(leading, (QStringList{u"INVID"_s, u"#INVZBEG"_s, u"#INVZEND"_s, u"#KIND"_s}));

    Interaction().QueueAnswer(mrYes);
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_FALSE(Interaction().Notices.isEmpty());
    EXPECT_EQ(Interaction().Notices.last().Msg, MessageText(8954));
    EXPECT_EQ(Samples(1), (QStringList{u"PRJ0010001PRB001|1|2|K"_s, u"PRJ0010001PRB002|3|4|L"_s}));
    EXPECT_EQ(Samples(2), (QStringList{u"PRJ0010002PRB001|0.5|1.5|M"_s}));

    // Again: every sample is there already.
    QTest::mouseClick(form->TB_DataSource, Qt::LeftButton);
    QTest::mouseClick(form->TB_Execute, Qt::LeftButton);
    EXPECT_EQ(import->CountNew, 0);
    EXPECT_EQ(import->CountKeep, 3);
    Interaction().Notices.clear();
    QTest::mouseClick(form->BTExecuteNow, Qt::LeftButton);
    ASSERT_EQ(Interaction().Notices.size(), 1);
    EXPECT_EQ(Interaction().Notices[0].Msg, MessageText(8931));
    EXPECT_EQ(Samples(1).size(), 2);
    EXPECT_EQ(Samples(2).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, SampleImportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace Meth_Import_MeasurementData_test
