// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Layers.h"

#include "core/messages/KolvexMessages.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/UGL_Model.h"

// Holds the main layers as a collection whose item class is registered at initialisation, the same
// class that access, adding and the collection options name, so a change of item class has to be
// made in all of them.
void TKClass_UGL_Layers::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UGL_Layer>());
}

TKClass_UGL_Layer* TKClass_UGL_Layers::Layer(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_Layer>(CollectionItemClass(index));
}

TKClass_UGL_Layer* TKClass_UGL_Layers::AddLayer()
{
    return ObjectAs<TKClass_UGL_Layer>(AddClassToCollection(ClassOf<TKClass_UGL_Layer>()));
}

QString TKClass_UGL_Layers::UserClassName() const { return GetResMessage(3947); }
qint32 TKClass_UGL_Layers::ClassImageIndex() const { return 11; }
quint16 TKClass_UGL_Layers::ClassChangeMsg() const { return UGLChangeCode; }

void TKClass_UGL_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so that the assignments below have the last word.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.CollectionClass = ClassOf<TKClass_UGL_Layer>();
    options.PropsMsg = UGLChangeCode;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
