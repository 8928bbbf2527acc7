#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QtGlobal>

class TStringList;

// The code transformers of the layer descriptions, as their editor frames need them: the
// property idents of the models and their code pairs with the two CSV line forms. The
// conversion library of the layer descriptions (layers/convert) implements and installs the
// pair service; until then a transformation offers no code pairs and its import and export do
// nothing. An installed service is not owned.

// Property idents of the transformer models.
namespace CodeTransformerProps {
// TKClass_DictCodeTransformer
constexpr quint8 TransformerDstTabName = 2;
constexpr quint8 TransformerSrcTabName = 3;
constexpr quint8 TransformerName = 4;
// TKClass_DictCodeTransformDictionary
constexpr quint8 DictInputFieldName = 1;
constexpr quint8 DictOutputFieldName = 2;
constexpr quint8 DictInputTableName = 4;
constexpr quint8 DictNeedDestEmpty = 5;
constexpr quint8 DictDefaultValue = 6;
constexpr quint8 DictRemarks = 7;
constexpr quint8 DictAppendContent = 8;
constexpr quint8 DictLinkedAction = 9;
// TKClass_DictCodeTransformItem
constexpr quint8 ItemInputCode = 1;
constexpr quint8 ItemOutputCode = 2;
constexpr quint8 ItemAlternativField = 3;
constexpr quint8 ItemUseDescriptionTag = 4;
// TKClass_SvzCodeTransformDictionary
constexpr quint8 SvzInputFieldName = 1;
constexpr quint8 SvzOutputFieldName = 2;
constexpr quint8 SvzDictionaryName = 4;
constexpr quint8 SvzRemarks = 5;
// TKClass_SvzCodeTransformItem
constexpr quint8 SvzItemInputCode = 1;
constexpr quint8 SvzItemOutputCode = 2;
constexpr quint8 SvzItemRemarks = 5;
} // namespace CodeTransformerProps

// The stream class id of the collection of dictionary code transformers.
constexpr quint16 kDictCodeTransformersClassID = 841;

// The frame key of a dictionary code transformer inside the collection of further table
// conversions: no model of its own, only the key under which the frame registration pairs the
// tabbed transformer editor. The dictionary frames put it into the frame name index.
class TKFrame_DictCodeTransformerTabs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_DictCodeTransformerTabs, TK_Kolvex)
protected:
    TKFrame_DictCodeTransformerTabs() = default;
};

class IKolvexCodeTransformPairs {
public:
    virtual ~IKolvexCodeTransformPairs() = default;

    // The code-pair collection of a dictionary or layer-list transformation; none for any other
    // object (and by default).
    virtual TK_Kolvex* CodePairs(TK_Kolvex* transformation) const;
    // Clears the lines and writes one line per pair in the collection's line form. A pair whose
    // text cannot stand in that form raises EKolvexError, the lines then left empty.
    virtual void SetToCsv(const TK_Kolvex* pairs, TStringList& lines) const;
    // Adds one pair per line in the collection's line form; FirstItemQuota puts the input codes
    // of a layer-list transformation between apostrophes.
    virtual void AddFromCsv(TK_Kolvex* pairs, const TStringList& lines, bool FirstItemQuota) const;
};

// The installed service, or the default one that knows no code pairs.
IKolvexCodeTransformPairs& KolvexCodeTransformPairs();
// Installs the service (nullptr restores the default).
void InstallKolvexCodeTransformPairs(IKolvexCodeTransformPairs* service);
