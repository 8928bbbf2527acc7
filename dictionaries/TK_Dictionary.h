#pragma once

// STORED FORMAT: the dictionary file ("Kolvex20-DICSTM" 2.2, old id 2049) and the conversion of
// the previous version's dictionaries. A change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QChar>
#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>

class TKClass_DictionaryDescription;
class TKClass_DictionaryCodes;
class TKClass_DictionaryCode;
class TKClass_DictionaryCodeDef;
class TKClass_DictionaryCodeTypes;
class TKClass_DictionaryParams;
class TKClass_DictionaryTypeParams;
class TKClass_DictionaryTree;
class TKClass_DictionaryTreeNode;
class TKClass_IDList;
class TKClass_KolvexTree;
class TKClass_TableData;
class TKDOBASDatabase;
class TObjPointerColl;
class TDictionaryParseHelper;

// The text kinds a coded text is read or translated into.
using TWB_WhatText = TTranslateTextKind;

// The build options of the default long-text lists (TDictionaryBuildListOptions with
// dicblo_AddEmptyEntry and dicblo_OrderByTreeStructure) are declared with the dictionary
// interface in tables/KolvexTableServices.h, which the grid shares.

// The three search settings of the whole run, shared by the dictionaries and the code search
// dialog; not stored.
struct TDictionarySearchSettings {
    // The list searched: 0 long texts, 1 codes, 2 norm texts.
    int ListKind = 0;
    // The search text may occur anywhere in an entry, not only at its start.
    bool FullText = false;
    bool CaseInsensitive = true;
};
TDictionarySearchSettings& DictionarySearchSettings();
// Back to the initial settings (start and test fixtures).
void ResetDictionarySearchSettings();

// The lists behind the code search dialog. The entries carry their code object (owned by the
// dictionary, not by the lists).
class TDictionarySearchHelper {
public:
    TDictionarySearchHelper() = default;
    TDictionarySearchHelper(const TDictionarySearchHelper&) = delete;
    TDictionarySearchHelper& operator=(const TDictionarySearchHelper&) = delete;

    // Empties the three lists and resets DuplDinCodes.
    void Clear();
    // Clears the destination and takes, with their objects and in source order, the entries of
    // the list of the run-wide list kind that hold the search text: anywhere with full-text
    // matching, else at their start; compared in upper case (locale-aware) with case-insensitive
    // matching.
    void GetVisibleList(const QString& SearchText, TStringList& DestList) const;

    // The default long text of each code.
    TStringList LongCodes;
    // The code of each code.
    TStringList ShortCodes;
    // Each non-empty default norm text once, with the first code that has it.
    TStringList DINCodes;
    // A norm text occurred for more than one code.
    bool DuplDinCodes = false;
};

// One dictionary: the permitted codes of a coded field with their texts per language, signs,
// types, parameters and class tree, and the lookups every coded field goes through. Class id
// 878; files of the previous version (old id 2049) are converted when loaded.
//
// Codes are compared exactly and with regard to case, parameter and type names without regard
// to case. After every load or bulk change the run-time structures are current (codes sorted,
// long-text references, external/internal codes, language list, allowed numbers); every bulk
// change here ends with REFRESH_CodesRuntimes or PrepareRuntimes. Code lists handed out by the
// tree and class operations do not own their codes.
class TKClass_Dictionary : public TK_Kolvex, public IKolvexStream, public IKolvexDictionary {
    TK_DECLARE_CLASS(TKClass_Dictionary, TK_Kolvex)
public:
    // The sub-objects (DictionaryContent.h holds the same idents for the content classes).
    static constexpr quint8 ObjDescription = 1;
    static constexpr quint8 ObjCodes = 2;
    static constexpr quint8 ObjParams = 3;
    static constexpr quint8 ObjTypeParams = 4;
    static constexpr quint8 ObjDictionaryTree = 5;

    TKClass_DictionaryDescription* Description() const;
    TKClass_DictionaryCodes* Codes() const;
    TKClass_DictionaryParams* Params() const;
    TKClass_DictionaryTypeParams* TypeParams() const;
    TKClass_DictionaryTree* DictionaryTree() const;
    // The names other subsystems use.
    TKClass_DictionaryDescription* GetDescription() const { return Description(); }
    TKClass_DictionaryCodes* GetCodes() const { return Codes(); }
    TKClass_DictionaryTree* GetDictionaryTree() const { return DictionaryTree(); }

