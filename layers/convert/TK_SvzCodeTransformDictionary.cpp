// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_SvzCodeTransformDictionary.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <utility>

namespace TK_SvzCodeTransformDictionary_impl {
namespace {

// Both quote marks count alike, so a phrase may begin with one kind and end with the other.
bool isQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

// The phrase without one enclosing quote at each end.
QString withoutEnclosingQuotes(const QString& phrase)
{
    QString result = phrase;
    if (!result.isEmpty() && isQuote(result.front()))
        result.remove(0, 1);
    // The second emptiness test is needed because the first removal can use up the text: a phrase
    // that is a single apostrophe is empty by now, and back() must not be called on an empty
    // string.
    if (!result.isEmpty() && isQuote(result.back()))
        result.chop(1);
    return result;
}

// Every occurrence of the part removed, then the empty brackets and doubled separators that
// the removal leaves.
QString removedWithCleanUp(const QString& text, const QString& part)
{
    // The order matters: the empty brackets must go before the doubled commas are joined. Removing
    // "x" from "a,(x),b" gives "a,(),b", then "a,,b", then "a,b". The clean-up works on the whole
    // text, so it also reaches places where the part did not stand.
    QString result = ReplaceAllCase(text, part, QString());
    result = ReplaceAllCase(result, QStringLiteral("()"), QString());
    result = ReplaceAllCase(result, QStringLiteral(",,"), QStringLiteral(","));
    result = ReplaceAllCase(result, QStringLiteral(";,"), QStringLiteral(","));
    result = ReplaceAllCase(result, QStringLiteral("(,"), QStringLiteral(","));
    return result;
}

// One replacement of ReplacePhrase: when the part occurs, every occurrence becomes the output
// (or is removed for the deletion marker) and the action is logged.
void replaceLogged(QString& text, const QString& part, const QString& output, TStringList& actions)
{
    // Qt reports an empty string as contained in every text, so without the first test an empty
    // part would count as found and be logged.
    if (part.isEmpty() || !text.contains(part, Qt::CaseSensitive))
        return;
    if (output == TKClass_SvzCodeTransformDictionary::DeleteMarker())
        text = removedWithCleanUp(text, part);
    else
        text = ReplaceAllCase(text, part, output);
    // The entry is written only after a replacement took place, and a deletion is logged with the
    // marker itself, as in "abc|->".
    actions.Add(part + u'|' + output);
}

} // namespace
} // namespace TK_SvzCodeTransformDictionary_impl

void TKClass_SvzCodeTransformDictionary::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropTypeIn);
    InitProperty(ClassOf<TK_PropertyString>(), PropTypeOut);
    InitKolvexClass(ClassOf<TKClass_SvzCodeTransformItems>(), ObjItems, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropDictionaryName);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
}

void TKClass_SvzCodeTransformDictionary::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // This runs after the base class has finished, because it reads the item list and writes a
    // property of each item.
    BuildAlternatives();
}

TKClass_SvzCodeTransformItems* TKClass_SvzCodeTransformDictionary::GetSvzCodeTransformItems() const
{
    return GetObjectAs<TKClass_SvzCodeTransformItems>(ObjItems);
}

// The item list is used without a null test, so it must already exist. When adding several pairs,
// call BuildAlternatives once after the last one.
TKClass_SvzCodeTransformItem* TKClass_SvzCodeTransformDictionary::AddCodePair(const QString& InputCode,
                                                                              const QString& OutputCode)
{
    TKClass_SvzCodeTransformItem* item = GetSvzCodeTransformItems()->AddItem();
    item->SetInputCode(InputCode);
    item->SetOutputCode(OutputCode);
    return item;
}

// An empty result can mean that no item matched or that the matching item has an empty output
// code; FindTransformItem tells the two apart. Without an item list AAlternative also stays as it
// was.
QString TKClass_SvzCodeTransformDictionary::ConvertCode(const QString& ACode, QString& AAlternative) const
{
    const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    return items ? items->ConvertCode(ACode, AAlternative) : QString();
}

TKClass_SvzCodeTransformItem* TKClass_SvzCodeTransformDictionary::FindTransformItem(const QString& ACode) const
{
    const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    return items ? items->FindTransformItem(ACode) : nullptr;
}

