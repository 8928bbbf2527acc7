#pragma once

// STORED FORMAT: part of the conversion files, and the "§" lines below are read from and written
// to outside files. A change of either needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SvzCodeTransformItem;
class TStringList;

// The replacement pairs of a layer-text transformer dictionary (class id 825). The list order
// decides which pair wins in every operation.
//
// "§" lines: InputCode "§" OutputCode "§" Comment, with no quoting; properties 3 and 4 are not
// written. Reading takes field k as the text between the k-th and the (k+1)-th "§".
class TKClass_SvzCodeTransformItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SvzCodeTransformItems, TK_Kolvex)
public:
    TKClass_SvzCodeTransformItem* Item(qsizetype index) const;
    TKClass_SvzCodeTransformItem* AddItem();

    // One item per "§" line, except for a line without "§", with an empty field 1, or whose
    // trimmed field 0 equals field 1. The input code is field 0 trimmed, enclosed in apostrophes
    // with AFirstItemQuota unless it begins with one; the output code field 1 as it is, the
    // comment field 2.
    void AddFromCsv(const TStringList& ACsvList, bool AFirstItemQuota);
    // Clears the list, then one line per item in list order. A code or comment holding "§" or a
    // line break would shift the fields of the list read back: then EKolvexError 10327 names the
    // field and the entry, and the list stays empty.
    void SetToCsv(TStringList& ACsvList) const;
    // Clears the list, then the InputCode of every item whose OutputCode begins with the class
    // (case-sensitive), in list order; nothing for an empty class.
    void GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const;
    // The first item whose InputCode equals the code; none when there is none.
    TKClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const;
    // The OutputCode of the first item whose InputCode equals the code (case-sensitive), with
    // its Alternatives; without one an empty result and AAlternative left as it was.
    QString ConvertCode(const QString& ACode, QString& AAlternative) const;

    // Message 3998 "Code list"; image 132.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SvzCodeTransformItems() = default;
    void InitProperties() override;
};
