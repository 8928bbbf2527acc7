// The export of measured values on the measurement editor's fixture (SQLite, points of the type
// BRG offering GWS and LAB; TEMP of GWS carries a UBA code): a measurement query node with its point
// and selection nodes over a query of the tests whose hits belong to the fixture's project, the
// command as registered at start, the export types with their own targets, the GMS switch, the
// data-type question, the settings kept between runs, the parameter dialog, and one export per
// type through the export engine installed at start.

#include "exchange/measuredvalues/frames/TFrmMesExp.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/measuredvalues/ExchangeMesExportStart.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "measurements/editor/SelectDataTypeParameters.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

namespace TFrmMesExp_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// An executed object query whose hits the test gives, all of the fixture's project.
class TMesExpTestQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TMesExpTestQuery, TKClass_KQQuery)
public:
    TKOwned<TKClass_KQResult> Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_DatabaseProject* Project = nullptr;   // not owned
    bool Executed = false;

    bool IsExecuted() const override { return Executed; }
    void SetExecuted(bool Value) override { Executed = Value; }
    qint32 RecCnt() const override { return qint32(Result->GetObjects()->Count()); }
    void ExecuteQuery(TPJO_Database&, TK_Kolvex*, quint8) override { Executed = true; }
    TKClass_KQResult* GetQueryResult() const override { return Result.get(); }
    TK_Kolvex* ProjektNeeded(const TKClass_KQResultObject&) const override { return Project; }

protected:
    TMesExpTestQuery() = default;
};

// A named pre-selection without selectors.
struct TMesExpSelection final : IKolvexPreSelection {
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    QString SelectionName() const override { return u"Spring"_s; }
    TKOwned<TK_Kolvex> CopySelectors() const override { return {}; }
};

// Answers a file dialog with the file (saving, or opening when it is an open dialog).
void AnswerFile(QWidget* dialog, const QString& file)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    fileDialog->setDirectory(QFileInfo(file).absolutePath());
    fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(file).fileName());
    QTest::mouseClick(fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s)
                          ->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                        : QDialogButtonBox::Open),
                      Qt::LeftButton);
}

// Chooses the entries of the enumeration dialog by their texts (the parameters' long names) and
// confirms.
void ChooseEntries(QWidget* dialog, const QStringList& entries)
{
    auto* enumeration = qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog);
    ASSERT_NE(enumeration, nullptr) << dialog->metaObject()->className();
    for (const QString& entry : entries) {
        const QList<QTreeWidgetItem*> found = enumeration->LVPossible->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        enumeration->LVPossible->clearSelection();
        enumeration->LVPossible->setCurrentItem(found.first());
        found.first()->setSelected(true);
        enumeration->SB_Add->click();
    }
    enumeration->BtOK->click();
}

QStringList ListTexts(const QTreeWidget* List)
{
    QStringList texts;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        texts.append(List->topLevelItem(i)->text(0));
    return texts;
}

