#pragma once

// STORED FORMAT: picture elements are stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <memory>

class TADCGraphicADCs;
class TKClass_KLLinkParams;
class TKClass_Picture;

// The picture element (class id 148, kind KLOT_Picture): the placement (1) and one picture (2,
// TKClass_Picture) drawn fitted into the element's extent. The document list of GraphicADCs is
// filled only by the variable picture element deriving from it; a fixed picture element draws
// its stored picture. Problems never interrupt drawing: they are kept as the problem text of
// GraphicADCs and drawn as an error frame when placeholders are asked for.
class TKClass_DrawPicture : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawPicture, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjPicture = 2;

    // The error-frame colours (red in the lowest byte).
    static constexpr quint32 EmptyFrameColor = 0xFF0000;      // blue: an empty picture
    static constexpr quint32 ClassDataFrameColor = 0xFF00FF;  // magenta: class data
    static constexpr quint32 ErrorFrameColor = 0x0000FF;      // red: any other failure

    // Run time: the documents or file names shown page by page, the problem and the last
    // loaded file; owned, made with the element.
    std::unique_ptr<TADCGraphicADCs> GraphicADCs;
    // The last drawing succeeded.
    bool LastDrawOK = false;
    // The portal link parameters calculated for the element; none at creation.
    TKOwned<TKClass_KLLinkParams> KLLinkParams;
    // The font colour of the condition that holds.
    qint32 ConditionColor = 0;

    TKClass_Picture* GetPicture() const;

    // Picks the picture of the current page from the document list (or the stored picture
    // without one) and prepares it. Exceptions of the system become the problem text.
    void PreparePictureElement();
    // Finds the file (any case of its extension, the picture extensions tried), stores and
    // prepares it: 2951 when no file exists, 2816 when it cannot be read. Nothing for an empty
    // name.
    void CheckLoadGraphDisplayFile(const QString& PictureName);
    // Prepares the current archive document for display through the project database and
    // caches its data; a document that cannot be shown as picture gives its info text as
    // problem.
    void CheckADCPrepare();
    // Position 0, 0 and the page size.
    void ScaleToPage();
    // The size the raster picture takes on a page shown at the portal's pixel size; nothing
    // when either size is 0 or the picture has no raster size.
    void ScaleToPortalResolution(qint32 PortalWidth, qint32 PortalHeight);
    // The effect notifications of the change codes 216 to 220.
    void PictureEffectsChanged();
    void PictureEffectsShadowChanged();
    void PictureEffectsColoringChanged();
    void PictureEffectsVignetteChanged();
    void PictureEffectsTransparencyChanged();

    // ElementName, else message 1200 "Image".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 47; }
    // The picture's data source.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // The portal-link parameters of the frame object, without data source; always true.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The problem id cleared, PreparePictureElement, the picture's effects, then the base
    // calculation.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // Message 1200.
    QString GetObjName() override;
    // The base information; with a problem text problem 1 with that text and solution 3164.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // The portal link from MacroDataSource, the link's MFrameObjIndex and condition links.
    void CreateElementPictures() override;
    void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap) override;
    // A MacroDataSource "-> name" of a frame query follows its renaming and is listed.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;
    // The placement's Ident becomes KLOT_Picture.
    void AfterInitProperties() override;

protected:
    TKClass_DrawPicture();
    ~TKClass_DrawPicture() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
    // The help ids of the element, its placement, its picture, the picture's data source and
    // draw options.
    void SetPictureHelpClassIDs(qint32 Element, qint32 Placement, qint32 Picture, qint32 DataSource,
                                qint32 DrawOptions);

private:
    // The layout-list picture of the name prepared, or 2953.
    void PrepareLayoutListPicture(const QString& Name);
    void IntPreparePictureElement();
};

// The conversion of the previous version's picture elements (their picture record).
void InstallPictureOldElementConversion();
