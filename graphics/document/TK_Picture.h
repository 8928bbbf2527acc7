#pragma once

// STORED FORMAT: pictures are stored in picture elements, layout lists and the quick-view
// configuration of layouts (the thumbnail). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"   // TKRect
#include "graphics/primitives/Ext_bmp.h"   // TKolvexImageFormat

#include <QtCore/QString>

#include <memory>

class QByteArray;
class QPainter;
class TADCObject;
class TADCPreparedData;
class TKClass_KLPortalLink;
class TKClass_Line;
class TKClass_PictureCreateFromURL;
class TKClass_PictureDataSource;
class TKClass_PictureDrawOptions;
class TKClass_PictureEffectColoring;
class TKClass_PictureEffectShadow;
class TKClass_PictureEffectTransparency;
class TKClass_PictureEffectVignette;
class TKClass_PictureEffects;
class TKolvexDC;
class TKolvexStream;
class TSJPGImage;
class TWO_System;
struct TKL_DrawOptions;
struct TKLBT_PictParam;

// The kind of the stored picture.
enum TGraphPictureType : quint8 {
    gpt_empty,
    gpt_bmp,
    gpt_wmf,
    gpt_kolvex,       // an embedded graphic document
    gpt_mcm,          // a raster image
    gpt_Layoutlist,   // a picture of the layout list
    gpt_adc,          // a document of the document archive
    gpt_classdata,    // drawn by the element from the object's data
};

// Where a variable picture finds its picture.
enum TGraphVarPictureSource : quint8 { gvps_file, gvps_layoutlist, gvps_adc, gvps_classdata };

// Which owner's documents a variable picture searches in the document archive.
enum TGraphPictureADCLink : quint8 { gpadcl_database, gpadcl_project, gpadcl_location, gpadcl_invid };

// A picture (class id 147): where it comes from, how it is drawn and its portal action.
class TKClass_Picture : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Picture, TK_Kolvex)
public:
    static constexpr quint8 ObjPictureDataSource = 1;
    static constexpr quint8 ObjPictureDrawOptions = 2;
    static constexpr quint8 ObjKLPortalLink = 3;
    // Not declared by the schema: a picture has effects only when they were added to it; a
    // stream that holds them keeps them.
    static constexpr quint8 ObjPictureEffects = 4;

    TKClass_PictureDataSource* PictureDataSource() const;
    TKClass_PictureDrawOptions* PictureDrawOptions() const;
    TKClass_KLPortalLink* KLPortalLink() const;
    // None unless effects were added.
    TKClass_PictureEffects* PictureEffects() const;

    // Run time: the area the picture covered when it was last drawn, in 1/10 mm.
    TKRect LastDrawRectangle;

    // PreparePictureClass of the data source, then PrepareEffects.
    void PreparePicture();
    // Draws the prepared picture into the output rectangle (page units) and keeps the area used
    // in LastDrawRectangle; false when nothing was drawn.
    bool WorldDrawDC(const TWO_System& World, TKolvexDC& DC, const TKRect& OutputRect,
                     const TKL_DrawOptions& DrawOptions);
    // An archive document (gpt_adc) into LastDrawRectangle (device units): its prepared raster
    // picture fitted; a document without picture gives true and shows, on screen or when its
    // print-icon flag is set, a dotted frame, its type icon (at most 150 page units, centred)
    // and its name below the icon.
    bool DrawADCDocument(const TWO_System& World, TKolvexDC& DC, const TKL_DrawOptions& DrawOptions, bool KeepAspect);
    // Takes over a picture record of the previous major version.
    void CONV3TO5(const TKLBT_PictParam& OldPicture);

    // The owning element shows a map document (its EGIS_GetMapInfo gives map information).
    bool IsEGISMap() const;

    // The effect hooks, which the picture element calls on the change codes 216 to 220. No effect
    // changes the drawing in this system, so they do nothing.
    void PrepareEffects();
    void PictureEffectsChanged();
    void PreparePictureEffectShadow();
    void RemovePictureEffectShadow();
    void PreparePictureEffectColoring();
    void RemovePictureEffectColoring();
    void PreparePictureEffectVignette();
    void RemovePictureEffectVignette();
    void PreparePictureEffectTransparency();
    void RemovePictureEffectTransparency();

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 33; }
    // The data source; the draw options unless the owning element shows a map document; the
    // portal link when the owning element has portal output.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Picture() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// Where a picture comes from and its stored bytes (class id 203).
