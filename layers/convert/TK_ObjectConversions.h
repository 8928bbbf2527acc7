#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_ObjectConversion;

// The conversions of a configuration (class id 831), in list order.
class TKClass_ObjectConversions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectConversions, TK_Kolvex)
public:
    TKClass_ObjectConversion* Conversion(qsizetype index) const;
    TKClass_ObjectConversion* AddConversion();

    // The first conversion in list order that has the object type; none when there is none.
    TKClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const;

    // Message 6087 "Object conversions"; image 128.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ObjectConversions() = default;
    void InitProperties() override;
};
