/*
 * Compares measured values with the values of a chosen comparison list and writes one result line
 * for each parameter value to be shown. The list values are first stored in the parameters of the
 * settings, then the result table gets its fields, and finally every source record is checked
 * against every parameter that has a source column. The settings therefore serve as working memory
 * and are changed by a run. Whether a line appears depends on the limit and on the display options
 * of the base settings' parameters.
 */
#include "reports/kinds/TK_CalcLV.h"

#include "core/util/FloatText.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_CalcLV_impl {
namespace {

// The offsets of the result macro fields.
enum : qint32 {
    // The order has to match ListComparisonCalcFields(), because these offsets are added to the
    // index of the first field created from that list. A field inserted in only one of the two
    // places would put the values under the wrong names.
    kParamLong,
    kParamShort,
    kListUnit,
    kListValue,
    kMesValue,
    kPercent,
    kFactor,
    kListValueSens,
    kSensitivity,
    kParamValue,
    kParamUnit,
};

QString Fixed(double Value, int Decimals)
{
    return FloatToTextFixed(Value, Decimals, u'.');
}

// The number of a value text ("," or "." as separator); false for no number.
bool ReadNumber(const QString& Text, double& Value)
{
    bool ok = false;
    // "1,5" reads as 1.5. A text such as "< 0,01" is no number and sets Value to 0, which the
    // caller relies on.
    Value = QString(Text).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok;
}

} // namespace
} // namespace TK_CalcLV_impl

