// STORED FORMAT: the laboratory-control settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLabor.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/MacroTexts.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Table.h"

#include <array>

namespace TK_ReportLabor_impl {
namespace {

constexpr quint16 kMsgMeasurementValue = 6151;

// The laboratory macro fields: name, type, length, decimals, caption, caption prefix.
constexpr std::array<TLaborMacroField, LaborMacroFieldCount> kLaborMacroFields = {{
    {u"%MESPARAMLONG", u'C', 254, 0, 3712, 0},   // 0
    {u"%MESPARAMSHORT", u'C', 254, 0, 3713, 0},   // 1
    {u"%MESPARAMVALUE", u'C', 254, 0, 6151, 0},   // 2
    {u"%MESPARAMDEFAULTUNIT", u'C', 254, 0, 5876, 0},   // 3
    {u"%MESPARAMDEFAULTMETHOD", u'C', 254, 0, 3687, 0},   // 4
    {u"%MESPARAMDEFAULTQUANTIFLIMIT", u'C', 254, 0, 3688, 0},   // 5
    {u"%MESPARAMADDCHAR", u'C', 254, 0, 7403, 0},   // 6
    {u"%MESPARAMUNIT", u'C', 254, 0, 6317, 0},   // 7
    {u"%MESPARAMQUANTIFLIMIT", u'C', 254, 0, 7441, 0},   // 8
    {u"%MESPARAMMETHODNAME", u'C', 254, 0, 7457, 0},   // 9
    {u"%MESPARAMMETHODDIN", u'C', 254, 0, 7452, 6575},   // 10
    {u"%MESPARAMMETHODEU", u'C', 254, 0, 7454, 6575},   // 11
    {u"%MESPARAMMETHODISO", u'C', 254, 0, 7455, 6575},   // 12
    {u"%MESPARAMMETHODCOMMENT", u'C', 254, 0, 2778, 6575},   // 13
    {u"%MESPARAMCOMMENT", u'C', 254, 0, 6802, 0},   // 14
    {u"%MESPARAMLABORATORY", u'C', 254, 0, 7891, 0},   // 15
    {u"%MESPARAMSAMPLENR", u'C', 254, 0, 7892, 0},   // 16
    {u"%MESPARAMDETECTIONLIMIT", u'C', 254, 0, 6607, 0},   // 17
    {u"%MESPARAMCONFIDENCE", u'C', 254, 0, 7893, 0},   // 18
    {u"%MESPARAMMATRIX", u'C', 254, 0, 7888, 0},   // 19
    {u"%MESPARAMEXTRACTION", u'C', 254, 0, 7894, 0},   // 20
    {u"%MESPARAMLABDATE", u'D', 10, 0, 6161, 0},   // 21
    {u"%MESPARAMLABTIME", u'C', 254, 0, 6167, 0},   // 22
    {u"%MESPARAMPLAUSIBILITY", u'C', 254, 0, 7895, 0},   // 23
    {u"%MESPARAMSAMPLEPREPARATION", u'C', 254, 0, 7896, 0},   // 24
    {u"%MESPARAMRESULTREFERENCE", u'C', 254, 0, 7897, 0},   // 25
    {u"%MESPARAMINTERPRETATION", u'C', 254, 0, 7898, 0},   // 26
    {u"%MESPARAMDEFAULTMETHDIN", u'C', 254, 0, 7912, 0},   // 27
    {u"%MESPARAMDEFAULTMETHEU", u'C', 254, 0, 7913, 0},   // 28
    {u"%MESPARAMDEFAULTMETHISO", u'C', 254, 0, 7914, 0},   // 29
    {u"%MESPARAMDEFAULTMETHCOMMENT", u'C', 254, 0, 7915, 0},   // 30
    {u"%MESPARAMDEFAULTCOMMENT", u'C', 254, 0, 7916, 0},   // 31
    {u"%MESPARAMDEFAULTLABORATORY", u'C', 254, 0, 7917, 0},   // 32
    {u"%MESPARAMDEFAULTSAMPLENR", u'C', 254, 0, 7918, 0},   // 33
    {u"%MESPARAMDEFAULTDETECTIONLIMIT", u'C', 254, 0, 7919, 0},   // 34
    {u"%MESPARAMDEFAULTCONFIDENCE", u'C', 254, 0, 7920, 0},   // 35
    {u"%MESPARAMDEFAULTMATRIX", u'C', 254, 0, 7921, 0},   // 36
    {u"%MESPARAMDEFAULTEXTRACTION", u'C', 254, 0, 7922, 0},   // 37
    {u"%MESPARAMDEFAULTLABDATE", u'C', 254, 0, 7923, 0},   // 38
    {u"%MESPARAMDEFAULTLABTIME", u'C', 254, 0, 7924, 0},   // 39
    {u"%MESPARAMDEFAULTPLAUSIBILITY", u'C', 254, 0, 7925, 0},   // 40
    {u"%MESPARAMDEFAULTSAMPLEPREPARATION", u'C', 254, 0, 7926, 0},   // 41
    {u"%MESPARAMDEFAULTRESULTREFERENCE", u'C', 254, 0, 7927, 0},   // 42
    {u"%MESPARAMDEFAULTINTERPRETATION", u'C', 254, 0, 7928, 0},   // 43
    {u"%MESPARAMLABCONDITION", u'C', 254, 0, 6044, 0},   // 44
    {u"%MESPARAMLABDEPARTMENT", u'C', 254, 0, 6047, 0},   // 45
    {u"%MESPARAMMATURITY", u'D', 10, 0, 6043, 0},   // 46
    {u"%MESPARAMCREATEDATE", u'D', 10, 0, 6048, 0},   // 47
    {u"%MESPARAMCREATEUSER", u'C', 254, 0, 6050, 0},   // 48
    {u"%MESPARAMMODIFYDATE", u'D', 10, 0, 6054, 0},   // 49
    {u"%MESPARAMMODIFYUSER", u'C', 254, 0, 6055, 0},   // 50
    {u"%MESPARAMLONGENG", u'C', 254, 0, 6072, 0},   // 51
    {u"%MESPARAMLONGFRA", u'C', 254, 0, 6073, 0},   // 52
    {u"%MESPARAMLONGPRT", u'C', 254, 0, 6074, 0},   // 53
    {u"%MESPARAMQUALITYFLAG", u'C', 254, 0, 6160, 0},   // 54
    {u"%MESPARAMQUALITYTEXT", u'C', 254, 0, 6162, 0},   // 55
    {u"%MESPARAMQUALITYDATE", u'C', 254, 0, 6165, 0},   // 56
    {u"%MESPARAMQUALITYUSER", u'C', 254, 0, 6166, 0},   // 57
    {u"%MESPARAMAGS", u'C', 254, 0, 8688, 0},   // 58
}};

void addOnce(TStringList& list, const QString& text)
{
    if (!text.isEmpty() && list.IndexOf(text) < 0)
        list.Add(text);
}

} // namespace
} // namespace TK_ReportLabor_impl

