// The quick view of a graphic document: the live quick-view settings of a quick layout, their
// handlers, and the thumbnails of layout lists.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <cmath>

namespace TK_GraphicQuickView_impl {
namespace {

// The settings the document, its layers and its site plan handle, by class id (their classes are
// registered by the frame settings and the site-plan library).
constexpr quint16 kQVCLayersClassID = QVCLayersClassID;
// Changes to this setting are passed to the site-plan model by QView_DoPropChange instead of to
// the elements.
constexpr quint16 kQVCSiteplanScaleClassID = 1076;
constexpr quint16 kQVCCoordinatesClassID = QVCCoordinatesClassID;
// Property numbers inside the coordinates setting, used both to load the values from the document
// parameters and to write them back.
constexpr quint8 kCoordinatesX = 1;
constexpr quint8 kCoordinatesY = 2;

// The action code of a changed page size.
constexpr quint16 kActionPageSize = 263;

// The thumbnail area.
constexpr qint32 kThumbLeft = 5;
constexpr qint32 kThumbTop = 5;
constexpr qint32 kThumbRight = 230;
constexpr qint32 kThumbBottom = 195;
// Added on all four sides of the fitted page, so the finished image is larger than the fitted
// rectangle by twice this value in each direction.
constexpr qint32 kThumbBorder = 5;
constexpr int kPngCompression = 3;

const QString kSearchX = QStringLiteral("SearchX");
const QString kSearchY = QStringLiteral("SearchY");

bool isSetting(const TK_Kolvex* setting, quint16 classID)
{
    return setting && setting->IsClassType(classID);
}

bool isObjectFrame(const TKClass_GraphicElementar& element)
{
    const quint16 kind = ElementKindOf(element);
    return kind == KLOT_SObjectFrame || kind == KLOT_MObjectFrame;
}

// A coordinate written back as an extra parameter: up to 12 significant digits, ".", trailing
// zeros cut, whatever the user's settings.
QString coordinateText(double value)
{
    // The point as decimal sign matches coordinateValue, so text written here can be read back
    // under any locale.
    return FloatToTextGeneral(value, 12, 0, u'.');
}

double coordinateValue(const QString& text)
{
    // Blank text, text that is no number, and infinite or undefined values all become 0, so a
    // setting never receives a value that is not finite.
    double value = 0;
    return TryTextToFloat(QStringView(TrimText(text)), u'.', value) && std::isfinite(value) ? value : 0;
}

} // namespace
} // namespace TK_GraphicQuickView_impl

using namespace TK_GraphicQuickView_impl;

// ---------------------------------------------------------------------------------------------
// Settings

TKClass_QVConfigs* TKClass_Graphic::QView_Configs() const
{
    // Null when any link of the chain is missing. A result that is not null therefore proves that
    // the configuration and its class list exist, which QView_CreateClasses relies on.
    const TKClass_GraphicQVConfig* config = GetQVConfig();
    const TKClass_GraphicQVClasses* classes = config ? config->GraphicQVClasses() : nullptr;
    return classes ? classes->QVConfigs() : nullptr;
}

void TKClass_Graphic::QView_PrepareGraphic()
{
    // The settings are rebuilt and filled before the thumbnail is drawn. Clearing first drops the
    // cached image, and the document counts as a quick layout from the last step on.
    K4_ResetAllSelection();
    QView_RefreshClasses();
    QView_ClearThumb();
    QView_CreateThumb();
    SetIsQuickLayout(true);
}