void CalcLVTable(TKClass_ListComparison& Settings, const TKClass_Table& Source,
                 const TKClass_MeasurementDescription* Description, TKClass_Table& Result)
{
    namespace impl = TK_CalcLV_impl;
    const TKClass_ListComparisonBase* base = Settings.Base();
    TKClass_ListComparisonManualParams* params = Settings.Params();
    // Leaving here keeps Result untouched, so it does not even get the result fields.
    if (!base || !params || base->ListGroup().isEmpty() || base->Listname().isEmpty() || params->Count() == 0
        || Source.GetRecordCount() == 0)
        return;
    const QString dataType = base->DataType();
    // The list values of the chosen list.
    for (qsizetype i = 0; i < params->Count(); ++i) {
        // The value -1 marks a parameter that the list does not hold. Without this reset, values
        // from an earlier run with another list would still count as found.
        params->Param(i)->ListValue = -1;
        params->Param(i)->ListValueUnit.clear();
    }
    // The lists come from the system-wide description, the field definitions further down from the
    // Description passed in. If the list is not found, all parameters keep -1 and only the option
    // for parameters without a list value decides about their lines.
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    if (const TKClass_CompList* list =
            system ? system->COMPLIST_FindList(dataType, base->ListGroup(), base->Listname()) : nullptr) {
        const TKClass_CompListFields* entries = list->GetFields();
        for (qsizetype e = 0; entries && e < entries->Count(); ++e) {
            const auto* entry = ObjectAs<TKClass_CompListField>(entries->CollectionItemClass(e));
            if (!entry)
                continue;
            // Data type "MES" and field "PH" give "MES:PH", the form in which the parameters keep
            // their names.
            const QString name = dataType + u':' + entry->FieldName();
            for (qsizetype i = 0; i < params->Count(); ++i) {
                TKClass_ListComparisonParam* param = params->Param(i);
                if (param->ParameterName().compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                // The search goes on after a match, so a parameter entered twice gets the value in
                // both places, and of two list entries with the same name the later one counts.
                param->ListValue = entry->Value();
                param->ListValueUnit = entry->GetField() ? entry->GetField()->Field_Unit() : QString();
            }
        }
    }
    // The result structure: the source's fields, the sample fields, the result fields.
    const TKClass_FieldDefs* sourceFields = Source.GetFieldDefs();
    TKClass_FieldDefs* fields = Result.GetFieldDefs();
    fields->AppendFields(sourceFields, appfo_WithoutDuplicates, QString());
    const std::pair<const char*, std::tuple<const char*, quint8>> samples[] = {
        {"SMPNAME", {"C", 40}}, {"SMPDATE", {"D", 10}}, {"SMPTIME", {"C", 5}}};
    for (const auto& [field, spec] : samples) {
        const QString name = dataType + u':' + QLatin1StringView(field);
        if (fields->FindFieldIndex(name) < 0)
            fields->AddField(name, QLatin1StringView(std::get<0>(spec)), std::get<1>(spec), 0);
    }
    // Taken after the source and sample fields and before the result fields, so it is the index of
    // the first result field. With 12 fields so far, kPercent is written to column 17.
    const qint32 first = qint32(fields->Count());
    for (const TLVCalcField& calc : ListComparisonCalcFields()) {
        TKClass_FieldDef* def = fields->AddField(calc.Name(), QString(QChar(calc.VarType)), calc.VarUnit1,
                                                 calc.VarUnit2, 0, 0, calc.LongnameRes);
        if (def && !calc.Format().isEmpty())
            def->SetField_Fmt(calc.Format());
    }
    // The parameters' columns and field definitions.
    struct TParam {
        TKClass_ListComparisonParam* Param;
        qint32 Column;
        const TKClass_FieldDef* Definition;
    };
    std::vector<TParam> columns;
    const TKClass_MeasurementDataType* type =
        Description ? Description->DATATYPE_COMPLEX_FindDataType(dataType) : nullptr;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TKClass_ListComparisonParam* param = params->Param(i);
        const QString name = param->ParameterName();
        const qint32 column = sourceFields->FindFieldIndex(name);
        // A parameter without a column in the source drops out here and gives no lines.
        if (column < 0)
            continue;
        const QString field = name.section(u':', 1);
        // The definition may be null. The value is then not converted, is shown with 4 decimals,
        // and the unit columns stay empty.
        columns.push_back({param, column, type ? type->MESPARAM_DATTYPE_FindFieldDef(field) : nullptr});
    }
    const TKClass_MesUnits* units = KolvexMesUnits();
    for (qsizetype r = 0; r < Source.GetRecordCount(); ++r) {
        const TKClass_Record* record = Source.GetRecord(r);
        for (const TParam& entry : columns) {
            const QString text = record->GetValue(entry.Column);
            if (text.trimmed().isEmpty())
                continue;
            const TKClass_ListComparisonParam& param = *entry.Param;
            double v = 0;
            // The return value is not needed: a text that is no number leaves v at 0 and is later
            // shown unchanged.
            impl::ReadNumber(text, v);
            double q = v;
            // The comparison needs the unit of the list, so q is the converted value and v stays
            // as measured. With a factor of 1000, a v of 0.05 becomes a q of 50.
            if (entry.Definition && units)
                q = v * units->GetFactor(entry.Definition->Field_Unit(), param.ListValueUnit);
            const bool inList = param.ListValue != -1;
            // The sensitivity is a percentage of the list value: 80 with a list value of 50 gives
            // a limit of 40, which a q of 45 exceeds. A q of exactly 40 does not.
            const double limit = double(param.Sensitivity()) / 100.0 * param.ListValue;
            const bool exceeds = inList && q > limit;
            const bool shown = inList ? (param.ViewOptListParam() == lcmpAll || exceeds)
                                      : param.ViewOptNILParam() == lcmpDisplayNILParam;
            if (!shown)
                continue;
            // A record with three parameters to show gives three lines, each repeating the source
            // fields.
            TKClass_Record* line = Result.AppendRecord();
            for (qint32 f = 0; f < qint32(sourceFields->Count()); ++f) {
                // The target is looked up by name, since fields appended without duplicates need
                // not keep their source positions.
                const qint32 target = fields->FindFieldIndex(sourceFields->GetFieldName(f));
                if (target >= 0)
                    line->SetValue(target, record->GetValue(f));
            }
            const TKClass_FieldDef* def = entry.Definition;
            const int decimals = def ? int(def->Field_Dec()) : 4;
            line->SetValue(first + impl::kParamLong, def ? def->Field_Long() : param.ParameterName());
            line->SetValue(first + impl::kParamShort, def ? def->Field_Name() : param.ParameterName());
            if (def)
                line->SetValue(first + impl::kListUnit, param.ListValueUnit);
            if (inList)
                line->SetValue(first + impl::kListValue, impl::Fixed(param.ListValue, decimals));
            // For 0 the original text is kept, so that an entry like "< 0,01" does not turn into a
            // plain zero.
            if (q != 0) {
                line->SetValue(first + impl::kMesValue, impl::Fixed(q, decimals));
                line->SetValue(first + impl::kParamValue, impl::Fixed(v, decimals));
            } else {
                line->SetValue(first + impl::kMesValue, text);
                line->SetValue(first + impl::kParamValue, text);
            }
            if (def)
                line->SetValue(first + impl::kParamUnit, def->Field_Unit());
            if (inList) {
                // A limit of 0 gives no ratio.
                if (q > 0 && param.ListValue != 0) {
                    // Both ratios refer to the full list value, not to the limit: a q of 45 and a
                    // list value of 50 give 90.00 and 0.90, even when the sensitivity of 80 has
                    // already made it an excess.
                    line->SetValue(first + impl::kPercent, impl::Fixed(q * 100.0 / param.ListValue, 2));
                    line->SetValue(first + impl::kFactor, impl::Fixed(q / param.ListValue, 2));
                }
                line->SetValue(first + impl::kListValueSens, impl::Fixed(limit, 2));
                line->SetValue(first + impl::kSensitivity, impl::Fixed(param.Sensitivity(), 0));
            }
        }
    }
}
