// STORED FORMAT: list-comparison settings. A change needs a round-trip test.
#include "reports/kinds/TK_ListComparisonBase.h"

#include "core/messages/KolvexMessages.h"

void TKClass_ListComparisonBase::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The data type read from the stream decides the source type of a stream without one.
    const bool storedDataType = !InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
    InitProperty(ClassOf<TK_PropertyString>(), PropListGroup);
    InitProperty(ClassOf<TK_PropertyString>(), PropListname);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropParameterSourceType))
        SetParameterSourceType(storedDataType ? pms_Manuell : pms_Auto);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameterSource);
}

bool TKClass_ListComparisonBase::BaseDefined() const
{
    return !DataType().isEmpty() && !ListGroup().isEmpty() && !Listname().isEmpty();
}

bool TKClass_ListComparisonBase::GetMesProgram(QString& DatType, QString& MesProgName) const
{
    DatType = DataType();
    MesProgName = ParameterSource();
    return ParameterSourceType() == pms_Auto;
}

QString TKClass_ListComparisonBase::UserClassName() const
{
    return GetResMessage(3701);
}
