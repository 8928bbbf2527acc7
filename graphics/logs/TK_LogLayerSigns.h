#pragma once

// STORED FORMAT: the layer-sign, layer-query and sub-layer settings are stored in the class
// stream of every borehole log. Property ids, types and defaults are part of it. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_GraphicSign;
class TKClass_InputPropertiesValues;
class TKClass_Line;
class TKClass_LogLayerQueryGeothermic;
class TKClass_SignOutLine;

// Gives a sub-object its help topic (owners set the topics of the children they create, after
// the children set their own).
void SetLogHelpClassID(TK_Kolvex* Object, qint32 HelpID);
// The sign and symbol tables of a translation type other than 0 loaded; a failure leaves the
// column with the signs it has.
void LoadLogSignSymbTables(quint16 TranslationType);

// How the fill pattern of a layer is mixed from its components. Stored as a byte.
enum TLayerSignType : quint8 {
    dlogst_auto,
    dlogst_merge,
    dlogst_nen,
    dlogst_maincols,
    dlogst_firstmainprozent,
    dlogst_mainprozent,
};
enum TSignLevelType : quint8 { dlogsl_unique, dlogsl_merge };
enum TSignSourceType : quint8 { dlogsst_data, dlogsst_query };
enum TLayerQueryType : quint8 { dloglqt_operation, dloglqt_singlequery };
enum TLayerQueryOperationType : quint8 {
    dloglct_classification,
    dloglct_generalisation,
    dloglct_profiletype,
    dloglct_geothermic,
};
// The family of layer-description standards whose sub-layer settings apply.
enum TSubLayerConfigType : quint8 {
    slcft_empty,
    slcft_vosk,
    slcft_biswen,
    slcft_k1,
    slcft_k3,
    slcft_r1,
    slcft_z1,
    slcft_pelor,
    slcft_ENISO,
    slcft_sep3,
    slcft_me,
    slcft_OENB4400,
};

// The fill-pattern mixer (class id 183).
class TKClass_LayerSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayerSign, TK_Kolvex)
public:
    static constexpr quint8 PropSignType = 1;

    // dlogst_auto: the merge setting of the layer table's translation type.
    TLayerSignType SignType() const { return TLayerSignType(GetPVByte(PropSignType)); }
    void SetSignType(TLayerSignType value) { SetPVByte(PropSignType, value); }

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_LayerSign() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The fill calculation (class id 186): which sign definition levels of the layer codes give the
// pattern and the background colour. MergedLevel is the picture lists' MergeLevel.
class TKClass_LayerSignLevel : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayerSignLevel, TK_Kolvex)
public:
    static constexpr quint8 PropLevelType = 1;
    static constexpr quint8 PropMergedLevel = 2;
    static constexpr quint8 PropBackColorLevel = 3;
    static constexpr quint8 PropSignLevel = 4;

    TSignLevelType LevelType() const { return TSignLevelType(GetPVByte(PropLevelType)); }
    void SetLevelType(TSignLevelType value) { SetPVByte(PropLevelType, value); }
    quint8 MergedLevel() const { return GetPVByte(PropMergedLevel); }
    void SetMergedLevel(quint8 value) { SetPVByte(PropMergedLevel, value); }
    quint8 BackColorLevel() const { return GetPVByte(PropBackColorLevel); }
    void SetBackColorLevel(quint8 value) { SetPVByte(PropBackColorLevel, value); }
    quint8 SignLevel() const { return GetPVByte(PropSignLevel); }
    void SetSignLevel(quint8 value) { SetPVByte(PropSignLevel, value); }

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_LayerSignLevel() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The outline of a layer column (class id 184): the lines between layers and the side edges.
class TKClass_LayerBorders : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayerBorders, TK_Kolvex)
public:
    static constexpr quint8 ObjBoundaries = 1;
    static constexpr quint8 ObjSides = 2;

    TKClass_Line* Boundaries() const;
    TKClass_Line* Sides() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_LayerBorders() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The main layers of a log column (class id 182).
