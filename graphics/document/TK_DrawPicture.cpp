// STORED FORMAT: picture elements. A change needs a round-trip test.
#include "graphics/document/TK_DrawPicture.h"

#include "core/legacy/KL3_GraphicElements.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QRect>

#include <algorithm>
#include <cmath>

namespace TK_DrawPicture_impl {
namespace {

// Message numbers resolved through GetResMessage when needed. kMsgCannotOpen, kMsgFileNotFound and
// kMsgNotInLayoutList go through GetResMessageFmt with one argument, a file or picture name;
// kMsgCheckDataSource is passed on as a bare number in GetProblemInfo.
constexpr quint16 kMsgImage = 1200;
constexpr quint16 kMsgTooFewDocuments = 1029;
constexpr quint16 kMsgCannotOpen = 2816;
constexpr quint16 kMsgFileNotFound = 2951;
constexpr quint16 kMsgNotInLayoutList = 2953;
constexpr quint16 kMsgCheckDataSource = 3164;

constexpr qint32 kHelpElement = 1039;
constexpr qint32 kHelpPlacement = 1041;
constexpr qint32 kHelpPicture = 1043;
constexpr qint32 kHelpDataSource = 1045;
constexpr qint32 kHelpDrawOptions = 1047;

// The prefix of a MacroDataSource naming a frame query.
const QString kFrameQueryPrefix = QStringLiteral("-> ");

// Turns an exception into the text kept in ActProblem. EKolvexError has to be tested first because
// its own Message() is already a QString; other exceptions offer only the narrow what() text,
// which is read in the local 8-bit encoding.
QString ErrorText(const std::exception& error)
{
    if (const auto* kolvexError = dynamic_cast<const EKolvexError*>(&error))
        return kolvexError->Message();
    return QString::fromLocal8Bit(error.what());
}

// A TKRect may have its edges exchanged, while a QRect needs its top left corner and a size that
// isn't negative. Left 50 and Right 10 give x 10 and width 40.
QRect DeviceRect(const TKRect& r)
{
    const qint32 left = std::min(r.Left, r.Right);
    const qint32 top = std::min(r.Top, r.Bottom);
    return QRect(left, top, std::abs(r.Right - r.Left), std::abs(r.Bottom - r.Top));
}

} // namespace
} // namespace TK_DrawPicture_impl

// ---------------------------------------------------------------------------------------------
// Schema and life cycle

TKClass_DrawPicture::TKClass_DrawPicture() = default;
TKClass_DrawPicture::~TKClass_DrawPicture() = default;

void TKClass_DrawPicture::InitProperties()
{
    // The inherited nodes come first, then the placement and the picture. GetPicture finds its
    // node by the ObjPicture id used here, so the two must agree.
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_Picture>(), ObjPicture, 2);
}

// Sets up the state that isn't part of the schema. GraphicADCs has to exist before CalcDraw or
// DrawToDevice run, since the preparing methods use it without a null test.
void TKClass_DrawPicture::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    GraphicADCs = std::make_unique<TADCGraphicADCs>();
    LastDrawOK = false;
    KLLinkParams.reset();
    ConditionColor = 0;
}

void TKClass_DrawPicture::FreeRuntimeFields()
{
    KLLinkParams.reset();
    if (TKClass_Picture* picture = GetPicture())
        if (TKClass_PictureDataSource* source = picture->PictureDataSource())
            source->ClearADCObject();
    // The data source's CurrentADCObject can point at an entry of this document list, so
    // ClearADCObject runs before the list is destroyed.
    GraphicADCs.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawPicture::InitHelpClassID()
{
    using namespace TK_DrawPicture_impl;
    SetPictureHelpClassIDs(kHelpElement, kHelpPlacement, kHelpPicture, kHelpDataSource, kHelpDrawOptions);
}

// Spreads one set of help ids over the element and its sub-objects. The ids are parameters, so a
// caller can give the same tree other help topics than InitHelpClassID does.
void TKClass_DrawPicture::SetPictureHelpClassIDs(qint32 Element, qint32 Placement, qint32 Picture,
                                                 qint32 DataSource, qint32 DrawOptions)
{
    FHelpClassID = Element;
    SetSubObjectHelpClassID(Basic(), Placement);
    // Without a picture node the data source and the draw options are passed on as nullptr, and
    // only the element and its placement have an object to receive an id.
    TKClass_Picture* picture = GetPicture();
    SetSubObjectHelpClassID(picture, Picture);
    SetSubObjectHelpClassID(picture ? picture->PictureDataSource() : nullptr, DataSource);
    SetSubObjectHelpClassID(picture ? picture->PictureDrawOptions() : nullptr, DrawOptions);
}

void TKClass_DrawPicture::AfterInitProperties()
{
    // The placement node must exist before its Ident can be set, hence this hook and not the
    // constructor.
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_Picture);
}

