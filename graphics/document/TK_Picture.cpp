// STORED FORMAT: pictures, their data sources, draw options and effects. A change needs a
// round-trip test.
#include "graphics/document/TK_Picture.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "documents/TADCMapDrawOptions.h"
#include "documents/TADCObject.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/WaitCursorGuard.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QAbstractFileIconProvider>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>

namespace TK_Picture_impl {
namespace {

// These numbers are ids for GetResMessage. kMsgPresentationOptions names both
// TKClass_PictureDrawOptions and TKClass_PictureCreateFromURL, so a new number there renames both.
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgPresentationOptions = 3167;
constexpr quint16 kMsgEffects = 8849;
constexpr quint16 kMsgShadow = 8851;
constexpr quint16 kMsgColoring = 8863;
constexpr quint16 kMsgVignette = 8872;
constexpr quint16 kMsgTransparency = 4916;
// All three colour bytes are 255, so the value means white in either byte order. It is the default
// transparent colour of the draw options.
constexpr qint32 kWhite = 0xFFFFFF;
constexpr quint16 kMsgBitmapFilter = 1565;
constexpr quint16 kMsgMetafileFilter = 1409;
constexpr quint16 kMsgGraphicFilter = 1564;
constexpr quint16 kMsgJPGFilter = 2640;
// An inch in page units (1/10 mm); the icon's largest side and the name's height of a document
// without picture.
constexpr double kPageUnitsPerInch = 254.0;
// 150 page units are 15 mm and 40.5 are 4.05 mm. World.ConWS turns both into device lengths before
// DrawADCDocument uses them.
constexpr double kIconPageUnits = 150.0;
constexpr double kNamePageUnits = 40.5;
// Layout-list pictures that refer to layout-list pictures end here.
constexpr int kMaxLayoutListDepth = 8;
// Counts the nested WorldDrawDC calls of the current thread. If A refers to B and B to A, the test
// against this passes at every step and only the counter ends the chain: the values 0 to 7 let
// eight nested calls run, then 8 < 8 fails. Every increment needs its decrement, on the exception
// path too, or later pictures of this thread would stop drawing.
thread_local int layoutListDepth = 0;

// The whole stream as a device from position 0.
QIODevice& rewound(TKolvexStream& stream)
{
    // A closed device can neither seek nor be read, so opening comes first. The result is the
    // stream itself and not a copy: whoever reads from it moves the position that other users of
    // the stream see.
    if (!stream.isOpen())
        stream.open(QIODevice::ReadWrite);
    stream.seek(0);
    return stream;
}

// TKRect excludes its right and bottom edge, while QRect built from two points includes both
// corners, hence the minus one. Left 10 and Right 110 become the columns 10 to 109, a width of
// 100. A mirrored rectangle gives a negative width, so callers that need a proper area add
// normalized().
QRect toQRect(const TKRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

} // namespace
} // namespace TK_Picture_impl

// ---------------------------------------------------------------------------------------------
// TKClass_Picture

void TKClass_Picture::InitProperties()
{
    // The data source, the draw options and the portal link are created for every picture. The
    // effects are created only when LoaderHasClass reports them, so code that uses
    // PictureEffects() must be ready for a picture without them.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_PictureDataSource>(), ObjPictureDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_PictureDrawOptions>(), ObjPictureDrawOptions, 2);
    InitKolvexClass(ClassOf<TKClass_KLPortalLink>(), ObjKLPortalLink, 3);
    if (LoaderHasClass(ObjPictureEffects))
        InitKolvexClass(ClassOf<TKClass_PictureEffects>(), ObjPictureEffects);
}

void TKClass_Picture::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The rectangle of the last draw is runtime state that WorldDrawDC fills; it starts empty.
    LastDrawRectangle = TKRect();
}

TKClass_PictureDataSource* TKClass_Picture::PictureDataSource() const
{
    return GetObjectAs<TKClass_PictureDataSource>(ObjPictureDataSource);
}

TKClass_PictureDrawOptions* TKClass_Picture::PictureDrawOptions() const
{
    return GetObjectAs<TKClass_PictureDrawOptions>(ObjPictureDrawOptions);
}

TKClass_KLPortalLink* TKClass_Picture::KLPortalLink() const
{
    return GetObjectAs<TKClass_KLPortalLink>(ObjKLPortalLink);
}

TKClass_PictureEffects* TKClass_Picture::PictureEffects() const
{
    return GetObjectAs<TKClass_PictureEffects>(ObjPictureEffects);
}

bool TKClass_Picture::IsEGISMap() const
{
    // The answer comes from the element that holds the picture, not from the data source. A
    // picture without such an element is no map.
    auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    return element && element->EGIS_GetMapInfo();
}

void TKClass_Picture::PrepareEffects() {}
void TKClass_Picture::PictureEffectsChanged() {}
void TKClass_Picture::PreparePictureEffectShadow() {}
void TKClass_Picture::RemovePictureEffectShadow() {}
void TKClass_Picture::PreparePictureEffectColoring() {}
void TKClass_Picture::RemovePictureEffectColoring() {}
void TKClass_Picture::PreparePictureEffectVignette() {}
void TKClass_Picture::RemovePictureEffectVignette() {}
void TKClass_Picture::PreparePictureEffectTransparency() {}
void TKClass_Picture::RemovePictureEffectTransparency() {}

