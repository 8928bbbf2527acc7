#pragma once

// STORED FORMAT: the folder tree of an archive owner ("Kolvex-ADCSTRUC" 2.0, old stream class
// 2094). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCObjectTypeDefs.h"

class TADCDocumentTree;
class TKClass_DocumentStructureNodes;

// One folder or document of a stored folder tree (class id 944).
class TKClass_DocumentStructureNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DocumentStructureNode, TK_Kolvex)
public:
    static constexpr quint8 PropNodeType = 1;
    static constexpr quint8 PropNodeName = 2;
    static constexpr quint8 ObjChildNodes = 3;

    TADC_TreeEntryType NodeType() const { return TADC_TreeEntryType(GetPVByte(PropNodeType)); }
    void SetNodeType(TADC_TreeEntryType value) { SetPVByte(PropNodeType, value); }
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& value) { SetPVString(PropNodeName, value); }
    TKClass_DocumentStructureNodes* ChildNodes() const;

protected:
    TKClass_DocumentStructureNode() = default;
    void InitProperties() override;
};

// The child nodes of a node (class id 945).
class TKClass_DocumentStructureNodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DocumentStructureNodes, TK_Kolvex)
public:
    TKClass_DocumentStructureNode* Node(qsizetype index) const
    {
        return ObjectAs<TKClass_DocumentStructureNode>(CollectionItemClass(index));
    }
    TKClass_DocumentStructureNode* AddNode();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DocumentStructureNodes() = default;
    void InitProperties() override;
};

// The stored form of a folder tree (class id 946).
class TKClass_DocumentStructure : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_DocumentStructure, TK_Kolvex)
public:
    static constexpr quint8 ObjRootNode = 1;

    TKClass_DocumentStructureNode* RootNode() const { return GetObjectAs<TKClass_DocumentStructureNode>(ObjRootNode); }

    using TK_Kolvex::ConvertFromObject;
    // Fills the structure from the tree (root, then children in sort order); nothing for none
    // or a tree without root.
    void ConvertFromObject(const TADCDocumentTree* SourceObject);
    // Adds the nodes to the tree as entries, ids depth first from the tree's next id.
    void ConvertToObject(TADCDocumentTree& Destination) const;

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Either form: a class stream for version 2 and above, else the tree's own earlier form
    // (read with 8-bit texts, converted).
    void LoadKolvexClassFromStream(QIODevice* stream) override;

protected:
    TKClass_DocumentStructure() = default;
    void InitProperties() override;
};

// Registers the three classes under 944, 945 and 946.
void RegisterDocumentStructureClasses();
