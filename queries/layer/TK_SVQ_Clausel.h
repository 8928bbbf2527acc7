#pragma once

// STORED FORMAT: conditions are stored in every layer-query file. Property ids, types and
// defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKClass_Record;
class TKClass_SVQ_ClauselAttributes;
class TKClass_SVQ_ClauselTransition;
class TKClass_SVQ_ClauselTreePos;
class TKClass_SVQ_SearchDef;
class TKClass_TableStructure;
class TKolvexTreeSEP3;
class TSEP3_NodeCodeInfo;
class TStringList;

// A condition of a layer query (class id 748), shown as "single condition": one data field of
// the layer table whose value is a code string, its search codes, and where a found code must
// stand (tree position), whether alone or in a group (transition part) and with which
// attributes (attribute part). Layer-definition formulas refer to it by its id.
//
// Layer queries are shared, cached objects: evaluating a condition never changes what is
// stored. The run-time members below are set for a run and not stored; Prepare must run after
// every change of a search definition and before the first evaluation.
class TKClass_SVQ_Clausel : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Clausel, TK_Kolvex)
public:
    static constexpr quint8 PropClauselID = 1;
    static constexpr quint8 PropClauselName = 2;
    static constexpr quint8 PropClauselField = 3;
    static constexpr quint8 ObjClauselDef = 4;
    static constexpr quint8 ObjClauselTreePos = 5;
    static constexpr quint8 ObjClauselTransition = 6;
    static constexpr quint8 ObjClauselAttributes = 7;

    quint16 ClauselID() const { return GetPVWord16(PropClauselID); }
    void SetClauselID(quint16 Value) { SetPVWord16(PropClauselID, Value); }
    QString ClauselName() const { return GetPVString(PropClauselName); }
    void SetClauselName(const QString& Value) { SetPVString(PropClauselName, Value); }
    QString ClauselField() const { return GetPVString(PropClauselField); }
    void SetClauselField(const QString& Value) { SetPVString(PropClauselField, Value); }
    TKClass_SVQ_SearchDef* ClauselDef() const;
    TKClass_SVQ_ClauselTreePos* ClauselTreePos() const;
    TKClass_SVQ_ClauselTransition* ClauselTransition() const;
    TKClass_SVQ_ClauselAttributes* ClauselAttributes() const;

    // Run-time members, set by the engine for one run: the index of the field in the layer
    // table structure, its dictionary descriptor, and the index of the condition in the
    // parameter list of the formula being evaluated.
    qint32 FieldNr = -1;
    QString FieldDict;
    qint32 ParamIdx = -1;

    // Prepares the five search definitions; a missing dictionary is reported again afterwards.
    void Prepare();
    // No search codes.
    bool DefIsEmpty() const;
    // The condition on the text value of its field for one layer. The parse tree is the
    // caller's and reused between calls; with Rebuild the value is parsed into it first with the
    // dictionary of the descriptor. When that dictionary is not loaded the tree is cleared (so
    // only an empty value can be true) and the missing dictionary is reported, once until the
    // next Prepare. INTREE entries look into the descriptor's dictionary in every call.
    bool ClauselTrue(TKolvexTreeSEP3& Tree, const QString& FieldDictionary, bool Rebuild, const QString& Value) const;
    // The index of the first code text with which the condition holds on the record's value of
    // the field (found without regard to case); -1 when none does. Evaluated on a copy of the
    // condition, which takes the field and each code text in turn.
    qint32 ExecuteSingleClausel(const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                const TStringList& CodeTexts, const QString& FieldName) const;

    // --- Editing aids of the condition frames.
    // Appends the fields a condition of the layer query may search: for "K1BORLOG" queries the
    // layer-query variables of the "K1GROUND" ground-description configuration, otherwise the
    // dictionary fields of the query's layer table as "long [short]". Nothing without a layer
    // query.
    void SetupClauselFieldNames(TStringList& List) const;
    // The dictionary of the condition's field, loaded when needed; none without a layer query,
    // for an unknown field or a field without dictionary. TableFlag starts as 1 and receives the
    // language of the layer table when a dictionary is found.
    TKClass_Dictionary* GetFldDictionary(quint16& TableFlag) const;
    // The dictionary pick into the edit's text: the code search starts from the text, and on
    // OK the chosen codes replace an empty text or follow it after ",". Without a dictionary
    // message 2737 is shown and nothing changes. True when the text changed.
    bool QueryDict(QString& EditText) const;
    // The preview of the dictionary codes the edit's text finds; without a dictionary message
    // 2737.
    void QueryDictWild(const QString& EditText) const;

    // An empty name gives 1643, an empty field 4090, ":" in the search codes 4449.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // The tree-position, transition and attribute parts, in this order; none without a layer
    // query or for the object types whose layers are no coded descriptions.
    void TreeViewUI_CreateChildNodes() override;

    // The name, or message 3469 "not defined" when empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 322; }

protected:
    TKClass_SVQ_Clausel() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // A copy takes the run-time members along.
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    // Steps of ClauselTrue.
    void RebuildTree(TKolvexTreeSEP3& Tree, const QString& FieldDictionary, const QString& Value) const;
    bool NodeMatches(TKolvexTreeSEP3& Tree, TKClass_KolvexTreeNode* Node, const TSEP3_NodeCodeInfo& Info,
                     const TKClass_Dictionary* Dictionary) const;

    mutable bool FMissingDictionaryReported = false;
};