TKClass_Picture* TKClass_DrawPicture::GetPicture() const
{
    return GetObjectAs<TKClass_Picture>(ObjPicture);
}

// ---------------------------------------------------------------------------------------------
// Class-level answers

QString TKClass_DrawPicture::UserClassName() const
{
    // The user's own element name wins; an empty name or a missing placement falls back to the
    // general image message. GetObjName, by contrast, gives that message whatever the element is
    // called.
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(TK_DrawPicture_impl::kMsgImage) : name;
}

QString TKClass_DrawPicture::GetObjName()
{
    return GetResMessage(TK_DrawPicture_impl::kMsgImage);
}

TK_Kolvex* TKClass_DrawPicture::TreeViewUI_DefaultClass()
{
    const TKClass_Picture* picture = GetPicture();
    return picture ? picture->PictureDataSource() : nullptr;
}

bool TKClass_DrawPicture::BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree,
                                             QString&)
{
    // The parameters come from the loaded frame object. The result is true even without a tree,
    // and the unnamed string parameter is left untouched.
    if (tree)
        PORTAL_BuildLinkParameters(GetLoadedFrameObject(), QString(), *tree, propId, propKolvex);
    return true;
}

void TKClass_DrawPicture::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    // The inherited answer is taken first, so a pending problem of the data source replaces its
    // problem text and solution. The null test covers calls made while the runtime fields are
    // freed.
    TKClass_GraphicElementar::GetProblemInfo(ProblemInfo);
    if (GraphicADCs && !GraphicADCs->ActProblem.isEmpty()) {
        ProblemInfo.TheProblem = 1;
        ProblemInfo.TheProblemStr = GraphicADCs->ActProblem;
        ProblemInfo.TheLoesung = TK_DrawPicture_impl::kMsgCheckDataSource;
    }
}

// ---------------------------------------------------------------------------------------------
// Portal links and frame queries

void TKClass_DrawPicture::CreateElementPictures()
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    const TKClass_KLPortalLink* link = picture ? picture->KLPortalLink() : nullptr;
    if (!source || !link)
        return;
    // ConditionColor and KLLinkParams are the same fields PORTAL_GetLinkMap builds the link map
    // from. After InitRuntimeFields they hold 0 and nothing.
    PORTAL_CalculateLink(source->MacroDataSource(), link->MFrameObjIndex(), ConditionColor, KLLinkParams, QString(),
                         link->KLConditionLinks());
}

void TKClass_DrawPicture::PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_KLPortalLink* link = picture ? picture->KLPortalLink() : nullptr;
    if (link)
        PORTAL_BasicLinkMap(link->KLConditionLinks(), QString(), ConditionColor, KLLinkParams, LinkMap, World);
}

// Serves both renaming and collecting of frame queries. With OldName "Sales" and NewName
// "Turnover", a source "-> Sales" becomes "-> Turnover". With an empty OldName nothing is renamed.
void TKClass_DrawPicture::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List)
{
    using namespace TK_DrawPicture_impl;
    const TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source || !source->MacroDataSource().startsWith(kFrameQueryPrefix))
        return;
    if (!OldName.isEmpty() && source->MacroDataSource() == kFrameQueryPrefix + OldName)
        source->SetMacroDataSource(kFrameQueryPrefix + NewName);
    // Runs after the renaming, so the list receives the new name, with its "-> " prefix. Sources
    // that are no frame query have already returned above.
    if (List)
        List->Add(source->MacroDataSource());
}