    // --- Run-time fields (not stored).
    // The longest code met while the last display tree was built.
    qint32 MaxCodeLen = 0;
    // The longest long text; set only for dictionaries built in memory.
    qint32 MaxLongLen = 0;
    // The smallest and largest n in 1..9 with a parameter "$TRNUMB" n; 0 when there is none.
    qint32 Dic_MinZahl = 0;
    qint32 Dic_MaxZahl = 0;

    // --- Loading and set-up.

    // "Kolvex20-DICSTM" 2.2 with the old id 2049.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633 for another kind of file, 1627 for a newer version); a file of
    // the previous version (version 1 or less) is read as its old dictionary and converted.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Fills the dictionary from a dictionary of the previous version (TWBO_DIC); other sources
    // change nothing.
    void ConvertFromObject(TKBaseObject* source) override;
    // External/internal codes when used, then the allowed numbers.
    void AfterInitProperties() override;
    // The five description properties, one code "D" with the default long text "Dummy", the
    // run-time lists, and the tree's root a class node named with the display name.
    void PrepareEmptyDictionary(const QString& Descriptor, const QString& DisplayName, const QString& Delimiters,
                                quint32 Options, quint16 LanguageID);
    // Reads the codes of a database dictionary: the code, long-text and (when named) norm-text
    // columns of the table, in row order, trailing blanks removed. Rows without code or long
    // text are skipped; a long text met before gets " [code]" appended. The table and field
    // names must be plain identifiers of the table in the database. Any failure (a code twice
    // 1740, a long text twice 1742, a bad name, a database error) gives false with
    // DatabaseLoadError holding 1745 with the display name in double quotes, CR LF and the
    // cause; the codes read before the failure stay.
    bool LoadFromDataBase(TKDOBASDatabase* KDODB, const QString& TabName, const QString& FldCode,
                          const QString& FldLong, const QString& FldNorm, QString& DatabaseLoadError);
    // Rebuilds the codes from the records of a table (field indexes from 0; NormTextIdx -1: no
    // norm text): new codes are added with DefaultCodeBaseOptions, long and norm texts taken
    // over, codes without a record freed. With SEP3ZUD records without code, with a "." in the
    // code or (SEP3 dictionaries) without field 4 are skipped, and repeated codes ignored. An
    // empty long text raises 1737, a repeated code without SEP3ZUD 1740; the changes made
    // until then stay, and the run-time lists are rebuilt on every path.
    void REFRESH_Codes(const TKClass_TableData* SourceCodes, qint32 CodeTextIdx, qint32 LongTextIdx,
                       qint32 NormTextIdx, quint32 DefaultCodeBaseOptions, bool SEP3ZUD);
    // Codes sorted, long-text references and, when used, external/internal codes rebuilt.
    void REFRESH_CodesRuntimes();

    // --- Searches. FZ is the quantifier that followed the code ("!" or "?", a blank when none);
    // class data are tab-separated: the mode ("U" union, else intersection), then class keys.