using namespace TK_ReportLabor_impl;

QString TLaborMacroField::CaptionText() const
{
    return CaptionPrefix ? GetResMessage(CaptionPrefix) + u' ' + GetResMessage(Caption) : GetResMessage(Caption);
}

std::span<const TLaborMacroField> LaborMacroFields()
{
    return kLaborMacroFields;
}

void TKClass_ReportLabor::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportLaborLines>(), ObjLaborLines, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowMultiAnalyses);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMultiAnalysesCount))
        SetMultiAnalysesCount(1);
}

void TKClass_ReportLabor::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    MultiAnalysesStartFld = 0;
    LCValuesStartFld = -1;
    ObjectData.reset();
    LaborParameters.clear();
    ListCompareReferences.clear();
}

void TKClass_ReportLabor::FreeRuntimeFields()
{
    ObjectData.reset();
    LaborParameters.clear();
    ListCompareReferences.clear();
    TK_Kolvex::FreeRuntimeFields();
}

bool TKClass_ReportLabor::AppendToObjectData(const TKClass_Table& Source, TK_Kolvex* CurrentObject)
{
    const TKClass_FieldDefs* fields = Source.GetFieldDefs();
    if (!ObjectData) {
        ObjectData = TK_Kolvex::CreateRoot<TKClass_Table>();
        ObjectData->GetFieldDefs()->AppendFields(fields, TAppendFieldsOptions(), QString());
    } else {
        const TKClass_FieldDefs* collected = ObjectData->GetFieldDefs();
        if (collected->Count() != fields->Count())
            return false;
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            if (collected->GetFieldDef(qint32(i))->Field_Name() != fields->GetFieldDef(qint32(i))->Field_Name())
                return false;
        }
    }
    ObjectData->GetTableData()->AppendRecords(Source.GetTableData(), CurrentObject);
    return true;
}

