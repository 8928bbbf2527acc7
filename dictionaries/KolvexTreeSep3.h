#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/util/TKolvex_FormelTree.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/KolvexFillComponents.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"

#include <QtCore/QFlags>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TKClass_DictionaryCode;
class TKClass_KolvexTreeNode;
class TStringList;

// The parse tree of one coded layer description (a SEP3 string): enumerations, transitions,
// attribute groups and codes, their resolution against the dictionaries, the syntax checks,
// error texts, and the rendering as text. Node texts hold the markers of KolvexSep3Markers.h.

enum KolvexFormulaType : quint8 { kft_Empty, kft_SEP3Syntax };
enum TCurrentNumberUnit : quint8 { NumberUnitMeter, NumberUnitGrad, NumberUnitEmpty };
enum TSEP3_CodeType : quint8 { sct_Unknown, sct_Code, sct_Zahl, sct_GradZahl, sct_ProzentZahl, sct_Munsell };

enum TSEP3_CheckOption : quint8 { cop_NoTrennzeichen = 1 };
Q_DECLARE_FLAGS(TSEP3_CheckOptions, TSEP3_CheckOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSEP3_CheckOptions)

// The fixed type ids and type options of the SEP3 dictionaries.
namespace Sep3Types {
inline constexpr quint32 LayerType = 86;       // a code of the layer-type dictionary for a kind of layer
inline constexpr quint32 Supplement = 89;      // a code that may only stand as an attribute
inline constexpr quint32 DepthNumber = 72;     // a number attribute that is a depth
inline constexpr quint32 DegreeNumber = 24;    // numbers after such an owner are angles
inline constexpr quint32 OptMainComponent = 2;
inline constexpr quint32 OptNumber = 4;
inline constexpr quint32 OptPercentage = 5;
inline constexpr quint32 OptMunsell = 6;
inline constexpr quint32 OptSecondaryComponent = 7;
inline constexpr quint32 OptRemovesFill = 8;
} // namespace Sep3Types

// The SEP3 dictionaries by descriptor.
namespace Sep3Dictionaries {
inline const QString Strat = QStringLiteral("S3STRAT");
inline const QString Petro = QStringLiteral("S3PETRO");
inline const QString Genes = QStringLiteral("S3GENES");
inline const QString Farbe = QStringLiteral("S3FARBE");
inline const QString Zusat = QStringLiteral("S3ZUSAT");
inline const QString Bogrp = QStringLiteral("S3BOGRP");
inline const QString Sart = QStringLiteral("S3SART");
} // namespace Sep3Dictionaries

// What one code node resolves to.
class TSEP3_NodeCodeInfo {
public:
    TSEP3_NodeCodeInfo();
    ~TSEP3_NodeCodeInfo();
    TSEP3_NodeCodeInfo(const TSEP3_NodeCodeInfo&) = delete;
    TSEP3_NodeCodeInfo& operator=(const TSEP3_NodeCodeInfo&) = delete;

    QString TheCode;
    TSEP3_CodeType TheType = sct_Unknown;
    bool HasSZ = false;
    QString DicDesc;
    QString IClass;
    qint32 Err = 0;
    QChar FZ{u' '};
    quint8 Zahl = 0;
    QChar GGZ{u' '};
    // The dictionary code taken (owned by its dictionary), none for numbers and colours.
    const TKClass_DictionaryCode* DictCode = nullptr;
    bool CodeFound = false;
    bool TypOK = false;
    TKClass_KolvexTreeNode* Node = nullptr;
    QString Klar;
    QString AlterDict;

    // The taken code's type lists (Types, Transitions, Attributes), none before one is taken.
    const TKClass_DictionaryCodeTypes* CodeTypes() const { return FTypes; }

    // Takes the code: its types, CodeFound, and TypOK when it has a type.
    void SetDictCode(const TKClass_DictionaryCode* Code);
    // Takes a copy of type lists (numbers, percentages, colours); none leaves the types empty.
    void SetOwnTypes(const TKClass_DictionaryCodeTypes* Types);
    // The number types of the dictionary.
    void SetNumberTypes(const TKClass_Dictionary& Dictionary);
    bool TypeInList(const TKClass_IDList& ListFrom) const;
    bool NormTypeInCodeTypeList(quint32 NormType) const;

    bool HasType(quint32 id) const;
    bool HasTransition(quint32 id) const;
    bool AllowsAttribute(quint32 id) const;
    QList<quint32> TypeIDs() const;
    QList<quint32> TransitionIDs() const;
    QList<quint32> AttributeIDs() const;

private:
    const TKClass_DictionaryCodeTypes* FTypes = nullptr;
    TKOwned<TKClass_DictionaryCodeTypes> FOwnTypes;
};

