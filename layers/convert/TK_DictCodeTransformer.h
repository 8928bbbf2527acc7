#pragma once

// STORED FORMAT: part of the conversion files, and the whole content of a ".trl" file. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformDictionaries;
class TKClass_DictCodeTransformDictionary;

// The rules from one source table to one destination table (class id 568).
class TKClass_DictCodeTransformer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformer, TK_Kolvex)
public:
    static constexpr quint8 ObjRules = 1;
    static constexpr quint8 PropDstTabName = 2;
    static constexpr quint8 PropSrcTabName = 3;
    static constexpr quint8 PropName = 4;

    QString DstTabName() const { return GetPVString(PropDstTabName); }
    void SetDstTabName(const QString& value) { SetPVString(PropDstTabName, value); }
    QString SrcTabName() const { return GetPVString(PropSrcTabName); }
    void SetSrcTabName(const QString& value) { SetPVString(PropSrcTabName, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }

    TKClass_DictCodeTransformDictionaries* GetDictCodeTransformDictionaries() const;

    // The code lookup of a conversion. The output starts as the input code; an empty input code
    // changes nothing else. Otherwise the alternative field and UseTags are reset, and the first
    // item (rules in list order whose FieldNameInput equals the dictionary, case-sensitive; their
    // items in order) whose InputCode equals the code (case-sensitive) gives the output code and,
    // when it names one, its alternative field with its UseTags. Without a match the input code
    // passes unchanged.
    void TranformCode(const QString& AInputDictionary, const QString& AInputCode, QString& AOutputCode,
                      QString& AAlternativField, bool& AUseTags) const;
    // The output code of the five-argument form.
    QString TranformCode(const QString& AInputDictionary, const QString& AInputCode) const;
    // The first rule whose TableName, FieldNameInput and FieldNameOutput equal the arguments,
    // each ignoring case; none when there is none.
    TKClass_DictCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                       const QString& ATabName) const;

    // Name; message 3997 "General data transformation" when it is empty. Image 168.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Inside the further table conversions (a TKClass_DictCodeTransformers ancestor) the tabbed
    // editor's key TKFrame_DictCodeTransformerTabs; elsewhere the class's own frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_DictCodeTransformer() = default;
    void InitProperties() override;
};
