/*
 * Supplies the list of document kinds that can be created and the starting content of a rich-text
 * document. The list accepts any model class and, when asked for new choices, creates a graphic
 * document through the class registry. The template fills its own stream while its properties are
 * set up, so a new instance already holds the text.
 */
#include "documents/TK_ADCNewDocument.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Property.h"

namespace TK_ADCNewDocument_impl {
namespace {

constexpr quint16 kMsgCreateDocument = 1661;
constexpr quint16 kMsgRTFDocument = 4638;
constexpr quint16 kMsgHint = 3256;
constexpr quint16 kGraphicClassID = 135;

} // namespace
} // namespace TK_ADCNewDocument_impl

// RTF counts font sizes in half points, so \fs20 is 10 point.
const QByteArray TKClass_ADC_NewRTFTemplate::TemplateText =
    QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}"
                      "\\viewkind4\\uc1\\pard\\f0\\fs20\\par}");

void TKClass_ADC_NewDocument::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(TK_KolvexClass::Of<TK_Kolvex>());
}

QString TKClass_ADC_NewDocument::UserClassName() const
{
    return GetResMessage(TK_ADCNewDocument_impl::kMsgCreateDocument);
}

// Deliberately empty and without a call to the base class, so the info stays as the caller passed
// it.
void TKClass_ADC_NewDocument::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

void TKClass_ADC_NewDocument::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_selectnewclass;
    options.CollectionClass = TK_KolvexClass::Of<TK_Kolvex>();
    options.PropsMsg = 0;
    options.HintRes = TK_ADCNewDocument_impl::kMsgHint;
    options.MinItemCount = 0;
}

QString TKClass_ADC_NewDocument::ListViewUI_SelectNewClass(TColl* NewClasses)
{
    // An unregistered class yields null and adds nothing; the caption is returned in either case.
    // After release() nothing here frees the object, so it belongs to the list.
    if (NewClasses)
        if (TKOwned<TK_Kolvex> graphic = CreateClassByID(TK_ADCNewDocument_impl::kGraphicClassID))
            NewClasses->Insert(graphic.release());
    return GetResMessage(TK_ADCNewDocument_impl::kMsgCreateDocument);
}

void TKClass_ADC_NewRTFTemplate::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyStream>(), PropRTFTemplateData);
}

void TKClass_ADC_NewRTFTemplate::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The stream must exist and be empty before the write, or a longer earlier content would leave
    // its tail behind the template.
    PrepareRTFTemplateData();
    if (TKolvexStream* data = RTFTemplateData()) {
        data->write(TemplateText);
        // The write leaves the position at the end; back at 0, a reader gets the template from its
        // first byte.
        data->SetPosition(0);
    }
}

void TKClass_ADC_NewRTFTemplate::PrepareRTFTemplateData()
{
    PrepareStreamProperty(PropRTFTemplateData);
}

QString TKClass_ADC_NewRTFTemplate::UserClassName() const
{
    return GetResMessage(TK_ADCNewDocument_impl::kMsgRTFDocument);
}

void TKClass_ADC_NewRTFTemplate::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo&)
{
}

void RegisterNewDocumentClasses()
{
    RegisterModelClass<TKClass_ADC_NewDocument>(741);
    RegisterModelClass<TKClass_ADC_NewRTFTemplate>(1004);
}
