// The spreadsheet export of measured values on the measurement editor's fixture (SQLite, points of
// the type BRG offering GWS and LAB): a measurement query node with its point and selection nodes
// over a query of the tests, the command as registered at start, the data-type and program lists
// with the remembered entries, the enabling of "Proceed" and the settings kept between runs.

#include "exchange/measuredvalues/frames/TFrmExcel.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "graphics/document/TEXO_Excel.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "measurements/TK_MesProgram.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace TFrmExcel_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// An executed object query whose hits the test gives.
class TExcelTestQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TExcelTestQuery, TKClass_KQQuery)
public:
    TKOwned<TKClass_KQResult> Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    bool Executed = false;
    int Executions = 0;

    bool IsExecuted() const override { return Executed; }
    void SetExecuted(bool Value) override { Executed = Value; }
    qint32 RecCnt() const override { return qint32(Result->GetObjects()->Count()); }
    void ExecuteQuery(TPJO_Database&, TK_Kolvex*, quint8) override
    {
        ++Executions;
        Executed = true;
    }
    TKClass_KQResult* GetQueryResult() const override { return Result.get(); }

protected:
    TExcelTestQuery() = default;
};

// A named pre-selection without selectors.
struct TExcelSelection final : IKolvexPreSelection {
    qsizetype SelectorCount() const override { return 0; }
    const IKolvexQuerySelector* SelectorAt(qsizetype) const override { return nullptr; }
    QString SelectionName() const override { return u"Spring"_s; }
    TKOwned<TK_Kolvex> CopySelectors() const override { return {}; }
};

void AcceptFile(QWidget* dialog, const QString& file)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    fileDialog->setDirectory(QFileInfo(file).absolutePath());
    fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(file).fileName());
    QTest::mouseClick(fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
}