class TKolvexTreeSEP3 : public TKolvex_FormelTree {
    TK_DECLARE_CLASS(TKolvexTreeSEP3, TKolvex_FormelTree)
public:
    KolvexFormulaType KolvexType = kft_Empty;
    QString OriExpression;
    QString DefDict;
    double OK = 0.0;
    double UK = 0.0;
    bool IsSubLayer = false;
    // Where the text last built by CheckSyntax starts in the checked string (the part after ";"
    // of a hydromorphic field starts after it).
    qsizetype CheckedPartOffset = 0;
    TCurrentNumberUnit CurrentNumberUnit = NumberUnitMeter;

    // Parses the string for the default dictionary.
    void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK, bool AIsSubLayer);
    // The soil-mapping build (CreateTreeKA4) when DictionaryKA4, else CreateTreeSEP3.
    void CreateTree(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, double AOK, double AUK,
                    bool AIsSubLayer, qint32 TeilStringIndex);
    // Builds and checks; the faulty node, none when the string is valid.
    TKClass_KolvexTreeNode* CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                        TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckSyntaxSEP3(TTK_ValidInfo& ValidInfo, TSEP3_CheckOptions ACheckOptions = {});

    // Soil-mapping fields (descriptors "KAB..."). TeilStringIndex is 0 for the first or only part
    // of a field, 1 for the part after ";" of KABHYDRO and KABHYDRR.
    // Prepares, parses with the field as default dictionary and finishes the tree.
    void CreateTreeKA4(const QString& DictionaryDesc, const QString& Inhalt, qint32 TeilStringIndex, bool AIsSubLayer,
                       double AOK, double AUK);
    // The input with the field's literal separators masked and its own separators rewritten.
    static QString PrepareKA4Expression(const QString& DictionaryDesc, const QString& Inhalt);
    // Literal separators back in the node texts, then the attribute inversion of the field;
    // Inhalt is the text before preparation.
    void FinishKA4Tree(const QString& DictionaryDesc, qint32 TeilStringIndex, const QString& Inhalt);
    // The SEP3 checks of a soil-mapping field, then its rules; the faulty node or none.
    TKClass_KolvexTreeNode* CheckSyntaxKA4(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex);
    TKClass_KolvexTreeNode* CheckKA4Rules(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex);
    void ReplaceCharInNodes(QChar FromChar, QChar ToChar);
    static QString ReplaceCharInText(const QString& Text, QChar FromChar, QChar ToChar);
    // The text with the masked literal separators of the preparation back as they were typed.
    static QString KA4LiteralsRestored(const QString& Text);

    TKClass_KolvexTreeNode* CheckTrennzeichen(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckKlammer(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckFormalCodes(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckUebergang(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckAttribut(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckAufzahl(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* CheckSARTFld(TTK_ValidInfo& ValidInfo);

    // True when the node is a code node; fills the info.
    bool GetNodeCodeInfo(TKClass_KolvexTreeNode* ANode, quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                         TSEP3_NodeCodeInfo& NodeCodeInfo);
    bool GetNodeCodeInfo(TKClass_KolvexTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo);
    QString GetDicDesc(const QString& TheCode, bool& HasSZ) const;

    QString GetErrorMsg(const TTK_ValidInfo& ValidInfo) const;
    QString GetErrorMsgKAB(const TTK_ValidInfo& ValidInfo) const;
    bool FillErrorShowList(const TTK_ValidInfo& ValidInfo, TStringList& List);

    QString Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                      TWB_WhatText TranslateTXWhat, bool TranslateNodeChars, bool AppendBlanks);
    void ReplaceNodeChars(bool DictionaryKA4);
    // Stores in each code node's StateIndex the separator in front of it: 1 ",", 2 "-", 3 "+",
    // 4 anything else or nothing.
    void GenerateDelimiterInfo();
    // Builds the tree and collects the fill components and the consistency slots.
    void GAnteile(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                  IKolvexFillComponents& Anteile, TSEP3_Konsistenz& Konsistenz);

    // Layer-query matching. SearchString is a code pattern ("%" any run, "_" one character,
    // case-sensitive) or "INTREE" followed by a blank and a code of the dictionary's class tree;
    // ListQuant holds the accepted quantifiers ("3" for none), ListFZ the accepted certainty
    // signs (" " for none); empty lists accept everything.
    static bool CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListQuant);
    static bool CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListFZ);
    static bool CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* TheDic,
                             const QString& SearchString, const TStringList& ListQuant, const TStringList& ListFZ);
    static bool CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList,
                                   const TKClass_Dictionary* TheDic, const QString& SearchString,
                                   const TStringList& ListQuant, const TStringList& ListFZ);
    static bool NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TKClass_Dictionary* TheDic,
                                       const TStringList& ListDef, const TStringList& ListQuant,
                                       const TStringList& ListFZ);

    bool IsSubLayerNode(TKClass_KolvexTreeNode* ANode);
    bool CheckTyp(TKClass_KolvexTreeNode* ANode, const QString& Nodetyp);
    static bool NodeIsAttributChar(const TKClass_KolvexTreeNode* ANode);
    static bool IsAttribut(const TKClass_KolvexTreeNode* ANode);
    static bool HasDirectAttribut(const TKClass_KolvexTreeNode* ANode, TKClass_KolvexTreeNode*& AttNode);
    static bool HasAttribut(const TKClass_KolvexTreeNode* ANode, TKClass_KolvexTreeNode*& AttNode);
    static qint32 CountParentAtt(const TKClass_KolvexTreeNode* ANode);
    static TKClass_KolvexTreeNode* DoNextSkipAtt(const TKClass_KolvexTreeNode* ANode);
    // Appends a resolved info for every code below the parent (attribute groups skipped), the
    // excluded node left out.
    void GetSubCodeList(TKClass_KolvexTreeNode* ParentNode, const TKClass_KolvexTreeNode* ExcludeThisNode,
                        std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList);

    void ChangeToSublayer() { IsSubLayer = true; }
    void ChangeInhalt(const QString& AnInhalt) { OriExpression = AnInhalt; }
    bool IsDepthInLayerBounds(double ADepth) const { return OK <= ADepth && ADepth <= UK; }

    void SetOpNames() override;

    // The root node (the whole description), none before a string was parsed.
    TKClass_KolvexTreeNode* Sep3Root() const;
    // The tree as a bracketed text: each node's text, its children in brackets after it,
    // separated by "|"; markers written as # (root), ¶ (enumeration), @ (attribute group), _ (blank).
    QString DumpTree() const;

    // A registered dictionary of the descriptor, none when it is not registered.
    const TKClass_Dictionary* FindDictionary(const QString& Descriptor) const;
    static bool IsCodeNodeText(const QString& text);