QString TKClass_Picture::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgProperties);
}

void TKClass_Picture::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(PictureDataSource());
    // A map document shows the element's map layout in place of the draw options; the variable
    // picture element that shows maps adds that node.
    if (!IsEGISMap())
        TreeViewUI_AddChildClass(PictureDrawOptions());
    // The portal link object exists in every picture, but its node appears only where the element
    // enables the portal.
    const auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
    if (element && element->PortalEnabled())
        TreeViewUI_AddChildClass(KLPortalLink());
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureDataSource

TKClass_PictureDataSource::TKClass_PictureDataSource() = default;
TKClass_PictureDataSource::~TKClass_PictureDataSource() = default;

void TKClass_PictureDataSource::InitProperties()
{
    // A default is set only where InitProperty returns true, so the setters must stay behind that
    // test: called unconditionally, they would overwrite a value that is already there. The name,
    // the picture bytes and the two macro strings get no default here.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureType))
        SetPictureType(gpt_empty);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureSubType))
        SetPictureSubType(kifmt_unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSourceName);
    InitProperty(ClassOf<TK_PropertyStream>(), PropPictureData);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropVarPictureSource))
        SetVarPictureSource(gvps_file);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPictureADCLink))
        SetPictureADCLink(gpadcl_location);
    InitProperty(ClassOf<TK_PropertyString>(), PropPictureSourceMacro);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMacroTRC))
        SetMacroTRC(0);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPrintIcon))
        SetPrintIcon(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropMacroDataSource);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropShowSingleDocOnEveryPage))
        SetShowSingleDocOnEveryPage(true);
    // Created only when LoaderHasClass reports it, so PictureCreateFromURL() may have nothing to
    // return.
    if (LoaderHasClass(ObjPictureCreateFromURL))
        InitKolvexClass(ClassOf<TKClass_PictureCreateFromURL>(), ObjPictureCreateFromURL);
}

void TKClass_PictureDataSource::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The document is only pointed to: no method here frees it, so whoever sets the pointer has to
    // keep the document alive until it is cleared. CurrentPRDATA, in contrast, is owned and freed
    // by reset().
    CurrentADCObject = nullptr;
    CurrentPRDATA.reset();
}

void TKClass_PictureDataSource::FreeRuntimeFields()
{
    CurrentPRDATA.reset();
    CurrentADCObject = nullptr;
    ClearADCImage();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_PictureDataSource::AssignRuntime(const TK_Kolvex* source)
{
    // The loaded picture belongs to the properties before the assignment. PreparePictureClass
    // keeps a loaded object whose class fits the picture type, so after assigning one metafile
    // over another it would go on showing the old one if the object were not dropped here.
    TK_Kolvex::AssignRuntime(source);
    ClearPRDATA();
    ClearADCObject();
}

TKClass_PictureCreateFromURL* TKClass_PictureDataSource::PictureCreateFromURL() const
{
    return GetObjectAs<TKClass_PictureCreateFromURL>(ObjPictureCreateFromURL);
}

void TKClass_PictureDataSource::PictureDataNeeded()
{
    // An existing stream keeps its bytes; only a missing one is created. Code that dereferences
    // PictureData() calls this first.
    if (!PictureData())
        PrepareStreamProperty(PropPictureData);
}

void TKClass_PictureDataSource::ClearADCObject()
{
    // The cached image was made from this document's data, so both are given up together.
    CurrentADCObject = nullptr;
    ClearADCImage();
}

// Const because GetMCMImage, itself const, drops the cache through it. The image, its source and
// its key describe one state and must be reset together.
void TKClass_PictureDataSource::ClearADCImage() const
{
    FADCImage.reset();
    FADCImageSource = nullptr;
    FADCImageKey = 0;
}

void TKClass_PictureDataSource::ClearPRDATA()
{
    CurrentPRDATA.reset();
}

// Everything derived from the old picture goes first, then the stored bytes and the type. The sub
// type, the data source name and the macros keep their values. A source that never had a stream
// does not get one here.
void TKClass_PictureDataSource::ClearPicture()
{
    ClearPRDATA();
    ClearADCObject();
    if (PictureData())
        PrepareStreamProperty(PropPictureData);
    SetPictureType(gpt_empty);
}

quint8 TKClass_PictureDataSource::ADCLinkByte() const
{
    // There is no default label, so a compiler that warns about incomplete switches reports an
    // enumerator added later. At run time such a value would give 0, the same as gpadcl_location.
    switch (PictureADCLink()) {
    case gpadcl_database: return 2;
    case gpadcl_project: return 1;
    case gpadcl_invid: return 3;
    case gpadcl_location: break;
    }
    return 0;
}

QString TKClass_PictureDataSource::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgDataSource);
}

TK_KolvexClass TKClass_PictureDataSource::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The same class serves fixed and variable pictures; only below a variable picture element
    // does it get the frame with the variable source settings.
    if (HasAsParent(DrawVarPictureClassID))
        return ClassOf<TKFrame_VarPictureDataSource>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

TK_Kolvex* TKClass_PictureDataSource::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureDrawOptions

void TKClass_PictureDrawOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Only the monochrome colour gets no default here. Keeping the aspect ratio is on from the
    // start, both kinds of transparency are off.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent))
        SetTransparent(false);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropMonochromeColor);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropKeepAspect))
        SetKeepAspect(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparentByColor))
        SetTransparentByColor(false);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropTransparentColor))
        SetTransparentColor(TK_Picture_impl::kWhite);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjKolvexObjectLineStyle, 1);
}

TKClass_Line* TKClass_PictureDrawOptions::KolvexObjectLineStyle() const
{
    return GetObjectAs<TKClass_Line>(ObjKolvexObjectLineStyle);
}

QString TKClass_PictureDrawOptions::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgPresentationOptions);
}

void TKClass_PictureDrawOptions::TreeViewUI_CreateChildNodes()
{
    // The line style matters to the tree only when the variable picture shows class data. The
    // object itself is created in any case, so its settings survive a change to another source and
    // back.
    const auto* picture = ObjectAs<const TKClass_Picture>(ParentKolvex);
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (source && source->VarPictureSource() == gvps_classdata)
        TreeViewUI_AddChildClass(KolvexObjectLineStyle());
}

// ---------------------------------------------------------------------------------------------
// Effects

void TKClass_PictureEffects::InitProperties()
{
    // All four effect objects are created even while UseEffects is false; the switch only hides
    // their nodes in the tree.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseEffects))
        SetUseEffects(false);
    InitKolvexClass(ClassOf<TKClass_PictureEffectShadow>(), ObjEffectShadow, 3);
    InitKolvexClass(ClassOf<TKClass_PictureEffectColoring>(), ObjEffectColoring, 2);
    InitKolvexClass(ClassOf<TKClass_PictureEffectVignette>(), ObjEffectVignette, 4);
    InitKolvexClass(ClassOf<TKClass_PictureEffectTransparency>(), ObjEffectTransparency, 1);
}

TKClass_PictureEffectShadow* TKClass_PictureEffects::EffectShadow() const
{
    return GetObjectAs<TKClass_PictureEffectShadow>(ObjEffectShadow);
}

TKClass_PictureEffectColoring* TKClass_PictureEffects::EffectColoring() const
{
    return GetObjectAs<TKClass_PictureEffectColoring>(ObjEffectColoring);
}

TKClass_PictureEffectVignette* TKClass_PictureEffects::EffectVignette() const
{
    return GetObjectAs<TKClass_PictureEffectVignette>(ObjEffectVignette);
}

TKClass_PictureEffectTransparency* TKClass_PictureEffects::EffectTransparency() const
{
    return GetObjectAs<TKClass_PictureEffectTransparency>(ObjEffectTransparency);
}

QString TKClass_PictureEffects::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgEffects);
}

void TKClass_PictureEffects::TreeViewUI_CreateChildNodes()
{
    if (UseEffects())
        TK_Kolvex::TreeViewUI_CreateChildNodes();
}

void TKClass_PictureEffectShadow::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The shadow starts switched off but with usable values, so that turning it on is enough to
    // get an offset of 20 in both directions. The colour gets no default here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawShadow))
        SetDrawShadow(false);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset))
        SetXOffset(20);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYOffset))
        SetYOffset(20);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlpha))
        SetAlpha(200);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColor);
}

QString TKClass_PictureEffectShadow::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgShadow);
}

void TKClass_PictureEffectColoring::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropColoring))
        SetColoring(false);
    InitProperty(ClassOf<TK_PropertyByte>(), PropHue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSaturation))
        SetSaturation(239);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropBrightness);
}

QString TKClass_PictureEffectColoring::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgColoring);
}

void TKClass_PictureEffectVignette::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawVignette))
        SetDrawVignette(false);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropDimension))
        SetDimension(10);
}

QString TKClass_PictureEffectVignette::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgVignette);
}

void TKClass_PictureEffectTransparency::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseTransparency))
        SetUseTransparency(false);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTransparency))
        SetTransparency(255);
}

QString TKClass_PictureEffectTransparency::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgTransparency);
}

// ---------------------------------------------------------------------------------------------
// TKClass_PictureCreateFromURL

void TKClass_PictureCreateFromURL::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCreateFromURL))
        SetCreateFromURL(false);
}

QString TKClass_PictureCreateFromURL::UserClassName() const
{
    return GetResMessage(TK_Picture_impl::kMsgPresentationOptions);
}

// ---------------------------------------------------------------------------------------------
// Picture files, preparing and drawing