class TKClass_PictureDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropPictureType = 1;
    static constexpr quint8 PropPictureSubType = 2;
    static constexpr quint8 PropDataSourceName = 3;
    static constexpr quint8 PropPictureData = 4;
    static constexpr quint8 PropVarPictureSource = 5;
    static constexpr quint8 PropPictureADCLink = 6;
    static constexpr quint8 PropPictureSourceMacro = 7;
    static constexpr quint8 PropMacroTRC = 8;
    static constexpr quint8 PropPrintIcon = 9;
    static constexpr quint8 PropMacroDataSource = 10;
    static constexpr quint8 PropShowSingleDocOnEveryPage = 11;
    // Not declared by the schema: a data source has it only when it was added.
    static constexpr quint8 ObjPictureCreateFromURL = 12;

    TGraphPictureType PictureType() const { return TGraphPictureType(GetPVByte(PropPictureType)); }
    void SetPictureType(TGraphPictureType value) { SetPVByte(PropPictureType, value); }
    TKolvexImageFormat PictureSubType() const { return TKolvexImageFormat(GetPVByte(PropPictureSubType)); }
    void SetPictureSubType(TKolvexImageFormat value) { SetPVByte(PropPictureSubType, value); }
    // The layout-list picture's name, or the archive document name of an old picture.
    QString DataSourceName() const { return GetPVString(PropDataSourceName); }
    void SetDataSourceName(const QString& value) { SetPVString(PropDataSourceName, value); }
    // The stored bytes; none until PictureDataNeeded. Not owned by the caller.
    TKolvexStream* PictureData() const { return GetStreamProperty(PropPictureData); }
    TGraphVarPictureSource VarPictureSource() const { return TGraphVarPictureSource(GetPVByte(PropVarPictureSource)); }
    void SetVarPictureSource(TGraphVarPictureSource value) { SetPVByte(PropVarPictureSource, value); }
    // Default gpadcl_location.
    TGraphPictureADCLink PictureADCLink() const { return TGraphPictureADCLink(GetPVByte(PropPictureADCLink)); }
    void SetPictureADCLink(TGraphPictureADCLink value) { SetPVByte(PropPictureADCLink, value); }
    QString PictureSourceMacro() const { return GetPVString(PropPictureSourceMacro); }
    void SetPictureSourceMacro(const QString& value) { SetPVString(PropPictureSourceMacro, value); }
    // The language macros are translated in; 0 the object's.
    quint8 MacroTRC() const { return GetPVByte(PropMacroTRC); }
    void SetMacroTRC(quint8 value) { SetPVByte(PropMacroTRC, value); }
    bool PrintIcon() const { return GetPVBoolean(PropPrintIcon); }
    void SetPrintIcon(bool value) { SetPVBoolean(PropPrintIcon, value); }
    QString MacroDataSource() const { return GetPVString(PropMacroDataSource); }
    void SetMacroDataSource(const QString& value) { SetPVString(PropMacroDataSource, value); }
    // Default true.
    bool ShowSingleDocOnEveryPage() const { return GetPVBoolean(PropShowSingleDocOnEveryPage); }
    void SetShowSingleDocOnEveryPage(bool value) { SetPVBoolean(PropShowSingleDocOnEveryPage, value); }
    // None unless it was added.
    TKClass_PictureCreateFromURL* PictureCreateFromURL() const;

    // Run time, never shared by a copy. The archive document shown now, not owned.
    TADCObject* CurrentADCObject = nullptr;
    // The prepared picture (a metafile, a raster picture or a graphic document); owned.
    TKOwned<TKBaseObject> CurrentPRDATA;

    // Creates the PictureData stream when there is none.
    void PictureDataNeeded();
    // Stores the picture file: ".WMF" and ".EMF" as metafile, ".KGF" as embedded graphic, any
    // other extension as raster picture (its bytes unchanged). Raises the loader's error when
    // the file cannot be read; the stored picture is then left as it was.
    void NewPictureFromFile(const QString& FileName);
    // Builds CurrentPRDATA from the stored bytes, reusing one of the right kind. A failure frees
    // the prepared object and is passed on; the kind and the bytes stay.
    void PreparePictureClass();
    // The save dialog's filter and extension for the stored kind; empty for other kinds.
    QString GetSaveFileFilter() const;
    QString GetSaveFileExtention() const;
    // The prepared raster picture's size in pixels (also an archive document's); false and
    // 0 x 0 without one.
    bool GetImageSize(qint32& Width, qint32& Height) const;
    // CurrentPRDATA is a graphic document.
    bool IsKolvexGraphic() const;
    // The raster picture to draw: the prepared one of gpt_mcm, or the prepared raster picture of
    // the current archive document of gpt_adc (kept beside it while that document shows the same
    // picture); none otherwise. Not owned.
    TSJPGImage* GetMCMImage() const;
    // The raw bytes of that picture: PictureData for gpt_mcm, the current archive document's
    // data for gpt_adc; none otherwise.
    TKolvexStream* GetMCMPictureData() const;
    // Forgets the archive document (it is not freed) and the raster picture kept for it.
    void ClearADCObject();
    // Frees the prepared picture.
    void ClearPRDATA();
    // ClearPRDATA, ClearADCObject, the PictureData stream emptied (when there is one) and the
    // picture type gpt_empty.
    void ClearPicture();
    // The link level of the document archive for PictureADCLink: database 2, project 1, object
    // id 3, location (and anything else) 0.
    quint8 ADCLinkByte() const;

    // Message 3141 "Data source".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 25; }
    // TKFrame_VarPictureDataSource inside a variable picture element (class id 212), else the
    // class's own frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The graphic element that owns the data source; none outside one.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_PictureDataSource();
    ~TKClass_PictureDataSource() override;

