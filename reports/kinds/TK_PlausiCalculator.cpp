// STORED FORMAT: plausibility-report settings. A change needs a round-trip test.
#include "reports/kinds/TK_PlausiCalculator.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "measurements/TK_Plausibility.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QRegularExpression>

// Checks table records against plausibility rules and writes a message into the record for a rule
// that finds it implausible. PrepareTable comes first: it adds fields for variables with a record
// offset and one message field per rule, and notes that field's index in the rule, which Evaluate
// relies on. RuleCondition fills the object's general data into a formula, and Evaluate tests it
// on one record. CalculatePlausis covers the whole table and then removes records by the
// presentation setting, while CalculatePlausisOnSingleDS checks one record and collects the
// messages.
void TKClass_PlausiCalculator::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Plausibilities>(), ObjPlausibilities, 1);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPlausiPresentation))
        SetPlausiPresentation(pp_ShowImplausible);
}

void TKClass_PlausiCalculator::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FAllMacroVariables.Clear();
    // Sorted and without duplicates, so a variable used by several rules is handled once.
    FAllMacroVariables.SetSorted(true);
    FAllMacroVariables.SetDuplicates(TStringList::dupIgnore);
}

TKClass_Plausibilities* TKClass_PlausiCalculator::GetPlausibilities() const
{
    return GetObjectAs<TKClass_Plausibilities>(ObjPlausibilities);
}

QString TKClass_PlausiCalculator::UserClassName() const
{
    return GetResMessage(5767);
}

namespace TK_PlausiCalculator_impl {
namespace {

// The message field of the rule at the index.
QString messageField(qsizetype Index, const TKClass_Plausibility& Rule)
{
    // The rule at index 2 named Range gets %P2_Range. The index keeps rules of the same name
    // apart, and the table and the parameter tree both take the name from here, so they agree.
    return QStringLiteral("%P") + QString::number(Index) + u'_' + Rule.Name();
}

// The record the offset of a variable points to from record Current; -1 outside the table.
qsizetype targetRecord(const QString& Offset, qsizetype Current, qsizetype Count)
{
    const QString offset = Offset.trimmed();
    // The tilde stands for an end of the table: with a minus the first record, alone or with a
    // plus the last.
    if (offset == QLatin1String("-~"))
        return 0;
    if (offset == QLatin1String("~") || offset == QLatin1String("+~"))
        return Count - 1;
    bool ok = false;
    const qsizetype step = offset.toLongLong(&ok);
    // With Current 3 and Count 5, an offset of -1 gives record 2, while 2 gives 5, which is past
    // the last index 4 and becomes -1. Text that is not a number counts as step 0, the current
    // record.
    const qsizetype target = Current + (ok ? step : 0);
    return target < 0 || target >= Count ? -1 : target;
}

} // namespace
} // namespace TK_PlausiCalculator_impl

using namespace TK_PlausiCalculator_impl;

