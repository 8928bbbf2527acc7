// A document taken out of its layout list keeps the list's pictures its picture elements show:
// their bytes move into the elements' own picture sources.
#include "graphics/document/TK_Graphic.h"

#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"

namespace TK_Graphic_LayoutListPictures_impl {
namespace {

// The picture of the list's entry named exactly so (as drawing looks it up); none.
const TKClass_Picture* ListPicture(const TKClass_LayoutList& list, const QString& name)
{
    const TKClass_LayoutListPictures* pictures = list.LayoutListPictures();
    for (qsizetype i = 0; pictures && i < pictures->Count(); ++i) {
        const TKClass_LayoutListPicture* entry = pictures->Entry(i);
        if (entry && entry->PictureName() == name)
            return entry->Picture();
    }
    return nullptr;
}

// Copies the bytes, type and subtype of the list's picture into the element's source and drops
// the link to the list. Without bytes in the list the element is left as it is.
void TakeOver(TKClass_PictureDataSource& target, const TKClass_PictureDataSource& found)
{
    const TKolvexStream* data = found.PictureData();
    if (!data || data->Size() == 0)
        return;
    const QByteArray bytes = data->Bytes();
    target.ClearPRDATA();
    target.PictureDataNeeded();
    TKolvexStream* own = target.PictureData();
    own->Clear();
    own->write(bytes);
    own->seek(0);
    target.SetPictureType(found.PictureType());
    target.SetPictureSubType(found.PictureSubType());
    target.SetDataSourceName(QString());
}

} // namespace
} // namespace TK_Graphic_LayoutListPictures_impl

void TKClass_Graphic::BeforeLayoutListLost(TK_Kolvex* layoutList)
{
    using namespace TK_Graphic_LayoutListPictures_impl;
    const auto* list = ObjectAs<TKClass_LayoutList>(layoutList);
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!list || !objects)
        return;
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        auto* pictureElement = ObjectAs<TKClass_DrawPicture>(element);
        TKClass_Picture* picture = pictureElement ? pictureElement->GetPicture() : nullptr;
        TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
        if (!source || source->PictureType() != gpt_Layoutlist)
            continue;
        const TKClass_Picture* found = ListPicture(*list, source->DataSourceName());
        const TKClass_PictureDataSource* foundSource = found ? found->PictureDataSource() : nullptr;
        if (!foundSource || foundSource == source)
            continue;
        try {
            TakeOver(*source, *foundSource);
        } catch (...) {
            source->SetPictureType(gpt_empty);
            throw;
        }
    }
}
