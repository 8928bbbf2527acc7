#pragma once

// STORED FORMAT: the entry collection is part of the dictionary registration file. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryRegistrationItem;

// The registration entries of the system's dictionaries. Class id 929.
class TKClass_DictionaryRegistrationItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryRegistrationItems, TK_Kolvex)
public:
    TKClass_DictionaryRegistrationItem* Item(qsizetype index) const;

    // Message 5531 "Dictionary registration"; image 168.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, no minimum count.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryRegistrationItems() = default;
    void InitProperties() override;
};
