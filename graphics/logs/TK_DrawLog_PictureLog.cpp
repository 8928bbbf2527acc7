// The borehole log as picture log (core photos of the document archive cut to the page's depth
// range) and the boundary markers of the ad-hoc layer editing.
#include "graphics/logs/TK_DrawLog.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADCPictureLog.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/logs/TK_DrawEditLayerBoundary.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TK_DrawLog_PictureLog_impl {
namespace {

constexpr quint16 kMsgRecalculation = 1494;
constexpr quint16 kMsgPrepareImage = 2772;
// "Limit exceeded": a page image larger than a raster picture may be.
constexpr quint16 kMsgLimitExceeded = 8587;
const QString kEditLayerName = QStringLiteral("edit layer");
constexpr quint32 kMarkerColor = 0x0000FF;
constexpr quint16 kMarkerWidth = 50;
// The link level of the documents of one object.
constexpr qint32 kLinkObject = 0;

qint32 Round(double value)
{
    return qint32(RoundHalfEven(value));
}

TADCPictureLogConfig ConfigOf(const TKClass_LogBoreholeDocuments& settings)
{
    TADCPictureLogConfig conf;
    conf.MaxWidthScale = settings.MaxWidthScale();
    conf.DisplayStatic = settings.DisplayStatic();
    conf.PosLeft = settings.PosLeft();
    conf.PosRight = settings.PosRight();
    conf.Align = quint8(settings.Align());
    if (const TKClass_LogBoreholeDocumentsHeader* header = settings.LogBoreholeDocumentsHeader()) {
        conf.DrawHeader = header->DrawHeader();
        conf.UserSelection = header->UserSelection();
        conf.PosTop = header->PosTop();
        conf.PosBottom = header->PosBottom();
        conf.HeaderPixel = header->Pixel;
    }
    return conf;
}

TKRect Normalised(const QRect& r)
{
    return TKRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ToQRect(const TKRect& r)
{
    return QRect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::abs(r.Right - r.Left),
                 std::abs(r.Bottom - r.Top));
}

} // namespace
} // namespace TK_DrawLog_PictureLog_impl

// ---------------------------------------------------------------------------------------------
// Collecting the photos

void TKClass_DrawLog::CreatePictureLog()
{
    TKClass_LoadedKolvexObject* frame = GetLoadedFrameObject();
    TKClass_KolvexObject* object = frame ? frame->LoadedObject() : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    const TKClass_Log* log = LogParams();
    if (!object || !database || !log || !GraphicADCs)
        return;
    TADCGraphicADCs& documents = *GraphicADCs;
    if (!DOCUMENTS_PrepareADCObjects(TK_DrawLog_PictureLog_impl::kLinkObject, frame->ObjectINVID(), documents))
        return;
    const QString source = log->LogDataSource() ? log->LogDataSource()->DocumentSource() : QString();
    DOCUMENTS_PrepareADCList(object->TRANSLATE_GeneralData(source, to_WithOutReformat, frame->LanguageID()), documents);
    documents.KeepImagesOnly();
    database->DOCUMENTS_LoadBoreholeImageDescriptions(documents.ADCList);
    std::vector<TADCObject*> list;
    for (const std::unique_ptr<TADCObject>& document : documents.ADCList)
        list.push_back(document.get());
    database->DOCUMENTS_ADCPrepareList(list, AdcPo_GraphicDisplay | AdcPo_WithoutUnLoad);
    documents.RemoveEmptyPictures();
    documents.RotateImages();
}

// ---------------------------------------------------------------------------------------------
// Page images

TADCPictureLogPage* TKClass_DrawLog::PictureLogNeeded(qint32 ThePage, double BegPage, double EndPage)
{
    using namespace TK_DrawLog_PictureLog_impl;
    const TKClass_Log* log = LogParams();
    TKClass_LogBoreholeDocuments* settings = log ? log->LogBoreholeDocuments() : nullptr;
    if (!GraphicADCs || GraphicADCs->ADCList.empty() || !settings)
        return nullptr;
    TADCGraphicADCs& documents = *GraphicADCs;
    TADCSortedPictureLog sorted;
    for (const std::unique_ptr<TADCObject>& document : documents.ADCList)
        sorted.Add(document.get());
    TADCPictureLogConfig conf = ConfigOf(*settings);
    TADCPictureLogPage* page = documents.PictureLogPages.FindPage(ThePage, BegPage, EndPage);
    QImage image;
    if (!page) {
        TKActionScope action(kMsgRecalculation, 1);
        KolvexInteraction().SetActionRes(kMsgPrepareImage);
        page = documents.PictureLogPages.AddPage(ThePage, BegPage, EndPage);
        double begin = BegPage;
        if (sorted.GetFirstPicture(BegPage, EndPage)) {
            if (sorted.PreparePageImage(image, conf, BegPage, EndPage)) {
                while (TADCObject* photo = sorted.FindPicture(begin, EndPage))
                    photo->ADC_PicLogInfo->FillImage(*photo, image, BegPage, EndPage, conf);
                page->SetImage(image);
            } else {
                EKolvexError problem = EKolvexError::CreateRes(kMsgLimitExceeded);
                problem.AddErrorLine(UserClassName());
                AddGraphException(problem);
            }
        }
    }
    if (conf.DrawHeader && !documents.PictureLogPages.Header) {
        if (image.isNull())
            image = page->Image();
        const double firstBegin = GetPageBeg(1);
        const double firstEnd = GetPageEnd(1);
        documents.PictureLogPages.AddHeader(sorted.GetFirstPicture(firstBegin, firstEnd), image.width(), image.height(),
                                            firstBegin, firstEnd, conf);
        if (TKClass_LogBoreholeDocumentsHeader* header = settings->LogBoreholeDocumentsHeader())
            header->Pixel = conf.HeaderPixel;
    }
    return page;
}

