#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "layers/sep3/SV_LayerDescriptionSplitter.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKClass_ObjectConvertOptions;
class TKClass_Record;
class TKClass_SvzCodeTransformDictionary;
class TKClass_SvzCodeTransformer;
class TKolvexTreeSEP3;
class TLayerStatistic;

// The converter of the coded fields of one layer of an older layer description into SEP3 code
// strings. Each field text is parsed into the SEP3 parse tree of the dictionaries, rewritten by
// fixed rules (the replacement tables of the layer-text transformer among them), checked
// against the field's SEP3 dictionary and written back as a code string; entries of other
// fields are collected per layer ("errata"), embedded layers become sub-layers, and every
// change is logged as a German message for the note of the converted layer.
//
// The rules live in source files of their own: the text preparation and code replacement
// (SepKolvexTreeConverter_Text.cpp), main rock and petrography from genesis
// (SepKolvexTreeConverter_MainRock.cpp), the output texts (SepKolvexTreeConverter_Output.cpp),
// the check-and-repair loop (SepKolvexTreeConverter_Repair.cpp), the extraction of foreign
// entries (SepKolvexTreeConverter_ForeignEntries.cpp) and the sub-layers
// (SepKolvexTreeConverter_SubLayers.cpp); the tree edits these three share are in
// SepKolvexTreeConverter_TreeEdits.cpp.

enum TLayerType { ltMainLayer, ltSubLayer };
// How a sub-layer was found relative to the code that formed it.
enum TDirections { Direction_Forward, Direction_Backward, Direction_ChildUp, Direction_ChildDown };

// The eleven text fields of the source layer, and whether the caller keeps the original text of
// the petrography, genesis or stratigraphy unconverted.
struct TOriginalLayer {
    QString Petro;
    QString Genes;
    QString Strat;
    QString Farb;
    QString Zusatz;
    QString Bemerk;
    QString Ergbem;
    QString BeschBg;
    QString BeschBv;
    QString Gruppe;
    QString Kalk;
    bool KeepPetro = false;
    bool KeepGenes = false;
    bool KeepStrat = false;
};

// The fields of the source layer record by number.
namespace SepLayerFields {
inline constexpr qint32 Strat = 3;
inline constexpr qint32 Petro = 4;
inline constexpr qint32 Genes = 5;
inline constexpr qint32 Farb = 6;
inline constexpr qint32 Zusatz = 7;
inline constexpr qint32 Ergbem = 8;
inline constexpr qint32 BeschBg = 9;
inline constexpr qint32 BeschBv = 10;
inline constexpr qint32 Gruppe = 11;
inline constexpr qint32 Kalk = 12;
inline constexpr qint32 Bemerk = 13;
} // namespace SepLayerFields

// A layer: its code text and the entries moved out of its description, one entry per target,
// each beginning with its key ("P:", "G:" ... or the depth keys "DF:" and "DT:").
class TSchicht {
public:
    explicit TSchicht(TLayerType ALayerType);
    virtual ~TSchicht();
    TSchicht(const TSchicht&) = delete;
    TSchicht& operator=(const TSchicht&) = delete;

    QString Schicht() const { return m_Schicht; }
    void SetSchicht(const QString& value) { m_Schicht = value; }
    TStringList& Errata() { return m_Errata; }
    const TStringList& Errata() const { return m_Errata; }
    TLayerType LayerType() const { return m_LayerType; }
    qint32 Fehler() const { return m_Fehler; }
    void SetFehler(qint32 value) { m_Fehler = value; }
    QString Original() const { return m_Original; }
    void SetOriginal(const QString& value) { m_Original = value; }

    // Empties Schicht and Errata.
    void Clear();
    // The index of the first errata entry beginning with the key; a new entry of the key alone
    // when there is none.
    qsizetype GetWBLinkIndex(const QString& AWBLink);
    // Appends the text to the key's entry, after the linker unless the entry holds only the key.
    void AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText);

protected:
    QString m_Schicht;
    TStringList m_Errata;
    TLayerType m_LayerType = ltMainLayer;
    qint32 m_Fehler = 0;
    QString m_Original;
};

// A sub-layer: its kind (a code of the sub-layer-kind dictionary "S3SART"), how it was found, an
// owned copy of the subtree of the code that formed it (for two of the four ways), and the
// texts of its own conversion.
class TSubSchicht : public TSchicht {
public:
    TSubSchicht();
    ~TSubSchicht() override;

