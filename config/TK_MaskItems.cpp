// STORED FORMAT: the items of every input mask. A change needs a round-trip test.
#include "config/TK_MaskItems.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"

namespace TK_MaskItems_impl {
namespace {

// Behind the mask proper of a picture item: literals kept, a blank as placeholder.
const QString kPictureFields = QStringLiteral(";1; ");

// The registered font class; a plain model object while none is registered.
TK_KolvexClass fontClass()
{
    if (const TK_KolvexClass registered = GetKolvexClass(MaskItemFontClassID))
        return registered;
    return TK_KolvexClass::Of<TK_Kolvex>();
}

} // namespace
} // namespace TK_MaskItems_impl

// ---------------------------------------------------------------------------------------------
// TKClass_MaskItem_Basic and the static items

void TKClass_MaskItem_Basic::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropLeft, PropTop, PropWidth, PropHeight})
        InitProperty(ClassOf<TK_PropertyInt16>(), ident);
}

void TKClass_MaskItem_Basic::SetBounds(qint16 left, qint16 top, qint16 width, qint16 height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void TKClass_MaskItem_Label::InitProperties()
{
    TKClass_MaskItem_Basic::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(TK_MaskItems_impl::fontClass(), ObjFont);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBorder);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsMacro);
}

TK_Kolvex* TKClass_MaskItem_Label::Font() const
{
    return GetObjectAs<TK_Kolvex>(ObjFont);
}

void TKClass_MaskItem_Button::InitProperties()
{
    TKClass_MaskItem_Basic::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(TK_MaskItems_impl::fontClass(), ObjFont);
    InitProperty(ClassOf<TK_PropertyByte>(), PropButtonID);
}

TK_Kolvex* TKClass_MaskItem_Button::Font() const
{
    return GetObjectAs<TK_Kolvex>(ObjFont);
}

void TKClass_MaskItem_Radio::InitProperties()
{
    TKClass_MaskItem_Basic::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(TK_MaskItems_impl::fontClass(), ObjFont);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRadioID);
    InitProperty(ClassOf<TK_PropertyByte>(), PropChecked);
}

TK_Kolvex* TKClass_MaskItem_Radio::Font() const
{
    return GetObjectAs<TK_Kolvex>(ObjFont);
}

// ---------------------------------------------------------------------------------------------
// The settings objects of the edit item

void TKClass_MaskItem_EditValidRange::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropMin);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropMax);
}

void TKClass_MaskItem_EditValidFloat::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropMinPreDecimals, PropMaxPreDecimals, PropMinDecimals, PropMaxDecimals, PropSigned})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
}

void TKClass_MaskItem_EditValidFormat::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFormat);
}

void TKClass_MaskItem_EditValidLookup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjStrings);
}

TKClass_StringList* TKClass_MaskItem_EditValidLookup::Strings() const
{
    return GetObjectAs<TKClass_StringList>(ObjStrings);
}

void TKClass_MaskItem_EditValidDictionary::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDictionaryInputType))
        SetDictionaryInputType(TV_NoDict);
}

// ---------------------------------------------------------------------------------------------
// TKClass_MaskItem_Edit

void TKClass_MaskItem_Edit::InitProperties()
{
    TKClass_MaskItem_Basic::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFieldName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropValidationType))
        SetValidationType(VNoV);
    InitProperty(ClassOf<TK_PropertyString>(), PropShortHelp);
    InitProperty(ClassOf<TK_PropertyString>(), PropLongHelp);
    for (const quint8 ident : {PropEnabled, PropRequired, PropMultiline, PropJoinFields})
        InitProperty(ClassOf<TK_PropertyByte>(), ident);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCharCase))
        SetCharCase(miechc_Normal);
    InitKolvexClass(ClassOf<TKClass_MaskItem_EditValidRange>(), ObjEditValidRange);
    InitKolvexClass(ClassOf<TKClass_MaskItem_EditValidFloat>(), ObjEditValidFloat);
    InitKolvexClass(ClassOf<TKClass_MaskItem_EditValidFormat>(), ObjEditValidFormat);
    InitKolvexClass(ClassOf<TKClass_MaskItem_EditValidLookup>(), ObjEditValidLookup);
    InitKolvexClass(ClassOf<TKClass_MaskItem_EditValidDictionary>(), ObjEditValidDictionary);
}

void TKClass_MaskItem_Edit::InitRuntimeFields()
{
    TKClass_MaskItem_Basic::InitRuntimeFields();
    EditFieldDef = nullptr;
    DictionaryError.clear();
    SEPDictionary = false;
    EditComponent = nullptr;
}

TKClass_MaskItem_EditValidRange* TKClass_MaskItem_Edit::EditValidRange() const
{
    return GetObjectAs<TKClass_MaskItem_EditValidRange>(ObjEditValidRange);
}

