// Depth profiles and parameter groups of input values.
#include "config/TK_InputPropertyValue.h"

#include "config/TK_InputPropertyNumeric.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberUtils.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

namespace TK_InputPropertyValue_Profiles_impl {
namespace {

// A range gives at most this many depths; a longer range is cut there.
constexpr qsizetype kMaxProfileDepths = 52;

// The entry at the position read as a number; false when there is none or it is no number.
bool numberAt(const TStringList& entries, qsizetype index, double& value)
{
    return index < entries.Count() && StrToRealChecked(entries[index], value);
}

} // namespace
} // namespace TK_InputPropertyValue_Profiles_impl

// ---------------------------------------------------------------------------------------------
// Depth profiles

TKClass_InputPropertyValue* TKClass_InputPropertyValue::GetProfileValue() const
{
    if (!FPropertyDefinitions || !FPropertyDefinitions->ProfileInput() || !ValueSet())
        return nullptr;
    const TKClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
    return numeric ? SetValueByGUID(numeric->ProfileParam()) : nullptr;
}

bool TKClass_InputPropertyValue::IsProfileValue() const
{
    for (const TKClass_InputPropertyValue* value : SetValues()) {
        if (value != this && value->GetProfileValue() == this)
            return true;
    }
    return false;
}

void TKClass_InputPropertyValue::GetProfileDepthValues(TStringList& depths) const
{
    using namespace TK_InputPropertyValue_Profiles_impl;
    depths.Clear();
    switch (VariationType()) {
    case ipnt_list:
        SplitValueList(InputValueList(), depths);
        break;
    case ipnt_increment: {
        const double start = IncrementStart();
        const double end = IncrementEnd();
        const double step = Increment();
        if (!RealGreater(step, 0.0) || !RealLess(start, end))
            break;
        double depth = start;
        depths.Add(FloatToStrShort(depth));
        while (depths.Count() < kMaxProfileDepths) {
            depth += step;
            if (RealGreater(depth, end))
                break;
            depths.Add(FloatToStrShort(depth));
        }
        break;
    }
    default:
        break;
    }
}

void TKClass_InputPropertyValue::BuildProfileInputTable(TKClass_Table* table) const
{
    using namespace TK_InputPropertyValue_Profiles_impl;
    if (!table)
        return;
    table->GetTableData()->ClearRecords();
    const TKClass_InputPropertyValue* profileValue = GetProfileValue();
    if (!profileValue)
        return;
    TStringList depths;
    GetProfileDepthValues(depths);
    TStringList values;
    profileValue->GetNumericValueList(values);
    for (qsizetype i = 0; i < depths.Count(); ++i) {
        double depth = 0.0;
        if (!StrToRealChecked(depths[i], depth))
            continue;
        TKClass_Record* record = table->AppendRecord();
        record->SetValueReal(0, depth);
        double value = 0.0;
        record->SetValueReal(1, numberAt(values, i, value) ? value : 0.0);
    }
}

// ---------------------------------------------------------------------------------------------
// Parameter groups

void TKClass_InputPropertyValue::GetParameterGroupValues(QList<TKClass_InputPropertyValue*>& values) const
{
    if (!FPropertyDefinitions || !FPropertyDefinitions->EditParameterGroup() || !ValueSet())
        return;
    TStringList guids;
    SplitValueList(FPropertyDefinitions->ParameterGroupParams(), guids);
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        if (TKClass_InputPropertyValue* member = SetValueByGUID(guids[i]))
            values.append(member);
    }
}

bool TKClass_InputPropertyValue::IsParameterGroupValue() const
{
    for (const TKClass_InputPropertyValue* leader : SetValues()) {
        if (leader == this)
            continue;
        QList<TKClass_InputPropertyValue*> members;
        leader->GetParameterGroupValues(members);
        if (members.contains(this))
            return true;
    }
    return false;
}

void TKClass_InputPropertyValue::AdjustParameterGroupValueCount(qint32 count)
{
    QList<TKClass_InputPropertyValue*> columns{this};
    GetParameterGroupValues(columns);
    for (TKClass_InputPropertyValue* column : columns) {
        TStringList entries;
        column->GetNumericValueList(entries);
        QStringList adjusted;
        for (qsizetype i = 0; i < count; ++i)
            adjusted.append(i < entries.Count() ? entries[i] : QStringLiteral("0"));
        column->SetInputValueList(adjusted.join(u','));
    }
}

void TKClass_InputPropertyValue::BuildParameterGroupInputTable(TKClass_Table* table)
{
    using namespace TK_InputPropertyValue_Profiles_impl;
    if (!table)
        return;
    table->GetTableData()->ClearRecords();
    TStringList leaderEntries;
    const qsizetype listCount = GetNumericValueList(leaderEntries);
    const TInputPropertyVariationType variant = VariationType();
    QStringList labels;
    switch (variant) {
    case ipnt_constant:
        labels.append(QStringLiteral("1"));
        break;
    case ipnt_list:
        for (qsizetype r = 1; r <= listCount; ++r)
            labels.append(QString::number(r));
        break;
    case ipnt_increment:
        labels = {QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Inc")};
        break;
    default:
        break;
    }
    QList<TKClass_Record*> rows;
    for (const QString& label : labels) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(0, label);
        rows.append(record);
    }
    QList<TKClass_InputPropertyValue*> columns{this};
    GetParameterGroupValues(columns);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        TKClass_InputPropertyValue* column = columns[c];
        const qint32 field = qint32(c + 1);
        if (c > 0)
            column->SetVariationType(variant);
        switch (variant) {
        case ipnt_constant:
            rows[0]->SetValueReal(field, StrToRealDef0(column->InputValue()));
            break;
        case ipnt_list: {
            TStringList entries;
            column->GetNumericValueList(entries);
            for (qsizetype r = 0; r < rows.size(); ++r) {
                double value = 0.0;
                rows[r]->SetValueReal(field, numberAt(entries, r, value) ? value : 0.0);
            }
            break;
        }
        case ipnt_increment:
            rows[0]->SetValueReal(field, column->IncrementStart());
            rows[1]->SetValueReal(field, column->IncrementEnd());
            rows[2]->SetValueReal(field, column->Increment());
            break;
        default:
            break;
        }
    }
}

void TKClass_InputPropertyValue::AdjustParameterIncrement(qint32 valueCount)
{
    SetIncrement(valueCount >= 2 ? (IncrementEnd() - IncrementStart()) / (valueCount - 1) : 0.0);
}

void TKClass_InputPropertyValue::AdjustParameterIncrementEnd(qint32 valueCount)
{
    SetIncrementEnd(valueCount >= 2 ? IncrementStart() + Increment() * (valueCount - 1) : IncrementStart());
}

void TKClass_InputPropertyValue::AdjustParameterGroupIncrement(qint32 valueCount)
{
    QList<TKClass_InputPropertyValue*> columns{this};
    GetParameterGroupValues(columns);
    for (TKClass_InputPropertyValue* column : columns)
        column->AdjustParameterIncrement(valueCount);
}

void TKClass_InputPropertyValue::SetSubValuesDependenceUnvisible()
{
    if (TKClass_InputPropertyValue* profileValue = GetProfileValue())
        profileValue->DependenceUnvisible = true;
    QList<TKClass_InputPropertyValue*> members;
    GetParameterGroupValues(members);
    for (TKClass_InputPropertyValue* member : members)
        member->DependenceUnvisible = true;
}
