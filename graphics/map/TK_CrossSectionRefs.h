#pragma once

// STORED FORMAT: cross-section references are stored in map documents (class id 1269). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_CrossSectionRef;

// The graphic documents of a cross-section layer (class id 1269).
class TKClass_CrossSectionRefs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CrossSectionRefs, TK_Kolvex)
public:
    TKClass_CrossSectionRef* Ref(qsizetype Index) const;
    TKClass_CrossSectionRef* AddRef(quint32 ADCID);

    // All buttons, references as items, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CrossSectionRefs() = default;
    void InitProperties() override;
};