TKClass_MaskItem_EditValidFloat* TKClass_MaskItem_Edit::EditValidFloat() const
{
    return GetObjectAs<TKClass_MaskItem_EditValidFloat>(ObjEditValidFloat);
}

TKClass_MaskItem_EditValidFormat* TKClass_MaskItem_Edit::EditValidFormat() const
{
    return GetObjectAs<TKClass_MaskItem_EditValidFormat>(ObjEditValidFormat);
}

TKClass_MaskItem_EditValidLookup* TKClass_MaskItem_Edit::EditValidLookup() const
{
    return GetObjectAs<TKClass_MaskItem_EditValidLookup>(ObjEditValidLookup);
}

TKClass_MaskItem_EditValidDictionary* TKClass_MaskItem_Edit::EditValidDictionary() const
{
    return GetObjectAs<TKClass_MaskItem_EditValidDictionary>(ObjEditValidDictionary);
}

void TKClass_MaskItem_Edit::PrepareValidationOptions(TUnitType inputUnitSystem)
{
    TKClass_FieldDef* field = EditFieldDef;
    // 1. The unit system and a settings object, whatever the item says.
    if (!field)
        return;
    field->CurrentInputUnitSystem = inputUnitSystem;
    if (!field->ValidateOptions())
        field->SetValidateOptions(CreateRoot<TKClass_FieldValidate>());
    // 2.
    if (!Enabled())
        return;
    // 3. Written into the bound field definition itself.
    const TVAL_VType validationType = ValidationType();
    field->SetIsRequired(Required());
    if (validationType == VDictV || validationType == VDictComboV)
        field->SetDictionaryInputType(EditValidDictionary()->DictionaryInputType());
    // 4.
    field->PrepareValidationOptions(inputUnitSystem);
    auto* options = ObjectAs<TKClass_FieldValidate>(field->ValidateOptions());
    if (!options)
        return;
    // 5. The item's validation kind overrides.
    switch (validationType) {
    case VNoV:
        options->SetValidateJoinedMemoInput(JoinFields());
        break;
    case VPxPV:
        if (!field->IsDateField() && !field->IsTimeStampField()) {
            options->SetValidateType(VPxPV);
            options->SetValidatePicture(EditValidFormat()->Format() + TK_MaskItems_impl::kPictureFields);
        }
        break;
    case VRangeV:
        options->SetValidateType(VRangeV);
        options->SetValidateRangeMin(EditValidRange()->Min());
        options->SetValidateRangeMax(EditValidRange()->Max());
        break;
    case VStrLV:
        options->SetValidateType(VStrLV);
        options->LookupItems().Clear();
        EditValidLookup()->Strings()->GetItems(options->LookupItems(), false);
        break;
    case VRealV: {
        const TKClass_MaskItem_EditValidFloat* limits = EditValidFloat();
        options->SetValidateType(VRealV);
        options->SetValidateFloatMinPre(limits->MinPreDecimals());
        options->SetValidateFloatMaxPre(limits->MaxPreDecimals());
        options->SetValidateFloatMinDec(limits->MinDecimals());
        options->SetValidateFloatMaxDec(limits->MaxDecimals());
        options->SetValidateFloatSigned(limits->Signed());
        if (field->UnitConversion()) {
            // The digits of the unit the value is entered in; the sign stays the item's.
            qint32 maxVor = 0;
            qint32 maxNach = 0;
            field->GetDynamicDisplayUnits(inputUnitSystem, maxVor, maxNach);
            options->SetValidateFloatMinPre(0);
            options->SetValidateFloatMaxPre(static_cast<quint8>(maxVor));
            options->SetValidateFloatMinDec(0);
            options->SetValidateFloatMaxDec(static_cast<quint8>(maxNach));
        }
        break;
    }
    case VDictV:
        if (!DictionaryError.isEmpty())
            options->SetValidateDictionaryMissing(true);
        break;
    default:
        break;
    }
    // 6.
    options->SetInputCharCase(CharCase());
}

// ---------------------------------------------------------------------------------------------
// TKClass_MaskItems

void TKClass_MaskItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

TKClass_MaskItem_Basic* TKClass_MaskItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_MaskItem_Basic>(CollectionItemClass(index));
}

TKClass_MaskItem_Basic* TKClass_MaskItems::AddItem(TK_KolvexClass itemClass)
{
    return ObjectAs<TKClass_MaskItem_Basic>(AddClassToCollection(itemClass));
}

void TKClass_MaskItems::BindEditFieldDefs(TKClass_FieldDefs* fieldDefs)
{
    for (TK_Object* child : *this) {
        if (auto* edit = ObjectAs<TKClass_MaskItem_Edit>(child))
            edit->EditFieldDef = fieldDefs ? fieldDefs->FindFieldDef(edit->FieldName()) : nullptr;
    }
}