    TDirections m_FoundBy = Direction_Forward;
    QString SARTKey() const { return m_SARTKey; }
    void SetSARTKey(const QString& value) { m_SARTKey = value; }
    bool HasTree() const { return static_cast<bool>(m_TreeNode); }
    QString FehlerText() const { return m_FehlerText; }
    void SetFehlerText(const QString& value) { m_FehlerText = value; }
    QString FehlerTyp() const { return m_FehlerTyp; }
    void SetFehlerTyp(const QString& value) { m_FehlerTyp = value; }
    QString SrcFieldDictionary() const { return m_SrcFieldDc; }
    void SetSrcFieldDictionary(const QString& value) { m_SrcFieldDc = value; }
    QString ActText() const { return m_ActText; }
    void SetActText(const QString& value) { m_ActText = value; }
    QString KlarText() const { return m_KlarText; }
    void SetKlarText(const QString& value) { m_KlarText = value; }

    // Replaces the stored copy by a deep copy of the node with its subtree.
    void SetTreeAndNode(const TKClass_KolvexTreeNode* ANode);
    // When a copy is stored: the tree is cleared and gets a root with one child, which becomes
    // the copy (returned in ANode); the copy is released, so HasTree is false afterwards.
    // Otherwise ANode is none and the tree stays.
    void GetTreeAndNode(TKolvexTreeSEP3& ATreeView, TKClass_KolvexTreeNode*& ANode);
    // The sub-layer as one text, by the way it was found: kind and text, text and kind, text with
    // the kind in brackets, or the kind with the text in brackets.
    QString GetSubLayerString() const;
    // The note text of the sub-layer.
    QString GetMessageText() const;

private:
    QString m_SARTKey;
    TKOwned<TKClass_KolvexTreeNode> m_TreeNode;
    QString m_FehlerText;
    QString m_FehlerTyp;
    QString m_SrcFieldDc;
    QString m_ActText;
    QString m_KlarText;
};

// The sub-layers, owned, in the order they were found.
class TSchichtList {
public:
    TSubSchicht* AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                            const QString& ADictionary);
    void Clear() { FItems.clear(); }
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TSubSchicht* Item(qsizetype AIndex) const;

private:
    std::vector<std::unique_ptr<TSubSchicht>> FItems;
};

// One group of the FUMI conversion-table entries: the code that opened it and the entries of the
// codes below it.
struct TFUMIGroup {
    QString Code;
    TStringList Entries;
};

class TSEP3TreeConverter {
public:
    // Keeps the references (none is owned; without a statistic the converter keeps one of its
    // own); with a transformer the splitter's pair lists come
    // from its table "UPPER" to "LOWER" of "S3PETRO" (main-rock forms into Uppers, secondary-rock
    // forms into Lowers).
    TSEP3TreeConverter(TKolvexTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                       TKClass_ObjectConvertOptions* AObjectConvertOptions, TKClass_SvzCodeTransformer* ASvzTransformer,
                       bool AWithInterpretation);
    ~TSEP3TreeConverter();
    TSEP3TreeConverter(const TSEP3TreeConverter&) = delete;
    TSEP3TreeConverter& operator=(const TSEP3TreeConverter&) = delete;