class TKClass_MainLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MainLayers, TK_Kolvex)
public:
    static constexpr quint8 PropDrawMainLayers = 1;
    static constexpr quint8 PropDrawColors = 2;
    static constexpr quint8 PropTransparent = 3;
    static constexpr quint8 PropSignPenWidth = 4;
    static constexpr quint8 ObjLayerSign = 5;
    static constexpr quint8 ObjLayerSignLevel = 6;
    static constexpr quint8 ObjLayerBorders = 7;

    bool DrawMainLayers() const { return GetPVBoolean(PropDrawMainLayers); }
    void SetDrawMainLayers(bool value) { SetPVBoolean(PropDrawMainLayers, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    quint8 SignPenWidth() const { return GetPVByte(PropSignPenWidth); }
    void SetSignPenWidth(quint8 value) { SetPVByte(PropSignPenWidth, value); }
    TKClass_LayerSign* LayerSign() const;
    TKClass_LayerSignLevel* LayerSignLevel() const;
    TKClass_LayerBorders* LayerBorders() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;
    // The sign, level and outline nodes only while DrawMainLayers.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_MainLayers() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A one-condition layer query (class id 189): layers whose field contains the text get the sign.
class TKClass_LogLayerSingleQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogLayerSingleQuery, TK_Kolvex)
public:
    static constexpr quint8 PropQueryField = 1;
    static constexpr quint8 PropQueryDefinition = 2;
    static constexpr quint8 ObjQuerySign = 3;

    QString QueryField() const { return GetPVString(PropQueryField); }
    void SetQueryField(const QString& value) { SetPVString(PropQueryField, value); }
    QString QueryDefinition() const { return GetPVString(PropQueryDefinition); }
    void SetQueryDefinition(const QString& value) { SetPVString(PropQueryDefinition, value); }
    TKClass_GraphicSign* QuerySign() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_LogLayerSingleQuery() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// An operation of a layer-query file (class id 188), with the input values and display options
// of a geothermal operation.
class TKClass_LogLayerQueryOperation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogLayerQueryOperation, TK_Kolvex)
public:
    static constexpr quint8 PropOperationType = 1;
    static constexpr quint8 PropOperationFile = 2;
    static constexpr quint8 PropOperationID = 3;
    static constexpr quint8 ObjOperationParams = 4;
    static constexpr quint8 ObjGeothermicOptions = 5;

    TLayerQueryOperationType OperationType() const { return TLayerQueryOperationType(GetPVByte(PropOperationType)); }
    void SetOperationType(TLayerQueryOperationType value) { SetPVByte(PropOperationType, value); }
    // May begin with the program-data root macro.
    QString OperationFile() const { return GetPVString(PropOperationFile); }
    void SetOperationFile(const QString& value) { SetPVString(PropOperationFile, value); }
    qint16 OperationID() const { return GetPVInt16(PropOperationID); }
    void SetOperationID(qint16 value) { SetPVInt16(PropOperationID, value); }
    TKClass_InputPropertiesValues* OperationParams() const;
    TKClass_LogLayerQueryGeothermic* GeothermicOptions() const;
    // OperationFile with the root macro expanded, found on disk without regard to case.
    QString OperationFileName() const;

    // For a geothermal operation: the input values rebuilt from the input properties of the
    // operation OperationID of the layer-query file, unused values removed. Every failure
    // (no file, no such operation, an error while loading) leaves the values as they are.
    void PrepareOperationParams();

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;
    // The parameters prepared first; a geothermal operation shows its display options and its
    // input values, the others nothing.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogLayerQueryOperation() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
    // Other operations than geothermal ones store no input values.
    void BeforeTKStore() override;
};

// The layer query of a log (class id 187): an operation or a single condition.
class TKClass_LogLayerQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogLayerQuery, TK_Kolvex)
public:
    static constexpr quint8 PropLayerQueryType = 1;
    static constexpr quint8 ObjLayerQueryOperation = 2;
    static constexpr quint8 ObjLayerSingleQuery = 3;

    TLayerQueryType LayerQueryType() const { return TLayerQueryType(GetPVByte(PropLayerQueryType)); }
    void SetLayerQueryType(TLayerQueryType value) { SetPVByte(PropLayerQueryType, value); }
    TKClass_LogLayerQueryOperation* LayerQueryOperation() const;
    TKClass_LogLayerSingleQuery* LayerSingleQuery() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;
    // The single query with its sign, or the operation with its children.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_LogLayerQuery() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Where a log's layers come from (class id 173).
