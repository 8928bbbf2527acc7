#include "tables/TK_FieldValidate.h"

#include "core/model/TK_Property.h"

void TKClass_FieldValidate::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropValidateType, PropValidateFloatMinPre, PropValidateFloatMaxPre,
                               PropValidateFloatMinDec, PropValidateFloatMaxDec, PropValidateFloatSigned,
                               PropValidateFloatExponent, PropValidateFieldIsReadOnly, PropValidateAllowLookupEdit,
                               PropValidateJoinedMemoInput, PropValidateImmediateChangeEvent,
                               PropValidateDictionaryMissing, PropDisableMouseWheel, PropInputCharCase})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
    for (const quint8 ident : {PropValidateRangeMin, PropValidateRangeMax, PropValidateMaxLength})
        InitProperty(ClassOf<TK_PropertyInt32>(), ident);
    InitProperty(ClassOf<TK_PropertyString>(), PropValidatePicture);
}

void TKClass_FieldValidate::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TKClass_FieldValidate*>(source))
        FLookupItems.Assign(other->FLookupItems);
}

bool TKClass_FieldValidate::IsCxDateValidation() const
{
    const TVAL_VType type = ValidateType();
    return type == VPxDate || type == VPxDateTime || type == VPxTime;
}

void TKClass_FieldValidate::ResetToDefaults()
{
    ResetProperties();
    FLookupItems.Clear();
}
