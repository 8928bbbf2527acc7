#pragma once

// STORED FORMAT: transformation items and their sub-items are stored in every XML document
// template. Property ids, types, defaults and the values of the enumerations are part of it.
// A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "exchange/xml/KolvexXMLServices.h"
#include "exchange/xml/TK_XML_TransformNode.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <span>

class TKClass_Dictionary;
class TKClass_KolvexObject;
class TKClass_TableStructure;
class TKClass_XML_TransformItem_Coord;
class TKClass_XML_TransformItem_ColorSEP3;
class TKClass_XML_TransformItem_GeneseSEP3;
class TKClass_XML_TransformItem_Macro;
class TKClass_XML_TransformItem_SingleLayerQuerys;
class TKClass_XML_TransformItem_SLQ;
class TKClass_XML_TransformItem_Simple;
class TKClass_XML_TransformItem_Table;
class TKClass_XML_TransformItem_TreeMatch;
class TKClass_XML_TransformItem_WKTCoords;
class TStringList;

// The kinds of transformation, stored as a byte in declaration order (0 to 15).
enum TTransformItemType : quint8 {
    Transform_Simple,
    Transform_SingleLayerQuery,
    Transform_Nothing,
    Transform_Table,
    Transform_Macro,
    Transform_LithoSEP3,
    Transform_LayerGenerator,
    Transform_Coord,
    Transform_LithoTarbeck,
    Transform_SubLayer,
    Transform_ColorSEP3,
    Transform_GeneseSEP3,
    Transform_PiezoGenerator,
    Transform_Piezo,
    Transform_WKTCoords,
    Transform_TreeMatch,
};
constexpr int TransformItemTypeCount = Transform_TreeMatch + 1;

enum TGeneratorType : quint8 { gt_multiplyMyself, gt_multiplySubnodes };
enum TSourceTableType : quint8 { stt_KolvexTable, stt_ExternalTable };
enum TItemListType : quint8 { ilt_Internal, ilt_LinkedDBTable };
enum TZCOORDOption : quint8 { zco_Use3D, zco_use2D };
enum TSEP3ColorTarget : quint8 { s3ct_Color, s3ct_Mixture };

// One row of the table of kinds: the kind, its name (a message), its tree image and the unit
// whose routines carry it out. The editor and the tree read the kinds from this table only.
struct TTransformItemKind {
    TTransformItemType Kind;
    quint16 NameMsg;
    qint32 ImageIndex;
    const char* Unit;
};
// The kinds in the order the editor lists them.
std::span<const TTransformItemKind> TransformItemKinds();
// The row of a kind; the row of Transform_Nothing for a value outside the enumeration.
const TTransformItemKind& TransformItemKindOf(TTransformItemType AKind);

// ---------------------------------------------------------------------------------------------
// Filling texts during a run.

// The structure of the call parameter's record: that of the table that holds it, else that of
// the master table; none without record.
const TKClass_TableStructure* XML_RecordStructure(const TCallParam& ACallParam);
// The text filled with the fields of the current record (with the calculated variables when
// there are any), then with the object's general data (likewise). Without a record only the
// second step; without a document object the text stays as it is.
QString TranslateMacro(const TK_Kolvex& AOwner, const QString& AText, const TCallParam& ACallParam);
// Empty when the condition, filled as a macro, evaluates false as a Boolean formula (its
// "OnError:Result=..." option decides a faulty formula; without one the formula's error is
// raised); otherwise the macro text filled. No condition counts as true.
QString InternalTransform_Macro(const TK_Kolvex& AOwner, const QString& AMacroText, const QString& ACondition,
                                const TCallParam& ACallParam);

// ---------------------------------------------------------------------------------------------
// The common part of the sub-items: display name 8492 "Transformation settings".
class TKClass_XML_TransformSubItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_TransformSubItem, TK_Kolvex)
public:
    // The object of the owning document; none outside one.
    TKClass_KolvexObject* LocObj() const { return XML_LocObj(this); }
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_XML_TransformSubItem() = default;
};

