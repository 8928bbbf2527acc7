// The laboratory-control report's grid from a table of seven analyses of one data type built
// here (pH and nitrate, value extensions with limits in exponent form, laboratory and dates):
// the groups of analyses, the heading removal, the dynamic captions, the presets and limit
// values of the parameters, and the extension of the loaded values left as it was.
#include "reports/kinds/TK_ReportLabor.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateTimeText.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_TextOut.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "projects/TK_KolvexObject.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportLabor_Create_test {
namespace {

class ReportLaborCreateTest : public ReportsKindsFixture {
protected:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        Prepare();
    }
    // A new report of three columns over the seven analyses.
    void Prepare()
    {
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Labor = Make<TKClass_ReportLabor>();
        Columns = Cols({{}, {}, {}});
        Data = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = Data->GetFieldDefs();
        fields->AddField(u"WAS:SMPNAME"_s, u"C"_s, 40, 0, 1, 0, u"Sample"_s);
        fields->AddField(u"WAS:PH"_s, u"N"_s, 8, 2, 2, 0, u"pH value"_s);
        fields->AddField(u"WAS:NO3"_s, u"N"_s, 8, 2, 3, 0, u"Nitrate"_s)->SetField_Unit(u"mg/l"_s);
        for (int n = 1; n <= 7; ++n) {
            TKClass_Record* record = Data->AppendRecord();
            record->SetValue(0, u"S%1"_s.arg(n));
            record->SetValue(1, QString::number(n));
            record->SetValue(2, QString::number(n * 10 + 0.25));
        }
    }
    void TearDown() override
    {
        Data.reset();
        Object.reset();
        ReportsKindsFixture::TearDown();
    }
    TKClass_ReportLaborLine* Add(TKReportLaborLine Kind, const QString& Text = {}, bool Remove = false)
    {
        TKClass_ReportLaborLine* line = Labor->LaborLines()->AddLine();
        line->SetLineType(Kind);
        line->SetRemoveHeaders(Remove);
        if (Kind == rplb_MesParam)
            line->LineParam()->SetParameterName(Text);
        else if (Kind == rplb_Text)
            line->LineText()->TextParams()->SetText(Text);
        return line;
    }
    void Texts(const QStringList& Macros)
    {
        for (qsizetype i = 0; i < Macros.size(); ++i)
            Columns->Col(i)->TextParams()->SetText(Macros[i]);
    }
    TKOwned<TKClass_KReport> Compute(const TKClass_MeasurementDescription* Project = nullptr)
    {
        return Labor->CreateKReportFromData(Object.get(), Data.get(), 0, Columns, false, false, false, 0, Project);
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKClass_ReportLabor* Labor = nullptr;
    TKClass_ReportCols* Columns = nullptr;
    TKOwned<TKClass_Table> Data;
};

// Groups of analyses: with three per line seven records give groups of 3, 3 and 1, the last
// filling only the first value; without ShowMultiAnalyses every record is a line of its own and
// the extra value fields exist but stay empty.
TEST_F(ReportLaborCreateTest, GroupsOfAnalyses)
{
    struct TCase {
        bool Show;
        quint16 Count;
        QStringList Lines;
    };
    const TCase cases[] = {
        {true, 3, {u"1|2|3"_s, u"4|5|6"_s, u"7||"_s}},
        {false, 3, {u"1||"_s, u"2||"_s, u"3||"_s, u"4||"_s, u"5||"_s, u"6||"_s, u"7||"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Show);
        Prepare();
        Add(rplb_MesParam, u"WAS:PH"_s);
        Texts({u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s, u"$%MESPARAMVALUE3$"_s});
        Labor->SetShowMultiAnalyses(c.Show);
        Labor->SetMultiAnalysesCount(c.Count);
        const TKOwned<TKClass_KReport> grid = Compute();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Lines(*grid), c.Lines);
        EXPECT_GE(Data->GetFieldDefs()->FindFieldIndex(u"%MESPARAMVALUE3"_s), 0)
            << "the extra value fields exist whenever the count is above 1";
    }
}

// The removal of headings without a parameter line after them; a table without records gives
// only its text and page-break lines, translated without a record.
TEST_F(ReportLaborCreateTest, HeadingsAndPageBreaks)
{
    struct TLine {
        TKReportLaborLine Kind;
        QString Text;
        bool Remove;
    };
    struct TCase {
        const char* Name;
        QList<TLine> Sequence;
        QStringList Lines;
        QString Types;
    };
    const TLine pH{rplb_MesParam, u"WAS:PH"_s, false};
    const TCase cases[] = {
        {"removable, removable, parameter", {{rplb_Text, u"A"_s, true}, {rplb_Text, u"B"_s, true}, pH},
         {u"B||"_s, u"1|pH value|PH"_s}, u"60"_s},
        {"removable, fixed, parameter", {{rplb_Text, u"A"_s, true}, {rplb_Text, u"B"_s, false}, pH},
         {u"B||"_s, u"1|pH value|PH"_s}, u"60"_s},
        {"a removable page break at the end", {pH, {rplb_NewPage, {}, true}}, {u"1|pH value|PH"_s}, u"0"_s},
        {"a fixed page break stays", {pH, {rplb_NewPage, {}, false}}, {u"1|pH value|PH"_s, u"||"_s}, u"07"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Prepare();
        Texts({u"$%MESPARAMVALUE$"_s, u"$%MESPARAMLONG$"_s, u"$%MESPARAMSHORT$"_s});
        for (const TLine& line : c.Sequence)
            Add(line.Kind, line.Text, line.Remove);
        // One record.
        while (Data->GetRecordCount() > 1)
            Data->DeleteRecord(1);
        const TKOwned<TKClass_KReport> grid = Compute();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Lines(*grid), c.Lines);
        EXPECT_EQ(Types(*grid, 0), c.Types);
    }

    Prepare();
    Texts({u"$%MESPARAMVALUE$"_s, u"x"_s, u"y"_s});
    Add(rplb_Text, u"Head $WAS:SMPNAME$"_s);
    Add(rplb_MesParam, u"WAS:PH"_s);
    Add(rplb_NewPage);
    Add(rplb_DynamicCaptions)->DynamicCaptions()->AddCaption()->TextParams()->SetText(u"Caption"_s);
    while (Data->GetRecordCount() > 0)
        Data->DeleteRecord(0);
    const TKOwned<TKClass_KReport> grid = Compute();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Types(*grid, 0), u"67"_s) << "the text line and the page break only";
    EXPECT_EQ(grid->GetCellText(0, 0), u"Head "_s) << "the macro translated without a record";