    // --- The entry points: one field text for the SEP3 dictionary of the descriptor, with the
    // top and bottom depth of the layer in metres. The result is the Schicht of Hauptschicht,
    // the error number m_HSErrCode of the statistic. A field whose dictionary is not registered
    // runs no pass: the error list gets the field's label and message 1861, the error number is
    // 1861 and the result stays empty. No exception leaves them: a failure of a pass is an entry
    // of the error list with its message number as the error number.
    void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);

    // Converts the collected sub-layers.
    void MakeSublayers(double AOK, double AUK);
    // Derives the main rock of the petrography from the genesis; true when both texts changed.
    bool ExtractPetroFromGenese(QString& APetro, QString& AGenese);

    TSubSchicht* GetSubLayer(qsizetype AIndex) const { return m_SubschichtList.Item(AIndex); }
    qsizetype SubLayerCount() const { return m_SubschichtList.Count(); }
    void ClearSubLayers() { m_SubschichtList.Clear(); }

    // --- Output texts.
    // Copies the eleven fields of the record into Original and clears the keep flags.
    void SetOriginal(const TKClass_Record& ARecord);
    // Writes the eleven texts back into the record.
    void GetOriginal(TKClass_Record& ARecord) const;
    // Strat/Petro/Genes/Farb/Zusatz/Ergbem/BeschBg/BeschBv/Gruppe/Kalk/Bemerk.
    QString OrgSchichtText() const;
    // The note of the converted layer; empties the plain-text and the action list (the error
    // list stays).
    QString GetMessageText(const QString& AErrorMessage);
    // The conversion-table entries of the tree's codes (fields separated by "|", field 0 the
    // code): mode 1 every entry found, mode 0 with the quantifier and group rules.
    void GetFUMIText(TStringList& ASVList, QList<TFUMIGroup>& ASubSVList, qint32 AModus,
                     const TStringList& AConvertList);

    // Writes the tree (or the subtree below the start node) as a SEP3 code string. It rewrites
    // the tree it is given: where the tree is still needed, run it on a copy.
    static void TreeToText(TKolvexTreeSEP3& ATree, TKClass_KolvexTreeNode* AStartNode, QString& AResult);
    // The text of a copy of the tree; the tree stays as it is.
    static QString TreeCopyText(const TKolvexTreeSEP3& ATree);
    // The label that begins every message of a field ("Petrografie => " ...), empty for others.
    static QString MessageLabel(const QString& ADescriptor);
    // The caption of a field prefix ("Genese" for "G:" ...), empty for others.
    static QString FieldCaption(const QString& APrefix);
    // Adds the message, formatted with the argument (a text, or a text and a context joined by
    // "|"), behind the field's label to the list. Never raises.
    void AddErrorMessage(quint16 ANumber, const QString& AArgument, TStringList& AList);

    // --- Text preparation and code replacement.
    // Inside single quotes blank, ",", "-", "(" and ")" become the private literals of
    // dictionaries/KolvexSep3Markers.h, and back.
    static void MaskQuotedText(QString& AText);
    static void UnmaskQuotedText(QString& AText);
    void UnmaskQuotedNodes();
    static void NormaliseText(QString& AText);
    void ReplacePhrases(QString& AText);
    void ReplaceExactText(QString& AText);
    void FoldStratigraphicAttributes();
    void ReplaceObsoleteCodes();
    bool ConvertCodes();
    QString LookupCode(const QString& ACode);
    void ConvertPlainTexts();

    // --- Main rock and genesis.
    qint32 CountMainRocks();
    bool HasMainRock();
    bool HasMainRockBelow(TKClass_KolvexTreeNode* ANode);
    QString MainRockText();
    void CollectCodes(TStringList& AList);
    void InsertSoilGenesis();
    bool ContainsCode(const QString& ACode);
    QString TakePetrogeneticTerms();
    bool ExtractQuotedTexts(QString& AText);

    // --- The check-and-repair loop.
    // Checks the tree for the layer and repairs what the check reports, error by error, until
    // it passes, a repair makes no progress (then, with "allow incomplete conversion", the
    // faulty term may be dropped) or the repairs keep coming back; the last error number (0 when
    // the tree passes). With conversions the petrography's soil genesis, the code conversion and
    // the extraction of foreign entries run first.
    qint32 RepairBySyntax(TSchicht& ALayer, bool AWithConversions);
    // The code or list that X can be the attribute of: forward for "Attri_" and "Art_B" codes,
    // else backward through X's siblings (from X's list when X has none that way).
    TKClass_KolvexTreeNode* FindAttributeTarget(TKClass_KolvexTreeNode* X);
    // X joins the attributes of the target (by source order), message 9276; false when the
    // target's attribute group has no content.
    bool AttachAsAttribute(TKClass_KolvexTreeNode* ATarget, TKClass_KolvexTreeNode* X);
    // The first element of X's attribute group takes X's place and X (or its transition) becomes
    // its attribute, message 9272; false without an attribute group first.
    bool SwapWithAttribute(TKClass_KolvexTreeNode* X);
    // X's code type is in Y's attribute types (a list stands by its first element).
    bool CanBeAttributeOf(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode* Y);
    // Drilled material: the number, or the transition it stands in, goes with message 9125.
    void RemoveDepth(TKClass_KolvexTreeNode* ANode);

    // --- Foreign entries.
    // Moves the entries of other fields out of the tree of the current field into the layer's
    // errata, by the field's table of moves.
    void ExtractForeignEntries(TSchicht& ALayer);
    // Moves the entries beginning with the field prefix (only those at the top level, when asked).
    void MoveEntriesByPrefix(const QString& APrefix, TSchicht& ALayer, bool ATopLevelOnly);
    // Moves the codes that have a type name of the target dictionary's table.
    void MoveEntriesByType(const QString& ATargetDictionary, TSchicht& ALayer);

    // --- Sub-layers.
    // Finds the sub-layer formers (and depths inside the layer) of the petrography, genesis or
    // stratigraphy and takes each sub-layer out of the tree into the list.
    void DetectSubLayers();
    // The code a former not at the top level becomes ("zwi" "izw", "lg" "lw" ...); the code
    // itself when the table has none.
    static QString MapSubLayerFormer(const QString& ACode);
    // fold(a, b): a(b), or b inserted before the last character of a when a holds "(".
    static QString FoldSartKey(const QString& A, const QString& B);
    // Takes the sub-layer of the former X out of the tree; false when no text was found. ANext
    // is where the walk goes on.
    bool SplitOffSubLayer(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode*& ANext);
    // A rock class ("Kla", "Bio", "Min", "Fo", "UE") or the main rock given to the node of a
    // sub-layer that lacks a main component, by its SART key; false when there was none to give.
    bool AddSartAttribute(TSubSchicht& ALayer, TKClass_KolvexTreeNode* ANode);

    // --- Properties.
    TSchicht* Hauptschicht() const { return FHauptschicht.get(); }
    TKClass_SvzCodeTransformer* SvzCodeTransformer() const { return FSvzCodeTransformer; }
    TKClass_ObjectConvertOptions* ConvertOptions() const { return FObjectConvertOptions; }
    TStringList& KlarList() { return FKlarList; }
    TStringList& ErrList() { return FErrList; }
    TStringList& ActList() { return FActList; }
    TOriginalLayer& Original() { return FOriginal; }
    const TOriginalLayer& Original() const { return FOriginal; }
    TLayerStatistic* StatisticObj() const { return m_stat; }
    TLayerDescriptionSplitter& Splitter() { return *m_Splitter; }
    TKolvexTreeSEP3* Tree() const { return m_Tree; }
    bool WithInterpretation() const { return FWithInterpretation; }
    // The descriptor of the field being converted.
    QString FieldDescriptor() const { return FDescriptor; }
    // Selects the field whose dictionary and table name the rules use (each entry point does).
    void SetFieldDictionary(const QString& ADescriptor);
    QString InpString() const { return FInpString; }

    // Whether the node's code has the type name in its own type list (resolved in plain-text
    // mode; the name looked up among the dictionary's type parameters ignoring case).
    bool NodeHasTypeName(TKClass_KolvexTreeNode* ANode, const QString& ATypeName);
    // Whether the node is a main-rock code (code type 29, a field prefix set aside).
    bool IsMainRockNode(TKClass_KolvexTreeNode* ANode);
    // Whether the node's code accepts the type name among its attribute types.
    bool NodeAcceptsTypeName(TKClass_KolvexTreeNode* ANode, const QString& ATypeName);
    // Whether the code of the dictionary of the descriptor has the type name in its own types.
    bool CodeHasTypeName(const QString& ADescriptor, const QString& ACode, const QString& ATypeName) const;
    // The id of the type name among the dictionary's type parameters (0 for none), looked up
    // once per converter.
    quint32 TypeID(const TKClass_Dictionary* ADictionary, const QString& ATypeName) const;
    // A code's text, or the caption of a structure node, for messages.
    static QString NodeName(const TKClass_KolvexTreeNode* ANode);
    // The subtree of the node (for the root the whole tree) written as TreeToText writes a copy
    // of it below a root of its own; the tree stays as it is.
    static QString SubtreeText(const TKClass_KolvexTreeNode* ANode);
    // A sub-layer former of the field (not "c", "c1" to "c5" of the petrography, nor its first
    // code "C" or "B").
    bool IsFormer(TKClass_KolvexTreeNode* ANode);
    // A number with "." as decimal separator that is no degree or percentage; its value.
    bool IsDepthNumber(TKClass_KolvexTreeNode* ANode, double* AValue = nullptr);
    // A transition whose first two elements are depth numbers.
    bool IsDepthRange(TKClass_KolvexTreeNode* ANode);

