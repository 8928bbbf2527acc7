#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SvzCodeTransformDictionaries;
class TKClass_SvzCodeTransformDictionary;

// The layer-text transformer (class id 828): the replacement tables of a layer-description
// conversion.
class TKClass_SvzCodeTransformer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SvzCodeTransformer, TK_Kolvex)
public:
    static constexpr quint8 ObjDictionaries = 1;

    TKClass_SvzCodeTransformDictionaries* GetTransformDictionaries() const;

    // The first table whose DictionaryName, TypeIn and TypeOut equal the arguments, each
    // ignoring case (two empty texts are equal); none when there is none.
    TKClass_SvzCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                      const QString& ATabName) const;
    // Appends one table per rule of the dictionary code transformer in the class-stream file
    // (TypeIn, TypeOut, DictionaryName and Comment from the rule's input and output field, table
    // name and comment; one pair per code pair). The tables already here stay. The load's
    // failures pass on, with nothing appended.
    void ImportDictCodeTransformer(const QString& AFileName);

    // Message 6094 "Transform layer data"; image 168.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_SvzCodeTransformer() = default;
    void InitProperties() override;
};