void TKClass_PictureDataSource::NewPictureFromFile(const QString& FileName)
{
    // The suffix chooses one of three loaders, and each leaves the bytes to store, the picture
    // type and, for images, the format in local variables. The stored properties change only after
    // the last step that reads the file.
    TWaitCursorGuard cursor;
    // suffix() is the part after the last dot, and upper case makes the comparison independent of
    // spelling: "plan.old.Emf" gives "EMF". A name without a dot gives an empty suffix and is
    // tried as an image.
    const QString ext = QFileInfo(FileName).suffix().toUpper();
    QByteArray bytes;
    TGraphPictureType type = gpt_mcm;
    TKolvexImageFormat subType = kifmt_unknown;
    // Everything is loaded before the stored bytes change, so a failure keeps them.
    if (ext == QLatin1String("WMF") || ext == QLatin1String("EMF")) {
        TKOwned<TSMetafile> metafile = TSMetafile::Create();
        metafile->LoadFromFile(FileName);
        bytes = metafile->Image();
        type = gpt_wmf;
    } else if (ext == QLatin1String("KGF")) {
        // The graphic is loaded and saved again, because the stored bytes must be in the form that
        // LoadKolvexClassFromStream reads back in PreparePictureClass. The loaded object itself is
        // thrown away.
        TKOwned<TK_Kolvex> graphic = CreateClassByID(GraphicDocumentClassID);
        graphic->LoadKolvexClassFromFile(FileName, true);
        TKolvexStream stream;
        stream.open(QIODevice::ReadWrite);
        graphic->SaveKolvexClassToStream(&stream);
        bytes = stream.Bytes();
        type = gpt_kolvex;
    } else {
        // The file is read twice: once decoded, which shows that it can be loaded and yields the
        // format, and once as raw bytes. The raw bytes are stored, so the picture is not encoded
        // again and loses no quality.
        TKOwned<TSJPGImage> image = TSJPGImage::Create();
        image->LoadFromFile(FileName);
        TKolvexStream stream;
        stream.LoadFromFile(FileName);
        bytes = stream.Bytes();
        subType = image->Type();
    }
    // The stream must exist and be open before it can be written. Clearing it before the write
    // matters when the new picture is shorter, as the end of the old bytes would otherwise remain
    // behind it.
    PictureDataNeeded();
    TKolvexStream* data = PictureData();
    TK_Picture_impl::rewound(*data);
    data->Clear();
    data->write(bytes);
    data->seek(0);
    SetPictureType(type);
    SetPictureSubType(subType);
    // The loaded object still shows the old bytes. Without this call PreparePictureClass would
    // keep it whenever the class is the same.
    ClearPRDATA();
}

void TKClass_PictureDataSource::PreparePictureClass()
{
    // Turns the stored bytes into a drawable object in CurrentPRDATA, once: later calls find an
    // object of the right class and keep it. Code that changes the bytes therefore has to call
    // ClearPRDATA.
    const TGraphPictureType type = PictureType();
    if (type == gpt_empty) {
        ClearPRDATA();
        return;
    }
    // The remaining kinds load nothing from the stream. A layout-list picture is looked up while
    // drawing, and a document picture comes from CurrentADCObject.
    if (type != gpt_wmf && type != gpt_kolvex && type != gpt_mcm)
        return;
    PictureDataNeeded();
    QIODevice& data = TK_Picture_impl::rewound(*PictureData());
    try {
        switch (type) {
        case gpt_wmf:
            // After a change of the picture type the loaded object may still be of the former
            // kind, for example an image where a metafile is expected. Such an object is dropped
            // and the bytes are loaded anew.
            if (CurrentPRDATA && !ObjectAs<TSMetafile>(CurrentPRDATA.get()))
                ClearPRDATA();
            if (!CurrentPRDATA) {
                TKOwned<TSMetafile> metafile = TSMetafile::Create();
                metafile->LoadFromStream(data);
                CurrentPRDATA = std::move(metafile);
            }
            break;
        case gpt_kolvex:
            if (CurrentPRDATA && !IsKolvexGraphic())
                ClearPRDATA();
            if (!CurrentPRDATA) {
                TKOwned<TK_Kolvex> graphic = CreateClassByID(GraphicDocumentClassID);
                graphic->LoadKolvexClassFromStream(&data);
                // The graphic is prepared while still held locally; CurrentPRDATA receives it only
                // when loading and preparing have both succeeded.
                graphic->PrepareDrawKolvexClass(nullptr);
                CurrentPRDATA = std::move(graphic);
            }
            break;
        case gpt_mcm:
            if (CurrentPRDATA && !ObjectAs<TSJPGImage>(CurrentPRDATA.get()))
                ClearPRDATA();
            if (!CurrentPRDATA) {
                TKOwned<TSJPGImage> image = TSJPGImage::Create();
                // The stored format is passed along to the loader, so the sub type has to match
                // the bytes in the stream.
                image->LoadFromStream(data, PictureSubType());
                CurrentPRDATA = std::move(image);
            }
            break;
        default:
            break;
        }
    } catch (...) {
        // The kind and the bytes stay, so that saving keeps a picture this build cannot read.
        ClearPRDATA();
        // The error still reaches the caller, so PreparePicture does not go on to the effects.
        throw;
    }
}

QString TKClass_PictureDataSource::GetSaveFileFilter() const
{
    // For gpt_mcm the loaded image knows its real format; the JPG filter is the fallback while
    // nothing is prepared. Kinds without a file of their own, such as empty, layout-list and
    // document pictures, give an empty string.
    switch (PictureType()) {
    case gpt_bmp: return GetResMessage(TK_Picture_impl::kMsgBitmapFilter);
    case gpt_wmf: return GetResMessage(TK_Picture_impl::kMsgMetafileFilter);
    case gpt_kolvex: return GetResMessage(TK_Picture_impl::kMsgGraphicFilter);
    case gpt_mcm:
        if (const TSJPGImage* image = GetMCMImage())
            return image->GetSaveFileFilter();
        return GetResMessage(TK_Picture_impl::kMsgJPGFilter);
    default: break;
    }
    return QString();
}