    // The code; with "!" or "?" the code followed by it first (FZ becomes a blank when that is
    // found). With class data only among the codes of the class data; EmptyClass tells that
    // they select none.
    TKClass_DictionaryCode* SEARCH_CODEExt(const QString& Code, const QString& IClass, QChar& FZ,
                                           bool& EmptyClass) const;
    TKClass_DictionaryCode* SEARCH_CODEExt(const QString& Code, QChar& FZ) const;
    bool SEARCH_CODEExistExt(const QString& Code, const QString& IClass, QChar& FZ, bool& EmptyClass) const;
    bool SEARCH_CODEExists(const QString& Code) const;
    // The code of the exact default long text; with class data it must be one of their codes
    // (EmptyClass and false when they select none). False for an empty text.
    bool SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, const QString& ClassData, QString& ResultCode,
                                        bool& EmptyClass) const;
    // With IgnoreCase the first code in code order whose default long text equals the text
    // ignoring case, else the exact lookup; empty when none.
    QString SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, bool IgnoreCase) const;
    bool SEARCH_CodeStringByDefaultLong(const QString& DefaultLong, QString& ResultCode) const;
    // The default long text of the code; empty when not found.
    QString SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const;
    bool SEARCH_DefaultLong(const QString& Code, QString& ResultLong, bool IgnoreCase) const;
    // The code of the code object attached to the selected entry of a drop-down list of long
    // texts; empty when no entry is selected or it carries no code.
    static QString SEARCH_GetSelectedCode(const TStringList& DropDownItems, qsizetype SelectedIndex);
    // Appends the codes (without class data all codes of the code group, with class data their
    // codes) to the three lists of the helper. All codes are read with the texts the code list
    // holds with its search indexes (current after every load and bulk change).
    void SEARCH_FillSearchHelper(TDictionarySearchHelper& SearchHelper, const QString& IGrp,
                                 const QString& IClass) const;
    // No norm text occurs twice; DinCodesEmpty tells that no code has one.
    bool SEARCH_UniqueDinCodes(bool& DinCodesEmpty) const;
    // The definition of the language (0: the default language) of the code found with the
    // quantifier; none for an empty or unknown code or a missing definition.
    TKClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& Code, quint16 LanguageID, QChar& FZ) const;
    TKClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& Code, quint16 LanguageID) const;
    // Whether the code is an external/internal code; true when the dictionary keeps none.
    bool SEARCH_CodeInExtIntCodes(const QString& Code) const;
    // The database code that replaces the code: its CodeDB when not empty, else the code.
    QString SEARCH_GetRecodeDB(const QString& Code, QChar FZ) const;
    bool SEARCH_CODEIsMeasurementPointCode(const QString& Code) override;
    bool SEARCH_CODEIsWellDesignPoint(const QString& Code) override;
    QString SEARCH_CODEGetDefaultNormText(const QString& Code) const;
    // Appends the default long texts with their code objects: with dicblo_OrderByTreeStructure
    // and a tree, of the code nodes in tree order; otherwise of the codes of the class data (all
    // codes without class data, with the texts of the code list's search indexes) sorted
    // ignoring case, a text met before (ignoring case) dropped.
    void GetDefaultLongs(TStringList& List, TDictionaryBuildListOptions BuildOptions, const QString& ClassData) const;

    // --- Class tree.

    // The root has children.
    bool TREE_HasTree() const;
    // Appends the code of every code node of the subtree (start node included, depth-first
    // pre-order) whose code exists.
    void TREE_GetTreeNodeCodes(const TKClass_DictionaryTreeNode* StartNode, TObjPointerColl& NodeCodes) const;
    // Appends the codes the class data select: the union or intersection of the codes below the
    // class nodes of the keys, in order, each once. Fewer than two elements select nothing.
    void TREE_GetCodesForClassData(const QString& ClassData, TObjPointerColl& Codes) const;
    // A class node's name (AnCode none); a code node's code with "   [" default long text "]"
    // (the code alone without long text) and its code object, raising MaxCodeLen; an empty text
    // for a code node of an unknown code.
    QString TREE_GetTreeNodeName(const TKClass_DictionaryTreeNode* TreeNode, TKClass_DictionaryCode*& AnCode);
    // Replaces the display tree's nodes by the class tree (the data of each node is its
    // dictionary tree node), without the code nodes outside the code group; then, with a group,
    // without empty class nodes. Stops adding nodes once the action is cancelled.
    void TREE_GenTree(TKClass_KolvexTree* Tree, const QString& IGrp);
    // Removes class nodes without children from the display tree (never its first node).
    static void TREE_RemoveEmptyClassNodes(TKClass_KolvexTree* Tree);
    // The code object of a code node; none for a class node or an unknown code.
    TKClass_DictionaryCode* TREE_GetTreeNodeCode(const TKClass_DictionaryTreeNode* Node) const;
    // The first code node (depth-first pre-order) of an existing code equal to the code.
    TKClass_DictionaryTreeNode* TREE_GetTreeNodeByCode(const QString& ACode) const;
    // The first node (depth-first pre-order, root included) with that NodeData.
    TKClass_DictionaryTreeNode* TREE_GetTreeNodeByNodeData(const QString& NodeData) const;
    void TREE_ClearNodeData();
    // Frees the root's children; the root becomes a class node named with the display name and
    // without NodeData.
    void TREE_Reset();
    // Resets the tree to one code node per key of the list that is a code, under a root with
    // NodeData "%ValidKeys"; for a key that is no code the result is message 8539 with the key
    // (the last one when several are missing), else empty.
    QString TREE_BuildValidKeysTree(const TStringList& AList);

    // --- Code types.

    quint32 TYPES_GetTypeID(const QString& TypeName) const;
    quint32 TYPES_GetTypeIDByTypeOption(quint32 TypeOption) const;
    quint32 TYPES_GetTypeOptionOfType(quint32 TypID) const;
    QString TYPES_GetCodeTypeName(quint32 TypID) const;
    // The names of the listed types joined by ",".
    QString TYPES_GetTypeNames(const TKClass_IDList& Types) const;
    // The code exists, a type of that name exists and its id is in the code's list (0 Types,
    // 1 Transitions, else Attributes).
    bool TYPES_CodeHasTypeNameInList(const QString& Code, const QString& TypeName, qint32 TypeListNr) const;
    // The smallest type id in 1..20 of the code's Types; -1 when unknown or none.
    qint32 TYPES_GetSampleTypeNumber(const QString& TestType) override;
    bool TYPES_HasTypeWithTypeOption(const TKClass_IDList& TypeList, quint32 TypeOption) const;
    // The Types list of the code; none for an empty or unknown code.
    TKClass_IDList* TYPES_GetCodeTypes(const QString& Code) const;
    // Appends (under one update) the pseudo entries of listed types with option 4, 5 or 6 and
    // every code whose list CompareList (0 Types, 1 Transitions, else Attributes) holds a listed
    // type: its code with OnlyCodes, else "<long text> (<code>)". Types holds ids as texts.
    void TYPES_GetCodesByTypeList(qint32 CompareList, const TStringList& Types, TStringList& List, bool OnlyCodes) const;
    // Appends a line per listed id: the type's name, or the id; with WithDescNumb followed by a
    // tab and "[id]".
    void TYPES_GetTypeList(const TKClass_IDList& Types, TStringList& List, bool WithDescNumb) const;
    // Adds the ids of the types with option 4 (numerical data) to the three lists.
    void TYPES_DefineNumberType(TKClass_DictionaryCodeTypes* Types) const;

    // --- Translation parameters ("$TRCODE", "$TRNUMB", "$TRNUMBP", "$TRMINUS", "$TRPLUS").

    // Content of "$TRCODE", the digit and the letter of the number type, in the language; empty
    // for a number outside 0..9.
    QString PARAMS_GetNumberTranslation(qint32 Number, quint16 LanguageID, quint8 NumberType) const;
    // Norm of "$TRNUMB" and the number (1..9) in the language.
    QString PARAMS_GetNormExtension(qint32 Number, quint16 LanguageID) const;
    // The percentage of the number (1..9): the default content of "$TRNUMB" n as an integer.
    qint32 PARAMS_GetProzent(qint32 Number) const;
    QString PARAMS_GetMinusTranslation(quint16 LanguageID, TWB_WhatText TXWhat) const;
    QString PARAMS_GetPlusTranslation(quint16 LanguageID, TWB_WhatText TXWhat) const;
    // "$TRNUMBP"; 60 when it is not set, 0 when it is no integer.
    qint32 PARAMS_GetBreakProzent() override;
    void PARAMS_PrepareAllowedNumbers();

    // --- Code strings (TK_Dictionary_CodeStrings.cpp). Positions count from 0.

    // Checks a coded field against the dictionary (ValidInfo inputs MaxFieldLen, DictionaryClass,
    // LayerSEPCombat and LayerSepDefWB); false with the message id, start, length and, for 1855,
    // the delimiter of the first error. A SEP3 dictionary passes here: SYNTAX_CheckSEP3KA4
    // checks it.
    bool SYNTAX_CheckField(const QString& FieldContent, TTK_ValidInfo& ValidInfo) const;
    // Checks a long-text entry: valid when LongEdit is set, the text is empty or it is the
    // default long text of a code; else 1866 (8894 when too long).
    bool SYNTAX_CheckLong(const QString& LongText, bool LongEdit, TTK_ValidInfo& ValidInfo) const;
    // Checks the string of a SEP3 or KA4 dictionary through the installed parse tree; false with
    // ErrorNumber 0 while none is installed.
    bool SYNTAX_CheckSEP3KA4(const QString& Inp, TTK_ValidInfo& ValidInfo) const;
    // The coded text as text of the kind in the language (0: the default language). Unknown
    // codes are copied as they stand; a cut whose dictionary is not registered ends the text.
    QString TRANSLATE_Content(const QString& Content, quint16 LanguageID, TWB_WhatText TXWhat,
                              TTranslateOptions TranslateOptions, bool UseTheSEP, qint32 SEPDefWB) const;
    // The default language, no SEP prefixes and no default field.
    QString TRANSLATE_Content(const QString& Content, TWB_WhatText TXWhat, TTranslateOptions TranslateOptions) const;
    // Reads the groundwater code the cutter stands on with the level in brackets after it (the
    // bracket text is taken out of the cutter's rest). True when the code is of symbol-log
    // group 2 with a definition for the translation type TrcDrv and the level is a number: ALG
    // is the level (negated when written with "+"), DrawType the definition's graphic type,
    // DrawColor its sign's background colour (-1 for none or white).
    bool TRANSLATE_GroundWater(quint16 TrcDrv, TDictionaryParseHelper& Cutter, double& ALG, qint32& DrawType,
                               qint32& DrawColor, QString& KlarText, QString& ZusText, QString& Gesamtangabe) const;
    // The field with every code replaced by its database code; prefixes, plain texts,
    // quantifiers, numbers and delimiters kept.
    QString EDIT_RecodeCodes(const QString& FieldData, bool UseTheSEP, qint32 SEPDefWB) const;

    // --- Map sheets of 2 km.

    // The first code (in code order) whose sheet holds the point: easting origin characters 1-4
    // times 1000, northing origin characters 6-9 times 1000, 2000 wide. Codes that do not read
    // as numbers are skipped. Empty when none holds it.
    QString FESK_GetDGK5(double RW, double HW) const;
    // The codes replaced by those source codes whose Code equals their CodeDB ignoring case.
    void FESK_ReplaceDGK5R(const TKClass_Dictionary* SourceDictionary);

    // --- The dictionary interface of the table layer.

    // The code-string operations above with the arguments of the interface.
    QString TRANSLATE_Content(const QString& codeText, qint32 languageNumber, qint32 sepWordClass, bool sepCompatible,
                              TTranslateOptions options, TTranslateTextKind textKind) override;
    QString RecodeInputCodes(const QString& codeText, bool sepCompatible, qint32 sepWordClass) override;
    bool UseRecode() override;
    QList<qint32> GetCodeTypes(const QString& code) override;
    bool GetDefaultLongText(const QString& code, QString& longText) override;
    bool FindCodeByLongText(const QString& longText, QString& code) override;
    // The default long texts, sorted ignoring case.
    QStringList GetDefaultLongs() override;
    bool SEARCH_CODEExistExt(const QString& code, const QString& classData, bool& emptyClass) override;
    bool SEARCH_SearchCodeByDefaultNormText(const QString& text, QString& code) override;
    bool HasCodeTree() override;
    bool GetCodeTreeCodes(const QString& code, QStringList& codes) override;

    // --- Presentation.

    // Message 7787 "Dictionary", a blank and the display name; image 169.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The code list and the root of the tree.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Dictionary() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKClass_DictionaryCode* SearchCode(const QString& code) const;
    // Within the collected class codes (case-sensitive), or the whole list without them.
    TKClass_DictionaryCode* SearchCodeIn(const QString& code, const TObjPointerColl* classCodes) const;
    bool UsesExtIntCodes() const;
    void ConvertOldDictionary(const TKBaseObject& source);
    void ReadDatabaseRows(TKDOBASDatabase& database, const QString& TabName, const QString& FldCode,
                          const QString& FldLong, const QString& FldNorm);
    void RefreshCodesFromRecords(const TKClass_TableData* SourceCodes, qint32 CodeTextIdx, qint32 LongTextIdx,
                                 qint32 NormTextIdx, quint32 DefaultCodeBaseOptions, bool SEP3ZUD);
};
