// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_InputMaskRegistrationItems.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/MessageText.h"

using namespace Qt::StringLiterals;

namespace TK_InputMaskRegistrationItems_impl {
namespace {

constexpr quint16 kMsgInputForms = 4130;

// The old option value of each mask type, by type.
constexpr qint32 kOldOptions[KolvexMaskTypeCount] = {1, 4, 5, 9, 10, 2, 2, 3, 6, 7, 8};

} // namespace
} // namespace TK_InputMaskRegistrationItems_impl

void GetMaskTypeNamesAsList(TStringList& list)
{
    list.Clear();
    for (const quint16 id : {2142, 2164, 2155, 2171, 2762, 2155, 2298, 1136})
        list.Add(MessageText(id));
    list.Add(u"???"_s);
    list.Add(MessageText(5521));
    list.Add(MessageText(2857));
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputMaskRegistrationItem

void TKClass_InputMaskRegistrationItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropMaskDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropMaskName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaskType))
        SetPVByte(PropMaskType, kmaskt_GeneralData);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSecondaryMask);
}

TKolvexMaskType TKClass_InputMaskRegistrationItem::MaskType() const
{
    const quint8 value = GetPVByte(PropMaskType);
    return value < KolvexMaskTypeCount ? TKolvexMaskType(value) : kmaskt_GeneralData;
}

void TKClass_InputMaskRegistrationItem::MaskTypeFromOldOptions(qint32 oldOptions, TKolvexMaskType& maskType,
                                                               bool& secondaryMask)
{
    const bool secondaryMark = (oldOptions & OldSecondaryMaskBit) != 0;
    switch (oldOptions & ~OldSecondaryMaskBit) {
    case 2: maskType = kmaskt_LayerData; break;
    case 3: maskType = kmaskt_FilterData; break;
    case 4: maskType = kmaskt_GeneralDataWellDesign; break;
    case 5: maskType = kmaskt_GeneralDataLayerData; break;
    case 6: maskType = kmaskt_GridData; break;
    case 7: maskType = kmaskt_GraphicAttributes; break;
    case 8: maskType = kmaskt_Documents; break;
    case 9: maskType = kmaskt_GeneralDataDataSequence; break;
    case 10: maskType = kmaskt_GeneralDataPumpTest; break;
    default: maskType = kmaskt_GeneralData; break;
    }
    secondaryMask = false;
    if (secondaryMark) {
        if (maskType == kmaskt_LayerData)
            maskType = kmaskt_SubLayerData;
        else
            secondaryMask = true;
    }
}

qint32 TKClass_InputMaskRegistrationItem::OldOptionsFromMaskType(TKolvexMaskType maskType, bool secondaryMask)
{
    const int index = maskType < KolvexMaskTypeCount ? maskType : kmaskt_GeneralData;
    qint32 options = TK_InputMaskRegistrationItems_impl::kOldOptions[index];
    if (secondaryMask || maskType == kmaskt_SubLayerData)
        options |= OldSecondaryMaskBit;
    return options;
}

void TKClass_InputMaskRegistrationItem::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TLTO_GenericDes>(source);
    if (!old)
        return;
    SetMaskDescriptor(old->Descriptor);
    SetMaskName(old->DisplayName);
    TKolvexMaskType maskType = kmaskt_GeneralData;
    bool secondary = false;
    MaskTypeFromOldOptions(old->LT_Options, maskType, secondary);
    SetMaskType(maskType);
    SetSecondaryMask(secondary);
}

TKOwned<TLTO_GenericDes> TKClass_InputMaskRegistrationItem::ConvertToObject() const
{
    return TLTO_GenericDes::Create(MaskDescriptor(), OldOptionsFromMaskType(MaskType(), SecondaryMask()), MaskName());
}

QString TKClass_InputMaskRegistrationItem::UserClassName() const
{
    return MaskName();
}

void TKClass_InputMaskRegistrationItem::SetUserClassName(const QString& value)
{
    SetMaskName(value);
}

qint32 TKClass_InputMaskRegistrationItem::ClassImageIndex() const
{
    return 107;
}

void TKClass_InputMaskRegistrationItem::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

// ---------------------------------------------------------------------------------------------
// TKClass_InputMaskRegistrationItems

void TKClass_InputMaskRegistrationItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_InputMaskRegistrationItem>());
}

TKClass_InputMaskRegistrationItem* TKClass_InputMaskRegistrationItems::RegistrationItem(qsizetype index) const
{
    return ObjectAs<TKClass_InputMaskRegistrationItem>(CollectionItemClass(index));
}

QString TKClass_InputMaskRegistrationItems::UserClassName() const
{
    return MessageText(TK_InputMaskRegistrationItems_impl::kMsgInputForms);
}

void TKClass_InputMaskRegistrationItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_InputMaskRegistrationItem>();
}