// A sub-item that reads a translation list from the template's code-list database before a
// run. The list read is shared read-only with every copy of the sub-item, so that the copies
// made per object and per generated node neither read the database again nor copy the list;
// ClearRuntimeNodes drops only this sub-item's reference.
class TKClass_XML_CodeListSubItem : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_CodeListSubItem, TKClass_XML_TransformSubItem)
public:
    // The name of the list in the code-list database.
    virtual QString KeyListDescriptor() const = 0;
    // The list read for the sub-item; none before it was read or after ClearRuntimeNodes.
    const TKClass_XML_TransformNodes* RuntimeNodes() const { return FRuntimeNodes.get(); }
    qsizetype RuntimeNodeCount() const { return FRuntimeNodes ? FRuntimeNodes->Count() : 0; }
    // Reads the list named AKeyListDescriptor unless the sub-item holds pairs already.
    void ReadRuntimeNodes(const QString& AKeyListDescriptor, bool DoRaiseExceptions);
    void ClearRuntimeNodes() { FRuntimeNodes.reset(); }
    // The list when it holds pairs.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_CodeListSubItem() = default;
    void AssignRuntime(const TK_Kolvex* source) override;
    void FreeRuntimeFields() override;

    TKXMLPreparedNodes FRuntimeNodes;
};

// The table sub-item (class id 651): the table a table node or a generator multiplies over.
class TKClass_XML_TransformItem_Table : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_Table, TKClass_XML_TransformSubItem)
public:
    static constexpr quint8 PropSourceTable = 1;
    static constexpr quint8 PropGeneratorType = 2;
    static constexpr quint8 PropGeneratorCondition = 3;
    static constexpr quint8 PropSourceTableType = 4;

    QString SourceTable() const { return GetPVString(PropSourceTable); }
    void SetSourceTable(const QString& Value) { SetPVString(PropSourceTable, Value); }
    TGeneratorType GeneratorType() const { return TGeneratorType(GetPVByte(PropGeneratorType)); }
    void SetGeneratorType(TGeneratorType Value) { SetPVByte(PropGeneratorType, Value); }
    QString GeneratorCondition() const { return GetPVString(PropGeneratorCondition); }
    void SetGeneratorCondition(const QString& Value) { SetPVString(PropGeneratorCondition, Value); }
    TSourceTableType SourceTableType() const { return TSourceTableType(GetPVByte(PropSourceTableType)); }
    void SetSourceTableType(TSourceTableType Value) { SetPVByte(PropSourceTableType, Value); }

protected:
    TKClass_XML_TransformItem_Table() = default;
    void InitProperties() override;
};

// The simple sub-item (class id 678): a macro value translated through a code list, kept in
// the template (ilt_Internal) or read from the code-list database (ilt_LinkedDBTable).
class TKClass_XML_TransformItem_Simple : public TKClass_XML_CodeListSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_Simple, TKClass_XML_CodeListSubItem)
public:
    static constexpr quint8 PropSourceTable = 1;
    static constexpr quint8 PropMacroText = 2;
    static constexpr quint8 ObjInternalTransformNodes = 3;
    static constexpr quint8 PropItemListType = 4;
    static constexpr quint8 PropKeyListDescriptor = 5;
    static constexpr quint8 PropMacroCondition = 6;

    QString SourceTable() const { return GetPVString(PropSourceTable); }
    void SetSourceTable(const QString& Value) { SetPVString(PropSourceTable, Value); }
    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& Value) { SetPVString(PropMacroText, Value); }
    TKClass_XML_TransformNodes* InternalTransformNodes() const;
    TItemListType ItemListType() const { return TItemListType(GetPVByte(PropItemListType)); }
    void SetItemListType(TItemListType Value) { SetPVByte(PropItemListType, Value); }
    QString KeyListDescriptor() const override { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(PropKeyListDescriptor, Value); }
    QString MacroCondition() const { return GetPVString(PropMacroCondition); }
    void SetMacroCondition(const QString& Value) { SetPVString(PropMacroCondition, Value); }

    bool UseLinkedDBTable() const { return ItemListType() == ilt_LinkedDBTable; }
    // The list in use: for ilt_Internal the internal list (its prepared ascending copy once
    // prepared), for ilt_LinkedDBTable the list read from the database; none before that is read.
    const TKClass_XML_TransformNodes* TransformNodesForUse() const;
    // Before a run: reads the linked list, or prepares the internal list in ascending order of
    // source key (a copy shared with the copies of the sub-item; the stored list keeps its order).
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
    // The destination of the key in the list in use, by halving; empty for an empty key or a key
    // the list lacks.
    QString TransformKeys(const QString& AKey);
    // Drops the sub-item's reference to the list in use; the stored internal list stays.
    void ClearMemory();

    // The list in use.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_TransformItem_Simple() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void FreeRuntimeFields() override;

