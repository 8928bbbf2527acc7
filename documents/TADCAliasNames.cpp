/*
 * Translates file names between their real form and the stored form that begins with an alias.
 * Both directions compare with the letters a-z folded and return the name unchanged when no alias
 * fits.
 */
#include "documents/TADCAliasNames.h"

#include "core/model/TK_KolvexCollection.h"

#include <algorithm>

namespace TADCAliasNames_impl {
namespace {

bool isDelimiter(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString withoutTrailingDelimiter(QString folder)
{
    // The size test keeps a lone "/" as the root folder instead of emptying it.
    while (folder.size() > 1 && isDelimiter(folder.back()))
        folder.chop(1);
    return folder;
}

// The text begins with the prefix, the letters a-z folded.
bool startsWithAscii(const QString& Text, const QString& Prefix)
{
    return Text.size() >= Prefix.size() && CompareTextAsciiCase(Text.left(Prefix.size()), Prefix, true) == 0;
}

} // namespace
} // namespace TADCAliasNames_impl

TADCAliasName& TADCAliasNames::Add(const QString& Alias, const QString& Param)
{
    // Allocated singly, so the returned reference stays valid while the list grows, until Clear.
    auto alias = std::make_unique<TADCAliasName>();
    alias->Alias = Alias;
    alias->Param = Param;
    FItems.push_back(std::move(alias));
    return *FItems.back();
}

const TADCAliasName* TADCAliasNames::GetAlias(const QString& AnAlias) const
{
    for (const auto& alias : FItems) {
        if (CompareTextAsciiCase(alias->Alias, AnAlias, true) == 0)
            return alias.get();
    }
    return nullptr;
}

QString TADCAliasNames::ToAliasFileName(const QString& FileName) const
{
    using namespace TADCAliasNames_impl;
    std::vector<const TADCAliasName*> order;
    for (const auto& alias : FItems) {
        if (!alias->Param.isEmpty() && !alias->Alias.isEmpty())
            order.push_back(alias.get());
    }
    // With /data and /data/docs both listed, /data/docs/a.pdf must take the alias of the longer
    // folder. The stable sort leaves folders of equal length in list order.
    std::stable_sort(order.begin(), order.end(), [](const TADCAliasName* a, const TADCAliasName* b) {
        return withoutTrailingDelimiter(a->Param).size() > withoutTrailingDelimiter(b->Param).size();
    });
    for (const TADCAliasName* alias : order) {
        const QString folder = withoutTrailingDelimiter(alias->Param);
        if (!startsWithAscii(FileName, folder))
            continue;
        // The folder /data/docs fits /data/docs/a.pdf but not /data/docs2/a.pdf. The last test is
        // for the root "/", which is itself the delimiter.
        if (FileName.size() == folder.size() || isDelimiter(FileName.at(folder.size())) ||
            isDelimiter(folder.back()))
            return alias->Alias + FileName.mid(folder.size());
    }
    return FileName;
}

QString TADCAliasNames::ToRealFileName(const QString& FileName) const
{
    using namespace TADCAliasNames_impl;
    // Here the first fitting alias in list order wins, without sorting by length.
    for (const auto& alias : FItems) {
        if (alias->Alias.isEmpty() || !startsWithAscii(FileName, alias->Alias))
            continue;
        return withoutTrailingDelimiter(alias->Param) + FileName.mid(alias->Alias.size());
    }
    return FileName;
}