void TKClass_ReportLabor::DoneObjectData()
{
    ObjectData.reset();
}

TKClass_ReportLaborLines* TKClass_ReportLabor::LaborLines() const
{
    return GetObjectAs<TKClass_ReportLaborLines>(ObjLaborLines);
}

void TKClass_ReportLabor::AddLaborParams(TKClass_FieldDefs& DestStructure, bool AddLCValues)
{
    for (const TLaborMacroField& field : kLaborMacroFields)
        DestStructure.AddField(field.Name(), QString(QChar(field.Type)), field.Length, field.Decimals,
                               field.CaptionText());
    LCValuesStartFld = -1;
    if (AddLCValues && !ListCompareReferences.isEmpty()) {
        LCValuesStartFld = qint32(DestStructure.Count());
        for (const TLaborListCompareReference& reference : ListCompareReferences)
            DestStructure.AddField(reference.FieldName, QStringLiteral("C"), 254, 0, reference.FieldName);
    }
    MultiAnalysesStartFld = qint32(DestStructure.Count());
    for (qint32 n = 2; n <= MultiAnalysesCount(); ++n)
        DestStructure.AddField(QStringLiteral("%MESPARAMVALUE") + QString::number(n), QStringLiteral("C"), 254, 0,
                               GetResMessage(kMsgMeasurementValue) + u' ' + QString::number(n));
}

bool TKClass_ReportLabor::UseMultiAnalyses() const
{
    return ShowMultiAnalyses() && MultiAnalysesCount() > 1;
}

void TKClass_ReportLabor::GetUsedDatTypes(TStringList& List) const
{
    const TKClass_ReportLaborLines* lines = LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        switch (line->LineType()) {
        case rplb_MesParam: addOnce(List, line->LineParam()->GetDatType()); break;
        case rplb_MesProg: addOnce(List, line->LineMesProg()->DatType()); break;
        case rplb_Text: GetMacroPrefixes(line->LineText()->TextParams()->Text(), List); break;
        case rplb_NewPage:
        case rplb_DynamicCaptions: break;
        }
    }
}

TKClass_ReportLaborLineMesProg* TKClass_ReportLabor::FirstMesProgLine() const
{
    const TKClass_ReportLaborLines* lines = LaborLines();
    for (qsizetype i = 0; lines && i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        if (line->LineType() == rplb_MesProg)
            return line->LineMesProg();
    }
    return nullptr;
}

bool TKClass_ReportLabor::GetMesProgram(QString& DatType, QString& MesProgName) const
{
    const TKClass_ReportLaborLineMesProg* program = FirstMesProgLine();
    if (!program)
        return false;
    DatType = program->DatType();
    MesProgName = program->MesProgName();
    return true;
}

bool TKClass_ReportLabor::SetMesProgram(const QString& DatType, const QString& MesProgName)
{
    TKClass_ReportLaborLineMesProg* program = FirstMesProgLine();
    if (!program)
        return false;
    program->SetDatType(DatType);
    program->SetMesProgName(MesProgName);
    return true;
}

QString TKClass_ReportLabor::UserClassName() const
{
    return GetResMessage(3681);
}

void TKClass_ReportLabor::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(LaborLines());
}
