// STORED FORMAT: cross-section references. A change needs a round-trip test.
#include "graphics/map/TK_CrossSectionRefs.h"

#include "graphics/map/TK_CrossSectionRef.h"

void TKClass_CrossSectionRefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CrossSectionRef>());
}

TKClass_CrossSectionRef* TKClass_CrossSectionRefs::Ref(qsizetype Index) const
{
    return ObjectAs<TKClass_CrossSectionRef>(CollectionItemClass(Index));
}

TKClass_CrossSectionRef* TKClass_CrossSectionRefs::AddRef(quint32 ADCID)
{
    auto* ref = ObjectAs<TKClass_CrossSectionRef>(AddClassToCollection(ClassOf<TKClass_CrossSectionRef>()));
    if (ref)
        ref->SetADCID(ADCID);
    return ref;
}

void TKClass_CrossSectionRefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CrossSectionRef>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.MinItemCount = 0;
}