QString TKClass_PictureDataSource::GetSaveFileExtention() const
{
    // The extension includes the dot. The fixed ones for metafiles and graphics are also suffixes
    // that NewPictureFromFile recognises when the saved file is loaded again.
    switch (PictureType()) {
    case gpt_bmp: return QStringLiteral(".BMP");
    case gpt_wmf: return QStringLiteral(".WMF");
    case gpt_kolvex: return QStringLiteral(".KGF");
    case gpt_mcm:
        if (const TSJPGImage* image = GetMCMImage())
            return image->GetSaveFileExt();
        return QStringLiteral(".JPG");
    default: break;
    }
    return QString();
}

bool TKClass_PictureDataSource::GetImageSize(qint32& Width, qint32& Height) const
{
    // Both results are set first, so a caller that ignores the return value sees 0 by 0. Metafiles
    // and graphics have no pixel size and give false.
    Width = 0;
    Height = 0;
    if (const TSJPGImage* image = GetMCMImage(); image && !image->IsEmpty()) {
        Width = image->Width();
        Height = image->Height();
        return true;
    }
    // Reads the size straight from the document's image when the converted image above is missing
    // or empty.
    if (PictureType() == gpt_adc && CurrentADCObject) {
        if (auto* data = dynamic_cast<const TADCImageData*>(CurrentADCObject->ADC_PRDATA.get());
            data && !data->Image.isNull()) {
            Width = data->Image.width();
            Height = data->Image.height();
            return true;
        }
    }
    return false;
}

bool TKClass_PictureDataSource::IsKolvexGraphic() const
{
    // Judges the loaded object and not the picture type, so it is false until PreparePictureClass
    // has run.
    auto* object = ObjectAs<TK_Kolvex>(CurrentPRDATA.get());
    return object && object->StreamClassID() == GraphicDocumentClassID;
}

TSJPGImage* TKClass_PictureDataSource::GetMCMImage() const
{
    // The image comes from the stored picture or is converted from the document's image. In both
    // cases the source keeps ownership, and the pointer is good only until the picture or the
    // cache is cleared or rebuilt.
    if (PictureType() == gpt_mcm)
        return ObjectAs<TSJPGImage>(CurrentPRDATA.get());
    if (PictureType() != gpt_adc || !CurrentADCObject)
        return nullptr;
    const auto* data = dynamic_cast<const TADCImageData*>(CurrentADCObject->ADC_PRDATA.get());
    // A document that no longer has an image must not leave the previous one in the cache.
    if (!data || data->Image.isNull()) {
        ClearADCImage();
        return nullptr;
    }
    // The address alone is not enough, since a new data object can be created where a freed one
    // was, and the image inside the same object can be replaced. cacheKey() changes with the image
    // contents, so together they tell when to convert again.
    if (!FADCImage || FADCImageSource != data || FADCImageKey != data->Image.cacheKey()) {
        TKOwned<TSJPGImage> image = TSJPGImage::Create();
        image->BitmapToImage(QImage(data->Image));
        FADCImage = std::move(image);
        FADCImageSource = data;
        FADCImageKey = data->Image.cacheKey();
    }
    return FADCImage.get();
}

TKolvexStream* TKClass_PictureDataSource::GetMCMPictureData() const
{
    // Gives the encoded bytes, either the picture's own or those of the document. Nothing is
    // created, so the result can be null, and the stream stays with its owner.
    if (PictureType() == gpt_mcm)
        return PictureData();
    if (PictureType() == gpt_adc && CurrentADCObject)
        return CurrentADCObject->ADC_DATA.get();
    return nullptr;
}

void TKClass_Picture::PreparePicture()
{
    // Has to run before WorldDrawDC, which loads nothing itself: a metafile or image that was not
    // prepared makes it return false. Errors of loading pass through.
    if (TKClass_PictureDataSource* source = PictureDataSource())
        source->PreparePictureClass();
    PrepareEffects();
}