// Works in three stages: offset fields, message fields, then the values of the offset fields. The
// fields have to exist before values are written, and the whole method has to run before Evaluate.
void TKClass_PlausiCalculator::PrepareTable(TKClass_Table& ADataTable)
{
    TKClass_Plausibilities* rules = GetPlausibilities();
    FAllMacroVariables.Clear();
    if (rules)
        rules->CalcAllMacroVariables(FAllMacroVariables);
    TKClass_FieldDefs* fields = ADataTable.GetFieldDefs();
    for (qsizetype v = 0; v < FAllMacroVariables.Count(); ++v) {
        const QString variable = FAllMacroVariables[v];
        if (fields->FindFieldIndex(variable) >= 0)
            continue;
        // X(-1) is cut to X, the field to copy. Without a parenthesis left(-1) returns the whole
        // name, which was just not found, so the variable is skipped.
        const QString name = variable.left(variable.lastIndexOf(u'(')).trimmed();
        const TKClass_FieldDef* original = fields->FindFieldDef(name);
        if (!original)
            continue;
        TKClass_FieldDef* copy = fields->AddField(variable, original->Field_Type(), original->Field_Len(),
                                                  original->Field_Dec());
        copy->AssignClass(original);
        // The name is set after AssignClass, so that the copy does not end up under the name of
        // the original.
        copy->SetField_Name(variable);
    }
    for (qsizetype i = 0; rules && i < rules->Count(); ++i) {
        TKClass_Plausibility* rule = rules->Plausibility(i);
        fields->AddField(messageField(i, *rule), QStringLiteral("C"), 254, 0);
        // The new field is the last one, so its index is the count less one. The index is valid
        // only for the table prepared last.
        rule->DestFieldIndex = qint32(fields->Count() - 1);
    }
    // Only offset variables need the pass over the records; the message fields are already in
    // place.
    if (FAllMacroVariables.Count() == 0)
        return;
    const qsizetype count = ADataTable.GetRecordCount();
    for (qsizetype r = 0; r < count; ++r) {
        TKClass_Record* record = ADataTable.GetRecord(r);
        for (qsizetype v = 0; v < FAllMacroVariables.Count(); ++v) {
            const QString variable = FAllMacroVariables[v];
            const qsizetype open = variable.lastIndexOf(u'(');
            const qsizetype close = variable.lastIndexOf(u')');
            // An empty pair of parentheses, or none, names no record. For X(-1), open is 1 and
            // close is 4, so the offset text is the two characters -1.
            if (open < 0 || close <= open + 1)
                continue;
            const qsizetype target = targetRecord(variable.mid(open + 1, close - open - 1), r, count);
            const qint32 field = fields->FindFieldIndex(variable.left(open).trimmed());
            const qint32 destination = fields->FindFieldIndex(variable);
            // A target outside the table leaves the field unset: for X(-1) this is the case in the
            // first record.
            if (target < 0 || field < 0 || destination < 0)
                continue;
            record->SetValue(destination, ADataTable.GetRecord(target)->GetValue(field));
        }
    }
}

QString TKClass_PlausiCalculator::RuleCondition(const TKClass_Plausibility& Rule, const TKClass_KolvexObject* Object)
{
    QString condition = Rule.Formula();
    if (!Object)
        return condition;
    // Each general-data macro becomes its value in apostrophes, an apostrophe inside doubled, so
    // that a value cannot change the condition; record macros stay as they are.
    static const QRegularExpression macro(QStringLiteral("\\$([^$]+)\\$"));
    const quint16 language = Object->TRC_GetMainDrvNumb();
    QString result;
    qsizetype last = 0;
    for (auto it = macro.globalMatch(condition); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += condition.mid(last, match.capturedStart() - last);
        const QString text = match.captured(0);
        const QString value = Object->TRANSLATE_GeneralData(text, to_WithOutReformat, language);
        // Text that comes back unchanged was not translated and stays unquoted for the record
        // evaluation. A value such as it's becomes 'it''s'.
        result += value == text ? text : SingleQuoted(QString(value).replace(u'\'', QStringLiteral("''")));
        last = match.capturedEnd();
    }
    // The text after the last macro; without any match last is still 0 and the whole condition is
    // taken.
    result += condition.mid(last);
    return result;
}

bool TKClass_PlausiCalculator::Evaluate(const TKClass_Plausibility& Rule, const QString& Condition,
                                        const TKClass_KolvexObject* Object, TKClass_Table& ADataTable,
                                        TKClass_Record& Record)
{
    bool missing = false;
    bool holds = false;
    try {
        holds = EvaluateRecordCondition(Condition, &Record, ADataTable.GetFieldDefs(), u'_', u'%', missing, false);
    } catch (const std::exception&) {
        // A condition that cannot be evaluated gives no finding: no message is written and the
        // record counts as not implausible.
        return false;
    }
    // With pm_Plausible the formula describes a good record, so a false result is a finding unless
    // the evaluation reported something missing. In the other case the formula describes the error
    // itself, and a true result is the finding.
    const bool implausible = Rule.PlausiMode() == pm_Plausible ? !holds && !missing : holds;
    if (implausible) {
        QString message = Rule.MessageMacro();
        if (Object) {
            const quint16 language = Object->TRC_GetMainDrvNumb();
            message = Object->TRANSLATE_GeneralData(message, to_UseChar13, language);
            // The second translation works on the result of the first, so one message can mix
            // general data and record data. Without an object the message macro is written as it
            // stands.
            message = Object->TRANSLATE_RecordData(message, &Record, ADataTable.GetTableStructure(), to_UseChar13,
                                                   language);
        }
        Record.SetValue(Rule.DestFieldIndex, message);
    }
    return implausible;
}