bool TKClass_DrawLog::PictureLogCut(TKClass_LogBoreholeDocuments& Settings, const QSize& Image, const QRect& Destination,
                                    QRect& Source, QRect& Target)
{
    using namespace TK_DrawLog_PictureLog_impl;
    Settings.DisplayWidth = 0;
    Settings.NewLeft = 0;
    Settings.MaxCutLeft = 0;
    if (Image.isEmpty())
        return false;
    if (Settings.AlignFull()) {
        Source = QRect(QPoint(0, 0), Image);
        Target = Destination;
        return !Destination.isEmpty();
    }
    // A page range that maps to less than one unit has no height to scale by.
    if (Destination.height() <= 0 || Destination.width() <= 0)
        return false;
    const qint32 displayWidth =
        std::min(Image.width(), Round(double(Image.height()) * Destination.width() / Destination.height()));
    Settings.DisplayWidth = displayWidth;
    Settings.NewLeft = std::clamp(Settings.CutLeft(), 0, Image.width() - displayWidth);
    Settings.MaxCutLeft = Image.width() - displayWidth;
    Source = QRect(Settings.NewLeft, 0, displayWidth, Image.height());
    TKRect fitted = Normalised(Destination);
    FitRectByType(Image.height(), displayWidth, Settings.Align(), fitted);
    Target = ToQRect(fitted);
    return displayWidth > 0;
}

void TKClass_DrawLog::DrawPictureLog(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                                     const TKL_DrawOptions& DrawOpt, qint32 ThePage, double BegPage, double EndPage)
{
    using namespace TK_DrawLog_PictureLog_impl;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Log* log = LogParams();
    TKClass_LogBoreholeDocuments* settings = log ? log->LogBoreholeDocuments() : nullptr;
    TADCPictureLogPage* page = PictureLogNeeded(ThePage, BegPage, EndPage);
    if (!page || !basic || !settings || !GetGroupScaleProperties())
        return;
    qint32 top = 0;
    qint32 bottom = 0;
    if (!CalculateLayerY(top, bottom, GetOutScaleFromFrame(), EndPage, BegPage, EndPage, BegPage, ThePage))
        return;
    settings->PageRect = QRect(ExtR.Left, top, ExtR.Right - ExtR.Left, bottom - top);
    settings->FrameRect = settings->PageRect;
    const QImage image = page->Image();
    if (DrawDC && !image.isNull()) {
        const QRect destination = ToQRect(World.ConWRect(Normalised(settings->PageRect)));
        QRect source;
        QRect target;
        if (PictureLogCut(*settings, image.size(), destination, source, target)) {
            QPainter& painter = DrawDC->Painter();
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, image, source);
            const TKClass_LogBoreholeDocumentsHeader* headerSettings = settings->LogBoreholeDocumentsHeader();
            const TADCPictureLogHeader* header = GraphicADCs->PictureLogPages.Header.get();
            if (headerSettings && headerSettings->DrawHeader() && header && !header->HeaderImage.isNull() &&
                (headerSettings->RepeatHeader() || ThePage == 1)) {
                const QImage& strip = header->HeaderImage;
                const qint32 height = Round(double(target.height()) / image.height() * strip.height());
                QRect headerSource = settings->AlignFull() ? QRect(QPoint(0, 0), strip.size())
                                                           : QRect(settings->NewLeft, 0, settings->DisplayWidth,
                                                                   strip.height());
                TKRect headerTarget{target.left(), target.top() - height, target.left() + target.width(), target.top()};
                if (!settings->AlignFull())
                    FitRectByType(headerSource.height(), headerSource.width(), settings->Align(), headerTarget);
                painter.drawImage(ToQRect(headerTarget), strip, headerSource);
            }
            painter.restore();
        }
    }
    // The frame, also around an empty page.
    TKOwned<TKClass_DrawRectangle> frame = TK_Kolvex::CreateRoot<TKClass_DrawRectangle>();
    frame->SimpleRectangleOut(this, basic->Layer(), DrawDC, ParentClass, World, settings->SignOutLine(), DrawOpt,
                              Normalised(settings->FrameRect));
}

// ---------------------------------------------------------------------------------------------
// Boundary markers