private:
    // The raster picture made from the current archive document's prepared picture, and which
    // prepared picture it was made from (its object and image key).
    mutable TKOwned<TSJPGImage> FADCImage;
    mutable const void* FADCImageSource = nullptr;
    mutable qint64 FADCImageKey = 0;
    void ClearADCImage() const;

protected:
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // The copy starts without archive document and prepared picture.
    void AssignRuntime(const TK_Kolvex* source) override;
};

// How a picture is drawn (class id 204).
class TKClass_PictureDrawOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureDrawOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTransparent = 1;
    static constexpr quint8 PropMonochromeColor = 2;
    static constexpr quint8 PropKeepAspect = 3;
    static constexpr quint8 PropTransparentByColor = 4;
    static constexpr quint8 PropTransparentColor = 5;
    static constexpr quint8 ObjKolvexObjectLineStyle = 6;

    // A raster image is combined with the background by AND instead of copied.
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    qint32 MonochromeColor() const { return GetPVInt32(PropMonochromeColor); }
    void SetMonochromeColor(qint32 value) { SetPVInt32(PropMonochromeColor, value); }
    // Default true.
    bool KeepAspect() const { return GetPVBoolean(PropKeepAspect); }
    void SetKeepAspect(bool value) { SetPVBoolean(PropKeepAspect, value); }
    bool TransparentByColor() const { return GetPVBoolean(PropTransparentByColor); }
    void SetTransparentByColor(bool value) { SetPVBoolean(PropTransparentByColor, value); }
    // Default white (0xFFFFFF).
    qint32 TransparentColor() const { return GetPVInt32(PropTransparentColor); }
    void SetTransparentColor(qint32 value) { SetPVInt32(PropTransparentColor, value); }
    // The pen of class-data pictures.
    TKClass_Line* KolvexObjectLineStyle() const;

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 201; }
    qint32 ClassImageIndex() const override { return 70; }
    // The line style only when the owning picture's data source draws class data
    // (gvps_classdata).
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_PictureDrawOptions() = default;
    void InitProperties() override;
};