    EXPECT_EQ(Labor->CreateKReportFromData(Object.get(), nullptr, 0, Columns, false, false, false, 0, nullptr), nullptr);
    EXPECT_EQ(Labor->CreateKReportFromData(Object.get(), Data.get(), 0, nullptr, false, false, false, 0, nullptr),
              nullptr);
}

// Dynamic captions "a", "", "c" over four columns: one cell over columns 1 and 2, one over 3
// and 4. A column showing the second analysis translates its caption against the group's
// second record; in a group of one the caption with macros is blank.
TEST_F(ReportLaborCreateTest, DynamicCaptions)
{
    Columns = Cols({{}, {}, {}, {}});
    for (qsizetype c = 0; c < 4; ++c)
        Columns->Col(c)->ColParams()->SetColWide(quint16(100 + c * 10));
    Texts({u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$"_s, u"$%MESPARAMVALUE2$"_s, u"x"_s});
    TKClass_ReportLaborDynamicCaptions* captions = Add(rplb_DynamicCaptions)->DynamicCaptions();
    for (const QString& text : {u"a"_s, u""_s, u"c $WAS:SMPNAME$"_s})
        captions->AddCaption()->TextParams()->SetText(text);
    Add(rplb_MesParam, u"WAS:PH"_s);
    Labor->SetShowMultiAnalyses(true);
    Labor->SetMultiAnalysesCount(2);
    while (Data->GetRecordCount() > 3)
        Data->DeleteRecord(3);
    const TKOwned<TKClass_KReport> grid = Compute();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Lines(*grid), (QStringList{u"a||c S2|"_s, u"PH|1|2|x"_s, u"a|||"_s, u"PH|3||x"_s}));
    const auto widths = [&grid](qsizetype Line) {
        QStringList texts;
        for (qsizetype c = 0; c < 4; ++c) {
            const TKClass_KReportCell* cell = grid->GetCell(c, Line);
            texts << QString::number(cell->CellType()) + u'/' + QString::number(cell->CellDesign()->CellWide());
        }
        return texts.join(u' ');
    };
    EXPECT_EQ(widths(0), u"0/210 5/0 0/250 5/0"_s);
    EXPECT_EQ(grid->GetCell(0, 0)->LaborCellFlag, krcf_ReportLaborDynCaptionFixed);
}

// The presets of a parameter from its definitions (the project's first, the system's after)
// and the limit values of the lists the columns name, converted into the parameter's unit;
// a parameter without definition gets none. The loaded value's extension keeps its exponent
// form while the report shows the plain decimal.
TEST_F(ReportLaborCreateTest, PresetsLimitValuesAndTheExtensionLeftAlone)
{
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    TKClass_MeasurementDataType* systemType = system->GetDataTypes()->AddDataType(u"WAS"_s, u"Water"_s, 0);
    TKClass_FieldDefs* systemDefs =
        systemType->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
    TKClass_FieldDef* systemNO3 = systemDefs->AddField(u"NO3"_s, u"N"_s, 8, 2, 1, 0, u"Nitrate"_s);
    systemNO3->SetField_Unit(u"mg/l"_s);
    systemNO3->SetField_Prp(u"DEFAULTLABORATY=System lab\nDEFAULTMATRIX=Water"_s);
    TKClass_CompLists* lists = systemType->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists();
    lists->AddList(u"Drinking"_s)->GetFields()->AddField(*systemNO3, 0.05);
    TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(system.get());
    TKOwned<TKClass_MesUnits> units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
    units->InitStandardUnits();
    TKClass_MesUnits* previousUnits = InstallKolvexMesUnits(units.get());
    const auto restore = qScopeGuard([&] {
        InstallKolvexMesUnits(previousUnits);
        InstallKolvexSystemMeasurementDescription(previous);
    });
    ASSERT_DOUBLE_EQ(units->GetFactor(u"mg/l"_s, u"µg/l"_s), 1000);

    TKOwned<TKClass_MeasurementDescription> project = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    TKClass_FieldDefs* projectDefs = project->GetDataTypes()
                                         ->AddDataType(u"WAS"_s, u"Water"_s, 0)
                                         ->GetMeasurementParameterGroups()
                                         ->AddGroup(u"P01"_s, u"Values"_s, 0)
                                         ->GetParamDefs();
    TKClass_FieldDef* projectNO3 = projectDefs->AddField(u"NO3"_s, u"N"_s, 8, 2, 1, 0, u"Nitrate"_s);
    projectNO3->SetField_Unit(u"µg/l"_s);
    projectNO3->SetField_Dtl(u"0.2"_s);
    projectNO3->SetField_Prp(u"DEFAULTLABORATY=Project lab\nMESPARAMLONGENG=Nitrate (en)"_s);

    Add(rplb_MesParam, u"WAS:NO3"_s);
    Add(rplb_MesParam, u"WAS:PH"_s);
    Columns = Cols({{}, {}, {}, {}, {}, {}, {}});
    Texts({u"$%MESPARAMSHORT$"_s, u"$%MESPARAMLABORATORY$/$%MESPARAMDEFAULTLABORATORY$"_s,
           u"$%MESPARAMMATRIX$/$%MESPARAMDEFAULTMATRIX$"_s, u"$%MESPARAMDEFAULTQUANTIFLIMIT$/$%MESPARAMQUANTIFLIMIT$"_s,
           u"$%LCVALUE:Limits#Drinking$"_s, u"$%MESPARAMLONGENG$"_s, u"L $%LCVALUE:Limits#Drinking$"_s});
    while (Data->GetRecordCount() > 1)
        Data->DeleteRecord(1);
    TMEMClass_MesValueExtension* extension = Data->GetRecord(0)->GetRecordValue(2).MesValueExtensionNeed();
    extension->SetMesSensib(u"5E-2"_s);
    extension->SetMesEvidence(u"1.5E-3"_s);

    Labor->PrepareListCompareReferences(Columns);
    ASSERT_EQ(Labor->ListCompareReferences.size(), 1) << "two columns, one data type with the list: one reference";
    EXPECT_EQ(Labor->ListCompareReferences[0].FieldName, u"%LCVALUE:Limits#Drinking"_s);
    EXPECT_EQ(Labor->ListCompareReferences[0].DatType, u"WAS"_s);
    const TKOwned<TKClass_KReport> grid = Compute(project.get());
    ASSERT_NE(grid, nullptr);
    // The value's extension fills its fields over the presets, its empty laboratory and matrix
    // clearing them (the default fields keep theirs); pH has no definition and no presets.
    EXPECT_EQ(Lines(*grid), (QStringList{u"NO3|/Project lab|/Water|0.2/0.05|50|Nitrate (en)|L 50"_s,
                                         u"PH|/|/|/|||L "_s}));
    EXPECT_EQ(Data->GetRecord(0)->GetRecordValue(2).MesValExt()->MesSensib(), u"5E-2"_s);
    EXPECT_EQ(Data->GetRecord(0)->GetRecordValue(2).MesValExt()->MesEvidence(), u"1.5E-3"_s);

    // Without the project's configuration only the system's presets apply, and no limit values.
    Prepare();
    Add(rplb_MesParam, u"WAS:NO3"_s);
    Columns = Cols({{}, {}, {}});
    Texts({u"$%MESPARAMDEFAULTLABORATORY$"_s, u"$%MESPARAMDETECTIONLIMIT$"_s, u"x $%LCVALUE:Limits#Drinking$"_s});
    Data->GetRecord(0)->GetRecordValue(2).MesValueExtensionNeed()->SetMesEvidence(u"1.5E-3"_s);
    Labor->PrepareListCompareReferences(Columns);
    const TKOwned<TKClass_KReport> plain = Compute();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Lines(*plain).value(0), u"System lab|0.0015|x "_s);
    EXPECT_EQ(Data->GetRecord(0)->GetRecordValue(2).MesValExt()->MesEvidence(), u"1.5E-3"_s);
}

