#pragma once

// The DXF export of a graphic: the elements of a page have been drawn into a tree of export
// groups; this writes the file around their entities (header, tables, blocks, entities and
// objects of an R14 ASCII drawing), numbers the handles and names the layers and blocks.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/World.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

class QTextStream;
class TKClass_GraphicLayers;
class TKClass_GrfExpGroup;
class TKDXFWriter;

// The writer (class id 159): the drawing layers (sub-object 1) become the DXF layers, the root
// export group (sub-object 2) holds the exported elements and groups.
class TKClass_GraphicIO : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicIO, TK_Kolvex)
public:
    static constexpr quint8 ObjGraphicLayers = 1;
    static constexpr quint8 ObjGrfExpGroup = 2;

    TKClass_GraphicLayers* GraphicLayers() const;
    TKClass_GrfExpGroup* GrfExpGroup() const;

    // ---- Run time ----
    // The next handle; every written handle takes it and advances it.
    quint32 DXFSoftHandle = 100;
    // The value written as $HANDSEED.
    quint32 HandSeed = 100;
    // The page's world system: its extent gives the limits, the entities write through it.
    TWO_System World = TWO_System::CreatePage(2100, 2970);

    // Writes the whole file in the system code page through a temporary file that replaces the
    // target only when complete (EKolvexError 1709 otherwise). Block structure and scale come
    // from the installed export options.
    void ExportToDXF(const QString& FileName);
    // The whole file's text, as ExportToDXF writes it.
    QString DXFText();

    // In pre-order: the export groups with elements that become blocks (block structure) or
    // every plain export element (without); names the blocks and counts HandSeed. The
    // container holds references only.
    void GetLinearExportGroups(QList<TK_Kolvex*>& Container);
    // The unique DXF name of the layer with the number, "0" when no layer has it.
    QString DXF_LayerName(qint32 LayerNumber) const;

protected:
    TKClass_GraphicIO() = default;
    void InitProperties() override;

private:
    void LinearExportGroups(const TKClass_GrfExpGroup* Group, QList<TK_Kolvex*>& Container, qint32& BlockNumber);
    void BuildLayerNames();

    void DXF_Write_Header(TKDXFWriter& F);
    void DXF_Write_Tables(TKDXFWriter& F, const QList<TK_Kolvex*>& Container);
    // (0) TABLE, (2) the name, the handle, (100) AcDbSymbolTable; no entry count.
    void DXF_Write_TableHead(TKDXFWriter& F, const QString& Name);
    void DXF_Write_EmptyTable(TKDXFWriter& F, const QString& Name);
    void DXF_Write_Table_LTYPE(TKDXFWriter& F);
    void DXF_Write_Table_LAYER(TKDXFWriter& F);
    void DXF_Write_Table_APPID(TKDXFWriter& F);
    void DXF_Write_Table_BLOCK_RECORD(TKDXFWriter& F, const QList<TK_Kolvex*>& Container);
    void DXF_Write_Blocks(TKDXFWriter& F, const QList<TK_Kolvex*>& Container);
    void DXF_Write_BlockBegin(TKDXFWriter& F, const QString& Name, const QString& Layer);
    void DXF_Write_BlockEnd(TKDXFWriter& F, const QString& Layer);
    void DXF_Write_Entities(TKDXFWriter& F, const QList<TK_Kolvex*>& Container);
    void DXF_Write_OBJECTS(TKDXFWriter& F);
    void DXF_Write_SoftHandle(TKDXFWriter& F);
    void DXF_Write_SoftHandle350(TKDXFWriter& F);

    bool FBlockStructure = true;
    // Layer number to its unique DXF name, for the export under way.
    QMap<qint32, QString> FLayerNames;
    QList<QString> FLayerOrder;
};

// The name with every character the system code page lacks made "_".
QString DXFCodePageName(const QString& Name);
// The text with every character the system code page lacks written "\U+" and four hexadecimal
// digits.
QString DXFCodePageText(const QString& Text);
