// STORED FORMAT: the "§" lines are read from and written to outside files. A change here needs a
// round-trip test.
#include "layers/convert/TK_SvzCodeTransformItems.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"

namespace TK_SvzCodeTransformItems_impl {
namespace {

constexpr QChar kSeparator = u'\u00A7';
constexpr QChar kQuote = u'\'';
constexpr quint16 kMsgRefusedExport = 10327;

// The line format has no quoting, so a text with one of these characters could not be read back as
// one field.
bool refusedInLine(const QString& text)
{
    return text.contains(kSeparator) || text.contains(u'\r') || text.contains(u'\n');
}

// Used only for the entry name in the error message, never for exported data. A carriage return
// and line feed pair becomes two spaces.
QString oneLine(const QString& text)
{
    QString result = text;
    result.replace(u'\r', u' ').replace(u'\n', u' ');
    return result;
}

} // namespace
} // namespace TK_SvzCodeTransformItems_impl

void TKClass_SvzCodeTransformItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SvzCodeTransformItem>());
}

TKClass_SvzCodeTransformItem* TKClass_SvzCodeTransformItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_SvzCodeTransformItem>(CollectionItemClass(index));
}

TKClass_SvzCodeTransformItem* TKClass_SvzCodeTransformItems::AddItem()
{
    return ObjectAs<TKClass_SvzCodeTransformItem>(AddClassToCollection(ClassOf<TKClass_SvzCodeTransformItem>()));
}

// New items go behind the existing ones, so on equal input codes the older item is still found
// first. The alternatives are not computed here; the owning dictionary's BuildAlternatives does
// that.
void TKClass_SvzCodeTransformItems::AddFromCsv(const TStringList& ACsvList, bool AFirstItemQuota)
{
    using namespace TK_SvzCodeTransformItems_impl;
    for (qsizetype i = 0; i < ACsvList.Count(); ++i) {
        const QString& line = ACsvList.Strings(i);
        if (!line.contains(kSeparator))
            continue;
        const QStringList fields = line.split(kSeparator);
        // QStringList::value gives an empty text for a missing index, so a line with only two
        // fields is accepted and gets an empty comment. Fields after the third are ignored.
        const QString input = TrimText(fields.value(0));
        const QString output = fields.value(1);
        // The comparison comes before apostrophes are added, so a pair that changes nothing is
        // dropped whatever AFirstItemQuota says. The output is not trimmed: "A§A" is skipped, but
        // "A§ A" is kept.
        if (output.isEmpty() || input == output)
            continue;
        TKClass_SvzCodeTransformItem* item = AddItem();
        // Only the beginning is tested: abc becomes 'abc', while a text that already begins with
        // an apostrophe stays unchanged, even without one at its end.
        item->SetInputCode(AFirstItemQuota && !input.startsWith(kQuote) ? QString(kQuote + input + kQuote) : input);
        item->SetOutputCode(output);
        item->SetComment(fields.value(2));
    }
}

void TKClass_SvzCodeTransformItems::SetToCsv(TStringList& ACsvList) const
{
    using namespace TK_SvzCodeTransformItems_impl;
    ACsvList.Clear();
    // The lines are collected locally and handed over after the last item has passed, so an
    // exception halfway leaves no partial export in the caller's list.
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SvzCodeTransformItem* item = Item(i);
        if (!item)
            continue;
        const struct {
            const char* Name;
            QString Value;
        } fields[] = {{"InputCode", item->InputCode()}, {"OutputCode", item->OutputCode()}, {"Comment", item->Comment()}};
        for (const auto& field : fields) {
            // The entry number in the message counts from one and follows the list position, so
            // skipped null items are counted too.
            if (refusedInLine(field.Value))
                throw EKolvexError::CreateResFmt(kMsgRefusedExport,
                                                 {QString::fromLatin1(field.Name), qint32(i + 1),
                                                  oneLine(item->UserClassName()), QString(kSeparator)});
        }
        lines.append(item->InputCode() + kSeparator + item->OutputCode() + kSeparator + item->Comment());
    }
    ACsvList.AddStrings(lines);
}

void TKClass_SvzCodeTransformItems::GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const
{
    AList.Clear();
    // Every text begins with the empty string, so without this return an empty class would list
    // the codes of all items.
    if (ADestClass.isEmpty())
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SvzCodeTransformItem* item = Item(i);
        if (item && item->OutputCode().startsWith(ADestClass, Qt::CaseSensitive))
            AList.Add(item->InputCode());
    }
}

// The search is linear and exact, without trimming or ignoring case. Later items with the same
// input code are never returned; their differing outputs show up only in the Alternatives of the
// first.
TKClass_SvzCodeTransformItem* TKClass_SvzCodeTransformItems::FindTransformItem(const QString& ACode) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_SvzCodeTransformItem* item = Item(i);
        if (item && item->InputCode() == ACode)
            return item;
    }
    return nullptr;
}

QString TKClass_SvzCodeTransformItems::ConvertCode(const QString& ACode, QString& AAlternative) const
{
    const TKClass_SvzCodeTransformItem* item = FindTransformItem(ACode);
    if (!item)
        return QString();
    // The alternative is written only on a match, so a caller that reuses the variable should
    // clear it before the call.
    AAlternative = item->Alternatives();
    return item->OutputCode();
}

QString TKClass_SvzCodeTransformItems::UserClassName() const
{
    return GetResMessage(3998);
}

qint32 TKClass_SvzCodeTransformItems::ClassImageIndex() const
{
    return 132;
}

void TKClass_SvzCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_SvzCodeTransformItem>());
}