// ---------------------------------------------------------------------------------------------
// Placement services

void TKClass_DrawPicture::ScaleToPage()
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    basic->SetXPos(0);
    basic->SetYPos(0);
    basic->SetXWide(GetGraphPageFX());
    basic->SetYWide(GetGraphPageFY());
    // Extent and world rectangle are derived from the placement, so both are recalculated once all
    // four values are set, the extent first.
    SetExtention();
    CalcWorldCoord();
}

// Sizes the element so that one image pixel matches one portal pixel; its position stays. On a
// page 20000 units wide shown at 1000 pixels, an image 250 pixels wide gets XWide 20000 / 1000 *
// 250 = 5000. A zero resolution is turned away because it is the divisor.
void TKClass_DrawPicture::ScaleToPortalResolution(qint32 PortalWidth, qint32 PortalHeight)
{
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!basic || !source || PortalWidth == 0 || PortalHeight == 0)
        return;
    qint32 width = 0;
    qint32 height = 0;
    // The size is asked for before the placement is touched, so an image without a known size
    // leaves the element as it was.
    if (!source->GetImageSize(width, height))
        return;
    basic->SetXWide(qint32(std::lround(double(GetGraphPageFX()) / PortalWidth * width)));
    basic->SetYWide(qint32(std::lround(double(GetGraphPageFY()) / PortalHeight * height)));
    SetExtention();
    CalcWorldCoord();
}

// Rebuilds the effects from the start. The shadow stands apart, while colouring, vignette and
// transparency form a chain in which each step calls the next, so the two calls below reach all
// four.
void TKClass_DrawPicture::PictureEffectsChanged()
{
    if (TKClass_Picture* picture = GetPicture())
        picture->PictureEffectsChanged();
    PictureEffectsShadowChanged();
    PictureEffectsColoringChanged();
}

void TKClass_DrawPicture::PictureEffectsShadowChanged()
{
    if (TKClass_Picture* picture = GetPicture()) {
        picture->RemovePictureEffectShadow();
        picture->PreparePictureEffectShadow();
    }
}

// A change of colouring also renews the vignette and, through it, the transparency. A change of
// transparency alone renews nothing else.
void TKClass_DrawPicture::PictureEffectsColoringChanged()
{
    if (TKClass_Picture* picture = GetPicture()) {
        picture->RemovePictureEffectColoring();
        picture->PreparePictureEffectColoring();
    }
    PictureEffectsVignetteChanged();
}

void TKClass_DrawPicture::PictureEffectsVignetteChanged()
{
    if (TKClass_Picture* picture = GetPicture()) {
        picture->RemovePictureEffectVignette();
        picture->PreparePictureEffectVignette();
    }
    PictureEffectsTransparencyChanged();
}

void TKClass_DrawPicture::PictureEffectsTransparencyChanged()
{
    if (TKClass_Picture* picture = GetPicture()) {
        picture->RemovePictureEffectTransparency();
        picture->PreparePictureEffectTransparency();
    }
}

// ---------------------------------------------------------------------------------------------
// Preparing the picture of the page

void TKClass_DrawPicture::PreparePictureElement()
{
    // A failure while preparing must not stop the calculation or drawing of the page. Its text
    // goes to ActProblem, from where DrawToDevice and GetProblemInfo pick it up.
    try {
        IntPreparePictureElement();
    } catch (const std::exception& error) {
        GraphicADCs->ActProblem = TK_DrawPicture_impl::ErrorText(error);
    }
}

