// The run-time parameters of a single query: when to ask, the sources of their values and the
// readable description of the conditions.
#include "queries/object/TK_KQSingleQuery.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_FieldDef.h"

using namespace Qt::StringLiterals;

namespace TK_KQSingleQuery_Params_impl {
namespace {

// Fills the parameter conditions of a query with values and describes the conditions as text.
// Values come from stored defaults or last entries, from a dialog, or from a caller's list, and
// all of them end up in the condition objects of the where part. ParamsNeeded ties the first two
// sources together and decides whether a run may go on; SetQueryParams is the way in for a list
// and asks nothing.
constexpr quint16 kMsgParamsMissing = 2511;
constexpr quint16 kMsgNoRestriction = 1913;
constexpr quint16 kMsgMakeQuery = 2370;
constexpr quint16 kMsgProjectID = 2126;
constexpr quint16 kMsgIf = 2400;
constexpr quint16 kMsgOr = 2401;
constexpr quint16 kMsgAnd = 2402;
const QString kParamMark = QStringLiteral(":?");
const QString kLineBreak = QStringLiteral("\r\n");

// The field look-ups need the project database behind the connection; they only read.
TPJO_Database* projectDatabase(const TKDOBASDatabase& Database)
{
    // Gives null when the connection is not a project database; the field look-ups then receive
    // that null.
    return const_cast<TPJO_Database*>(dynamic_cast<const TPJO_Database*>(&Database));
}

// The list entry as SQL value for the field type; empty when the entry is no valid value.
QString listValue(QString Entry, QChar FieldType, const TKDOBASDatabase& Database)
{
    if (FieldType == u'D') {
        double serial = 0;
        // A date given as a plain serial number is first turned into day-month-year text, so both
        // spellings take the same check below.
        if (StrToRealChecked(Entry, serial))
            Entry = DateToStrDMY(serial);
        // Empty means that no date was recognised. The exception raised then is caught in
        // SetQueryParams, which leaves just this parameter without a value.
        const QString date = KQParamDateText(Entry);
        if (date.isEmpty())
            throw EKolvexError::CreateStrFmt(0, u"The value %s is not a date."_s, {Entry});
        return Database.FormatParamValue(date, u'D');
    }
    // A decimal comma becomes a point: "3,5" is formatted as "3.5".
    if (FieldType == u'N')
        Entry.replace(u',', u'.');
    return Database.FormatParamValue(Entry, FieldType);
}

} // namespace
} // namespace TK_KQSingleQuery_Params_impl

// Tries the fixed date forms first and the local form second. An empty result is the only sign of
// failure, so callers must test for it.
QString KQParamDateText(const QString& Entry)
{
    const QString fixed = NormalizeDateText(Entry);
    if (!fixed.isEmpty())
        return fixed;
    const QString local = LocalDateToDMY(Entry.trimmed());
    return StrDMYToDate(local) != 0 ? local : QString();
}

// True means that the run may go on, false that the user left the dialog or declined to run
// without a restriction; Execute stops on false. A required parameter still empty after the dialog
// raises an error instead.
bool TKClass_KQSingleQuery::ParamsNeeded(TKQ_ParamsSourceOptions Options, const TKDOBASDatabase& Database)
{
    using namespace TK_KQSingleQuery_Params_impl;
    // 1. Nothing to ask.
    const TKClass_KQQuery* owner = GetOwnerQuery();
    if (GetQueryType() == kqsqt_UserSQL || !owner)
        return true;
    // 2. The last values.
    if (Options & KQParamsSourceBit(tsqps_LastValue))
        SetDefaultQueryParams(Options, Database);
    // 3.-4. The dialog only for a missing value or when the object query asks anew, and never
    // for a query without run-time parameters: its dialog would be empty.
    TKClass_KQWhere* where = GetWhere();
    // Must follow the filling above, so that values taken over from the last run no longer count
    // as missing.
    const bool missing = where->CheckFinalConditions();
    const bool withoutDialog = (Options & KQParamsSourceBit(tsqps_DisableDialog)) || !missing;
    // With nothing missing and GetNewParams off, the run goes on at once. With GetNewParams on and
    // at least one parameter, the dialog appears even though every value is there.
    if (withoutDialog && (!owner->GetNewParams || !where->HasParams()))
        return true;
    // 5. The dialog.
    if (!GetQueryParamsFromDlg(Database))
        return false;
    // 6. A required parameter left empty.
    if (where->HasEmptyParams())
        throw EKolvexError::CreateRes(kMsgParamsMissing);
    // 7. No restriction at all.
    if (where->HasParams() && where->GetWhereClausel(false, true, false).isEmpty())
        return KolvexInteraction().Ask(GetResMessage(kMsgNoRestriction), GetResMessage(kMsgMakeQuery),
                                       TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation)
            == mrYes;
    return true;
}

bool TKClass_KQSingleQuery::GetQueryParamsFromDlg(const TKDOBASDatabase& Database)
{
    if (!GetOwnerQuery())
        return true;
    // The dialog gets the query itself, and only OK or not OK comes back through the return value;
    // ParamsNeeded afterwards reads the where part again.
    TKQueryParamsDialogArguments arguments;
    arguments.SingleQuery = this;
    arguments.Database = &Database;
    return ShowKolvexDialog(kdlg_QueryParams, arguments) == mrOk;
}

