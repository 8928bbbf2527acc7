#include "documents/TADCGraphicADCs.h"

#include "documents/TADCObject.h"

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
    const auto* image = dynamic_cast<const TADCImageData*>(document.ADC_PRDATA.get());
    return image && !image->Image.isNull();
}

} // namespace
} // namespace TADCGraphicADCs_impl

TADCGraphicADCs::TADCGraphicADCs() = default;
TADCGraphicADCs::~TADCGraphicADCs() = default;

void TADCGraphicADCs::Clear()
{
    ADCList.clear();
    ForeignADCIDs.Clear();
    ActProblem.clear();
    ActProblemMsgID = 0;
    LastLoadedFile.clear();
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