void TKClass_DrawPicture::IntPreparePictureElement()
{
    using namespace TK_DrawPicture_impl;
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source)
        return;
    TADCGraphicADCs& documents = *GraphicADCs;
    const TGraphPictureType type = source->PictureType();
    // Without a document list the element shows its own source. Types gpt_adc and gpt_classdata
    // have nothing to prepare here: the first needs a document from the list, the second is drawn
    // straight from the loaded object.
    if (documents.ADCList.empty()) {
        if (type == gpt_Layoutlist)
            PrepareLayoutListPicture(source->DataSourceName());
        else if (type != gpt_adc && type != gpt_classdata)
            picture->PreparePicture();
        return;
    }
    // Pages count from 1 and the list from 0, so page 3 takes entry 2. The 64-bit type keeps the
    // subtraction from overflowing.
    qint64 index = qint64(GetGraphActPage()) - 1;
    // A single document can be repeated on every page, for instance a logo; otherwise it appears
    // on page 1 only.
    if (documents.ADCList.size() == 1 && source->ShowSingleDocOnEveryPage())
        index = 0;
    if (index < 0 || index >= qint64(documents.ADCList.size())) {
        // The page has no document of its own. Clearing LastLoadedFile matters as well: on return
        // to a page with the earlier file, the name differs again, so the file is reloaded and the
        // problem cleared.
        source->ClearADCObject();
        documents.ActProblem = GetResMessage(kMsgTooFewDocuments);
        documents.LastLoadedFile.clear();
        return;
    }
    TADCObject& entry = *documents.ADCList[size_t(index)];
    switch (type) {
    case gpt_Layoutlist:
        documents.ActProblem.clear();
        source->SetDataSourceName(entry.ADC_NAME);
        PrepareLayoutListPicture(entry.ADC_NAME);
        break;
    case gpt_adc:
        // CheckADCPrepare works on CurrentADCObject, so the entry is set first. The cache is asked
        // before the preparation, which puts its result back there.
        source->CurrentADCObject = &entry;
        DOCUMENTS_FindCachedADCDATA(entry);
        CheckADCPrepare();
        break;
    default:
        // Preparing runs for both CalcDraw and DrawToDevice, so an unchanged name skips the load.
        // The name is noted before loading, so a failed file isn't tried again on each call and
        // its problem text stays.
        if (entry.ADC_NAME != documents.LastLoadedFile) {
            documents.ActProblem.clear();
            documents.LastLoadedFile = entry.ADC_NAME;
            CheckLoadGraphDisplayFile(entry.ADC_NAME);
        }
        break;
    }
}

void TKClass_DrawPicture::PrepareLayoutListPicture(const QString& Name)
{
    using namespace TK_DrawPicture_impl;
    // The picture that gets prepared is the one found in the layout list, not this element's own
    // node.
    if (auto* found = ObjectAs<TKClass_Picture>(GetLayoutListPictureByName(Name))) {
        GraphicADCs->ActProblem.clear();
        found->PreparePicture();
    } else {
        GraphicADCs->ActProblem = GetResMessageFmt(kMsgNotInLayoutList, {Name});
    }
}

void TKClass_DrawPicture::CheckLoadGraphDisplayFile(const QString& PictureName)
{
    using namespace TK_DrawPicture_impl;
    if (PictureName.isEmpty())
        return;
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source)
        return;
    // The two failures report different names: a file that can't be found is shown as it was asked
    // for, one that can't be opened with the path found for it.
    const QString fileName = FindPictureFile(PictureName, true);
    if (fileName.isEmpty()) {
        GraphicADCs->ActProblem = GetResMessageFmt(kMsgFileNotFound, {PictureName});
        return;
    }
    try {
        source->NewPictureFromFile(fileName);
        picture->PreparePicture();
    } catch (const std::exception&) {
        GraphicADCs->ActProblem = GetResMessageFmt(kMsgCannotOpen, {fileName});
    }
}