class ExcelExportTest : public MesRecordEditingTest {
protected:
    void RegisterStartupSteps(TKStartupSteps& Steps) override
    {
        MesRecordEditingTest::RegisterStartupSteps(Steps);
        RegisterExchangeMeasuredValuesStartupSteps(Steps);
    }
    void SetUp() override
    {
        MesRecordEditingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FFolder.isValid());
        DataType(u"GWS"_s).GetMesPrograms()->AddProgram(u"Levels only"_s, {u"LEVEL"_s});
        DataType(u"GWS"_s).GetMesPrograms()->AddProgram(u"Temperatures"_s, {u"TEMP"_s});
    }
    void TearDown() override
    {
        if (FForm)
            FForm->Free();
        TUiHarness::Process();
        MesRecordEditingTest::TearDown();
    }

    // The query node of the database node whose query finds the points (none: no hit).
    TKOMDB_MesQuery* QueryNode(const QStringList& Points)
    {
        AddNode(komnk_Other, {});   // makes the database node
        auto query = TK_Kolvex::CreateRoot<TExcelTestQuery>();
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(u"PRJ001"_s);
        params->SetPrjDatabaseName(Db().DatabaseName());
        query->Result->CheckAddProject(*params);
        for (const QString& point : Points)
            query->Result->GetObjects()->AddMesPointObject(point, u"Point "_s + point.right(3));
        Queries.push_back(query.get());
        Definitions.push_back(TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj()));
        Definitions.back()->Obj_Name = u"Borehole points"_s;
        Definitions.back()->Obj_TKData.reset(query.release());
        TKOwned<TKOMDB_MesQuery> node = TK_Kolvex::CreateChild<TKOMDB_MesQuery>(DatabaseNode.get());
        node->ThePrjDefObj = Definitions.back().get();
        return Keep(std::move(node));
    }
    TKOMDB_MesPoint* PointNode(TKOMDB_MesQuery& Query, qsizetype Hit)
    {
        TKOwned<TKOMDB_MesPoint> node = TK_Kolvex::CreateChild<TKOMDB_MesPoint>(&Query);
        node->PKQ_TKQuery = Queries.back();
        node->PKQ_TKObject = Queries.back()->Result->GetObjects()->Object(Hit);
        return Keep(std::move(node));
    }
    TKOMDB_MesSelection* SelectionNode(TKOMDB_MesQuery& Query)
    {
        TKOwned<TKOMDB_MesSelection> node = TK_Kolvex::CreateChild<TKOMDB_MesSelection>(&Query);
        node->PreSelection = &Selection;
        return Keep(std::move(node));
    }
    // The form made as the handler makes it, given the node; shown when it was accepted.
    TFrmExcel* Form(TKOM_Elementar* Node, bool& Accepted)
    {
        if (FForm)
            FForm->Free();
        FForm = static_cast<TFrmExcel*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFrmExcel>(), nullptr, nullptr));
        FForm->MShowType = CWS_Modal;
        Accepted = FForm->TreeViewChange(Node);
        if (Accepted)
            FForm->show();
        TUiHarness::Process();
        return FForm;
    }
    TFrmExcel* OpenForm(TKOM_Elementar* Node)
    {
        bool accepted = false;
        TFrmExcel* form = Form(Node, accepted);
        EXPECT_TRUE(accepted);
        return form;
    }
    static QStringList EntryDescriptorsOf(const TFrmExcel* Form)
    {
        QStringList descriptors;
        for (int i = 0; i < Form->CmB_DatTyp->count(); ++i)
            descriptors.append(TFrmExcel::EntryDescriptor(Form->CmB_DatTyp->itemText(i)));
        return descriptors;
    }
    static QStringList Entries(const QComboBox* Box)
    {
        QStringList entries;
        for (int i = 0; i < Box->count(); ++i)
            entries.append(Box->itemText(i));
        return entries;
    }
    static void Choose(QComboBox* Box, const QString& Entry)
    {
        const int index = Box->findText(Entry);
        ASSERT_GE(index, 0) << Entry.toStdString();
        Box->setCurrentIndex(index);
        TUiHarness::Process();
    }
    static QString Reg(const QString& Name)
    {
        return ReadSystemRegistryString(u"ChildWindows\\"_s, u"Excel"_s, Name, u"<none>"_s);
    }
    static void Remember(const QString& DatTyp, const QString& MesProg, const QString& File = QString())
    {
        WriteSystemRegistryString(u"ChildWindows\\"_s, u"Excel"_s, u"DatTyp"_s, DatTyp);
        WriteSystemRegistryString(u"ChildWindows\\"_s, u"Excel"_s, u"MesProg"_s, MesProg);
        WriteSystemRegistryString(u"ChildWindows\\"_s, u"Excel"_s, u"SaveFile"_s, File);
    }

    QTemporaryDir FFolder;
    QPointer<TFrmExcel> FForm;
    TExcelSelection Selection;
    std::vector<TExcelTestQuery*> Queries;   // owned by the definitions
    std::vector<TKOwned<TPJO_PrjDefObj>> Definitions;
};

// The command as registered at start: the handler shows it modally from the query node, runs the
// query first and lists the data types of its points; "Close" ends it.
TEST_P(ExcelExportTest, TheCommandIsStartedFromTheQueryNode)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1), Point(2)});
    TModalDialogDriver driver;
    QStringList dataTypes;
    QString program;
    bool proceed = true;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TFrmExcel*>(dialog);
        ASSERT_NE(form, nullptr) << dialog->metaObject()->className();
        dataTypes = Entries(form->CmB_DatTyp);
        program = form->CmB_MesProg->currentText();
        proceed = form->BtnOK->isEnabled();
        QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
    });
    FUi.Main()->ShowKolvexMethod(CWT_MesExcel, -1, nullptr, {}, query, ewpt_Ignore, QPoint());
    TUiHarness::Process();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Excel export"_s);
    EXPECT_EQ(Queries.back()->Executions, 1);
    EXPECT_EQ(dataTypes, (QStringList{u"Groundwater [GWS]"_s, u"Laboratory [LAB]"_s}));
    EXPECT_EQ(program, MessageText(6568));
    EXPECT_FALSE(proceed) << "no target file yet";
    EXPECT_EQ(Handler().Methods().FindMethodForm(CWT_MesExcel), nullptr);
}