void TKClass_Graphic::QView_CreateClasses()
{
    TKClass_QVConfigs* configs = QView_Configs();
    if (!configs)
        return;
    // All live settings are freed here, so pointers to settings obtained earlier are no longer
    // valid after this call.
    configs->FreeAll();
    const TKClass_GraphicQVClasses* classes = GetQVConfig()->GraphicQVClasses();
    for (qsizetype i = 0; i < classes->Count(); ++i) {
        const TKClass_GraphicQVClass* entry = classes->QVClass(i);
        // Class ids that are not registered yield no class and are skipped.
        const TK_KolvexClass cls = entry ? GetKolvexClass(entry->QVClassID()) : TK_KolvexClass();
        if (!cls)
            continue;
        // The setting has to exist before its handler can be sought, because the handlers are
        // asked with the instance itself. One that nobody handles is removed again, so the user is
        // not offered a setting without effect.
        TK_Kolvex* setting = configs->AddClassToCollection(cls);
        if (setting && !QView_GetQVClassHandler(setting))
            configs->FreeCollectionItem(setting);
    }
}

bool TKClass_Graphic::QView_PrepareClass(TK_Kolvex* Setting)
{
    if (!Setting)
        return false;
    // Filling the coordinates does not end the method; the elements are still asked afterwards. A
    // missing parameter reads as empty text and gives 0.
    if (isSetting(Setting, kQVCCoordinatesClassID) && AdHocSpecialFunctionDOSVGeothermic()) {
        Setting->SetPVReal(kCoordinatesX, coordinateValue(QView_ExtParameter(kSearchX)));
        Setting->SetPVReal(kCoordinatesY, coordinateValue(QView_ExtParameter(kSearchY)));
    }
    if (const TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        // The first element that reports true ends the search, so the order of the elements
        // decides when several could fill the setting. The site-plan model is asked last.
        for (TKClass_GraphicElementar* element : objects->AllElements()) {
            if (element->QView_PrepareConfigClass(Setting))
                return true;
        }
    }
    return SectionSitePlanModel().SitePlanQVPrepareConfigClass(*this, Setting);
}

void TKClass_Graphic::QView_PrepareClasses()
{
    if (TKClass_QVConfigs* configs = QView_Configs()) {
        for (qsizetype i = 0; i < configs->Count(); ++i)
            QView_PrepareClass(configs->CollectionItemClass(i));
    }
}

void TKClass_Graphic::QView_PrepareInternalClasses()
{
    QView_PrepareClasses();
}

void TKClass_Graphic::QView_RefreshClasses()
{
    // New settings hold no values from the document yet, so creating them must come before
    // preparing them.
    QView_CreateClasses();
    QView_PrepareClasses();
}

TK_Kolvex* TKClass_Graphic::QView_GetQVClassHandler(TK_Kolvex* QVSetting)
{
    // The candidates are asked in a fixed order: the document for coordinates, the layers, the
    // elements, and last the site-plan model. The first one that accepts wins, and null makes
    // QView_CreateClasses drop the setting.
    if (!QVSetting)
        return nullptr;
    if (isSetting(QVSetting, kQVCCoordinatesClassID) && AdHocSpecialFunctionDOSVGeothermic())
        return this;
    if (isSetting(QVSetting, kQVCLayersClassID)) {
        // The layers take the setting only if they have quick-view layers; otherwise the search
        // goes on with the elements.
        if (TKClass_GraphicLayers* layers = GetGraphicLayers(); layers && layers->Layers() && layers->Layers()->HasQVCLayers())
            return layers;
    }
    if (const TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        for (TKClass_GraphicElementar* element : objects->AllElements()) {
            if (TKClass_GraphicElementar* handler = element->QView_IAmQVClassHandler(QVSetting))
                return handler;
        }
    }
    return SectionSitePlanModel().SitePlanQVClassHandler(*this, QVSetting);
}

