#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformDictionary;
class TStringList;

// The rules of a dictionary code transformer (class id 567), in list order.
class TKClass_DictCodeTransformDictionaries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformDictionaries, TK_Kolvex)
public:
    TKClass_DictCodeTransformDictionary* Rule(qsizetype index) const;
    TKClass_DictCodeTransformDictionary* AddRule();

    // Whether a rule's TableName equals the destination exactly.
    bool HasDestination(const QString& ADestination) const;
    // Clears the list, then the FieldNameInput of every rule whose TableName equals the
    // destination ignoring case, in list order.
    void DestinationSrcFieldList(const QString& ADestination, TStringList& AFieldList) const;
    // Clears the list, then for every rule with a qualified FieldNameInput ("table.field") the
    // text before the first "." + "|" + TableName, unless the list holds it already (by the
    // list's own comparison, which ignores case unless the list is case-sensitive).
    void GetSourceTabList(TStringList& ASrcTabList) const;

    // Message 1119 "Data fields"; image 71.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictCodeTransformDictionaries() = default;
    void InitProperties() override;
};