private:
    TKXMLPreparedNodes FPreparedInternal;   // the internal list in ascending order, shared
};

// The macro sub-item (class id 655).
class TKClass_XML_TransformItem_Macro : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_Macro, TKClass_XML_TransformSubItem)
public:
    static constexpr quint8 PropMacroText = 1;
    static constexpr quint8 PropMacroCondition = 2;

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& Value) { SetPVString(PropMacroText, Value); }
    QString MacroCondition() const { return GetPVString(PropMacroCondition); }
    void SetMacroCondition(const QString& Value) { SetPVString(PropMacroCondition, Value); }

    // Empties the macro text.
    void ClearMemory();

protected:
    TKClass_XML_TransformItem_Macro() = default;
    void InitProperties() override;
};

// One condition of a layer-query sub-item (class id 652): a layer-query condition text and the
// value it gives.
class TKClass_XML_TransformItem_SingleLayerQuery : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_SingleLayerQuery, TKClass_XML_TransformSubItem)
public:
    static constexpr quint8 PropSingleCondition = 1;
    static constexpr quint8 PropDestKey = 2;

    QString SingleCondition() const { return GetPVString(PropSingleCondition); }
    void SetSingleCondition(const QString& Value) { SetPVString(PropSingleCondition, Value); }
    QString DestKey() const { return GetPVString(PropDestKey); }
    void SetDestKey(const QString& Value) { SetPVString(PropDestKey, Value); }

    // DestKey, or message 5761 "Single condition" when that is empty.
    QString UserClassName() const override;

protected:
    TKClass_XML_TransformItem_SingleLayerQuery() = default;
    void InitProperties() override;
};

// The conditions of a layer-query sub-item (class id 653), in the order they are tried.
class TKClass_XML_TransformItem_SingleLayerQuerys : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_SingleLayerQuerys, TK_Kolvex)
public:
    TKClass_XML_TransformItem_SingleLayerQuery* SingleLayerQuery(qsizetype Index) const;
    TKClass_XML_TransformItem_SingleLayerQuery* AddSingleLayerQuery(const QString& ACondition,
                                                                    const QString& ADestKey);

    // All buttons, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 5762 "Single conditions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 260; }

protected:
    TKClass_XML_TransformItem_SingleLayerQuerys() = default;
    void InitProperties() override;
};

// The layer-query sub-item (class id 654): conditions tried on the coded value of a field of
// the current record.
class TKClass_XML_TransformItem_SLQ : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_SLQ, TKClass_XML_TransformSubItem)
public:
    static constexpr quint8 PropSourceField = 1;
    static constexpr quint8 ObjSingleLayerQuerys = 2;

    QString SourceField() const { return GetPVString(PropSourceField); }
    void SetSourceField(const QString& Value) { SetPVString(PropSourceField, Value); }
    TKClass_XML_TransformItem_SingleLayerQuerys* XML_TransformItem_SingleLayerQuerys() const;

    // Removes the conditions.
    void ClearMemory();
    // The field names offered in the editor: from the nearest node above the sub-item of kind
    // Transform_Table the fields of its table as "long [short]"; from one of the lithology kinds
    // "[ROCKNAME]", "[PERCENTAGE]" and "[ROCKCOLOR]". Without such a node the list stays as it is.
    void GetPossibleFieldNames(TStringList& AList) const;
    // The conditions.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_TransformItem_SLQ() = default;
    void InitProperties() override;
};

