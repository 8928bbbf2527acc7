// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_SubLayers.h"

#include "core/messages/KolvexMessages.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/UGL_Model.h"

void TKClass_UGL_SubLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The item class here must be the one that SubLayer casts to and AddSubLayer creates;
    // otherwise the casts would no longer fit the items of the collection.
    LoadClassCollection(ClassOf<TKClass_UGL_SubLayer>());
}

TKClass_UGL_SubLayer* TKClass_UGL_SubLayers::SubLayer(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_SubLayer>(CollectionItemClass(index));
}

TKClass_UGL_SubLayer* TKClass_UGL_SubLayers::AddSubLayer()
{
    return ObjectAs<TKClass_UGL_SubLayer>(AddClassToCollection(ClassOf<TKClass_UGL_SubLayer>()));
}

QString TKClass_UGL_SubLayers::UserClassName() const { return GetResMessage(3958); }
qint32 TKClass_UGL_SubLayers::ClassImageIndex() const { return 44; }
quint16 TKClass_UGL_SubLayers::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_SubLayers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes before the assignments, since afterwards it could overwrite them.
    TK_Kolvex::GetCollectionClassInfo(options);
    // Hiding the work button is a flag added to the full button set, so tcfb_allbuttons stays set
    // beside it.
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.CollectionClass = ClassOf<TKClass_UGL_SubLayer>();
    options.PropsMsg = UGLChangeCode;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