class MesExportFormTest : public MesRecordEditingTest {
protected:
    void RegisterStartupSteps(TKStartupSteps& Steps) override
    {
        MesRecordEditingTest::RegisterStartupSteps(Steps);
        RegisterExchangeMesExportStartupSteps(Steps);
        RegisterExchangeMeasuredValuesStartupSteps(Steps);
    }
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
        FSteps->Start(kstp_Services);
        // TEMP of GWS carries a UBA code, in the database and in the configuration.
        DataType(u"GWS"_s).FIELDDEFS_DATTYPE_FindFieldDef(u"TEMP"_s)->SetField_Prp(u"UBA=11,,22,0.5"_s);
        FProject = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        FProject->ProjectParams()->SetPrjID(u"PRJ001"_s);
        FProject->SetDatabase(&Db());
    }
    void TearDown() override
    {
        if (FForm)
            FForm->Free();
        TUiHarness::Process();
        MesRecordEditingTest::TearDown();
    }

    TKOMDB_MesQuery* QueryNode(const QStringList& Points)
    {
        AddNode(komnk_Other, {});   // makes the database node
        auto query = TK_Kolvex::CreateRoot<TMesExpTestQuery>();
        query->Project = FProject.get();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(u"PRJ001"_s);
        params->SetPrjDatabaseName(Db().DatabaseName());
        query->Result->CheckAddProject(*params);
        for (const QString& point : Points)
            query->Result->GetObjects()->AddMesPointObject(point, u"Point "_s + point.right(3));
        FQueries.push_back(query.get());
        FDefinitions.push_back(TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj()));
        FDefinitions.back()->Obj_Name = u"Borehole points"_s;
        FDefinitions.back()->Obj_TKData.reset(query.release());
        TKOwned<TKOMDB_MesQuery> node = TK_Kolvex::CreateChild<TKOMDB_MesQuery>(DatabaseNode.get());
        node->ThePrjDefObj = FDefinitions.back().get();
        return Keep(std::move(node));
    }
    TKOMDB_MesPoint* PointNode(TKOMDB_MesQuery& Query, qsizetype Hit)
    {
        TKOwned<TKOMDB_MesPoint> node = TK_Kolvex::CreateChild<TKOMDB_MesPoint>(&Query);
        node->PKQ_TKQuery = FQueries.back();
        node->PKQ_TKObject = FQueries.back()->Result->GetObjects()->Object(Hit);
        return Keep(std::move(node));
    }
    TKOMDB_MesSelection* SelectionNode(TKOMDB_MesQuery& Query)
    {
        TKOwned<TKOMDB_MesSelection> node = TK_Kolvex::CreateChild<TKOMDB_MesSelection>(&Query);
        node->PreSelection = &FSelection;
        return Keep(std::move(node));
    }
    TFrmMesExp* Form(TKOM_Elementar* Node, bool& Accepted)
    {
        if (FForm)
            FForm->Free();
        TUiHarness::Process();
        FForm = static_cast<TFrmMesExp*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFrmMesExp>(), nullptr, nullptr));
        FForm->MShowType = CWS_Modal;
        Accepted = FForm->TreeViewChange(Node);
        if (Accepted)
            FForm->show();
        TUiHarness::Process();
        return FForm;
    }
    TFrmMesExp* OpenForm(TKOM_Elementar* Node)
    {
        bool accepted = false;
        TFrmMesExp* form = Form(Node, accepted);
        EXPECT_TRUE(accepted);
        return form;
    }
    static void ChooseType(TFrmMesExp& Form, TFrmMesExp::TExportType Type)
    {
        Form.P0_LBxExports->setCurrentRow(Type);
        TUiHarness::Process();
    }
    // The target button of the shown page, its dialog answered with the file (empty: cancelled).
    static void ChooseTarget(TFrmMesExp& Form, const QString& File)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            if (File.isEmpty())
                QMetaObject::invokeMethod(dialog, "reject");
            else
                AnswerFile(dialog, File);
        });
        const bool uba = Form.CurrentExportType() == TFrmMesExp::et_UBA;
        (uba ? Form.P2_EdtFileNameBtn : Form.P1_EdtFilenameBtn)->click();
        TUiHarness::Process();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    // The parameter dialog of the shown page, the entries chosen.
    static void ChooseParameters(TFrmMesExp& Form, const QStringList& Entries)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { ChooseEntries(dialog, Entries); });
        const bool uba = Form.CurrentExportType() == TFrmMesExp::et_UBA;
        (uba ? Form.P2_BtnEdit : Form.P1_BtnEdit)->click();
        TUiHarness::Process();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    static QString Reg(const QString& Name)
    {
        return ReadSystemRegistryString(u"ChildWindows\\"_s, u"Export"_s, Name, u"<none>"_s);
    }

    QTemporaryDir FFolder;
    QPointer<TFrmMesExp> FForm;
    TMesExpSelection FSelection;
    TKOwned<TKClass_DatabaseProject> FProject;
    std::vector<TMesExpTestQuery*> FQueries;   // owned by the definitions
    std::vector<TKOwned<TPJO_PrjDefObj>> FDefinitions;
};

