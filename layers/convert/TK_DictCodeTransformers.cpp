// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformers.h"

#include "core/messages/KolvexMessages.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformer.h"

// Keeps a list of table transformers, with typed access to its items and a lookup by destination
// table. InitProperties ties the collection to its item class; Transformer and AddTransformer cast
// the items that the base class hands out. GetDictTransformer walks the list through Transformer,
// so the list order decides between two entries for the same table.
void TKClass_DictCodeTransformers::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictCodeTransformer>());
}

TKClass_DictCodeTransformer* TKClass_DictCodeTransformers::Transformer(qsizetype index) const
{
    return ObjectAs<TKClass_DictCodeTransformer>(CollectionItemClass(index));
}

TKClass_DictCodeTransformer* TKClass_DictCodeTransformers::AddTransformer()
{
    return ObjectAs<TKClass_DictCodeTransformer>(AddClassToCollection(ClassOf<TKClass_DictCodeTransformer>()));
}

TKClass_DictCodeTransformer* TKClass_DictCodeTransformers::GetDictTransformer(const QString& ADstTabName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_DictCodeTransformer* transformer = Transformer(i);
        // A null from Transformer is skipped and does not end the search. "s3stamm" finds an entry
        // for "S3STAMM".
        if (transformer && transformer->DstTabName().compare(ADstTabName, Qt::CaseInsensitive) == 0)
            return transformer;
    }
    return nullptr;
}

QString TKClass_DictCodeTransformers::UserClassName() const
{
    return GetResMessage(6111);
}

qint32 TKClass_DictCodeTransformers::ClassImageIndex() const
{
    return 131;
}

void TKClass_DictCodeTransformers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictCodeTransformer>());
}
