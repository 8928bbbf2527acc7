#pragma once

// STORED FORMAT: nodes and attributes are stored in every XML document template. Property ids,
// types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "exchange/xml/KolvexXMLServices.h"
#include "exchange/xml/TK_XML_TransformItem.h"

#include <QtCore/QString>

class TKClass_Table;
class TKClass_XML_Attributes;
class TKClass_XML_Nodes;
class TKXMLNode;

enum TRelationType : quint8 { OneToOne, OneToMany };

// An attribute of an element (class id 673): its name, its fixed or computed content and the
// transformation that computes it.
class TKClass_XML_Attribute : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_Attribute, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropContent = 2;
    static constexpr quint8 ObjTransformItem = 3;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& Value) { SetPVString(PropName, Value); }
    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& Value) { SetPVString(PropContent, Value); }
    TKClass_XML_TransformItem* TransformItem() const;

    // The name.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 265; }
    // The transformation item.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_Attribute() = default;
    void InitProperties() override;
};

// The attributes of an element (class id 674), in order.
class TKClass_XML_Attributes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_Attributes, TK_Kolvex)
public:
    TKClass_XML_Attribute* Attribute(qsizetype Index) const;
    TKClass_XML_Attribute* AddAttribute(const QString& AName, const QString& AContent = QString());

    // All buttons but the work button (frame option 9), properties 308, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 2751 "Attribute".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 264; }

protected:
    TKClass_XML_Attributes() = default;
    void InitProperties() override;
};

// The sub-nodes of a node (class id 676), in order.
class TKClass_XML_Nodes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_Nodes, TK_Kolvex)
public:
    TKClass_XML_Node* Node(qsizetype Index) const;
    TKClass_XML_Node* AddNode(const QString& ATagName, TTransformItemType AKind = Transform_Nothing);
    // The first sub-node with the tag name (exact), or none.
    TKClass_XML_Node* FindNode(const QString& ATagName) const;

    // All buttons but the work button (frame option 9), properties 308, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    qint32 ClassImageIndex() const override { return 275; }

protected:
    TKClass_XML_Nodes() = default;
    void InitProperties() override;
};