void TKClass_KQSingleQuery::SetDefaultQueryParams(TKQ_ParamsSourceOptions Options, const TKDOBASDatabase& Database)
{
    using namespace TK_KQSingleQuery_Params_impl;
    // The default bit wins: when it is set, the last values and last operators are not touched.
    const bool defaults = Options & KQParamsSourceBit(tsqps_DefaultValue);
    TPJO_Database* project = projectDatabase(Database);
    GetWhere()->ForEachCondition([&](TKClass_KQAnd& condition) {
        if (!condition.IsParam())
            return;
        QString value;
        if (defaults) {
            value = condition.DefaultValue();
        } else {
            value = condition.LastParamValue();
            // The operator is taken over even when the last value is empty or the condition
            // already has its final text.
            condition.FinalOperator = condition.LastOperator();
        }
        // A condition that already has its final text keeps it; only open ones are filled.
        if (!value.isEmpty() && condition.FinalCondition.isEmpty())
            condition.AssignDefaultValue(value, Field_TypeNeeded(condition.FieldName(), project), Database);
    });
}

// Entries are handed out by position to the parameter conditions alone. With a fixed condition
// followed by two parameters and the list "5", the first parameter gets 5 and the second stays
// empty.
void TKClass_KQSingleQuery::SetQueryParams(const QStringList& Values, const TKDOBASDatabase& Database)
{
    using namespace TK_KQSingleQuery_Params_impl;
    TKClass_KQWhere* where = GetWhere();
    where->ClearParams();
    TPJO_Database* project = projectDatabase(Database);
    qsizetype next = 0;
    where->ForEachCondition([&](TKClass_KQAnd& condition) {
        if (!condition.IsParam()) {
            condition.FinalCondition = condition.Condition();
            return;
        }
        // A parameter without an entry keeps no value: ":?" never reaches the text.
        if (next >= Values.size())
            return;
        // The position moves on before the conversion, so a rejected entry still uses up its place
        // and later entries stay with their own parameters.
        const QString entry = Values.at(next++);
        try {
            condition.SetFinalConditionParam(listValue(entry, Field_TypeNeeded(condition.FieldName(), project), Database));
        } catch (const EKolvexError& e) {
            KDO_TraceNote(QStringLiteral("Parameter value dropped for %1 in \"%2\"").arg(condition.FieldName(), QueryName()),
                          e);
        }
    });
}

QString TKClass_KQSingleQuery::ConditionCaption(const TKClass_KQAnd& Condition, const TKDOBASDatabase& Database,
                                                TKClass_FieldDef& Field, bool& Resolved)
{
    using namespace TK_KQSingleQuery_Params_impl;
    // Resolved tells the caller whether Field was filled and its type can be used.
    Resolved = Field_Needed(Condition.FieldName(), projectDatabase(Database), Field);
    if (Resolved) {
        Field.SetLongNameUnits(tuc_metric);
        return Field.Field_Long();
    }
    if (Condition.FieldName().contains(QStringLiteral(".PRJ_ID"), Qt::CaseInsensitive))
        return GetResMessage(kMsgProjectID);
    return Condition.FieldName();
}

QString TKClass_KQSingleQuery::ConditionOperator(const TKClass_KQAnd& Condition)
{
    using namespace TK_KQSingleQuery_Params_impl;
    if (!Condition.FinalOperator.isEmpty())
        return Condition.FinalOperator;
    const QString condition = Condition.Condition();
    // The text before the mark serves as operator: ">= :?" gives ">= ". Without a mark the whole
    // condition is returned.
    const qsizetype mark = condition.indexOf(kParamMark);
    return mark < 0 ? condition : condition.left(mark);
}

QString TKClass_KQSingleQuery::GroupCaption(qsizetype GroupIndex) const
{
    using namespace TK_KQSingleQuery_Params_impl;
    if (GroupIndex == 0)
        return GetResMessage(kMsgIf);
    return GetResMessage(AndTree() ? kMsgAnd : kMsgOr);
}

QString TKClass_KQSingleQuery::GetConditionDescription(const TKDOBASDatabase& Database)
{
    using namespace TK_KQSingleQuery_Params_impl;
    const TKClass_KQWhere* where = GetWhere();
    // The word inside a group is the opposite of the one between groups in GroupCaption: with
    // AndTree, groups are joined by "and" and their conditions by "or".
    const QString between = u"    "_s + GetResMessage(AndTree() ? kMsgOr : kMsgAnd) + kLineBreak;
    QString text;
    for (qsizetype g = 0; g < where->GroupCount(); ++g) {
        const TKClass_KQOr* group = where->Group(g);
        const TKClass_KQAnds* ands = group ? group->GetAnds() : nullptr;
        if (!ands)
            continue;
        if (g > 0)
            text += kLineBreak;
        text += GroupCaption(g) + kLineBreak + kLineBreak;
        for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
            TKClass_KQAnd* condition = ands->Condition(c);
            if (!condition)
                continue;
            if (c > 0)
                text += between;
            TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
            bool resolved = false;
            const QString caption = ConditionCaption(*condition, Database, *field, resolved);
            if (condition->IsParam()) {
                // This works on the condition itself, so building the description is not a pure
                // read. An unresolved field is treated as type C. RuntimeParam is read only
                // afterwards, and an empty one shows as "---".
                condition->AssignDefaultValue(condition->DefaultValue(),
                                              resolved ? field->Field_TypeC() : QChar(u'C'), Database);
                text += u"    "_s + caption + u"   "_s + ConditionOperator(*condition) + u"   "_s
                      + (condition->RuntimeParam.isEmpty() ? u"---"_s : condition->RuntimeParam);
            } else {
                text += u"    "_s + caption + u"  "_s + condition->Condition();
            }
            text += kLineBreak;
        }
    }
    // Dashes stand in when no group added any text.
    return text.isEmpty() ? u"----"_s : text;
}