// The macro node of the column texts: the laboratory fields and the extra analysis values, no
// limit-value fields even with references.
TEST_F(ReportLaborCreateTest, TheMacroNodeOfTheLaboratoryFields)
{
    Labor->SetMultiAnalysesCount(2);
    Labor->ListCompareReferences = {{u"%LCVALUE:Limits#Drinking"_s, u"WAS"_s, nullptr}};
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Labor->AddLaborParameters(*tree);
    TKClass_KolvexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Text(), GetResMessage(3681) + u"   [CALCPARS]"_s);
    EXPECT_EQ(top->ClassImageIndex(), 132);
    QStringList names;
    for (TKClass_KolvexTreeNode* node = top->GetFirstChild(); node; node = top->GetNextChild(node))
        names.append(node->Text());
    ASSERT_EQ(names.size(), LaborMacroFieldCount + 1);
    // The tree orders the fields by caption.
    const QString joined = names.join(u'|');
    EXPECT_TRUE(joined.contains(u"Parameter name (long)   [%MESPARAMLONG]"_s)) << joined.toStdString();
    EXPECT_TRUE(joined.contains(u"   [%MESPARAMVALUE2]"_s)) << joined.toStdString();
    EXPECT_FALSE(joined.contains(u"%LCVALUE"_s)) << joined.toStdString();
    EXPECT_EQ(Labor->LCValuesStartFld, -1);
}

} // namespace
} // namespace TK_ReportLabor_Create_test
