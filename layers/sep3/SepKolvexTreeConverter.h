#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "layers/sep3/SV_LayerDescriptionSplitter.h"

#include <QtCore/QList>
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
// (SepKolvexTreeConverter_SubLayers.cpp). The last three hold only their smallest honest bodies
// so far: the check runs once without repairs, and no entry is moved and no sub-layer found.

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
    // The sub-layer as one text, by the way it was found.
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

    // --- The check-and-repair loop, the extraction of foreign entries and the sub-layers.
    // The number of the check of the tree for the layer (0 when it passes); with conversions the
    // petrography's soil genesis and the code conversion run first.
    qint32 RepairBySyntax(TSchicht& ALayer, bool AWithConversions);
    void ExtractForeignEntries(TSchicht& ALayer);
    void DetectSubLayers();
    void AddSartAttribute(TSubSchicht& ALayer, TKClass_KolvexTreeNode* ANode);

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
};
