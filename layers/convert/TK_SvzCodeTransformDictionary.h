#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SvzCodeTransformItem;
class TKClass_SvzCodeTransformItems;
class TStringList;

// One replacement table of a layer-text transformer (class id 826), selected by the type of the
// texts replaced, the type of their replacements and the target dictionary. The converters use
// the types "CODE", "EXACT", "PHRASE", "KLAR" (plain text) and "UPPER"/"LOWER".
//
// Texts are compared and replaced case-sensitively, every occurrence at once; an empty input
// code occurs in no text.
class TKClass_SvzCodeTransformDictionary : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SvzCodeTransformDictionary, TK_Kolvex)
public:
    static constexpr quint8 PropTypeIn = 1;
    static constexpr quint8 PropTypeOut = 2;
    static constexpr quint8 ObjItems = 3;
    static constexpr quint8 PropDictionaryName = 4;
    static constexpr quint8 PropComment = 5;

    // The text that marks a replacement as deletion.
    static QString DeleteMarker() { return QStringLiteral("->"); }

    QString TypeIn() const { return GetPVString(PropTypeIn); }
    void SetTypeIn(const QString& value) { SetPVString(PropTypeIn, value); }
    QString TypeOut() const { return GetPVString(PropTypeOut); }
    void SetTypeOut(const QString& value) { SetPVString(PropTypeOut, value); }
    // The descriptor of the target dictionary.
    QString DictionaryName() const { return GetPVString(PropDictionaryName); }
    void SetDictionaryName(const QString& value) { SetPVString(PropDictionaryName, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }

    TKClass_SvzCodeTransformItems* GetSvzCodeTransformItems() const;
    // Appends a replacement pair (the alternatives are not recomputed).
    TKClass_SvzCodeTransformItem* AddCodePair(const QString& InputCode, const QString& OutputCode);

    // Those of the items.
    QString ConvertCode(const QString& ACode, QString& AAlternative) const;
    TKClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const;
    void GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const;
    // The code with every occurrence of the first item's InputCode that occurs in it replaced by
    // that item's OutputCode; empty when no item's code occurs.
    QString ConvertCodeParts(const QString& ACode) const;
    // Phrase replacement: each item in list order works on the result of the items before it.
    // Its input phrase P is replaced by its output R, and then the bracketed form "'(" + P
    // without its enclosing quotes + ")'" as well; R "->" removes the phrase instead and then
    // drops "()" and turns ",,", ";," and "(," into ",". Every applied replacement adds the
    // replaced text + "|" + R to the action list.
    QString ReplacePhrase(const QString& AInpString, TStringList& AnActionList) const;
    // Clears both lists; entry i of both is item i's InputCode and OutputCode.
    void GetLists(TStringList& ASrcList, TStringList& ADstList) const;
    // Recomputes the Alternatives of every item: the OutputCodes, joined by ",", of the items in
    // list order (the item itself included) with the same InputCode and another OutputCode.
    void BuildAlternatives();

    // DictionaryName " : " TypeIn; message 5832 "Dictionary" when TypeIn is empty. Image 64.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Builds the alternatives (after construction and after loading).
    void AfterInitProperties() override;

protected:
    TKClass_SvzCodeTransformDictionary() = default;
    void InitProperties() override;
};