// The command as registered at start, from the query node; the nodes it takes and those it
// refuses, a query without data types with the warning.
TEST_P(MesExportFormTest, TheNodesItTakes)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1)});
    TModalDialogDriver driver;
    QStringList exports;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TFrmMesExp*>(dialog);
        ASSERT_NE(form, nullptr) << dialog->metaObject()->className();
        for (int i = 0; i < form->P0_LBxExports->count(); ++i)
            exports.append(form->P0_LBxExports->item(i)->text());
        QTest::mouseClick(form->P0_BtnCancel, Qt::LeftButton);
    });
    FUi.Main()->ShowKolvexMethod(CWT_MesExport, -1, nullptr, {}, query, ewpt_Ignore, QPoint());
    TUiHarness::Process();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Export"_s);
    EXPECT_EQ(exports, (QStringList{u"UBA format (*.csv)"_s, u"general CSV format"_s, u"Access table (rows)"_s}));

    TKOMDB_MesQuery* empty = QueryNode({});
    const struct {
        const char* Name;
        TKOM_Elementar* Node;
        bool Accepted;
        bool Warned;
    } cases[] = {
        {"a point", PointNode(*query, 0), true, false},
        {"a selection", SelectionNode(*query), true, false},
        {"a node outside a measurement query", AddNode(komnk_Object, {Point(1)}), false, false},
        {"a query without data types", empty, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Interaction().Notices.clear();
        bool accepted = !c.Accepted;
        TFrmMesExp* form = Form(c.Node, accepted);
        EXPECT_EQ(accepted, c.Accepted);
        if (c.Warned) {
            ASSERT_EQ(Interaction().Notices.size(), 1);
            EXPECT_EQ(Interaction().Notices[0].Msg,
                      u"No data types have yet been registered for the measurement point chosen .\r\n"
                      "Please add at least one data type in the data type manager!"_s);
            EXPECT_EQ(Interaction().Notices[0].Caption, u"Warning"_s);
        } else {
            EXPECT_TRUE(Interaction().Notices.isEmpty());
        }
        if (accepted) {
            EXPECT_EQ(form->m_DatTypDesc, u"GWS"_s);
        }
    }
}

// Each export type shows its pages and keeps its own target; a cancelled dialog empties the
// target of the type and "Proceed" waits for a target and a parameter.
TEST_P(MesExportFormTest, EachExportTypeKeepsItsTarget)
{
    SQLITE_ONLY();
    TFrmMesExp* form = OpenForm(QueryNode({Point(1)}));
    const auto shown = [&] {
        QStringList pages;
        for (QWidget* page : {form->Pg_dBase, form->Pg_UBA, form->Pg_Options}) {
            if (form->PageControl->isTabVisible(form->PageControl->indexOf(page)))
                pages.append(page->objectName());
        }
        return pages.join(u',');
    };
    const struct {
        TFrmMesExp::TExportType Type;
        const char* Pages;
        bool LongNames;
        bool GMS;
    } pages[] = {
        {TFrmMesExp::et_UBA, "Pg_UBA", false, false},
        {TFrmMesExp::et_CSV, "Pg_dBase,Pg_Options", false, true},
        {TFrmMesExp::et_Table, "Pg_dBase,Pg_Options", true, false},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.Pages);
        ChooseType(*form, p.Type);
        EXPECT_EQ(shown(), QString::fromLatin1(p.Pages));
        EXPECT_EQ(form->CBx_UseLongNames->isEnabled(), p.LongNames);
        EXPECT_EQ(form->CBx_UseGMSFormat->isEnabled(), p.GMS);
    }
    const QString uba = FFolder.filePath(u"uba.csv"_s);
    const QString csv = FFolder.filePath(u"general.csv"_s);
    ChooseType(*form, TFrmMesExp::et_UBA);
    ChooseTarget(*form, uba);
    ChooseType(*form, TFrmMesExp::et_CSV);
    EXPECT_EQ(form->P1_EdtFilename->text(), QString()) << "general CSV has no target yet";
    ChooseTarget(*form, csv);
    ChooseType(*form, TFrmMesExp::et_UBA);
    EXPECT_EQ(QFileInfo(form->P2_EdtFileName->text()).fileName(), u"uba.csv"_s);
    EXPECT_FALSE(form->P0_BtnOK->isEnabled()) << "no UBA parameter chosen";
    ChooseParameters(*form, {u"TEMP long"_s});
    EXPECT_EQ(ListTexts(form->P2_LVwSelFields), QStringList{u"TEMP"_s});
    EXPECT_TRUE(form->P0_BtnOK->isEnabled());
    ChooseType(*form, TFrmMesExp::et_CSV);
    EXPECT_EQ(QFileInfo(form->P1_EdtFilename->text()).fileName(), u"general.csv"_s);
    EXPECT_FALSE(form->P0_BtnOK->isEnabled()) << "no parameter chosen for general CSV";
    ChooseParameters(*form, {MessageText(6568)});
    EXPECT_TRUE(form->P0_BtnOK->isEnabled());
    // A cancelled dialog empties the target of general CSV only.
    ChooseTarget(*form, QString());
    EXPECT_EQ(form->P1_EdtFilename->text(), QString());
    EXPECT_FALSE(form->P0_BtnOK->isEnabled());
    ChooseType(*form, TFrmMesExp::et_UBA);
    EXPECT_EQ(QFileInfo(form->P2_EdtFileName->text()).fileName(), u"uba.csv"_s);
}

