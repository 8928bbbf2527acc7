// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_GroundTypes.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/UGL_Model.h"

#include <QtCore/QStringList>

namespace TK_UGL_GroundTypes_impl {
namespace {

constexpr quint16 kMsgGroundTypes = 3950;
constexpr quint16 kGroundTypesHint = 3256;

} // namespace
} // namespace TK_UGL_GroundTypes_impl

using namespace TK_UGL_GroundTypes_impl;

void TKClass_UGL_GroundTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The same item class is named in AddGroundType, GetCollectionClassInfo and GetClipboardInfo.
    // All four must agree, since GroundType casts each item to it.
    LoadClassCollection(ClassOf<TKClass_UGL_GroundType>());
}

TKClass_UGL_GroundType* TKClass_UGL_GroundTypes::GroundType(qsizetype index) const
{
    return ObjectAs<TKClass_UGL_GroundType>(CollectionItemClass(index));
}

TKClass_UGL_GroundType* TKClass_UGL_GroundTypes::AddGroundType()
{
    return ObjectAs<TKClass_UGL_GroundType>(AddClassToCollection(ClassOf<TKClass_UGL_GroundType>()));
}

// Items "A", "B" and "C" give "A / B / C", a single item gives its text without a separator, and
// an empty list gives an empty string.
QString TKClass_UGL_GroundTypes::GetClassNameDescriptions() const
{
    QStringList names;
    for (qsizetype i = 0; i < Count(); ++i) {
        // An item that does not resolve to a ground type is left out together with its separator.
        // One whose text is merely empty still takes its place, so two separators then follow each
        // other.
        if (const TKClass_UGL_GroundType* type = GroundType(i))
            names << type->ClassNameDescription();
    }
    return names.join(QStringLiteral(" / "));
}

QString TKClass_UGL_GroundTypes::UserClassName() const { return GetResMessage(kMsgGroundTypes); }
qint32 TKClass_UGL_GroundTypes::ClassImageIndex() const { return 211; }
quint16 TKClass_UGL_GroundTypes::ClassChangeMsg() const { return 0; }

void TKClass_UGL_GroundTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base call comes first so that the values set below are the ones that remain.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.CollectionClass = ClassOf<TKClass_UGL_GroundType>();
    options.PropsMsg = UGLChangeCode;
    options.HintRes = kGroundTypesHint;
    // A layer's tree shows this list only for an interbedded description. Otherwise it shows the
    // main ground type alone.
    options.MinItemCount = 2;
}

void TKClass_UGL_GroundTypes::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    CheckCollectionClipboardInfo(clipboardClass, ClassOf<TKClass_UGL_GroundType>(), GetResMessage(UGLGroundTypeItemMsg),
                                 UGLChangeCode, info);
}
