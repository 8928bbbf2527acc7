// STORED FORMAT: the code-list lines are read from and written to outside files. A change here
// needs a round-trip test.
#include "layers/convert/TK_DictCodeTransformItems.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformItem.h"

namespace TK_DictCodeTransformItems_impl {
namespace {

constexpr QChar kSeparator = u';';
constexpr quint16 kMsgRefusedExport = 10327;

bool holdsLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// The entry's name as one line, for the refusal message.
QString oneLine(const QString& text)
{
    QString result = text;
    result.replace(u'\r', u' ').replace(u'\n', u' ');
    return result;
}

} // namespace
} // namespace TK_DictCodeTransformItems_impl

void TKClass_DictCodeTransformItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictCodeTransformItem>());
}

TKClass_DictCodeTransformItem* TKClass_DictCodeTransformItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_DictCodeTransformItem>(CollectionItemClass(index));
}

TKClass_DictCodeTransformItem* TKClass_DictCodeTransformItems::AddItem()
{
    return ObjectAs<TKClass_DictCodeTransformItem>(AddClassToCollection(ClassOf<TKClass_DictCodeTransformItem>()));
}

void TKClass_DictCodeTransformItems::AddFromCsv(const TStringList& ACsvList)
{
    using namespace TK_DictCodeTransformItems_impl;
    for (qsizetype i = 0; i < ACsvList.Count(); ++i) {
        const QStringList fields = ACsvList.Strings(i).split(kSeparator);
        TKClass_DictCodeTransformItem* item = AddItem();
        item->SetInputCode(TrimText(fields.value(0)));
        item->SetOutputCode(fields.value(1));
        item->SetAlternativeField(fields.value(2));
        if (!item->AlternativeField().isEmpty())
            item->SetUseTags(fields.value(3) == QStringLiteral("1"));
    }
}

void TKClass_DictCodeTransformItems::SetToCsv(TStringList& ACsvList) const
{
    using namespace TK_DictCodeTransformItems_impl;
    ACsvList.Clear();
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DictCodeTransformItem* item = Item(i);
        if (!item)
            continue;
        const struct {
            const char* Name;
            QString Value;
        } fields[] = {{"InputCode", item->InputCode()},
                      {"OutputCode", item->OutputCode()},
                      {"AlternativeField", item->AlternativeField()}};
        for (const auto& field : fields) {
            if (field.Value.contains(kSeparator) || holdsLineBreak(field.Value))
                throw EKolvexError::CreateResFmt(kMsgRefusedExport,
                                                 {QString::fromLatin1(field.Name), qint32(i + 1),
                                                  oneLine(item->UserClassName()), QString(kSeparator)});
        }
        lines.append(item->InputCode() + kSeparator + item->OutputCode() + kSeparator + item->AlternativeField()
                     + kSeparator + (item->UseTags() ? u'1' : u'0'));
    }
    ACsvList.AddStrings(lines);
}

QString TKClass_DictCodeTransformItems::UserClassName() const
{
    return GetResMessage(3998);
}

qint32 TKClass_DictCodeTransformItems::ClassImageIndex() const
{
    return 132;
}

void TKClass_DictCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictCodeTransformItem>());
}
