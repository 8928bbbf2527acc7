#include "measurements/TK_CalcFormula.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"

void TKClass_CalcFormula::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropFormula);
    InitProperty(ClassOf<TK_PropertyMemo>(), PropCondition);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropTarget);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEnabled))
        SetEnabled(true);
}

void TKClass_CalcFormula::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DestinationField = nullptr;
    CalculationResult.clear();
    CalculationState = cfstate_NotCalculated;
}

void TKClass_CalcFormula::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_CalcFormula>(const_cast<TK_Kolvex*>(source))) {
        DestinationField = other->DestinationField;
        CalculationResult = other->CalculationResult;
        CalculationState = other->CalculationState;
    }
}

QString TKClass_CalcFormula::GetCalculationStateHint() const
{
    switch (CalculationState) {
    case cfstate_NotCalculated: return MessageText(10880);
    case cfstate_Calculated: return MessageText(10881);
    case cfstate_ConditionFalse: return MessageText(10882);
    case cfstate_NotCalculable: return MessageText(10883);
    case cfstate_NoTarget: return MessageText(10884);
    }
    return QString();
}

void TKClass_CalcFormulas::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CalcFormula>());
}

void TKClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CalcFormula>();
}

TKClass_CalcFormula* TKClass_CalcFormulas::Formula(qsizetype index) const
{
    return ObjectAs<TKClass_CalcFormula>(CollectionItemClass(index));
}

TKClass_CalcFormula* TKClass_CalcFormulas::AddFormula(const QString& Name, const QString& Formula,
                                                      const QString& Target)
{
    auto* formula = static_cast<TKClass_CalcFormula*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CalcFormula>()));
    formula->SetName(Name);
    formula->SetFormula(Formula);
    formula->SetTarget(Target);
    return formula;
}

bool TKClass_CalcFormulas::HasDestinationActive() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_CalcFormula* formula = Formula(i);
        if (formula && formula->Enabled() && !formula->Target().trimmed().isEmpty())
            return true;
    }
    return false;
}

void TKClass_CalcFormulas::SetToGC(const TColl* Formulas)
{
    FreeAll();
    for (qsizetype i = 0; Formulas && i < Formulas->Count(); ++i) {
        const auto* old = ObjectAs<TDTO_CalcFormula>(Formulas->At(i));
        if (!old)
            continue;
        AddFormula(old->CF_Name, old->CF_Formula)->SetOptions(quint32(old->CF_Options));
    }
}