// The nodes the form takes: the query, one of its points and a selection below it; another node
// kind and a query whose points carry no data type are refused without a message.
TEST_P(ExcelExportTest, TheNodesItTakes)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* empty = QueryNode({});
    TKOMDB_MesQuery* query = QueryNode({Point(1)});
    const struct {
        const char* Name;
        TKOM_Elementar* Node;
        bool Accepted;
    } cases[] = {
        {"the query", query, true},
        {"a point of it", PointNode(*query, 0), true},
        {"a selection below it", SelectionNode(*query), true},
        {"a query without data types", empty, false},
        {"another node", AddNode(komnk_Object, {Point(1)}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Interaction().Notices.clear();
        bool accepted = !c.Accepted;
        TFrmExcel* form = Form(c.Node, accepted);
        EXPECT_EQ(accepted, c.Accepted);
        EXPECT_TRUE(Interaction().Notices.isEmpty());
        if (accepted) {
            EXPECT_EQ(EntryDescriptorsOf(form), (QStringList{u"GWS"_s, u"LAB"_s}));
        }
    }
}

// The remembered data type is found by its descriptor in any case; its programs follow with the
// remembered one selected, and a data type without it shows "<all parameters>".
TEST_P(ExcelExportTest, TheRememberedDataTypeAndProgram)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1)});
    Remember(u"gws"_s, u"Temperatures"_s);
    TFrmExcel* form = OpenForm(query);
    EXPECT_EQ(form->CmB_DatTyp->currentText(), u"Groundwater [GWS]"_s);
    EXPECT_EQ(form->m_DatTypDesc, u"GWS"_s);
    EXPECT_EQ(Entries(form->CmB_MesProg), (QStringList{MessageText(6568), u"Levels only"_s, u"Temperatures"_s}));
    EXPECT_EQ(form->CmB_MesProg->currentText(), u"Temperatures"_s);
    Choose(form->CmB_DatTyp, u"Laboratory [LAB]"_s);
    EXPECT_EQ(form->m_DatTypDesc, u"LAB"_s);
    EXPECT_EQ(Entries(form->CmB_MesProg), QStringList{MessageText(6568)});
    // Back to the first: the remembered program is selected again.
    Choose(form->CmB_DatTyp, u"Groundwater [GWS]"_s);
    EXPECT_EQ(form->CmB_MesProg->currentText(), u"Temperatures"_s);

    // A remembered data type the points do not offer: the first entry.
    Remember(u"XYZ"_s, QString());
    form = OpenForm(query);
    EXPECT_EQ(form->CmB_DatTyp->currentIndex(), 0);
    EXPECT_EQ(form->m_DatTypDesc, u"GWS"_s);
}

// "Proceed" needs a target that is not blank and a data type the measurement configuration knows.
TEST_P(ExcelExportTest, ProceedNeedsATargetAndAKnownDataType)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1)});
    TFrmExcel* form = OpenForm(query);
    const struct {
        const char* Name;
        QString Target;
        bool Known;
        bool Enabled;
    } cases[] = {
        {"no target", QString(), true, false},
        {"blanks only", u"   "_s, true, false},
        {"a target", FFolder.filePath(u"a.xlsx"_s), true, true},
        {"an unknown data type", FFolder.filePath(u"a.xlsx"_s), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            const QSignalBlocker block(form->CmB_DatTyp);
            form->CmB_DatTyp->setItemText(0, c.Known ? u"Groundwater [GWS]"_s : u"Lost [NOPE]"_s);
            form->CmB_DatTyp->setCurrentIndex(0);
        }
        form->CmB_DatTypChange();
        form->P2_EdtFileName->setText(c.Target);
        TUiHarness::Process();
        EXPECT_EQ(form->BtnOK->isEnabled(), c.Enabled);
        EXPECT_EQ(form->fCheckHandle, c.Known);
    }
}