class TKClass_LogDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LogDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSource = 1;
    static constexpr quint8 PropSignSourceType = 2;
    static constexpr quint8 ObjLayerQuery = 3;
    static constexpr quint8 PropMFrameObjIndex = 4;
    static constexpr quint8 PropDocumentSource = 5;

    // The layer table's descriptor; empty: found automatically; ">DOC...": the documents.
    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    TSignSourceType SignSourceType() const { return TSignSourceType(GetPVByte(PropSignSourceType)); }
    void SetSignSourceType(TSignSourceType value) { SetPVByte(PropSignSourceType, value); }
    TKClass_LogLayerQuery* LayerQuery() const;
    // 1-based object of a multi-object frame.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString DocumentSource() const { return GetPVString(PropDocumentSource); }
    void SetDocumentSource(const QString& value) { SetPVString(PropDocumentSource, value); }

    // DataSource starts with ">DOC".
    bool BuildFromDocuments() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override;
    // The layer query only for a query sign source.
    void TreeViewUI_CreateChildNodes() override;
    // The graphic element that owns the tree.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_LogDataSource() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// ---- Sub-layer variants.

// The common layers settings of a variant: 1 DrawLayers, 2 LayerSignLevel (sort 1),
// 3 LayerBorders (sort 2), 4 XOffset; each variant gives its own border line defaults.
class TKClass_SubLayersLayersBase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersLayersBase, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLayers = 1;
    static constexpr quint8 ObjLayerSignLevel = 2;
    static constexpr quint8 ObjLayerBorders = 3;
    static constexpr quint8 PropXOffset = 4;

    bool DrawLayers() const { return GetPVBoolean(PropDrawLayers); }
    void SetDrawLayers(bool value) { SetPVBoolean(PropDrawLayers, value); }
    TKClass_LayerSignLevel* LayerSignLevel() const;
    TKClass_LayerBorders* LayerBorders() const;
    // 1/10 mm.
    qint16 XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(qint16 value) { SetPVInt16(PropXOffset, value); }

    // Message 3194 "Show areas".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SubLayersLayersBase() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
    // The line styles a new outline gets: side lines, boundary lines.
    virtual quint8 NewSidesStyle() const { return 1; }
    virtual quint8 NewBoundariesStyle() const { return 1; }
};

// The common symbols settings of a variant: 1 DrawSymbols, 2 SymbolSignOutLine, 3 XWide,
// 4 YWide, 5 XOffset (1/10 mm).
class TKClass_SubLayersSymbolsBase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersSymbolsBase, TK_Kolvex)
public:
    static constexpr quint8 PropDrawSymbols = 1;
    static constexpr quint8 ObjSymbolSignOutLine = 2;
    static constexpr quint8 PropXWide = 3;
    static constexpr quint8 PropYWide = 4;
    static constexpr quint8 PropXOffset = 5;

    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    void SetDrawSymbols(bool value) { SetPVBoolean(PropDrawSymbols, value); }
    TKClass_SignOutLine* SymbolSignOutLine() const;
    qint16 XWide() const { return GetPVInt16(PropXWide); }
    void SetXWide(qint16 value) { SetPVInt16(PropXWide, value); }
    qint16 YWide() const { return GetPVInt16(PropYWide); }
    void SetYWide(qint16 value) { SetPVInt16(PropYWide, value); }
    qint16 XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(qint16 value) { SetPVInt16(PropXOffset, value); }

    // Message 3193 "Show symbols".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_SubLayersSymbolsBase() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
    virtual qint16 NewXOffset() const { return 0; }
};

// Class id 234: sides none.
class TKClass_SubLayersVOSKLayers : public TKClass_SubLayersLayersBase {
    TK_DECLARE_CLASS(TKClass_SubLayersVOSKLayers, TKClass_SubLayersLayersBase)
protected:
    TKClass_SubLayersVOSKLayers() = default;
    quint8 NewSidesStyle() const override { return 0; }
};

// Class id 235: offset 80.
class TKClass_SubLayersVOSKSymbols : public TKClass_SubLayersSymbolsBase {
    TK_DECLARE_CLASS(TKClass_SubLayersVOSKSymbols, TKClass_SubLayersSymbolsBase)
protected:
    TKClass_SubLayersVOSKSymbols() = default;
    qint16 NewXOffset() const override { return 80; }
};

// Class id 233.
class TKClass_SubLayersVOSK : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersVOSK, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersVOSKSymbols = 1;
    static constexpr quint8 ObjSubLayersVOSKLayers = 2;

    TKClass_SubLayersVOSKSymbols* SubLayersVOSKSymbols() const;
    TKClass_SubLayersVOSKLayers* SubLayersVOSKLayers() const;