void TKClass_DrawPicture::CheckADCPrepare()
{
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    TADCObject* document = source ? source->CurrentADCObject : nullptr;
    if (!document)
        return;
    // The icon setting is copied to the document before the database prepares it.
    document->ADC_PRINTICON = source->PrintIcon();
    TPJO_Database* database = INFO_GetDatabase();
    if (!database)
        return;
    GraphicADCs->ActProblem.clear();
    database->DOCUMENTS_ADCPrepare(*document, AdcPo_GraphicDisplay | AdcPo_WithoutUnLoad);
    // Preparation may leave an information object in place of displayable data. Its text and
    // message number then become the current problem, though DrawToDevice still lets a gpt_adc
    // picture draw.
    if (const auto* info = dynamic_cast<const TADCInfo*>(document->ADC_PRDATA.get())) {
        GraphicADCs->ActProblem = info->ADC_Info;
        GraphicADCs->ActProblemMsgID = info->ADC_MsgID;
    }
    DOCUMENTS_CacheADCDATA(*document);
}

// ---------------------------------------------------------------------------------------------
// Calculation and drawing

void TKClass_DrawPicture::CalcDraw(TKolvexDC& CalcDC)
{
    // The picture is prepared before its effects, and the inherited calculation comes last.
    GraphicADCs->ActProblemMsgID = 0;
    PreparePictureElement();
    if (TKClass_Picture* picture = GetPicture())
        picture->PrepareEffects();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

void TKClass_DrawPicture::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*, const TKL_DrawOptions& DrawOptions,
                                       const TWO_System& World)
{
    using namespace TK_DrawPicture_impl;
    // A DXF export holds nothing of a picture.
    if (!DC)
        return;
    // Reset first, so that each early exit or failed attempt counts as not drawn.
    LastDrawOK = false;
    PreparePictureElement();
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source)
        return;
    const TGraphPictureType type = source->PictureType();
    const bool problem = !GraphicADCs->ActProblem.isEmpty();
    // A problem keeps the other types from drawing, since their picture may be missing or belong
    // to another page. Documents and class data are tried regardless.
    if (!problem || type == gpt_adc || type == gpt_classdata) {
        if (type == gpt_classdata) {
            TKClass_LoadedKolvexObject* frameObject = GetLoadedFrameObject();
            const TKClass_KolvexObject* object = frameObject ? frameObject->LoadedObject() : nullptr;
            if (object) {
                TKolvexDCGuard guard(*DC);
                const TKClass_PictureDrawOptions* options = picture->PictureDrawOptions();
                const TKClass_Line* line = options ? options->KolvexObjectLineStyle() : nullptr;
                if (line)
                    DC->SelectPen(line->CreatePen(World));
                LastDrawOK = object->TABLES_DrawKolvexClass(source->MacroDataSource(), &DC->Painter(),
                                                            DeviceRect(World.ConWRect(ExtR)));
            }
        } else {
            LastDrawOK = picture->WorldDrawDC(World, *DC, ExtR, DrawOptions);
        }
    }
    // A placeholder frame appears only when nothing was drawn and the options ask for it. An empty
    // source without a problem gets the empty colour and class data its own colour, even with a
    // problem; the rest get the error colour.
    if (LastDrawOK || !DrawOptionsShowNoData(DrawOptions))
        return;
    quint32 color = ErrorFrameColor;
    if (type == gpt_empty && !problem)
        color = EmptyFrameColor;
    else if (type == gpt_classdata)
        color = ClassDataFrameColor;
    DrawErrorFaks(*DC, World, color);
}

// ---------------------------------------------------------------------------------------------
// The previous version's picture elements

void InstallPictureOldElementConversion()
{
    // Registers the converter for KLOT_EPicture, so this function has to run before such elements
    // are converted. The picture parameters are taken over only if both objects have the expected
    // class and the new element has a picture node.
    InstallOldElementConversion(KLOT_EPicture, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* drawPicture = ObjectAs<TKClass_DrawPicture>(&element);
        auto* oldPicture = ObjectAs<TKLO_EPicture>(const_cast<TKLO_EBasis*>(&old));
        if (drawPicture && oldPicture && drawPicture->GetPicture())
            drawPicture->GetPicture()->CONV3TO5(oldPicture->PictParam);
    });
}