void TKClass_DrawLog::BuildGraphicSubElements()
{
    using namespace TK_DrawLog_PictureLog_impl;
    TKClass_GraphicObjects* objects = GetGraphObjects();
    TKClass_GraphicBasic* basic = Basic();
    if (!objects || !basic)
        return;
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        auto* marker = ObjectAs<TKClass_DrawEdit_LayerBoundary>(objects->Element(i));
        if (marker && marker->ParentKolvex == this)
            objects->FreeItem(marker);
    }
    if (!CalcOK || !DINPics || DINPics->IsEmpty() || !GetGroupScaleProperties())
        return;
    if (GetGraphLayerNumber(kEditLayerName) != basic->Layer())
        return;
    const double a = GetPageBeg(1);
    const double b = GetPageEnd(1);
    const double outScale = GetOutScaleFromFrame();
    if (outScale <= 0)
        return;
    qint32 c = 0;
    for (qsizetype i = 0; i < DINPics->Count(); ++i) {
        const double bottom = DINPics->Item(i).LG;
        if (!(bottom > a && bottom <= b))
            continue;
        const qint32 h = Round((bottom - a) / outScale);
        auto* marker = ObjectAs<TKClass_DrawEdit_LayerBoundary>(
            objects->AddClassToCollection(ClassOf<TKClass_DrawEdit_LayerBoundary>()));
        if (!marker)
            return;
        TKClass_GraphicBasic* placement = marker->Basic();
        placement->SetXPos(basic->XPos());
        placement->SetYPos(basic->YPos() + c);
        placement->SetXWide(basic->XWide());
        placement->SetYWide(h - c);
        placement->SetLayer(basic->Layer());
        marker->SetFixedHorizontal(true);
        if (TKClass_Line* outline = marker->OutLine()) {
            outline->SetColor(qint32(kMarkerColor));
            outline->SetWidthHMM(kMarkerWidth);
        }
        marker->LayerIndex = qint32(i);
        marker->PageBeg = a;
        marker->BoreholeTop = basic->YPos();
        marker->OutScale = outScale;
        marker->PicLayerBottom = bottom;
        marker->SetExtention();
        // The log owns the marker's link: the collection frees it as a generated sub-element.
        marker->ParentKolvex = this;
        c = h;
    }
}

// ---------------------------------------------------------------------------------------------
// Ad-hoc layer editing

void TKClass_DrawLog::AdHocLayerEdit_Init(const QString& LTPDesc, const QString& SVDesc, TKClass_DrawLog* TemplateDrawLog)
{
    TKClass_Log* log = LogParams();
    if (!log)
        return;
    log->ResetProperties();
    const TKClass_Log* templateLog = TemplateDrawLog ? TemplateDrawLog->LogParams() : nullptr;
    if (templateLog) {
        if (log->LogDataSource() && templateLog->LogDataSource())
            log->LogDataSource()->AssignClass(templateLog->LogDataSource());
        if (log->LogGraphic() && templateLog->LogGraphic())
            log->LogGraphic()->AssignClass(templateLog->LogGraphic());
        if (log->LogText() && templateLog->LogText())
            log->LogText()->AssignClass(templateLog->LogText());
    }
    if (TKClass_LogDataSource* source = log->LogDataSource())
        source->SetDataSource(SVDesc);
    if (TKClass_LogGraphic* graphic = log->LogGraphic())
        graphic->SetDrawType(dlogdt_Borhole);
    TKClass_LogLayers* layers = log->LogLayers();
    if (layers)
        layers->SetLogWidthAuto(false);
    TKClass_LogText* text = log->LogText();
    TKClass_LogTextOptions* options = text ? text->LogTextOptions() : nullptr;
    TKClass_LogTextMacro* macro = text ? text->LogTextMacro() : nullptr;
    if (options) {
        options->SetDrawDepth(false);
        options->SetDrawData(false);
    }
    if (macro)
        macro->SetIgnoreUnknownFields(true);
    if (templateLog)
        return;
    TKClass_SubLayers* subLayers = layers ? layers->SubLayers() : nullptr;
    if (subLayers)
        subLayers->SetDrawSubLayers(true);
    if (macro)
        macro->SetTextType(TWB_WhatText::Klartext);
    const auto merge = [](TKClass_LayerSignLevel* level) {
        if (!level)
            return;
        level->SetLevelType(dlogsl_merge);
        level->SetBackColorLevel(2);
        level->SetSignLevel(1);
    };
    if (LTPDesc.compare(QStringLiteral("ABDBVOSK"), Qt::CaseInsensitive) == 0 ||
        LTPDesc.compare(QStringLiteral("AWTHXVN"), Qt::CaseInsensitive) == 0) {
        merge(layers && layers->MainLayers() ? layers->MainLayers()->LayerSignLevel() : nullptr);
        TKClass_SubLayersVOSK* vosk = subLayers ? subLayers->SubLayersVOSK() : nullptr;
        merge(vosk && vosk->SubLayersVOSKLayers() ? vosk->SubLayersVOSKLayers()->LayerSignLevel() : nullptr);
    } else if (LTPDesc.compare(QStringLiteral("K1BORLOG"), Qt::CaseInsensitive) == 0 && macro) {
        macro->SetTextType(TWB_WhatText::DIN);
    }
}
