#pragma once

// The measurement editor on a SQLite project database (data types GWS and LAB of BRG, a complex
// data type CPX made on demand), driven offscreen through the main-window stub: nodes of the
// object manager, editors whose writes can be made to fail or that read the objects of the
// measuring points from the test's project, and the helpers of the record-editing tests.

#include "tests/measurements/editor/Meth_DBMesEditCx_Window_fixture.h"

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexColor.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "ui/grid/KolvexCxTreeList.h"
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPlainTextEdit>
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/editor/MeasurementsEditorStart.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace MesEditorTest {

using namespace Qt::StringLiterals;

constexpr qint32 kLevel = 9;   // GWS: 8 DEPTH, 9 LEVEL, 10 TEMP
constexpr qint32 kTemp = 10;

// A node of the object manager that holds points of the measuring-point type BRG.
template <class TBase>
class TBoreholePointsNode : public TBase {
public:
    QStringList InvIDs;
    void DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* Info) override { AddBoreholeInvType(Info); }
    void MESEdit_GetInvIDList(TKClass_MESEditInvType*, TStringList& IDs, TStringList& Names,
                              TK_Kolvex*& Selectors) override
    {
        ListPoints(InvIDs, IDs, Names, Selectors);
    }
    using TBase::MESEdit_GetInvIDList;
};

// A node of the object manager: its kind, database, measuring-point type and points.
class TRecNode : public TBoreholePointsNode<TKOM_Elementar> {
    TK_DECLARE_CLASS(TRecNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Other;
    TPJO_Database* Database = nullptr;   // not owned (database kind)

    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TPJO_Database* GetPPJO_Database() const override { return Database; }
    QString INV_ID() const override { return InvIDs.value(0); }

protected:
    TRecNode() = default;
};

// A named pre-selection below a measurement query.
class TRecSelectionNode : public TBoreholePointsNode<TKOMDB_MesSelection> {
    TK_DECLARE_CLASS(TRecSelectionNode, TKOMDB_MesSelection)

protected:
    TRecSelectionNode() = default;
};

// The editor whose writes can be made to fail: the write with the number FailAt (counted
// from 1) raises.
class TFailingEditor : public TMES_Editor {
    Q_OBJECT
public:
    using TMES_Editor::TMES_Editor;
    static inline int FailAt = 0;
    static inline int Writes = 0;
    // Each write: the command, the INVID and the global id the record had then.
    static inline QList<QStringList> Log;

protected:
    void WriteMesRecord(TKClass_MeasurementDataType& DataType, TKClass_Record& Record, TExeCmdAction Action,
                        TMESSaveOptions Options) override
    {
        Log.append({QString::number(Action), Record.GetValue(0), Record.GetValue(7)});
        if (++Writes == FailAt)
            throw EKolvexError(2000, u"write failed"_s);
        TMES_Editor::WriteMesRecord(DataType, Record, Action, Options);
    }
};

// The editor that reads the objects of measuring points from the test's project.
class TObjectEditor : public TMES_Editor {
    Q_OBJECT
public:
    using TMES_Editor::TMES_Editor;
    static inline TKClass_DatabaseProject* Project = nullptr;

protected:
    TKClass_DatabaseProject* MesPointProject(const QString& PrjID) override
    {
        return Project && Project->ProjectParams()->PrjID() == PrjID ? Project : nullptr;
    }
};

inline QString Point(int n)
{
    return u"PRJ0010001BRG"_s + QString::number(n).rightJustified(3, u'0');
}

class MesRecordEditingTest : public MesEditorUiFixture {
protected:
    bool RecordsInteraction() const override { return true; }
    void EditorStarted() override
    {
        Handler().RegisterMethod(kFailingEditor, {MethodClassOf<TFailingEditor>(), CWS_NoModal, MPS_All});
        Handler().RegisterMethod(kObjectEditor, {MethodClassOf<TObjectEditor>(), CWS_NoModal, MPS_All});
        TFailingEditor::FailAt = 0;
        TFailingEditor::Writes = 0;
        TFailingEditor::Log.clear();
        PrepareLoaded();
    }
    void EditorsClosed() override { TObjectEditor::Project = nullptr; }
    void RegisterClasses() override
    {
        MeasurementFixture::RegisterClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
    }
    static constexpr TMethodIdent kFailingEditor = TMethodIdent(CWT_MESEditor + 5101);
    static constexpr TMethodIdent kObjectEditor = TMethodIdent(CWT_MESEditor + 5102);

    TKRecordingInteraction& Interaction() { return FUi.Interaction(); }

