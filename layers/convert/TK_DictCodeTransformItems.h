#pragma once

// STORED FORMAT: part of the conversion files, and the code-list lines below are read from and
// written to outside files. A change of either needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_DictCodeTransformItem;
class TStringList;

// The code list of a dictionary code transformer rule (class id 565), in lookup order.
//
// Code-list lines: InputCode ";" OutputCode ";" AlternativeField ";" flag, the flag "1" for
// UseTags and "0" otherwise, with no quoting. Reading takes field k as the text between the k-th
// and the (k+1)-th ";" (a missing field is empty) and trims only the input code.
class TKClass_DictCodeTransformItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformItems, TK_Kolvex)
public:
    TKClass_DictCodeTransformItem* Item(qsizetype index) const;
    TKClass_DictCodeTransformItem* AddItem();

    // One new item per line, also for an empty line: the trimmed field 0 as input code, fields 1
    // and 2 as they are, and UseTags from field 3 ("1") only when there is an alternative field.
    void AddFromCsv(const TStringList& ACsvList);
    // Clears the list, then one line per item in list order. A code or field name holding ";" or
    // a line break would shift the fields of the list read back: then EKolvexError 10327 names
    // the field and the entry, and the list stays empty.
    void SetToCsv(TStringList& ACsvList) const;

    // Message 3998 "Code list"; image 132.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DictCodeTransformItems() = default;
    void InitProperties() override;
};