bool TKClass_Picture::WorldDrawDC(const TWO_System& World, TKolvexDC& DC, const TKRect& OutputRect,
                                  const TKL_DrawOptions& DrawOptions)
{
    TKClass_PictureDataSource* source = PictureDataSource();
    TKClass_PictureDrawOptions* options = PictureDrawOptions();
    if (!source || !options)
        return false;
    bool result = false;
    // During the draw this field holds the device rectangle, which DrawADCDocument also reads
    // instead of taking a parameter. The conversion after the switch turns it back into world
    // coordinates.
    LastDrawRectangle = World.ConWRect(OutputRect);
    const bool keepAspect = options->KeepAspect();
    // The image object is kept between draws, so the current options are set on it each time.
    // SRCAND combines the picture with the background bit by bit: white leaves the background
    // (0x3C and 0xFF give 0x3C) and black stays black. SRCCOPY replaces the background.
    if (TSJPGImage* image = source->GetMCMImage()) {
        image->SetUseTransparentColor(options->TransparentByColor());
        image->SetTransparentColor(quint32(options->TransparentColor()));
        image->SetCopyMode(options->Transparent() ? SRCAND : SRCCOPY);
        image->SetUseEffects(false);
    }
    switch (source->PictureType()) {
    case gpt_wmf: {
        auto* metafile = ObjectAs<TSMetafile>(source->CurrentPRDATA.get());
        if (!metafile)
            return false;
        result = metafile->StrBlt(DC, LastDrawRectangle, keepAspect);
        break;
    }
    case gpt_kolvex:
        if (source->IsKolvexGraphic()) {
            result = true;
            // The options are copied, so the two switches turned off for the embedded graphic stay
            // as they were for the caller.
            TKL_ExtendedDrawOptions extended;
            extended.DrawOptions = DrawOptions;
            extended.DrawOptions.NoDataScreen = false;
            extended.DrawOptions.DrawGroup = false;
            extended.KeepAspect = keepAspect;
            TKL_ExtendedDrawOptionsObject argument(extended);
            QPainter& painter = DC.Painter();
            // A painter without a device cannot tell its resolution; 96 is used then.
            const qint32 ppi = painter.device() ? painter.device()->logicalDpiX() : 96;
            ObjectAs<TK_Kolvex>(source->CurrentPRDATA.get())
                ->DrawKolvexClass(&painter, ppi, TK_Picture_impl::toQRect(LastDrawRectangle), QRect(), &argument);
        }
        break;
    case gpt_mcm: {
        TSJPGImage* image = source->GetMCMImage();
        if (!image)
            return false;
        result = true;
        image->DrawWithEffects(DC, keepAspect, LastDrawRectangle);
        break;
    }
    case gpt_Layoutlist: {
        auto* element = ObjectAs<TKClass_GraphicElementar>(GetParentGraphicElementar());
        auto* found = element ? ObjectAs<TKClass_Picture>(element->GetLayoutListPictureByName(source->DataSourceName()))
                              : nullptr;
        // A picture that refers to itself, or a chain of references, draws nothing.
        if (found && found != this && TK_Picture_impl::layoutListDepth < TK_Picture_impl::kMaxLayoutListDepth) {
            // The picture found draws with the options of the one that refers to it. They are
            // copied into it and remain there after the draw.
            if (TKClass_PictureDrawOptions* foundOptions = found->PictureDrawOptions())
                foundOptions->AssignClass(options);
            ++TK_Picture_impl::layoutListDepth;
            try {
                // Passes on the world rectangle, not LastDrawRectangle, because the nested call
                // converts it itself.
                result = found->WorldDrawDC(World, DC, OutputRect, DrawOptions);
            } catch (...) {
                --TK_Picture_impl::layoutListDepth;
                throw;
            }
            --TK_Picture_impl::layoutListDepth;
        }
        break;
    }
    case gpt_adc:
        result = DrawADCDocument(World, DC, DrawOptions, keepAspect);
        break;
    default:
        break;
    }
    LastDrawRectangle = World.ConRectWI(LastDrawRectangle);
    return result;
}

