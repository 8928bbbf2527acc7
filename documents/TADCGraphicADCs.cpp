/*
 * Holds a list of document copies and narrows it to what can be shown as raster pictures.
 * KeepImagesOnly goes by the document type alone, so it needs no prepared data, while
 * RemoveEmptyPictures and RotateImages read the image in ADC_PRDATA and have an effect only once
 * that is prepared. RemoveEmptyPictures called before preparation would empty the list.
 */
#include "documents/TADCGraphicADCs.h"

#include "documents/TADCObject.h"

#include <QtGui/QTransform>

#include <algorithm>
#include <array>

namespace TADCGraphicADCs_impl {
namespace {

constexpr std::array<const char16_t*, 8> kRasterTypes = {u"JPEG", u"JPG", u"BMP", u"PNG",
                                                         u"TIFF", u"ICO", u"PCX", u"TIF"};

bool isImage(const TADCObject& document)
{
    return std::any_of(kRasterTypes.begin(), kRasterTypes.end(),
                       [&](const char16_t* type) { return document.IsFileType(QString::fromUtf16(type)); });
}

bool hasPicture(const TADCObject& document)
{
    // The cast of a null pointer gives null, so an unprepared document counts as having no
    // picture, just like one with prepared content of another kind.
    const auto* image = dynamic_cast<const TADCImageData*>(document.ADC_PRDATA.get());
    return image && !image->Image.isNull();
}

} // namespace
} // namespace TADCGraphicADCs_impl

TADCGraphicADCs::TADCGraphicADCs() = default;
TADCGraphicADCs::~TADCGraphicADCs() = default;

// The owner key in ADCObjectsPRJID and ADCObjectsINVID is kept.
void TADCGraphicADCs::Clear()
{
    ADCList.clear();
    ForeignADCIDs.Clear();
    ActProblem.clear();
    ActProblemMsgID = 0;
    LastLoadedFile.clear();
    PictureLogPages.ClearPages();
}

void TADCGraphicADCs::ClearPictureLogPages()
{
    PictureLogPages.Clear();
}

void TADCGraphicADCs::RotateImages()
{
    for (const std::unique_ptr<TADCObject>& document : ADCList) {
        if (!document || !document->ADC_PicLogInfo || document->ADC_PicLogInfo->Angle % 360 == 0)
            continue;
        auto* image = dynamic_cast<TADCImageData*>(document->ADC_PRDATA.get());
        if (!image || image->Image.isNull())
            continue;
        // The corners the rotation uncovers stay transparent.
        const QImage source = image->Image.convertToFormat(QImage::Format_ARGB32);
        // The image grows to the bounding box of the turned one: 100 x 50 at 90 degrees becomes 50
        // x 100. Angle is not reset, so a second call turns the picture again.
        image->Image = source.transformed(QTransform().rotate(document->ADC_PicLogInfo->Angle));
    }
}

void TADCGraphicADCs::KeepImagesOnly()
{
    std::erase_if(ADCList, [](const std::unique_ptr<TADCObject>& document) {
        return !document || !TADCGraphicADCs_impl::isImage(*document);
    });
}

void TADCGraphicADCs::RemoveEmptyPictures()
{
    std::erase_if(ADCList, [](const std::unique_ptr<TADCObject>& document) {
        return !document || !TADCGraphicADCs_impl::hasPicture(*document);
    });
}