// The coordinate sub-item (class id 1029): a point transformed between two EPSG systems.
class TKClass_XML_TransformItem_Coord : public TKClass_XML_CodeListSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_Coord, TKClass_XML_CodeListSubItem)
public:
    static constexpr quint8 PropMacro_SourceEPSG = 1;
    static constexpr quint8 PropMacro_SourceCoordX = 2;
    static constexpr quint8 PropMacro_SourceCoordY = 3;
    static constexpr quint8 PropMacro_SourceCoordZ = 4;
    static constexpr quint8 PropMacro_DestEPSG = 5;
    static constexpr quint8 PropKeyListDescriptor = 6;
    static constexpr quint8 PropZCoordOption = 7;

    QString Macro_SourceEPSG() const { return GetPVString(PropMacro_SourceEPSG); }
    void SetMacro_SourceEPSG(const QString& Value) { SetPVString(PropMacro_SourceEPSG, Value); }
    QString Macro_SourceCoordX() const { return GetPVString(PropMacro_SourceCoordX); }
    void SetMacro_SourceCoordX(const QString& Value) { SetPVString(PropMacro_SourceCoordX, Value); }
    QString Macro_SourceCoordY() const { return GetPVString(PropMacro_SourceCoordY); }
    void SetMacro_SourceCoordY(const QString& Value) { SetPVString(PropMacro_SourceCoordY, Value); }
    QString Macro_SourceCoordZ() const { return GetPVString(PropMacro_SourceCoordZ); }
    void SetMacro_SourceCoordZ(const QString& Value) { SetPVString(PropMacro_SourceCoordZ, Value); }
    QString Macro_DestEPSG() const { return GetPVString(PropMacro_DestEPSG); }
    void SetMacro_DestEPSG(const QString& Value) { SetPVString(PropMacro_DestEPSG, Value); }
    QString KeyListDescriptor() const override { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(PropKeyListDescriptor, Value); }
    TZCOORDOption ZCoordOption() const { return TZCOORDOption(GetPVByte(PropZCoordOption)); }
    void SetZCoordOption(TZCOORDOption Value) { SetPVByte(PropZCoordOption, Value); }

    // The transformed point as "X Y Z" (3-D) or "X Y" and the untransformed Z when one was given
    // (2-D), with 12 significant digits and "."; empty when a system or coordinate is no number
    // or the converter leaves the point untransformed.
    QString DoTransform_Coord(const TCallParam& ACallParam) const;
    // Reads the code list when the descriptor is set.
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);

protected:
    TKClass_XML_TransformItem_Coord() = default;
    void InitProperties() override;
};

// The WKT sub-item (class id 1124): the coordinates of a WKT geometry.
class TKClass_XML_TransformItem_WKTCoords : public TKClass_XML_TransformSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_WKTCoords, TKClass_XML_TransformSubItem)
public:
    static constexpr quint8 PropMacroText = 1;

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& Value) { SetPVString(PropMacroText, Value); }

protected:
    TKClass_XML_TransformItem_WKTCoords() = default;
    void InitProperties() override;
};

// The tree-match sub-item (class id 1125): the common parent in a dictionary's code tree of the
// translated parts of a value.
class TKClass_XML_TransformItem_TreeMatch : public TKClass_XML_CodeListSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_TreeMatch, TKClass_XML_CodeListSubItem)
public:
    static constexpr quint8 PropMacroText = 1;
    static constexpr quint8 PropSeparator = 2;
    static constexpr quint8 PropDicDescriptor = 3;
    static constexpr quint8 PropKeyListDescriptor = 4;

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& Value) { SetPVString(PropMacroText, Value); }
    QString Separator() const { return GetPVString(PropSeparator); }
    void SetSeparator(const QString& Value) { SetPVString(PropSeparator, Value); }
    QString DicDescriptor() const { return GetPVString(PropDicDescriptor); }
    void SetDicDescriptor(const QString& Value) { SetPVString(PropDicDescriptor, Value); }
    QString KeyListDescriptor() const override { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(PropKeyListDescriptor, Value); }

    QString DoTreeMatch(const TCallParam& ACallParam) const;
    // Reads the code list when the descriptor is set; with DoRaiseExceptions makes sure that the
    // dictionary can be loaded (8506) and has a code tree (8507).
    void PrepareTransformItem(bool DoRaiseExceptions);
    // "<name> [<descriptor>]" of every registered dictionary with a code tree; a dictionary not
    // loaded is loaded for the test and unloaded again.
    static void LoadPossibleDictionaries(TStringList& AList);
    // The first parent name of the first code's tree node that is also a parent name of the
    // second code's node (ignoring case); empty when either node is missing or none is shared.
    // Only the first two codes take part.
    static QString GetSameParent(const TKClass_Dictionary& ADictionary, const QStringList& AInputKeyList);

protected:
    TKClass_XML_TransformItem_TreeMatch() = default;
    void InitProperties() override;

private:
    // The dictionary of DicDescriptor, loaded when needed; raises 8506 or 8507.
    const TKClass_Dictionary& TreeDictionary() const;
};

// The SEP3 colour sub-item (class id 658).
class TKClass_XML_TransformItem_ColorSEP3 : public TKClass_XML_CodeListSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_ColorSEP3, TKClass_XML_CodeListSubItem)
public:
    static constexpr quint8 PropTarget = 1;
    static constexpr quint8 PropKeyListDescriptor = 2;

    TSEP3ColorTarget Target() const { return TSEP3ColorTarget(GetPVByte(PropTarget)); }
    void SetTarget(TSEP3ColorTarget Value) { SetPVByte(PropTarget, Value); }
    QString KeyListDescriptor() const override { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(PropKeyListDescriptor, Value); }

    void InitRuntimeTransformNodes(bool DoRaiseExceptions);