// A node of a template's tree (class id 675): one XML element with its text, attributes,
// sub-nodes and the transformation that computes its text or multiplies it over a table.
//
// A run works on a copy of the template: the walk expands table nodes first
// (TransformStructure), then fills the values and runs the generators (TransformSelf). Nodes
// taken out of the tree go to the document's list of unneeded nodes and stay valid until the
// document is freed, so that a scan can still ask Deleted. The run-time flags start false and
// are not taken over by copies.
class TKClass_XML_Node : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_Node, TK_Kolvex)
public:
    static constexpr quint8 PropTagName = 1;
    static constexpr quint8 PropNodeText = 2;
    static constexpr quint8 ObjAttributes = 3;
    static constexpr quint8 ObjXML_Nodes = 4;
    static constexpr quint8 ObjTransformItem = 5;

    QString TagName() const { return GetPVString(PropTagName); }
    void SetTagName(const QString& Value) { SetPVString(PropTagName, Value); }
    QString NodeText() const { return GetPVString(PropNodeText); }
    void SetNodeText(const QString& Value) { SetPVString(PropNodeText, Value); }
    TKClass_XML_Attributes* Attributes() const;
    TKClass_XML_Nodes* XML_Nodes() const;
    TKClass_XML_TransformItem* TransformItem() const;
    TTransformItemType TransformKind() const { return TransformItem()->TransformType(); }

    // OneToMany for a table node that multiplies itself, and for a sub-node of a table node
    // that multiplies its sub-nodes; otherwise OneToOne.
    TRelationType RelationType() const;
    // The object of the owning document; none outside one.
    TKClass_KolvexObject* LocObj() const { return XML_LocObj(this); }
    IKolvexXMLDocument* Document() const { return XML_FindDocument(this); }
    // The nearest ancestor that is a node; none for a root and for a removed node.
    TKClass_XML_Node* ParentNode() const;

    bool Deleted() const { return FDeleted; }
    bool Transformed() const { return FTransformed; }
    bool AttributesFinished() const { return FAttributesFinished; }

    // --- The walk.
    // The table expansion: true when the node, a table node, was expanded and its parent's
    // sub-node list changed (the parent's scan then starts again). A table node expands at most
    // once per run. Errors become the node's text ("Error while transforming xml structure.").
    bool TransformStructure(const TCallParam& ACallParam);
    void TransformSubStructures(const TCallParam& ACallParam);
    bool ExpandTable(const TCallParam& ACallParam);
    // Copies of the node, one per record, at the node's place in record order, each transformed
    // with its record; the node is removed first when ARemoveNode.
    void MultiplyNode(const TCallParam& ACallParam, const TKClass_Table& ATable, bool ARemoveNode);
    // Each one-to-many sub-node repeated over the records, directly behind each other.
    void MultiplySubNodes(const TCallParam& ACallParam, const TKClass_Table& ATable);
    // Out of the parent's sub-nodes into the document's list of unneeded nodes; marked Deleted.
    // Nothing without a parent node or document.
    void DeleteFromParent();
    // The values and generators, once per node. Errors become the node's text ("invalid
    // inputdata: (...) "), and the node stays not transformed.
    void TransformSelf(const TCallParam& ACallParam);
    void TransformSubNodes(const TCallParam& ACallParam);
    // The computed attribute values, once per node; attributes left empty are removed.
    void TransformAttributes(const TCallParam& ACallParam);

    // --- Before a run.
    // Prepares the items of the node, its attributes and its sub-nodes: the table types and
    // external tables they need are registered, code lists read and dictionaries checked.
    // Nothing without a document database with object-type definitions.
    void PrepareTransformItems(bool DoRaiseExceptions);
    // Releases the data of unused sub-items of the attribute items, in the whole subtree.
    void OptimizeMemory();

    // --- Writing.
    // The element under the parent: none for a node without text, attributes and sub-nodes.
    // Names come from the template as they stand (prefixes and "xmlns:" attributes included).
    TKXMLNode* TKStoreXML(TKXMLNode* ParentNode) override;
    // The documentation of the node's structure under the parent.
    void StoreXMLDocumentation(TKXMLNode* ParentNode) const;
    static void FillDocuNodeWithTransformItemInfo(TKXMLNode* ADocuNode, const TKClass_XML_TransformItem* ATransformItem,
                                                  const TKClass_XML_Attribute* AAttribute,
                                                  const TKClass_XML_Node* ANode = nullptr);
    // Sets the content of the attribute with the name (exact), appending one when there is none.
    void SetAttributContent(const QString& AAttributeName, const QString& AContent);

    // --- The generators and SEP3 kinds (TK_XML_Node_Generators.cpp).
    void GenerateLayers(const TCallParam& ACallParam);
    void GenerateSubLayers(const TCallParam& ACallParam);
    void GeneratePiezometers(const TCallParam& ACallParam);
    void GenerateCasing(const TCallParam& ACallParam);
    void GenerateLithoSEP3(const TCallParam& ACallParam);
    void GenerateLithoTarbeck(const TCallParam& ACallParam);
    void EvaluateColorSEP3(const TCallParam& ACallParam);
    void EvaluateGeneseSEP3(const TCallParam& ACallParam);

    // --- Presentation and checks.
    // A node without tag name is invalid with 5726.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // TagName; for a fixed text TagName, a blank and the text in parentheses.
    QString UserClassName() const override;
    // 428 for one-to-many nodes and the generators, 274 for a fixed text, 427 otherwise.
    qint32 ClassImageIndex() const override;
    // The item, the attributes, then each sub-node.
    void TreeViewUI_CreateChildNodes() override;

    // The routine the node's kind binds (the dispatch table), bound after loading and copying.
    struct TDispatch;

protected:
    TKClass_XML_Node() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
public:
    void AfterInitProperties() override;

private:
    // A copy of the node outside the tree (its parent the node's parent, so that it finds the
    // document) with the kind Transform_Nothing: the template of the copies a routine makes.
    TKOwned<TKClass_XML_Node> NewTemplateCopy() const;
    // Appends a copy of the template to the sub-nodes; inserts it at the index when >= 0.
    TKClass_XML_Node* AddCopyOf(const TKClass_XML_Node& ATemplate, qsizetype AIndex = -1);
    // Takes every sub-node out of the tree and records the lack of memory: message 8436 with
    // the record index and count.
    void RecordCopyLimit(qsizetype AIndex, qsizetype ACount);
    void BindRoutine();

    const TDispatch* FRoutine = nullptr;   // the bound routine of the dispatch table
    bool FAttributesFinished = false;
    bool FTransformed = false;
    bool FDeleted = false;
    bool FExpanded = false;   // a table node expanded in this run
};

// The most copies one expansion or generator creates; reaching it counts as lack of memory
// (8436). Far above real tables; tests lower it.
qsizetype XML_NodeCopyLimit();
void XML_SetNodeCopyLimit(qsizetype ALimit);
