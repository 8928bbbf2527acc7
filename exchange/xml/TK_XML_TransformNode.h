#pragma once

// STORED FORMAT: translation lists are stored in every XML document template. Property ids,
// types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <memory>

// One pair of a translation list (class id 670): a source code and the code the target format
// wants for it.
class TKClass_XML_TransformNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_TransformNode, TK_Kolvex)
public:
    static constexpr quint8 PropSourceKey = 1;
    static constexpr quint8 PropDestKey = 2;

    QString SourceKey() const { return GetPVString(PropSourceKey); }
    void SetSourceKey(const QString& Value) { SetPVString(PropSourceKey, Value); }
    QString DestKey() const { return GetPVString(PropDestKey); }
    void SetDestKey(const QString& Value) { SetPVString(PropDestKey, Value); }

    // The source key.
    QVariant GetSortValue() const override;
    // SourceKey, " --> " and DestKey; message 1042 "untitled" when both are empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }

protected:
    TKClass_XML_TransformNode() = default;
    void InitProperties() override;
};

// A translation list (class id 671): pairs in list order. Lists read from a code-list database
// are kept in ascending order of the source key (exact, case-sensitive order of the UTF-16
// code units), pairs of the same source key in the order read.
class TKClass_XML_TransformNodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_TransformNodes, TK_Kolvex)
public:
    TKClass_XML_TransformNode* TransformNode(qsizetype Index) const;
    // Appends a pair.
    TKClass_XML_TransformNode* AddTransformNode(const QString& ASourceKey, const QString& ADestKey);
    // When the list is empty and belongs to a document, the document's code-list database fills
    // it with the list named by the descriptor (PrepareRuntimeNodes). A list that holds pairs
    // already is left alone.
    void InitNodesFromDB(const QString& AKeyListDescriptor, bool DoRaiseExceptions);
    // The destination of the first pair in list order whose source key equals the key exactly;
    // empty when none does.
    QString TryTransform(const QString& AInputKey) const;
    // The lookup by halving on a list in ascending order of the source key, with the exact
    // comparison: whether the key was found and at which index (the first of equal keys); else
    // the index where it would be inserted.
    bool FindByHalving(const QString& AKey, qsizetype& AIndex) const;
    // Orders the pairs ascending by source key, pairs of the same key keeping their order.
    void SortBySourceKey();
    // Whether the pairs stand in ascending order of the source key.
    bool IsSortedBySourceKey() const;

    // All buttons; none (frame option 4) for a prepared list and when the list belongs to a
    // simple item that reads it from the code-list database.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 3998 "Code list".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }

protected:
    TKClass_XML_TransformNodes() = default;
    void InitProperties() override;
};

// A prepared translation list: read once per template preparation, then shared read-only by
// the item that read it and all copies of that item. It belongs to no parent.
using TKXMLPreparedNodes = std::shared_ptr<const TKClass_XML_TransformNodes>;
// A new empty list for a preparation, without parent.
std::shared_ptr<TKClass_XML_TransformNodes> XML_NewPreparedNodes();