void TKClass_Graphic::QView_DoPropChange(TK_Kolvex* Setting, quint16 ActionCode)
{
    if (!Setting)
        return;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    // The action code is tested before the class of the setting, so a changed page size takes this
    // branch for any setting.
    if (ActionCode == kActionPageSize) {
        SetNewPage();
        IsBadGraph = false;
    } else if (auto* selection = ObjectAs<TKClass_QVC_SelectionSelElement>(Setting)) {
        // Selectors sit on the children of object frames, so the search goes one level into each
        // frame.
        for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
            TKClass_GraphicElementar* frame = objects->Element(i);
            const TKClass_GraphicObjects* children = frame && isObjectFrame(*frame)
                                                         ? TKClass_GraphicObjects::GroupObjectsOf(frame)
                                                         : nullptr;
            for (qsizetype c = 0; children && c < children->Count(); ++c) {
                TKClass_GraphicElementar* child = children->Element(c);
                // Only a child that reports a change is redrawn. Its own pictures are rebuilt
                // before the elements depending on it are refreshed, so these can pick up the new
                // state.
                if (child && child->QView_SelectorParamChange(selection->SelectorName(), selection->Param())) {
                    child->CreateElementPicturesCalcDrawDC();
                    child->RefreshDependingElements();
                }
            }
        }
    } else if (isSetting(Setting, kQVCCoordinatesClassID)) {
        // Both coordinates are stored in the document parameters before the frame is refreshed, so
        // a refresh that reads them finds the new values.
        QView_SetExtParameter(kSearchX, coordinateText(Setting->GetPVReal(kCoordinatesX)));
        QView_SetExtParameter(kSearchY, coordinateText(Setting->GetPVReal(kCoordinatesY)));
        for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
            TKClass_GraphicElementar* element = objects->Element(i);
            if (element && ElementKindOf(*element) == KLOT_SObjectFrame) {
                element->DATA_RefreshFrameData();
                // Only the first single-object frame is refreshed.
                break;
            }
        }
    } else if (isSetting(Setting, kQVCSiteplanScaleClassID)) {
        SectionSitePlanModel().SitePlanQVDoPropChange(*this, Setting, ActionCode);
    } else if (objects) {
        // Unlike QView_GetQVClassHandler, which stops at the first match, this passes the change
        // to each element that handles the setting.
        for (TKClass_GraphicElementar* element : objects->AllElements()) {
            if (element->QView_IAmQVClassHandler(Setting))
                element->QView_DoPropChange(Setting, ActionCode);
        }
    }
    // Runs after every branch, whichever one handled the change.
    SetGRLPagesC();
}

void TKClass_Graphic::QView_AllParamsToGraphic()
{
    if (TKClass_QVConfigs* configs = QView_Configs()) {
        // Action code 0 stands for no particular action, so the page-size branch is not taken and
        // each setting is applied according to its class.
        for (qsizetype i = 0; i < configs->Count(); ++i)
            QView_DoPropChange(configs->CollectionItemClass(i), 0);
    }
}

void TKClass_Graphic::QView_GetQVClassHandlerNames(TK_Kolvex* Setting, const TKL_OTypeSet& Kinds, TStringList& List)
{
    // Duplicates are accepted because several elements can share a class name, and each needs its
    // own entry with its own object.
    List.SetSorted(true);
    List.SetDuplicates(TStringList::dupAccept);
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects || !Setting)
        return;
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        const quint16 kind = ElementKindOf(*element);
        // The kind is compared with the size of the set before it is tested, so a kind beyond the
        // set is left out instead of being looked up out of range.
        if (kind < Kinds.size() && Kinds.test(kind) && element->QView_IAmQVClassHandler(Setting))
            List.AddObject(element->UserClassName(), element);
    }
}

void TKClass_Graphic::QView_GetQVSelectorNames(TK_Kolvex* SelectionSetting, TStringList& List)
{
    List.SetSorted(true);
    // A selector name found in several frames appears once, unlike in the list of handler names.
    List.SetDuplicates(TStringList::dupIgnore);
    if (const TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TKClass_GraphicElementar* frame = objects->Element(i);
            const TKClass_GraphicObjects* children = frame && isObjectFrame(*frame)
                                                         ? TKClass_GraphicObjects::GroupObjectsOf(frame)
                                                         : nullptr;
            for (qsizetype c = 0; children && c < children->Count(); ++c) {
                if (TKClass_GraphicElementar* child = children->Element(c))
                    child->QView_HasQVSelectors(&List);
            }
        }
    }
    if (auto* selection = ObjectAs<TKClass_QVC_SelectionSelElement>(SelectionSetting)) {
        // The setting is tied to the object listed under its selector name. If the name is no
        // longer offered, the instance becomes null and no old pointer stays behind.
        qsizetype index = 0;
        selection->SelectorInstance = List.Find(selection->SelectorName(), index)
                                          ? static_cast<TK_Kolvex*>(List.Objects(index))
                                          : nullptr;
    }
}