void TKClass_SvzCodeTransformDictionary::GetListForDestinationClass(const QString& ADestClass,
                                                                     TStringList& AList) const
{
    if (const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems())
        items->GetListForDestinationClass(ADestClass, AList);
    else
        AList.Clear();
}

QString TKClass_SvzCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const
{
    const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        const TKClass_SvzCodeTransformItem* item = items->Item(i);
        // The first item that occurs ends the search, and later items are not applied: with A to x
        // and B to y, "AB" becomes "xB". The deletion marker has no special meaning here and would
        // be inserted as text.
        if (item && !item->InputCode().isEmpty() && ACode.contains(item->InputCode(), Qt::CaseSensitive))
            return ReplaceAllCase(ACode, item->InputCode(), item->OutputCode());
    }
    return QString();
}

// Because the items are chained, their order changes the result: with a to b followed by b to c,
// the text "a" ends as "c" and the log holds "a|b" and "b|c". In the opposite order it ends as
// "b".
QString TKClass_SvzCodeTransformDictionary::ReplacePhrase(const QString& AInpString, TStringList& AnActionList) const
{
    using namespace TK_SvzCodeTransformDictionary_impl;
    QString result = AInpString;
    const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        const TKClass_SvzCodeTransformItem* item = items->Item(i);
        // An empty phrase has to be skipped here and not just in replaceLogged, because its
        // bracketed form "'()'" is not empty and would be replaced.
        if (!item || item->InputCode().isEmpty())
            continue;
        const QString phrase = item->InputCode();
        const QString output = item->OutputCode();
        replaceLogged(result, phrase, output, AnActionList);
        // This second step matters for phrases stored with quotes: 'sand' does not occur in
        // '(sand)', so only the bracketed form finds it. For a phrase stored without quotes, the
        // first step has normally rewritten the text inside the brackets already.
        replaceLogged(result, QStringLiteral("'(") + withoutEnclosingQuotes(phrase) + QStringLiteral(")'"), output,
                      AnActionList);
    }
    return result;
}

void TKClass_SvzCodeTransformDictionary::GetLists(TStringList& ASrcList, TStringList& ADstList) const
{
    ASrcList.Clear();
    ADstList.Clear();
    const TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        // A null item is left out of both lists together, which keeps their indexes parallel.
        if (const TKClass_SvzCodeTransformItem* item = items->Item(i)) {
            ASrcList.Add(item->InputCode());
            ADstList.Add(item->OutputCode());
        }
    }
}

// Every item is written, so old alternatives are replaced, and an item without any gets an empty
// text. For K to A, K to B and K to A again, the first and third items get "B" and the second gets
// "A,A", because repeated outputs are not merged.
void TKClass_SvzCodeTransformDictionary::BuildAlternatives()
{
    TKClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    if (!items)
        return;
    // The items by input code, each group in list order: only members of an item's own group
    // can be its alternatives, so large tables are not compared pair by pair.
    QHash<QString, QList<TKClass_SvzCodeTransformItem*>> groups;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        if (TKClass_SvzCodeTransformItem* item = items->Item(i))
            groups[item->InputCode()].append(item);
    }
    // The constant view keeps the loop from detaching the hash. The hash has no fixed order, which
    // does no harm because a group affects only its own items.
    for (const QList<TKClass_SvzCodeTransformItem*>& group : std::as_const(groups)) {
        for (TKClass_SvzCodeTransformItem* item : group) {
            QStringList alternatives;
            for (const TKClass_SvzCodeTransformItem* other : group) {
                // Comparing the outputs leaves out the item itself as well as duplicates that have
                // the same output.
                if (other->OutputCode() != item->OutputCode())
                    alternatives.append(other->OutputCode());
            }
            item->SetAlternatives(alternatives.join(u','));
        }
    }
}

QString TKClass_SvzCodeTransformDictionary::UserClassName() const
{
    // Only TypeIn decides here; with a type but no dictionary name the text begins with " : ".
    if (TypeIn().isEmpty())
        return GetResMessage(5832);
    return DictionaryName() + QStringLiteral(" : ") + TypeIn();
}

qint32 TKClass_SvzCodeTransformDictionary::ClassImageIndex() const
{
    return 64;
}