protected:
    TKClass_SubLayersVOSK() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 237.
class TKClass_SubLayersBISWENParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersBISWENParams, TK_Kolvex)
public:
    static constexpr quint8 PropMaxAnzahl = 1;
    static constexpr quint8 PropMinProzent = 2;
    static constexpr quint8 PropMinBlockHeight = 3;

    quint8 MaxAnzahl() const { return GetPVByte(PropMaxAnzahl); }
    void SetMaxAnzahl(quint8 value) { SetPVByte(PropMaxAnzahl, value); }
    quint8 MinProzent() const { return GetPVByte(PropMinProzent); }
    void SetMinProzent(quint8 value) { SetPVByte(PropMinProzent, value); }
    quint16 MinBlockHeight() const { return GetPVWord16(PropMinBlockHeight); }
    void SetMinBlockHeight(quint16 value) { SetPVWord16(PropMinBlockHeight, value); }

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SubLayersBISWENParams() = default;
    void InitProperties() override;
};

// Class id 238.
class TKClass_SubLayersBISWENLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersBISWENLines, TK_Kolvex)
public:
    static constexpr quint8 ObjWechselfolge = 1;
    static constexpr quint8 ObjAbfolge = 2;
    static constexpr quint8 ObjMischgestein = 3;

    TKClass_Line* Wechselfolge() const;
    TKClass_Line* Abfolge() const;
    TKClass_Line* Mischgestein() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_SubLayersBISWENLines() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 239.
class TKClass_SubLayersBISWEN : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersBISWEN, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersBISWENParams = 1;
    static constexpr quint8 ObjSubLayersBISWENLines = 2;

    TKClass_SubLayersBISWENParams* SubLayersBISWENParams() const;
    TKClass_SubLayersBISWENLines* SubLayersBISWENLines() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SubLayersBISWEN() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 273: sides solid, boundaries none.
class TKClass_SubLayersK1Layers : public TKClass_SubLayersLayersBase {
    TK_DECLARE_CLASS(TKClass_SubLayersK1Layers, TKClass_SubLayersLayersBase)
protected:
    TKClass_SubLayersK1Layers() = default;
    quint8 NewBoundariesStyle() const override { return 0; }
};

// Class id 606.
class TKClass_SubLayersK1InterbeddingParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersK1InterbeddingParams, TK_Kolvex)
public:
    static constexpr quint8 PropMaxAnzahl = 1;
    static constexpr quint8 PropMinBlockHeight = 2;

    quint8 MaxAnzahl() const { return GetPVByte(PropMaxAnzahl); }
    void SetMaxAnzahl(quint8 value) { SetPVByte(PropMaxAnzahl, value); }
    quint16 MinBlockHeight() const { return GetPVWord16(PropMinBlockHeight); }
    void SetMinBlockHeight(quint16 value) { SetPVWord16(PropMinBlockHeight, value); }

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SubLayersK1InterbeddingParams() = default;
    void InitProperties() override;
};

// Class id 607.
class TKClass_SubLayersK1InterbeddingLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersK1InterbeddingLines, TK_Kolvex)
public:
    static constexpr quint8 ObjWechselfolge = 1;

    TKClass_Line* Wechselfolge() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_SubLayersK1InterbeddingLines() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 605.
class TKClass_SubLayersK1Interbedding : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersK1Interbedding, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersK1InterbeddingParams = 1;
    static constexpr quint8 ObjSubLayersK1InterbeddingLines = 2;

    TKClass_SubLayersK1InterbeddingParams* SubLayersK1InterbeddingParams() const;
    TKClass_SubLayersK1InterbeddingLines* SubLayersK1InterbeddingLines() const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SubLayersK1Interbedding() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 274.
class TKClass_SubLayersK1 : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersK1, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersK1Layers = 1;
    static constexpr quint8 ObjSubLayersK1Interbedding = 2;

    TKClass_SubLayersK1Layers* SubLayersK1Layers() const;
    TKClass_SubLayersK1Interbedding* SubLayersK1Interbedding() const;

protected:
    TKClass_SubLayersK1() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 592: sides and boundaries none.