bool TKClass_Picture::DrawADCDocument(const TWO_System& World, TKolvexDC& DC, const TKL_DrawOptions& DrawOptions,
                                      bool KeepAspect)
{
    using namespace TK_Picture_impl;
    // Called from WorldDrawDC, after LastDrawRectangle has been set to device coordinates. The
    // result is false without a document; a document that has neither picture nor icon counts as
    // drawn.
    TKClass_PictureDataSource* source = PictureDataSource();
    const TADCObject* document = source->CurrentADCObject;
    if (!document)
        return false;
    const TADCPreparedData* prepared = document->ADC_PRDATA.get();
    // Plain information counts as no picture and leads to the icon below. A map comes in here even
    // when it is not prepared yet; ADCObjectStrBlt then returns false, and no icon is shown in its
    // place.
    if ((prepared && !dynamic_cast<const TADCInfo*>(prepared)) || document->IsEGISMap()) {
        // The cached image already carries the transparency options from WorldDrawDC.
        // ADCObjectStrBlt, which handles the rest, gets the device length of one inch.
        if (TSJPGImage* image = source->GetMCMImage()) {
            image->DrawWithEffects(DC, KeepAspect, LastDrawRectangle);
            return true;
        }
        return ADCObjectStrBlt(*document, DC, LastDrawRectangle, World.ConWS(kPageUnitsPerInch), 1, KeepAspect);
    }
    // A document without picture: its icon and name, on paper only when asked for.
    if (document->ADC_ICON.isEmpty() || (DrawOptions.OutDest != KLDT_Screen && !document->ADC_PRINTICON))
        return true;
    // The rectangle may be mirrored, so the corner is the smaller edge and the size the absolute
    // difference: Left 300 and Right 100 give left 100 and width 200.
    const TKRect r = LastDrawRectangle;
    const qint32 left = std::min(r.Left, r.Right);
    const qint32 top = std::min(r.Top, r.Bottom);
    const qint32 width = std::abs(r.Right - r.Left);
    const qint32 height = std::abs(r.Bottom - r.Top);
    TKolvexDCGuard guard(DC);
    QPainter& painter = DC.Painter();
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's width and
    // height, so both are reduced by one to stay inside. The pen width 0 means one pixel at any
    // scale.
    painter.drawRect(QRect(left, top, std::max(0, width - 1), std::max(0, height - 1)));
    // The icon shrinks to fit a small rectangle. With 60 for the icon size and an area of 200 by
    // 40 the side is 40, placed 80 from the left and 0 from the top.
    const qint32 side = std::min({World.ConWS(kIconPageUnits), width, height});
    const QRect square(left + (width - side) / 2, top + (height - side) / 2, side, side);
    if (side > 0) {
        // The theme may not know the name; the general file icon takes its place, and if that is
        // missing too only the frame and the name are drawn.
        QIcon icon = QIcon::fromTheme(document->ADC_ICON);
        if (icon.isNull())
            icon = QAbstractFileIconProvider().icon(QAbstractFileIconProvider::File);
        const QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(QSize(side, side));
        if (!pixmap.isNull()) {
            TKOwned<TSJPGImage> picture = TSJPGImage::Create();
            picture->BitmapToImage(pixmap.toImage().convertToFormat(QImage::Format_RGB32));
            TKRect target{square.left(), square.top(), square.left() + side, square.top() + side};
            try {
                picture->DrawWithoutEffects(DC, target, false);
            } catch (const std::exception&) {
                // The icon is decoration: a failure leaves it out.
            }
        }
    }
    if (!document->ADC_NAME.isEmpty()) {
        QFont font(KolvexFontFamily(QStringLiteral("Arial")));
        // setPixelSize needs a value above zero, which a strongly reduced view might not give.
        font.setPixelSize(std::max(1, World.ConWS(kNamePageUnits)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font);
        const qint32 textWidth = metrics.horizontalAdvance(document->ADC_NAME);
        // The centred name can be wider than the area: 300 pixels in a width of 200 start 50
        // pixels left of it. The clipping cuts both ends.
        painter.setClipRect(QRect(left, top, width, height));
        // drawText takes the baseline, so the ascent is added to the top of the text. bottom() is
        // the last row of the square: for top 10 and side 40 it is 49, the text begins at 52 after
        // a gap of two rows, and an ascent of 15 puts the baseline at 67.
        painter.drawText(QPoint(left + (width - textWidth) / 2, square.bottom() + 1 + 2 + metrics.ascent()),
                         document->ADC_NAME);
    }
    return true;
}

bool ADCObjectStrBlt(const TADCObject& Document, TKolvexDC& DC, TKRect& DestRect, qint32 InchLength, qint32 Mode,
                     bool Fit, bool DisplayInGraph)
{
    Q_UNUSED(Mode);
    // Tries the kinds of prepared data in turn: information text, map, graphic, metafile, image.
    // True means that a picture was drawn.
    const TADCPreparedData* prepared = Document.ADC_PRDATA.get();
    if (!prepared)
        return false;
    if (const auto* info = dynamic_cast<const TADCInfo*>(prepared)) {
        // The text is drawn, yet the result stays false, so a caller can tell it from a picture.
        if (!DisplayInGraph && !info->ADC_Info.isEmpty()) {
            const QRect r = TK_Picture_impl::toQRect(DestRect).normalized();
            TKolvexDCGuard guard(DC);
            QPainter& painter = DC.Painter();
            QFont font(KolvexFontFamily(QStringLiteral("Arial")));
            // Ten points in device pixels: 96 pixels per inch give 960 / 72 = 13, and 300 give 41.
            // An inch length of zero or less is replaced by 96.
            font.setPixelSize(std::max(1, (InchLength > 0 ? InchLength : 96) * 10 / 72));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, info->ADC_Info);
        }
        return false;
    }
    // A prepared map draws through its model's drawing (the map library lies above).
    if (Document.IsPreparedEGISMap()) {
        TADCMapDrawOptions argument(Document.ADC_EGISMapInfo.get());
        // The static cast relies on the test IsPreparedEGISMap() just before; the two belong
        // together.
        auto* object = static_cast<const TADCPreparedObject*>(prepared)->Object.get();
        QPainter& painter = DC.Painter();
        const QRect destination = TK_Picture_impl::toQRect(DestRect).normalized();
        // The map is limited to the painter's clipping when there is one, otherwise to the target.
        // toAlignedRect() rounds outwards, so partly covered pixels at the edge are kept.
        const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : destination;
        return object->DrawKolvexClass(&painter, InchLength > 0 ? InchLength : 96, destination, clip, &argument);
    }
    // A map without its prepared model ends here and does not reach the graphic and image
    // branches.
    if (Document.IsEGISMap())
        return false;
    if (Document.IsPreparedKolvexGraphic()) {
        TKL_ExtendedDrawOptions extended;
        // No options come from the caller here, unlike in WorldDrawDC, so the structure is filled
        // with initial values before the two switches are turned off.
        InitDrawOptions(0, extended.DrawOptions);
        extended.DrawOptions.NoDataScreen = false;
        extended.DrawOptions.DrawGroup = false;
        extended.KeepAspect = Fit;
        TKL_ExtendedDrawOptionsObject argument(extended);
        auto* object = static_cast<const TADCPreparedObject*>(prepared)->Object.get();
        object->DrawKolvexClass(&DC.Painter(), InchLength > 0 ? InchLength : 96,
                                TK_Picture_impl::toQRect(DestRect), QRect(), &argument);
        return true;
    }
    const auto* data = dynamic_cast<const TADCImageData*>(prepared);
    if (!data)
        return false;
    // When the metafile object is missing, the code goes on to the image of the same data.
    if (data->TypeIndex == kADCMetafileTypeIndex)
        if (const auto* metafile = ObjectAs<TSMetafile>(data->Metafile.get()))
            return metafile->StrBlt(DC, DestRect, Fit);
    if (data->Image.isNull())
        return false;
    // Built for this call and freed afterwards. A picture that is drawn repeatedly uses the copy
    // cached by GetMCMImage.
    TKOwned<TSJPGImage> image = TSJPGImage::Create();
    image->BitmapToImage(QImage(data->Image));
    image->DrawWithEffects(DC, Fit, DestRect);
    return true;
}