// The UBA page offers only the parameters carrying a UBA code; "<all parameters>" and a partial
// choice fill the chosen lists in order.
TEST_P(MesExportFormTest, TheParameterDialogFillsTheFieldList)
{
    SQLITE_ONLY();
    TFrmMesExp* form = OpenForm(QueryNode({Point(1)}));
    QStringList offered;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* enumeration = qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog);
        ASSERT_NE(enumeration, nullptr);
        for (int i = 0; i < enumeration->LVPossible->topLevelItemCount(); ++i)
            offered.append(enumeration->LVPossible->topLevelItem(i)->text(0));
        enumeration->BtCancel->click();
    });
    ChooseType(*form, TFrmMesExp::et_UBA);
    form->P2_BtnEdit->click();
    TUiHarness::Process();
    EXPECT_EQ(offered, (QStringList{MessageText(6568), u"TEMP long"_s}));
    EXPECT_EQ(form->UBASelFields()->Count(), 0) << "Cancel chooses nothing";

    ChooseType(*form, TFrmMesExp::et_CSV);
    ChooseParameters(*form, {u"TEMP long"_s, u"DEPTH long"_s});
    EXPECT_EQ(ListTexts(form->P1_LVwSelFields), (QStringList{u"TEMP"_s, u"DEPTH"_s}));
    EXPECT_EQ(form->P1_LVwSelFields->currentItem(), form->P1_LVwSelFields->topLevelItem(0));
    // The dialog starts with the chosen ones; all parameters replace them.
    ChooseParameters(*form, {MessageText(6568)});
    EXPECT_EQ(ListTexts(form->P1_LVwSelFields), (QStringList{u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s}));
}

// GMS format forces the sample data and the heights on and greys the other additional switches;
// object data, coordinates or long names switch it off again; the table target unchecks it.
TEST_P(MesExportFormTest, TheGMSFormatSwitch)
{
    SQLITE_ONLY();
    TFrmMesExp* form = OpenForm(QueryNode({Point(1)}));
    ChooseType(*form, TFrmMesExp::et_CSV);
    form->CBx_LocData->setChecked(true);
    form->CBx_Coords->setChecked(true);
    form->CBx_UseGMSFormat->click();
    TUiHarness::Process();
    EXPECT_TRUE(form->CBx_UseGMSFormat->isChecked());
    EXPECT_FALSE(form->CBx_LocData->isChecked());
    EXPECT_FALSE(form->CBx_Coords->isChecked());
    EXPECT_TRUE(form->CBx_MesData->isChecked());
    EXPECT_TRUE(form->CBx_CalcHeight->isChecked());
    for (QCheckBox* box : {form->CBx_LocData, form->CBx_MesData, form->CBx_Coords, form->CBx_CalcHeight,
                           form->CBx_UseLongNames})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    // Unchecked again: the switches come back, calculate height only with the sample data.
    form->CBx_UseGMSFormat->click();
    form->CBx_MesData->click();
    TUiHarness::Process();
    EXPECT_TRUE(form->CBx_LocData->isEnabled());
    EXPECT_FALSE(form->CBx_CalcHeight->isEnabled());
    form->CBx_MesData->click();
    EXPECT_TRUE(form->CBx_CalcHeight->isEnabled());
    // Object data unchecks GMS format.
    form->CBx_UseGMSFormat->click();
    form->CBx_UseGMSFormat->setChecked(true);
    form->CBx_LocData->setEnabled(true);
    form->CBx_LocData->click();
    EXPECT_FALSE(form->CBx_UseGMSFormat->isChecked());
    // The table target unchecks and greys it.
    form->CBx_UseGMSFormat->click();
    ASSERT_TRUE(form->CBx_UseGMSFormat->isChecked());
    ChooseType(*form, TFrmMesExp::et_Table);
    EXPECT_FALSE(form->CBx_UseGMSFormat->isChecked());
    EXPECT_FALSE(form->CBx_UseGMSFormat->isEnabled());
    EXPECT_TRUE(form->CBx_UseLongNames->isEnabled());
}