// The effects of a picture (class id 894). They are stored and edited but do not change the
// drawing.
class TKClass_PictureEffects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffects, TK_Kolvex)
public:
    static constexpr quint8 PropUseEffects = 1;
    static constexpr quint8 ObjEffectShadow = 2;
    static constexpr quint8 ObjEffectColoring = 3;
    static constexpr quint8 ObjEffectVignette = 4;
    static constexpr quint8 ObjEffectTransparency = 5;

    bool UseEffects() const { return GetPVBoolean(PropUseEffects); }
    void SetUseEffects(bool value) { SetPVBoolean(PropUseEffects, value); }
    TKClass_PictureEffectShadow* EffectShadow() const;
    TKClass_PictureEffectColoring* EffectColoring() const;
    TKClass_PictureEffectVignette* EffectVignette() const;
    TKClass_PictureEffectTransparency* EffectTransparency() const;

    // Message 8849 "Effects".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 216; }
    qint32 ClassImageIndex() const override { return 85; }
    // The four effects (transparency, colouring, shadow, vignette) only while effects are used.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_PictureEffects() = default;
    void InitProperties() override;
};

// The shadow of a picture (class id 895).
class TKClass_PictureEffectShadow : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectShadow, TK_Kolvex)
public:
    static constexpr quint8 PropDrawShadow = 1;
    static constexpr quint8 PropXOffset = 2;
    static constexpr quint8 PropYOffset = 3;
    static constexpr quint8 PropAlpha = 4;
    static constexpr quint8 PropColor = 5;

    bool DrawShadow() const { return GetPVBoolean(PropDrawShadow); }
    void SetDrawShadow(bool value) { SetPVBoolean(PropDrawShadow, value); }
    // Default 20 each (1/10 mm).
    qint16 XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(qint16 value) { SetPVInt16(PropXOffset, value); }
    qint16 YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(qint16 value) { SetPVInt16(PropYOffset, value); }
    // Default 200.
    quint8 Alpha() const { return GetPVByte(PropAlpha); }
    void SetAlpha(quint8 value) { SetPVByte(PropAlpha, value); }
    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 value) { SetPVInt32(PropColor, value); }
    // The editors' value: 255 minus Alpha.
    quint8 GUIAlpha() const { return quint8(255 - Alpha()); }
    void SetGUIAlpha(quint8 value) { SetAlpha(quint8(255 - value)); }

    // Message 8851 "Shadow".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 217; }
    qint32 ClassImageIndex() const override { return 4; }

protected:
    TKClass_PictureEffectShadow() = default;
    void InitProperties() override;
};

// The colouring of a picture (class id 847).
class TKClass_PictureEffectColoring : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectColoring, TK_Kolvex)
public:
    static constexpr quint8 PropColoring = 1;
    static constexpr quint8 PropHue = 2;
    static constexpr quint8 PropSaturation = 3;
    static constexpr quint8 PropBrightness = 4;

    bool Coloring() const { return GetPVBoolean(PropColoring); }
    void SetColoring(bool value) { SetPVBoolean(PropColoring, value); }
    quint8 Hue() const { return GetPVByte(PropHue); }
    void SetHue(quint8 value) { SetPVByte(PropHue, value); }
    // Default 239.
    quint8 Saturation() const { return GetPVByte(PropSaturation); }
    void SetSaturation(quint8 value) { SetPVByte(PropSaturation, value); }
    qint16 Brightness() const { return GetPVInt16(PropBrightness); }
    void SetBrightness(qint16 value) { SetPVInt16(PropBrightness, value); }

    // Message 8863 "Coloring".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 218; }
    qint32 ClassImageIndex() const override { return 68; }

protected:
    TKClass_PictureEffectColoring() = default;
    void InitProperties() override;
};