private:
    enum TPass { psPrepare, psModify, psFull };
    void RunEntryPoint(TPass APass, const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    void PrepareText(TPass APass);
    void ClearLayerState();
    void ParseMainLayer(double AOK, double AUK);
    void RunPreparePass(double AOK, double AUK);
    void RunModifyPass(double AOK, double AUK);
    void RunFullPass(double AOK, double AUK);
    // The main layer's Schicht from a copy of the tree.
    void WriteResult();
    // The table of the layer-text transformer for the types and the field; none without one.
    TKClass_SvzCodeTransformDictionary* Table(const QString& ATypeIn, const QString& ATypeOut) const;
    // The field's label followed by the text, in the list.
    void AddLabelled(TStringList& AList, const QString& AText) const;
    // A code of at least three characters beginning with "sm" loses them and gets the attribute
    // "sm"; true when it applied.
    bool ApplySmRule(TKClass_KolvexTreeNode* ANode);

    // The repairs of the check-and-repair loop, one per error number of the repair table.
    void RepairError(qint32 ANumber, TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairUnknownCode(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    bool ApplyValueRule(TKClass_KolvexTreeNode* ANode);
    bool ApplyQuantityRule(TKClass_KolvexTreeNode* ANode);
    bool ApplyQuantifierRule(TKClass_KolvexTreeNode* ANode);
    void RepairTransition(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairQuantifier(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairAttribute(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairNoMainComponent(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairFirstNoMainComponent(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    void RepairSupplement(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    bool RepairSupplementInSubLayer(TKClass_KolvexTreeNode* ANode, TSubSchicht& ALayer);
    void RepairNumber(TKClass_KolvexTreeNode* ANode, TSchicht& ALayer);
    // Drops the faulty term under "allow incomplete conversion", message 9126.
    void DropTerm(qint32 ANumber, TKClass_KolvexTreeNode* ANode);
    // The code accepting the type name in the earliest sibling before the node that holds one.
    TKClass_KolvexTreeNode* EarliestSiblingAccepting(TKClass_KolvexTreeNode* ANode, const QString& ATypeName);

    // The prefix moves of the foreign entries: one entry or the run of entries it starts.
    void MovePrefixedEntry(TKClass_KolvexTreeNode* ANode, const QString& APrefix, TSchicht& ALayer);
    // One move to the errata with message 9280.
    void MoveToErrata(TSchicht& ALayer, const QString& AKey, const QString& ALinker, const QString& AText);

    // The sub-layer rules.
    TKClass_KolvexTreeNode* InsertFormerForRange(TKClass_KolvexTreeNode* ARange);
    // A node that ends the text of a sub-layer taken from the siblings of its former.
    bool IsStopNode(TKClass_KolvexTreeNode* ANode);
    bool IsCountBeforeFormer(TKClass_KolvexTreeNode* ANode);
    bool IsLimeContent(TKClass_KolvexTreeNode* ANode);
    bool CanBeSartAttributeOf(const QString& AX, const QString& AY) const;
    void CombineSubLayerKinds(TKClass_KolvexTreeNode* X, TKClass_KolvexTreeNode* Y);
    void MakeSubLayer(TSubSchicht& ALayer, double AOK, double AUK);
    bool IsFieldDescriptor(const QString& ADescriptor) const { return FDescriptor == ADescriptor; }

    TKolvexTreeSEP3* m_Tree = nullptr;                              // not owned
    const TKClass_Dictionary* FDictionary = nullptr;                // not owned
    QString FDescriptor;
    std::unique_ptr<TSchicht> FHauptschicht;
    QString FInpString;
    TKClass_SvzCodeTransformer* FSvzCodeTransformer = nullptr;      // not owned
    TKClass_ObjectConvertOptions* FObjectConvertOptions = nullptr;  // not owned
    TStringList FKlarList;
    TStringList FErrList;
    TStringList FActList;
    TOriginalLayer FOriginal;
    bool FWithInterpretation = false;
    TSchichtList m_SubschichtList;
    TLayerStatistic* m_stat = nullptr;                              // not owned (but FOwnStatistic)
    // The statistic of a converter made without one.
    std::unique_ptr<TLayerStatistic> FOwnStatistic;
    std::unique_ptr<TLayerDescriptionSplitter> m_Splitter;
    mutable QHash<QPair<const TKClass_Dictionary*, QString>, quint32> FTypeIDs;
};