QString TKClass_Graphic::QView_ExtParameter(const QString& Name) const
{
    // A document without extra parameters gives an empty text, the same as an empty value.
    const TKClass_GraphicExtConfig* config = GetGraphicExtConfig();
    const TKClass_StringList* parameters = config ? config->GraphicExtParameters() : nullptr;
    return parameters ? parameters->GetValue(Name) : QString();
}

void TKClass_Graphic::QView_SetExtParameter(const QString& Name, const QString& Value)
{
    const TKClass_GraphicExtConfig* config = GetGraphicExtConfig();
    // Without a parameter list the value is dropped silently.
    if (TKClass_StringList* parameters = config ? config->GraphicExtParameters() : nullptr)
        parameters->SetValue(Name, Value);
}

// ---------------------------------------------------------------------------------------------
// Thumbnails

void TKClass_Graphic::QView_CreateThumb()
{
    // The old image goes first, so leaving early below means no thumbnail rather than an outdated
    // one.
    ThumbBitmap = QImage();
    const TKRect fitted = GetFittedGraphicRect(kThumbLeft, kThumbTop, kThumbRight, kThumbBottom);
    // The fitted rectangle already lies inside the thumbnail area; the border is added around its
    // size. A fit of 5, 5, 139, 195 gives an image of 144 by 200 pixels, with the page area again
    // at 5, 5, 139, 195.
    const qint32 width = fitted.Right - fitted.Left + 2 * kThumbBorder;
    const qint32 height = fitted.Bottom - fitted.Top + 2 * kThumbBorder;
    if (width <= 0 || height <= 0)
        return;
    QImage bitmap(width, height, QImage::Format_RGB888);
    bitmap.setDotsPerMeterX(3780);   // 96 dpi
    bitmap.setDotsPerMeterY(3780);
    bitmap.fill(Qt::white);
    const TKRect area{kThumbBorder, kThumbBorder, width - kThumbBorder, height - kThumbBorder};
    const TWO_System world = InitStretchDraw(area, true);
    {
        // The page outline with its two-pixel shadow.
        QPainter painter(&bitmap);
        // Two pixels are left free at the right and bottom for the shadow. An area from 5 to 139
        // gives a page 132 pixels wide, and its shadow, shifted by 2, ends with the area.
        const QRect page(area.Left, area.Top, area.Right - area.Left - 2, area.Bottom - area.Top - 2);
        painter.fillRect(page.translated(2, 2), Qt::darkGray);
        painter.fillRect(page, Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel outline is drawn one pixel beyond the given width and height, so the
        // rectangle is reduced by one to keep it on the page.
        painter.drawRect(page.adjusted(0, 0, -1, -1));
    }
    {
        // The painter above is closed by its own block, since an image can have only one active
        // painter at a time. This block likewise ends the drawing before the image is moved into
        // the member.
        TKolvexDC dc(&bitmap);
        TKL_DrawOptions options;
        InitDrawOptions(ActLayer(), options);
        options.DrawGroup = false;
        options.ClipRect = GetFullPageRect();
        DrawAll(&dc, nullptr, options, world);
    }
    ThumbBitmap = std::move(bitmap);
}

bool TKClass_Graphic::QView_HasStoredThumbNeeded() const
{
    const TKClass_GraphicQVConfig* config = GetQVConfig();
    const TKClass_Picture* thumb = config ? config->Thumb() : nullptr;
    const TKClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    // Only this picture type counts as a stored thumbnail; QView_MakeStoredThumb sets it after
    // writing the data.
    return source && source->PictureType() == gpt_mcm;
}

const QImage& TKClass_Graphic::QView_ThumbNeeded()
{
    // The cached image is used first, then the stored picture, and drawing is the last resort.
    // Stored data that cannot be decoded leaves the cache empty and so also leads to drawing.
    if (ThumbBitmap.isNull() && QView_HasStoredThumbNeeded()) {
        const TKClass_PictureDataSource* source = GetQVConfig()->Thumb()->PictureDataSource();
        if (const TKolvexStream* data = source->PictureData()) {
            QImage image;
            if (image.loadFromData(data->Bytes()))
                ThumbBitmap = image.convertToFormat(QImage::Format_RGB888);
        }
    }
    if (ThumbBitmap.isNull())
        QView_CreateThumb();
    // The reference is to the cached member, so a later clear or redraw changes what the caller
    // sees. The image can still be null when the page gives no drawable size.
    return ThumbBitmap;
}

QImage TKClass_Graphic::QView_CallThumbNeeded()
{
    // Returned by value, so the caller's image stays as it is when the cache is cleared later.
    return QView_ThumbNeeded();
}

void TKClass_Graphic::QView_ClearThumb()
{
    // Clears the cache only; with a stored picture present, the next request loads that one
    // instead of drawing.
    ThumbBitmap = QImage();
}

void TKClass_Graphic::QView_ClearThumbFull()
{
    // The stored picture is cleared along with the cache, so that an outdated one is not loaded
    // again.
    QView_ClearThumb();
    const TKClass_GraphicQVConfig* config = GetQVConfig();
    if (TKClass_Picture* thumb = config ? config->Thumb() : nullptr) {
        if (TKClass_PictureDataSource* source = thumb->PictureDataSource())
            source->ClearPicture();
    }
}

void TKClass_Graphic::QView_MakeStoredThumb()
{
    const TKClass_GraphicQVConfig* config = GetQVConfig();
    TKClass_Picture* thumb = config ? config->Thumb() : nullptr;
    TKClass_PictureDataSource* source = thumb ? thumb->PictureDataSource() : nullptr;
    if (!source)
        return;
    // Drawn afresh on purpose of storing, without regard to a cached or stored image.
    QView_CreateThumb();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(kPngCompression);
        // Encoding goes to a separate buffer first, so a failure here leaves the picture stored
        // earlier untouched.
        if (ThumbBitmap.isNull() || !writer.write(ThumbBitmap))
            return;
    }
    // Called before the stream is fetched; the stream is checked for null all the same.
    source->PictureDataNeeded();
    TKolvexStream* data = source->PictureData();
    if (!data)
        return;
    // Emptying the stream first keeps the tail of a longer earlier picture from remaining behind
    // the new bytes.
    data->Clear();
    data->write(bytes);
    source->SetPictureType(gpt_mcm);
    source->SetPictureSubType(kifmt_png);
    source->ClearPRDATA();
}

// ---------------------------------------------------------------------------------------------
// Multi-object frames

void TKClass_Graphic::QView_SetSelectedObjectIDsToMFrames(const QString& ObjectID)
{
    // Only stores the selection in the frames' parameters; the redrawing is a separate call to
    // QView_RedrawAllMFrameDataSequences.
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = dynamic_cast<TKClass_MObjectFrame*>(objects->Element(i));
        if (TKClass_MObjectFrameParams* params = frame ? frame->FrameParams() : nullptr)
            params->CurrentSelectedObjectINVID = ObjectID;
    }
}

bool TKClass_Graphic::QView_RedrawAllMFrameDataSequences()
{
    // The old update rectangle is emptied before any frame redraws.
    K4_UpdRectOld = TKRect();
    bool redrawn = false;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        // The call stands before the "or", so each multi-object frame is redrawn even after an
        // earlier one has reported true. In the other order the first success would skip the rest.
        if (auto* frame = dynamic_cast<TKClass_MObjectFrame*>(objects->Element(i)))
            redrawn = frame->RedrawAllMFrameDataSequences() || redrawn;
    }
    return redrawn;
}