bool ADCObjectStrBltOnPainter(const TADCObject& Document, QPainter& DrawDC, TKRect& DestRect, const TKRect& ClipRect,
                              bool Fit, bool DisplayInGraph, qint32 PixelsPerInch)
{
    TKolvexDC dc(DrawDC);
    // An empty or inverted rectangle means no extra clipping. Otherwise the clip is intersected
    // with the painter's own, so drawing can never reach outside what the caller had already
    // allowed.
    const bool clipped = ClipRect.Right > ClipRect.Left && ClipRect.Bottom > ClipRect.Top;
    if (clipped)
        DrawDC.setClipRect(TK_Picture_impl::toQRect(ClipRect).normalized(), Qt::IntersectClip);
    return ADCObjectStrBlt(Document, dc, DestRect, PixelsPerInch, 1, Fit, DisplayInGraph);
}

std::unique_ptr<TADCPreparedData> PrepareADCGraphic(const QByteArray& Data, bool WithFirstCalc)
{
    TKOwned<TK_Kolvex> graphic = CreateClassByID(GraphicDocumentClassID);
    if (!graphic)
        return nullptr;
    // QBuffer needs a pointer to a non-const array. The local copy shares its data with the
    // parameter, so it costs little, and it is declared before the buffer because it must outlive
    // it.
    QByteArray bytes = Data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    graphic->LoadKolvexClassFromStream(&buffer);
    // Without this step the graphic is loaded but not prepared for drawing, which is then left to
    // the caller. Errors of loading pass through.
    if (WithFirstCalc)
        graphic->PrepareDrawKolvexClass(nullptr);
    return std::make_unique<TADCPreparedObject>(std::move(graphic));
}

void TKClass_Picture::CONV3TO5(const TKLBT_PictParam& OldPicture)
{
    TKClass_PictureDataSource* source = PictureDataSource();
    TKClass_PictureDrawOptions* options = PictureDrawOptions();
    if (!source || !options)
        return;
    // The stream is emptied before the kind is known, so pictures that are only named, kinds 5 and
    // 6, end up without bytes of their own.
    source->PictureDataNeeded();
    TKolvexStream* data = source->PictureData();
    TK_Picture_impl::rewound(*data);
    data->Clear();
    // The old objects offer their bytes through an interface. A null object, or one without the
    // interface, gives an empty array.
    const auto oldBytes = [](TSObject* object) {
        auto* bytes = dynamic_cast<IOldPictureBytes*>(object);
        return bytes ? bytes->OldPictureBytes() : QByteArray();
    };
    switch (OldPicture.BildType) {
    case 1:
        if (OldPicture.AnBitmap) {
            // Old bitmaps become gpt_mcm with the BMP format and not gpt_bmp, because
            // PreparePictureClass loads the former from the stream and skips the latter.
            data->write(OldPicture.AnBitmap->FImage);
            source->SetPictureType(gpt_mcm);
            source->SetPictureSubType(kifmt_bmp);
        }
        break;
    case 2:
        if (OldPicture.AnMetafile) {
            data->write(oldBytes(OldPicture.AnMetafile.get()));
            source->SetPictureType(gpt_wmf);
        }
        break;
    case 3:
        if (OldPicture.AnKolvex) {
            // The old graphic is converted to the current class only to be saved; the picture
            // keeps the bytes, and PreparePictureClass builds the object again from them.
            TKOwned<TK_Kolvex> graphic = CreateClassByID(GraphicDocumentClassID);
            graphic->ConvertFromObject(OldPicture.AnKolvex.get());
            graphic->SaveKolvexClassToStream(data);
            source->SetPictureType(gpt_kolvex);
        }
        break;
    case 4:
        if (OldPicture.AnJPG) {
            data->write(oldBytes(OldPicture.AnJPG.get()));
            source->SetPictureType(gpt_mcm);
            if (auto* bytes = dynamic_cast<IOldPictureBytes*>(OldPicture.AnJPG.get()))
                source->SetPictureSubType(TKolvexImageFormat(bytes->OldPictureType()));
        }
        break;
    case 5:
        source->SetDataSourceName(OldPicture.AnName);
        source->SetPictureType(gpt_Layoutlist);
        break;
    case 6:
        // Only the name is taken over. Nothing is drawn until CurrentADCObject has been set.
        source->SetDataSourceName(OldPicture.AnName);
        source->SetPictureType(gpt_adc);
        break;
    default:
        break;
    }
    data->seek(0);
    // Whatever was loaded before the conversion no longer fits the new bytes.
    source->ClearPRDATA();
    options->SetTransparent(OldPicture.Transparent);
    options->SetMonochromeColor(qint32(OldPicture.MonoColor));
    options->SetKeepAspect(OldPicture.OriXYLen);
}
