// STORED FORMAT: digitize fields. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_DigitizeField.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"
#include "graphics/map/TK_EGIS_Layers.h"

void TKClass_EGIS_DigitizeField::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropGISLayerName);
    InitProperty(ClassOf<TK_PropertyString>(), PropGISFieldName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexFieldName);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropKolvexFieldMacro))
        SetKolvexFieldMacro(QStringLiteral("$%FieldValue$"));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKolvexFieldType))
        SetKolvexFieldType(fld_char);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPrjIDGenerator);
}

void TKClass_EGIS_DigitizeField::GetLayerNames(TStringList& AList) const
{
    AList.Clear();
    for (const TK_Kolvex* owner = ParentKolvex; owner; owner = owner->ParentKolvex) {
        const auto* map = dynamic_cast<const IEGISMapHost*>(owner);
        if (!map)
            continue;
        const TKClass_EGIS_Layers* layers = map->MapLayers();
        for (qsizetype i = 0; layers && i < layers->Count(); ++i) {
            if (TKClass_EGIS_LayerElementar* layer = layers->Layer(i))
                AList.AddObject(layer->DisplayName(), layer);
        }
        return;
    }
}

bool TKClass_EGIS_DigitizeField::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    if (!TK_Kolvex::ClassIsValid(ValidInfo))
        return false;
    if (!ParentKolvex)
        return true;
    qsizetype generators = 0;
    for (qsizetype i = 0; i < ParentKolvex->Count(); ++i) {
        const auto* field = ObjectAs<TKClass_EGIS_DigitizeField>(ParentKolvex->CollectionItemClass(i));
        if (field && field->PrjIDGenerator())
            ++generators;
    }
    if (generators <= 1)
        return true;
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = this;
    ValidInfo.ErrorNumber = 5054;
    ValidInfo.ErrorMessage = MessageText(5054);
    return false;
}

void TKClass_EGIS_DigitizeField::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    SetPrjIDGenerator(false);
}

void TKClass_EGIS_DigitizeField::AfterUserDuplicateCollectionItem()
{
    TK_Kolvex::AfterUserDuplicateCollectionItem();
    SetPrjIDGenerator(false);
}

QString TKClass_EGIS_DigitizeField::UserClassName() const
{
    if (GISLayerName().isEmpty() || GISFieldName().isEmpty() || KolvexFieldName().isEmpty())
        return MessageText(6513);
    return GISLayerName() + u'.' + GISFieldName() + QStringLiteral(" --> ") + KolvexFieldName();
}