protected:
    TKolvexTreeSEP3() = default;
    void InitRuntimeFields() override;

private:
    // The code nodes below the node, attribute groups left out.
    std::vector<TKClass_KolvexTreeNode*> CodeNodesBelow(const TKClass_KolvexTreeNode* node) const;
    void Restructure();
    bool ResolveChecked(TKClass_KolvexTreeNode* node, TSEP3_NodeCodeInfo& info);
    // The node resolved as ResolveChecked does it, once per node while the resolutions of a
    // TResolveScope are kept (IsCode: what ResolveChecked returned). Only inside a scope.
    const TSEP3_NodeCodeInfo& Resolved(TKClass_KolvexTreeNode* node, bool* IsCode = nullptr);
    // The first code of the list that lacks the type: its node, with the message for a first or a
    // later code.
    TKClass_KolvexTreeNode* FirstWithoutType(const std::vector<TKClass_KolvexTreeNode*>& codes, quint32 type,
                                             TTK_ValidInfo& info, qint32 firstMsg, qint32 laterMsg, qint32 detail);
    struct TResolveMemo;
    // Keeps the resolutions from its start to its end; inside another scope it keeps nothing of
    // its own.
    class TResolveScope {
    public:
        explicit TResolveScope(TKolvexTreeSEP3& Tree);
        ~TResolveScope();
        TResolveScope(const TResolveScope&) = delete;
        TResolveScope& operator=(const TResolveScope&) = delete;

    private:
        TKolvexTreeSEP3& FTree;
        std::unique_ptr<TResolveMemo> FMemo;
    };
    // The masked literal separators back in every node text.
    void RestoreKA4Literals();
    // The soil-mapping check of a whole field.
    TKClass_KolvexTreeNode* CheckSyntaxKA4Field(const QString& DictionaryDesc, const QString& Inhalt,
                                                TTK_ValidInfo& ValidInfo);
    // The soil-mapping check of one part of a field.
    TKClass_KolvexTreeNode* CheckKA4Part(const QString& DictionaryDesc, const QString& Part, qint32 TeilStringIndex,
                                         TTK_ValidInfo& ValidInfo);
    // The node's children that are codes (no enumeration, join, attribute group or root); the
    // last of them in LastCode, the last quantified one in LastQuantified.
    qint32 CountCodeChildren(const TKClass_KolvexTreeNode* node, TKClass_KolvexTreeNode*& LastCode,
                             TKClass_KolvexTreeNode*& LastQuantified);
    bool IsQuantified(TKClass_KolvexTreeNode* node);
    bool IsCodeOfType(TKClass_KolvexTreeNode* node, quint32 type);
    TKClass_KolvexTreeNode* RuleBoTyp(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* RuleVeget(TTK_ValidInfo& ValidInfo);
    TKClass_KolvexTreeNode* RuleHydro(TTK_ValidInfo& ValidInfo, qint32 TeilStringIndex);

    mutable QHash<QString, const TKClass_Dictionary*> FDictionaries;
    QString FIClass;
    TResolveMemo* FResolveMemo = nullptr;   // the open scope's, none outside one
};

// The string rendered as text by a parser object of its own.
QString CodeStringTranslate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                            quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                            bool AppendBlanks);

// The fill components by a parser object of its own.
void CodeStringGAnteile(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint16 TranslateTRC,
                        IKolvexFillComponents& Anteile, TSEP3_Konsistenz& Konsistenz);

// Installs the parse tree as the SEP3 service of the code strings (idempotent).
void InstallSEP3CodeParser();