// Changing the data type asks only while parameters are chosen; No keeps the data type and the
// choice, Yes drops the choice and the targets.
TEST_P(MesExportFormTest, ChangingTheDataTypeAsksWhileParametersAreChosen)
{
    SQLITE_ONLY();
    TFrmMesExp* form = OpenForm(QueryNode({Point(1)}));
    const int lab = form->P0_CmBDatTyp->findText(u"Laboratory [LAB]"_s);
    const int gws = form->P0_CmBDatTyp->findText(u"Groundwater [GWS]"_s);
    ASSERT_GE(lab, 0);
    ASSERT_GE(gws, 0);
    form->P0_CmBDatTyp->setCurrentIndex(lab);
    TUiHarness::Process();
    EXPECT_TRUE(Interaction().Questions.isEmpty()) << "nothing chosen, nothing asked";
    EXPECT_EQ(form->m_DatTypDesc, u"LAB"_s);
    ChooseType(*form, TFrmMesExp::et_CSV);
    ChooseTarget(*form, FFolder.filePath(u"lab.csv"_s));
    ChooseParameters(*form, {u"PH long"_s});
    for (const TModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrNo ? "No" : "Yes");
        Interaction().Questions.clear();
        Interaction().QueueAnswer(answer);
        form->P0_CmBDatTyp->setCurrentIndex(gws);
        TUiHarness::Process();
        ASSERT_EQ(Interaction().Questions.size(), 1);
        EXPECT_EQ(Interaction().Questions[0].Msg, MessageText(7663));
        EXPECT_EQ(Interaction().Questions[0].Caption, u"Import"_s);
        EXPECT_EQ(Interaction().Questions[0].DefaultButton, mbNo);
        if (answer == mrNo) {
            EXPECT_EQ(form->P0_CmBDatTyp->currentIndex(), lab);
            EXPECT_EQ(form->m_DatTypDesc, u"LAB"_s);
            EXPECT_EQ(form->SelectedFields()->Count(), 1);
        } else {
            EXPECT_EQ(form->m_DatTypDesc, u"GWS"_s);
            EXPECT_EQ(form->SelectedFields()->Count(), 0);
            EXPECT_EQ(form->P1_LVwSelFields->topLevelItemCount(), 0);
            EXPECT_EQ(form->P1_EdtFilename->text(), QString());
            EXPECT_FALSE(form->P0_BtnOK->isEnabled());
        }
    }
}

// The four additional switches are kept under ChildWindows\Export when the form goes and shown
// by the next one; GMS format and long names always start unchecked.
TEST_P(MesExportFormTest, TheAdditionalSwitchesAreKept)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1)});
    TFrmMesExp* form = OpenForm(query);
    for (QCheckBox* box : {form->CBx_LocData, form->CBx_MesData, form->CBx_Coords, form->CBx_CalcHeight})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    ChooseType(*form, TFrmMesExp::et_Table);
    form->CBx_MesData->setChecked(true);
    form->CBx_CalcHeight->setChecked(true);
    form->CBx_Coords->setChecked(true);
    form->CBx_UseLongNames->setChecked(true);
    form->Free();
    TUiHarness::Process();
    EXPECT_EQ(Reg(u"LocData"_s), u"0"_s);
    EXPECT_EQ(Reg(u"MesData"_s), u"1"_s);
    EXPECT_EQ(Reg(u"Coordinates"_s), u"1"_s);
    EXPECT_EQ(Reg(u"CalcHeight"_s), u"1"_s);
    form = OpenForm(query);
    EXPECT_FALSE(form->CBx_LocData->isChecked());
    EXPECT_TRUE(form->CBx_MesData->isChecked());
    EXPECT_TRUE(form->CBx_Coords->isChecked());
    EXPECT_TRUE(form->CBx_CalcHeight->isChecked());
    EXPECT_FALSE(form->CBx_UseLongNames->isChecked());
    EXPECT_FALSE(form->CBx_UseGMSFormat->isChecked());
}

