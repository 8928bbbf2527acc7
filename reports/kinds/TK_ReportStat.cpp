// STORED FORMAT: statistics settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportStat.h"

#include "config/TK_RuntimeCalculatedParams.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/MacroTexts.h"
#include "core/util/TextUtils.h"
#include "reports/grid/ReportsGridClassIDs.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDefs.h"

void TKClass_ReportStat::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Reports stored before the automatic source existed have property 1 but not 5.
    const bool storedMerge = !InitProperty(ClassOf<TK_PropertyByte>(), PropMergeAllMFrameObjects);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTimePeriod);
    InitKolvexClass(ClassOf<TKClass_ReportStatParams>(), ObjManuellParams, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMergeMethod);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropParameterSourceType))
        SetParameterSourceType(storedMerge ? pms_Manuell : pms_Auto);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterSource);
    InitProperty(ClassOf<TK_PropertyString>(), PropDatType);
    InitKolvexClass(ClassOf<TKClass_ReportStatAutoParams>(), ObjAutoParams, 2);
    InitKolvexClass(ClassOf<TKClass_ReportStatBlankDataOption>(), ObjBlankDataOption, 3);
}

void TKClass_ReportStat::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FMinDateTime = 0;
    FMaxDateTime = 0;
}

TKClass_ReportStatParams* TKClass_ReportStat::ManuellParams() const
{
    return GetObjectAs<TKClass_ReportStatParams>(ObjManuellParams);
}

TKClass_ReportStatAutoParams* TKClass_ReportStat::AutoParams() const
{
    return GetObjectAs<TKClass_ReportStatAutoParams>(ObjAutoParams);
}

TKClass_ReportStatBlankDataOption* TKClass_ReportStat::BlankDataOption() const
{
    return GetObjectAs<TKClass_ReportStatBlankDataOption>(ObjBlankDataOption);
}

bool TKClass_ReportStat::IsReportBaseAndQueryStatistic() const
{
    const TK_Kolvex* report = GetParentClass(ReportClassID);
    const auto* source =
        report ? dynamic_cast<const IKolvexReportStatDataSource*>(report->GetObject(ReportDataSourceIdent)) : nullptr;
    return source && source->IsReportBaseAndQueryStatistic();
}

TKClass_ReportStatParams* TKClass_ReportStat::Params() const
{
    if (ParameterSourceType() == pms_Manuell || IsReportBaseAndQueryStatistic())
        return ManuellParams();
    return AutoParams() ? AutoParams()->Params() : nullptr;
}

void TKClass_ReportStat::ClearParameterRunTimeValues()
{
    const TKClass_ReportStatParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        params->Param(i)->ClearStatValues();
}

void TKClass_ReportStat::AppendCalculatedFields(TKClass_FieldDefs& FieldDefs) const
{
    for (const TLTO_RuntimeCalculatedParam& field : RuntimeCalculatedParams(rcpt_MesStatistics))
        FieldDefs.AddField(field.MacroVarName, QString(field.VarType), field.VarUnit1, field.VarUnit2,
                           field.LongName());
}

void TKClass_ReportStat::AddUsedDataTypes(TStringList& AList) const
{
    const TKClass_ReportStatParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const QString type = StrBeforeChar(params->Param(i)->ParameterName(), u':', false);
        if (!type.isEmpty() && AList.IndexOf(type) < 0)
            AList.Add(type);
    }
}

void TKClass_ReportStat::AddQueryFieldNames(TStringList& List) const
{
    const TKClass_ReportStatParams* params = Params();
    TStringList names;
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        names.Add(params->Param(i)->ParameterName());
    AddDistinctColonToDot(names, List);
}

bool TKClass_ReportStat::GetMesProgram(QString& ADatType, QString& AMesProgName) const
{
    ADatType = DatType();
    AMesProgName = ParameterSource();
    return ParameterSourceType() == pms_Auto;
}

bool TKClass_ReportStat::SetMesProgram(const QString& ADatType, const QString& AMesProgName)
{
    SetDatType(ADatType);
    SetParameterSource(AMesProgName);
    return true;
}

QString TKClass_ReportStat::UserClassName() const
{
    return GetResMessage(6687);
}

void TKClass_ReportStat::TreeViewUI_CreateChildNodes()
{
    if (Params() == ManuellParams())
        TreeViewUI_AddChildClass(ManuellParams());
    TreeViewUI_AddChildClass(BlankDataOption());
}

TK_KolvexClass TKClass_ReportStat::GetFrameClass(TK_Kolvex* referenceObject) const
{
    if (IsReportBaseAndQueryStatistic())
        return ClassOf<TKFrame_ReportStatLocData>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_ReportStat::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}