class TKClass_SubLayersK3Layers : public TKClass_SubLayersLayersBase {
    TK_DECLARE_CLASS(TKClass_SubLayersK3Layers, TKClass_SubLayersLayersBase)
protected:
    TKClass_SubLayersK3Layers() = default;
    quint8 NewSidesStyle() const override { return 0; }
    quint8 NewBoundariesStyle() const override { return 0; }
};

// Class id 591.
class TKClass_SubLayersK3 : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersK3, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersK3Layers = 1;

    TKClass_SubLayersK3Layers* SubLayersK3Layers() const;

protected:
    TKClass_SubLayersK3() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 609: sides and boundaries none.
class TKClass_SubLayersR1Layers : public TKClass_SubLayersLayersBase {
    TK_DECLARE_CLASS(TKClass_SubLayersR1Layers, TKClass_SubLayersLayersBase)
protected:
    TKClass_SubLayersR1Layers() = default;
    quint8 NewSidesStyle() const override { return 0; }
    quint8 NewBoundariesStyle() const override { return 0; }
};

// Class id 608.
class TKClass_SubLayersR1 : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersR1, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersR1Layers = 1;

    TKClass_SubLayersR1Layers* SubLayersR1Layers() const;

protected:
    TKClass_SubLayersR1() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Class id 628: sides none.
class TKClass_SubLayersZ1Layers : public TKClass_SubLayersLayersBase {
    TK_DECLARE_CLASS(TKClass_SubLayersZ1Layers, TKClass_SubLayersLayersBase)
protected:
    TKClass_SubLayersZ1Layers() = default;
    quint8 NewSidesStyle() const override { return 0; }
};

// Class id 627.
class TKClass_SubLayersZ1Symbols : public TKClass_SubLayersSymbolsBase {
    TK_DECLARE_CLASS(TKClass_SubLayersZ1Symbols, TKClass_SubLayersSymbolsBase)
protected:
    TKClass_SubLayersZ1Symbols() = default;
};

// Class id 629.
class TKClass_SubLayersZ1 : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayersZ1, TK_Kolvex)
public:
    static constexpr quint8 ObjSubLayersZ1Symbols = 1;
    static constexpr quint8 ObjSubLayersZ1Layers = 2;

    TKClass_SubLayersZ1Symbols* SubLayersZ1Symbols() const;
    TKClass_SubLayersZ1Layers* SubLayersZ1Layers() const;

protected:
    TKClass_SubLayersZ1() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The sub-layers and components of a log column (class id 193), one settings variant per family
// of standards.
class TKClass_SubLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SubLayers, TK_Kolvex)
public:
    static constexpr quint8 PropDrawSubLayers = 1;
    static constexpr quint8 PropConfigType = 2;
    static constexpr quint8 ObjSubLayersVOSK = 3;
    static constexpr quint8 ObjSubLayersBISWEN = 4;
    static constexpr quint8 ObjSubLayersK1 = 5;
    static constexpr quint8 ObjSubLayersK3 = 6;
    static constexpr quint8 ObjSubLayersR1 = 7;
    static constexpr quint8 ObjSubLayersZ1 = 8;

    bool DrawSubLayers() const { return GetPVBoolean(PropDrawSubLayers); }
    void SetDrawSubLayers(bool value) { SetPVBoolean(PropDrawSubLayers, value); }
    // Unknown stored values read as slcft_empty.
    TSubLayerConfigType ConfigType() const;
    void SetConfigType(TSubLayerConfigType value) { SetPVByte(PropConfigType, value); }
    TKClass_SubLayersVOSK* SubLayersVOSK() const;
    TKClass_SubLayersBISWEN* SubLayersBISWEN() const;
    TKClass_SubLayersK1* SubLayersK1() const;
    TKClass_SubLayersK3* SubLayersK3() const;
    TKClass_SubLayersR1* SubLayersR1() const;
    TKClass_SubLayersZ1* SubLayersZ1() const;

    // The standard of an object-type code (ignoring case); slcft_empty for any other code.
    static TSubLayerConfigType ConfigTypeOfDesc(const QString& ADesc);
    void SetConfigTypeByDesc(const QString& ADesc);
    // Appends an empty entry and, for each object type of the sub-layer standards the system
    // defines, its name, " [", the code and "]"; the index of the last entry of the current
    // standard, else 0.
    qint32 GetConfigTypeList(QStringList& AList) const;

    // Message 5866 "Interbedding", " / ", message 3150 "Components".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // The variant of ConfigType, its layers and symbols only while DrawSubLayers.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SubLayers() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
