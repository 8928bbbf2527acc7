#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformItems;
class TStringList;

// The rule of one pair of source and destination field (class id 566): the code list with a
// default value, options, a comment and a linked action. The conversion of the project object
// decides where the default and the options apply.
class TKClass_DictCodeTransformDictionary : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformDictionary, TK_Kolvex)
public:
    static constexpr quint8 PropFieldNameInput = 1;
    static constexpr quint8 PropFieldNameOutput = 2;
    static constexpr quint8 ObjItems = 3;
    static constexpr quint8 PropTableName = 4;
    static constexpr quint8 PropTargetMustBeEmpty = 5;
    static constexpr quint8 PropDefaultContent = 6;
    static constexpr quint8 PropComment = 7;
    static constexpr quint8 PropAppendToTarget = 8;
    static constexpr quint8 PropLinkedAction = 9;

    // The source field, possibly qualified as "table.field".
    QString FieldNameInput() const { return GetPVString(PropFieldNameInput); }
    void SetFieldNameInput(const QString& value) { SetPVString(PropFieldNameInput, value); }
    QString FieldNameOutput() const { return GetPVString(PropFieldNameOutput); }
    void SetFieldNameOutput(const QString& value) { SetPVString(PropFieldNameOutput, value); }
    // The table of the rule, which the lookups take as the destination table.
    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& value) { SetPVString(PropTableName, value); }
    bool TargetMustBeEmpty() const { return GetPVBoolean(PropTargetMustBeEmpty); }
    void SetTargetMustBeEmpty(bool value) { SetPVBoolean(PropTargetMustBeEmpty, value); }
    // The value written when the source value has no code pair.
    QString DefaultContent() const { return GetPVString(PropDefaultContent); }
    void SetDefaultContent(const QString& value) { SetPVString(PropDefaultContent, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    bool AppendToTarget() const { return GetPVBoolean(PropAppendToTarget); }
    void SetAppendToTarget(bool value) { SetPVBoolean(PropAppendToTarget, value); }
    // A field name, "=" and a value; the conversion applies it.
    QString LinkedAction() const { return GetPVString(PropLinkedAction); }
    void SetLinkedAction(const QString& value) { SetPVString(PropLinkedAction, value); }

    TKClass_DictCodeTransformItems* GetDictCodeTransformItems() const;
    // Appends a code pair.
    void AddCodePair(const QString& InputCode, const QString& OutputCode);

    // The OutputCode of the first item whose InputCode equals the code (case-sensitive); empty
    // when there is none.
    QString ConvertCode(const QString& ACode) const;
    // The code with every occurrence of the first item's InputCode that occurs in it replaced by
    // that item's OutputCode (case-sensitive); empty when no item's code occurs. An empty input
    // code occurs nowhere.
    QString ConvertCodeParts(const QString& ACode) const;
    // Clears both lists; entry i of both is item i's InputCode and OutputCode.
    void GetLists(TStringList& ASrcList, TStringList& ADstList) const;

    // FieldNameInput; message 5832 "Dictionary" when it is empty. Image 64.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictCodeTransformDictionary() = default;
    void InitProperties() override;
};