// One export per type through the engine: general CSV read back by Python's csv module, the UBA
// lines of TEMP, and the rows of a table in an SQLite target read back through Qt SQL, which a
// second export answered No leaves alone; the form stays open.
TEST_P(MesExportFormTest, OneExportPerType)
{
    SQLITE_ONLY();
    // The points are samples of object 1 of the project.
    FProject = PrepareSampleConditions({Point(1), Point(2)});
    ASSERT_NE(FProject, nullptr);
    InsertSample(u"GWS"_s, Point(1), {u"1.5"_s, u"12.25"_s, u"9.5"_s, u"dry"_s}, QString(), u"01.02.2024"_s);
    InsertSample(u"GWS"_s, Point(2), {u"2.5"_s, u"11.75"_s, u"10.0"_s, u"wet"_s}, QString(), u"03.02.2024"_s);
    TKOMDB_MesQuery* query = QueryNode({Point(1), Point(2)});
    TFrmMesExp* form = OpenForm(query);
    const auto proceed = [&] {
        ASSERT_TRUE(form->P0_BtnOK->isEnabled());
        QTest::mouseClick(form->P0_BtnOK, Qt::LeftButton);
        TUiHarness::Process();
        EXPECT_TRUE(form->isVisible()) << "the form stays open";
        EXPECT_EQ(form->ModalResult(), mrNone);
    };

    // General CSV: the chosen parameters of both points.
    const QString csv = FFolder.filePath(u"general.csv"_s);
    ChooseType(*form, TFrmMesExp::et_CSV);
    ChooseTarget(*form, csv);
    ChooseParameters(*form, {u"LEVEL long"_s, u"NOTE long"_s});
    proceed();
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import csv,sys\n"
                           "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                           "print(len(rows)-1)\n"
                           "h=rows[0]\n"
                           "for r in rows[1:]: print(r[h.index('LEVEL')]+'|'+r[h.index('NOTE')])\n"_s,
                  csv});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(u'\n'),
              (QStringList{u"2"_s, u"12.25|dry"_s, u"11.75|wet"_s}))
        << LoadTextFile(csv).toStdString() << python.readAllStandardError().toStdString();

    // UBA: a line per sample of TEMP with its code and the date.
    const QString uba = FFolder.filePath(u"uba.csv"_s);
    ChooseType(*form, TFrmMesExp::et_UBA);
    ChooseTarget(*form, uba);
    ChooseParameters(*form, {u"TEMP long"_s});
    proceed();
    EXPECT_EQ(LoadTextFile(uba), u";11;22;;01;02;2024;0,5;9,5;;\r\n;11;22;;03;02;2024;0,5;10;;\r\n"_s);

    // The table: the database created by the dialog, the rows read back.
    const QString database = FFolder.filePath(u"export.sqlite"_s);
    ChooseType(*form, TFrmMesExp::et_Table);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* select = qobject_cast<TFrmSelectAccessDB*>(dialog);
            ASSERT_NE(select, nullptr) << dialog->metaObject()->className();
            select->RdB_DBCreate->click();
            TModalDialogDriver inner;
            inner.Expect([&](QWidget* file, const TModalDialogRecord&) { AnswerFile(file, database); });
            select->Btn_DBCreate->click();
            TUiHarness::Process();
            select->Edt_Table->setText(u"LEVELS"_s);
            select->BtnOK->click();
        });
        form->P1_EdtFilenameBtn->click();
        TUiHarness::Process();
        ASSERT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(form->P1_EdtFilename->text(), database + u"|LEVELS"_s);
    EXPECT_EQ(ListTexts(form->P1_LVwSelFields), (QStringList{u"LEVEL"_s, u"NOTE"_s})) << "the choice stays";
    proceed();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mesexp-target"_s);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery rows(u"SELECT LEVEL, NOTE FROM LEVELS ORDER BY LEVEL"_s, db);
        QStringList read;
        while (rows.next())
            read.append(QString::number(rows.value(0).toDouble()) + u'|' + rows.value(1).toString());
        EXPECT_EQ(read, (QStringList{u"11.75|wet"_s, u"12.25|dry"_s}));
    }
    QSqlDatabase::removeDatabase(u"mesexp-target"_s);
    // Again into the existing table with a third sample: answered No, the table stays.
    InsertSample(u"GWS"_s, Point(2), {u"3.5"_s, u"10.5"_s, u"11.0"_s, u"late"_s}, QString(), u"05.02.2024"_s);
    Interaction().Questions.clear();
    Interaction().QueueAnswer(mrNo);
    proceed();
    EXPECT_EQ(Interaction().Questions.size(), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mesexp-target"_s);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery count(u"SELECT COUNT(*) FROM LEVELS"_s, db);
        ASSERT_TRUE(count.next());
        EXPECT_EQ(count.value(0).toInt(), 2);
    }
    QSqlDatabase::removeDatabase(u"mesexp-target"_s);
}

INSTANTIATE_TEST_SUITE_P(Backends, MesExportFormTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TFrmMesExp_test