// The vignette of a picture (class id 896).
class TKClass_PictureEffectVignette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectVignette, TK_Kolvex)
public:
    static constexpr quint8 PropDrawVignette = 1;
    static constexpr quint8 PropDimension = 2;

    bool DrawVignette() const { return GetPVBoolean(PropDrawVignette); }
    void SetDrawVignette(bool value) { SetPVBoolean(PropDrawVignette, value); }
    // Default 10.
    qint16 Dimension() const { return GetPVInt16(PropDimension); }
    void SetDimension(qint16 value) { SetPVInt16(PropDimension, value); }

    // Message 8872 "Vignette".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 219; }
    qint32 ClassImageIndex() const override { return 69; }

protected:
    TKClass_PictureEffectVignette() = default;
    void InitProperties() override;
};

// The transparency of a picture (class id 1167).
class TKClass_PictureEffectTransparency : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectTransparency, TK_Kolvex)
public:
    static constexpr quint8 PropUseTransparency = 1;
    static constexpr quint8 PropTransparency = 2;

    bool UseTransparency() const { return GetPVBoolean(PropUseTransparency); }
    void SetUseTransparency(bool value) { SetPVBoolean(PropUseTransparency, value); }
    // Default 255.
    quint8 Transparency() const { return GetPVByte(PropTransparency); }
    void SetTransparency(quint8 value) { SetPVByte(PropTransparency, value); }
    // The editors' value: 255 minus Transparency.
    quint8 GUITransparency() const { return quint8(255 - Transparency()); }
    void SetGUITransparency(quint8 value) { SetTransparency(quint8(255 - value)); }

    // Message 4916 "Transparency".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 220; }
    qint32 ClassImageIndex() const override { return 450; }

protected:
    TKClass_PictureEffectTransparency() = default;
    void InitProperties() override;
};

// Whether a picture is to be created from its web address (class id 742). Nothing reads the flag.
class TKClass_PictureCreateFromURL : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureCreateFromURL, TK_Kolvex)
public:
    static constexpr quint8 PropCreateFromURL = 1;

    bool CreateFromURL() const { return GetPVBoolean(PropCreateFromURL); }
    void SetCreateFromURL(bool value) { SetPVBoolean(PropCreateFromURL, value); }

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 70; }

protected:
    TKClass_PictureCreateFromURL() = default;
    void InitProperties() override;
};

// An archive document's prepared content drawn into DestRect (device units; DestRect returns
// the rectangle used). InchLength is the device length of one inch and Mode the drawing mode of
// the document kinds (every kind draws the same in every mode). A metafile is played, fitted
// keeping its aspect with Fit, and gives its own result; a raster picture is drawn with its
// effects (aspect kept with Fit): true; a prepared graphic document draws its page with the
// screen's draw options of layer 0 without placeholders and groups: true; an information text
// is written word-wrapped unless DisplayInGraph: false. A map document, and no content, draw
// nothing: false.
bool ADCObjectStrBlt(const TADCObject& Document, TKolvexDC& DC, TKRect& DestRect, qint32 InchLength, qint32 Mode,
                     bool Fit, bool DisplayInGraph = true);
// The same on a painter, clipped to ClipRect when it is not empty (the archive document's
// drawing, installed at start).
bool ADCObjectStrBltOnPainter(const TADCObject& Document, QPainter& DrawDC, TKRect& DestRect, const TKRect& ClipRect,
                              bool Fit, bool DisplayInGraph, qint32 PixelsPerInch);
// A graphic document (KGF, KLO) read from an archive document's data, calculated first with
// WithFirstCalc (the archive's preparation of graphic documents, installed at start).
std::unique_ptr<TADCPreparedData> PrepareADCGraphic(const QByteArray& Data, bool WithFirstCalc);

// The key of the variable picture element's data-source frame (an empty model class).
class TKFrame_VarPictureDataSource : public TKClass_PictureDataSource {
    TK_DECLARE_CLASS(TKFrame_VarPictureDataSource, TKClass_PictureDataSource)
protected:
    TKFrame_VarPictureDataSource() = default;
};
