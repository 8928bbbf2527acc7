#pragma once

// STORED FORMAT: part of every dictionary file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictionaryTypeParam;

// The code types of a dictionary. Class id 926.
class TKClass_DictionaryTypeParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryTypeParams, TK_Kolvex)
public:
    TKClass_DictionaryTypeParam* TypeParam(qsizetype index) const;
    // The first type whose TypeOption equals the value; none when none does.
    TKClass_DictionaryTypeParam* FindParamByTypeOption(quint32 option) const;

    // Message 4071 "List of codes"; image 132.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // All buttons without the work button, hint 3256, at least 1 item.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictionaryTypeParams() = default;
    void InitProperties() override;
};