// "Proceed" and "Close" both keep the choices under ChildWindows\Excel (the switch for one sheet
// per point excepted), and the next run shows them; "Proceed" writes the workbook through the
// save dialog's choice.
TEST_P(ExcelExportTest, BothButtonsKeepTheSettings)
{
    SQLITE_ONLY();
    TKOMDB_MesQuery* query = QueryNode({Point(1), Point(2)});
    const QString file = FFolder.filePath(u"levels.xlsx"_s);
    for (const bool proceed : {true, false}) {
        SCOPED_TRACE(proceed ? "Proceed" : "Close");
        TFrmExcel* form = OpenForm(query);
        if (proceed) {
            // The first run shows the defaults: only one sheet per point on.
            EXPECT_EQ(Reg(u"FieldShort"_s), u"<none>"_s);
            EXPECT_FALSE(form->CBxFieldShort->isChecked());
            EXPECT_TRUE(form->CBx_SplitPoint->isChecked());
            EXPECT_FALSE(form->CBxNameSheets->isChecked());
            EXPECT_FALSE(form->CBOpenAfterExport->isChecked());
        }
        Choose(form->CmB_MesProg, u"Levels only"_s);
        form->CBxFieldShort->setChecked(proceed);
        form->CBx_SplitPoint->setChecked(false);
        form->CBxNameSheets->setChecked(true);
        if (proceed) {
            TModalDialogDriver driver;
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, file); });
            QTest::mouseClick(form->P2_EdtFileNameBtn, Qt::LeftButton);
            TUiHarness::Process();
            ASSERT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(QFileInfo(form->P2_EdtFileName->text()).fileName(), u"levels.xlsx"_s);
            ASSERT_TRUE(form->BtnOK->isEnabled());
            QTest::mouseClick(form->BtnOK, Qt::LeftButton);
            EXPECT_TRUE(QFileInfo::exists(file));
            EXPECT_EQ(form->ModalResult(), mrOk);
            EXPECT_FALSE(form->ExcelObject()->Options.SplitWorkSheet);
            EXPECT_TRUE(form->ExcelObject()->Options.NameWorksheet);
        } else {
            QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
            EXPECT_EQ(form->ModalResult(), mrCancel);
        }
        EXPECT_EQ(Reg(u"DatTyp"_s), u"GWS"_s);
        EXPECT_EQ(Reg(u"MesProg"_s), u"Levels only"_s);
        EXPECT_EQ(QFileInfo(Reg(u"SaveFile"_s)).fileName(), u"levels.xlsx"_s);
        EXPECT_EQ(Reg(u"FieldShort"_s), proceed ? u"1"_s : u"0"_s);
        EXPECT_EQ(Reg(u"NameWorksheet"_s), u"1"_s);
        EXPECT_EQ(Reg(u"OpenFileAfterExport"_s), u"0"_s);
        EXPECT_EQ(Reg(u"SplitWorkSheet"_s), u"<none>"_s);
    }
    TFrmExcel* again = OpenForm(query);
    EXPECT_EQ(again->CmB_MesProg->currentText(), u"Levels only"_s);
    EXPECT_TRUE(again->CBxNameSheets->isChecked());
    EXPECT_TRUE(again->CBx_SplitPoint->isChecked()) << "one sheet per point is not kept";
    EXPECT_EQ(QFileInfo(again->P2_EdtFileName->text()).fileName(), u"levels.xlsx"_s);
    EXPECT_TRUE(again->BtnOK->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, ExcelExportTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TFrmExcel_test