    QString InsertSample(const QString& code, const QString& invid, const QStringList& values,
                         const QString& parent = QString(), const QString& date = u"01.02.2024"_s)
    {
        TKClass_MeasurementDataType& type = DataType(code);
        TKOwned<TKClass_Table> table = SampleTable(type);
        TKClass_Record* record = AddSample(*table, invid, QString(), values);
        record->SetValue(4, date);
        record->SetValue(6, parent);
        Db().MEASUREMENTS_RecordAction(type, *record, tecmd_insert, {});
        return record->GetValue(2);
    }
    // The records of the data type in the database for the point.
    TKOwned<TKClass_Table> Stored(const QString& code, const QString& invid)
    {
        TKClass_MeasurementDataType& type = DataType(code);
        TKOwned<TKClass_Table> table = SampleTable(type);
        Db().MEASUREMENTS_LoadDataType(QStringList{invid}, type, *table, mlopt_LoadExtMesVal, 0);
        return table;
    }
    TRecNode* AddNode(TKOMNodeKind kind, const QStringList& invids)
    {
        TRecNode* node = AddNodeOf<TRecNode>(kind);
        node->InvIDs = invids;
        return node;
    }
    TRecSelectionNode* AddSelectionNode(const QStringList& invids)
    {
        AddNode(komnk_MesPoint, {});
        TKOwned<TRecSelectionNode> node = TK_Kolvex::CreateChild<TRecSelectionNode>(DatabaseNode.get());
        node->InvIDs = invids;
        return Keep(std::move(node));
    }
    static void Click(TMES_Editor& editor, const QString& button)
    {
        QToolButton* tool = editor.ToolButton(button);
        ASSERT_NE(tool, nullptr) << button.toStdString();
        tool->click();
        TUiHarness::Process();
    }
    static void AddRule(TKClass_MeasurementDataType& type, const QString& formula, const QString& message)
    {
        TKClass_Plausibility* rule = type.GetPlausibilities()->AddPlausibility(message, formula, message);
        rule->SetEnabled(true);
        rule->SetPlausiType(pt_Error);
        rule->SetPlausiMode(pm_Plausible);
    }
    static void AddFormula(TKClass_MeasurementDataType& type, const QString& formula, const QString& target)
    {
        type.GetCalcFormulas()->AddFormula(target, formula, target)->SetEnabled(true);
    }
    // A complex data type CPX of BRG with the sub data type SB1 (SB3 below it); one root sample
    // with a sample of each sub data type. The sample ids of CPX, SB1 and SB3.
    QStringList AddComplexType(const QString& invid)
    {
        TKOwned<TKClass_MeasurementDescription> source = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* root = AddValueType(*source->GetDataTypes(), u"CPX"_s, u"C"_s);
        TKClass_MeasurementDataTypes* subs =
            root->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-1}"_s, u"Layers"_s)->GetMeasurementDataTypes();
        TKClass_MeasurementDataType* sb1 = AddValueType(*subs, u"SB1"_s, u"S"_s);
        TKClass_MeasurementDataTypeGroup* parts =
            sb1->GetMeasurementDataTypeGroups()->AddGroup(u"{GROUP-2}"_s, u"Parts"_s);
        AddValueType(*parts->GetMeasurementDataTypes(), u"SB3"_s, u"U"_s);
        EXPECT_TRUE(Db().MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr));
        const QString r1 = InsertSample(u"CPX"_s, invid, {u"1"_s});
        const QString s1 = InsertSample(u"SB1"_s, invid, {u"2"_s}, r1);
        const QString s3 = InsertSample(u"SB3"_s, invid, {u"3"_s}, s1);
        ProgramConfig()->DatTypesOrder.Add(u"BRG=CPX"_s);
        return {r1, s1, s3};
    }
    static TKolvexCxTableView* ViewOf(TMES_Editor& editor, const QString& code)
    {
        for (TKolvexCxTableView* view : editor.EditGrid()->AllViews()) {
            if (editor.ViewDataType(view) && editor.ViewDataType(view)->Code() == code)
                return view;
        }
        return nullptr;
    }
    // Types into the cell of the focused record as a user would: the first key opens the
    // editor, the rest goes to it.
    static void TypeIntoCell(TKolvexCxTableView* view, qint32 fieldIndex, const QString& text)
    {
        view->SetFocusedFieldIndex(fieldIndex);
        QTest::keyClicks(view->BandOfField(fieldIndex), text.left(1));
        if (QWidget* cellEditor = view->ActiveEditor())
            QTest::keyClicks(cellEditor, text.mid(1));
        TUiHarness::Process();
    }
    static quint32 Rgb(int r, int g, int b) { return KolvexCxWindowsColor(QColor(r, g, b)); }
    // The object type TESTBOR whose samples carry a work status (SMP_COND), object 1 of PRJ001
    // with a sample of condition 1 for each point; its project, which TObjectEditor reads the
    // objects from (none on a failure).
    TKOwned<TKClass_DatabaseProject> PrepareSampleConditions(const QStringList& points)
    {
        TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*types);
        TKClass_TableStructure* samples = types->GetTableStructures()->TableStructureByDescriptor(u"SAMPLES"_s);
        if (!samples)
            return {};
        samples->FieldDefs()->AddField(u"SMP_COND"_s, u"N"_s, 4, 0, quint16(samples->FieldDefs()->Count() + 1), 0,
                                       u"smp_cond"_s);
        FSampleInvidColumn = samples->FieldDefs()->GetFieldDef(2)->Field_Name();
        if (Db().LOCTYPE_Register(u"TESTBOR"_s, types.get(), false) != 1)
            return {};
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        AddObject(u"PRJ001"_s, 1, u"TESTBOR"_s, u"PRJ0010001???000"_s);
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME) VALUES ('PRJ001', 1, 1, 'North')"_s.arg(
            T(u"LOC_GD_MAIN"_s)));
        for (qsizetype i = 0; i < points.size(); ++i)
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, %2, SMP_COND) VALUES ('PRJ001', 1, %3, '%4', 1)"_s.arg(
                T(u"LOC_SAMPLES"_s), FSampleInvidColumn, QString::number(i + 1), points.at(i)));
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->ProjectParams()->SetPrjID(u"PRJ001"_s);
        project->SetDatabase(&Db());
        TObjectEditor::Project = project.get();
        return project;
    }
    // The stored condition of the point's sample.
    QString SampleCondition(const QString& point)
    {
        return Scalar(u"SELECT SMP_COND FROM %1 WHERE %2 = '%3'"_s.arg(T(u"LOC_SAMPLES"_s), FSampleInvidColumn, point));
    }
    QString FSampleInvidColumn;
};

}   // namespace MesEditorTest