void TKClass_PlausiCalculator::CalculatePlausis(const TKClass_KolvexObject* KolvexObject, TKClass_Table& ADataTable)
{
    PrepareTable(ADataTable);
    TKClass_Plausibilities* rules = GetPlausibilities();
    QList<qint32> messageFields;
    for (qsizetype i = 0; rules && i < rules->Count(); ++i) {
        TKClass_Plausibility* rule = rules->Plausibility(i);
        messageFields << rule->DestFieldIndex;
        // The condition depends on the rule and the object, not on the record, so it is built once
        // per rule.
        const QString condition = RuleCondition(*rule, KolvexObject);
        for (qsizetype r = 0; r < ADataTable.GetRecordCount(); ++r)
            Evaluate(*rule, condition, KolvexObject, ADataTable, *ADataTable.GetRecord(r));
    }
    const TPlausiPresentation presentation = PlausiPresentation();
    if (presentation == pp_ShowAll)
        return;
    // Runs from the last record to the first, so that a deletion does not shift the records still
    // to be visited.
    for (qsizetype r = ADataTable.GetRecordCount() - 1; r >= 0; --r) {
        const TKClass_Record* record = ADataTable.GetRecord(r);
        bool message = false;
        for (qint32 field : std::as_const(messageFields))
            message = message || !record->GetValueEmpty(field);
        // pp_ShowPlausible removes records with a message; the remaining setting,
        // pp_ShowImplausible by default, removes those without one. The test looks at the message
        // fields, so a finding with an empty message does not count here.
        if (message == (presentation == pp_ShowPlausible))
            ADataTable.DeleteRecord(r);
    }
}

bool TKClass_PlausiCalculator::CalculatePlausisOnSingleDS(const TKClass_KolvexObject* AKolvexObject,
                                                          TKClass_Table& ADataTable, TKClass_Record& ADS,
                                                          TStringList& AList)
{
    AList.Clear();
    PrepareTable(ADataTable);
    TKClass_Plausibilities* rules = GetPlausibilities();
    for (qsizetype i = 0; rules && i < rules->Count(); ++i) {
        TKClass_Plausibility* rule = rules->Plausibility(i);
        // Evaluate writes the message into the record, so it has to run before the message is read
        // back below.
        rule->IsPlausible = !Evaluate(*rule, RuleCondition(*rule, AKolvexObject), AKolvexObject, ADataTable, ADS);
        // Each entry carries a pointer to its rule, so the caller can get from a message to the
        // rule behind it.
        if (!rule->IsPlausible)
            AList.AddObject(ADS.GetValue(rule->DestFieldIndex), rule);
    }
    return false;
}

void TKClass_PlausiCalculator::BuildPlausiCalculatorParameters(TKClass_KolvexTree& Tree) const
{
    TKClass_KolvexTreeNode* top = Tree.AddNameDescriptorNode(nullptr, quint16(5766), QStringLiteral("CALCPARS"), 285,
                                                            nullptr);
    const TKClass_Plausibilities* rules = GetPlausibilities();
    // Works from the rules alone; no table has to be prepared, since the field name follows from
    // index and rule name.
    for (qsizetype i = 0; rules && i < rules->Count(); ++i) {
        const TKClass_Plausibility* rule = rules->Plausibility(i);
        Tree.AddNameDescriptorNode(top, rule->Name(), messageField(i, *rule), 284, nullptr);
    }
}