protected:
    TKClass_XML_TransformItem_ColorSEP3() = default;
    void InitProperties() override;
};

// The SEP3 genesis sub-item (class id 1123).
class TKClass_XML_TransformItem_GeneseSEP3 : public TKClass_XML_CodeListSubItem {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem_GeneseSEP3, TKClass_XML_CodeListSubItem)
public:
    static constexpr quint8 PropKeyListDescriptor = 1;

    QString KeyListDescriptor() const override { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(PropKeyListDescriptor, Value); }

    void InitRuntimeTransformNodes(bool DoRaiseExceptions);

protected:
    TKClass_XML_TransformItem_GeneseSEP3() = default;
    void InitProperties() override;
};

// ---------------------------------------------------------------------------------------------
// The transformation item of a node or an attribute (class id 672): the kind and the settings
// of every kind, so that switching the kind in the editor keeps the others.
class TKClass_XML_TransformItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_XML_TransformItem, TK_Kolvex)
public:
    static constexpr quint8 PropTransformType = 1;
    static constexpr quint8 ObjTable = 2;
    static constexpr quint8 PropUseForExport = 3;
    static constexpr quint8 ObjSLQ = 4;
    static constexpr quint8 ObjSimple = 5;
    static constexpr quint8 ObjMacro = 6;
    static constexpr quint8 ObjCoord = 7;
    static constexpr quint8 ObjColorSEP3 = 8;
    static constexpr quint8 ObjGeneseSEP3 = 9;
    static constexpr quint8 ObjWKTCoords = 10;
    static constexpr quint8 ObjTreeMatch = 11;

    TTransformItemType TransformType() const { return TTransformItemType(GetPVByte(PropTransformType)); }
    void SetTransformType(TTransformItemType Value) { SetPVByte(PropTransformType, Value); }
    // Kept and shown, not evaluated.
    bool UseForExport() const { return GetPVBoolean(PropUseForExport); }
    void SetUseForExport(bool Value) { SetPVBoolean(PropUseForExport, Value); }
    TKClass_XML_TransformItem_Table* XML_TransformItem_Table() const;
    TKClass_XML_TransformItem_SLQ* XML_TransformItem_SLQ() const;
    TKClass_XML_TransformItem_Simple* XML_TransformItem_Simple() const;
    TKClass_XML_TransformItem_Macro* XML_TransformItem_Macro() const;
    TKClass_XML_TransformItem_Coord* XML_TransformItem_Coord() const;
    TKClass_XML_TransformItem_ColorSEP3* XML_TransformItem_ColorSEP3() const;
    TKClass_XML_TransformItem_GeneseSEP3* XML_TransformItem_GeneseSEP3() const;
    TKClass_XML_TransformItem_WKTCoords* XML_TransformItem_WKTCoords() const;
    TKClass_XML_TransformItem_TreeMatch* XML_TransformItem_TreeMatch() const;

    // The object of the owning document; none outside one.
    TKClass_KolvexObject* LocObj() const { return XML_LocObj(this); }

    // The value kinds. Simple: the macro value translated through the list in use, which the
    // sub-item drops afterwards (each node is transformed once). Macro: the macro value under
    // its condition. Layer query: the DestKey of the first condition that holds on the coded
    // value of the source field of the current record; empty without record or when none holds.
    // WKT: the text between the first "(" and the following ")" of the macro value, right-trimmed,
    // with every "," a blank (empty without ")").
    QString DoTransform_Simple(const TCallParam& ACallParam);
    QString DoTransform_Macro(const TCallParam& ACallParam) const;
    QString DoTransform_SingleLayerQuery(const TCallParam& ACallParam) const;
    QString DoTransform_WKTCoords(const TCallParam& ACallParam) const;
    // Releases the data of the kinds not in use: the layer-query conditions, the simple list in
    // use and the macro text.
    void OptimizeMemory();

    // Message 5705 "Transformation", ":", a blank and the kind's name.
    QString UserClassName() const override;
    // The kind's image.
    qint32 ClassImageIndex() const override;
    // The sub-item of the current kind; none for the kinds without settings of their own.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_XML_TransformItem() = default;
    void InitProperties() override;
};
