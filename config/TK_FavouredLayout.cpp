// STORED FORMAT: favoured layouts. A change needs a round-trip test.
#include "config/TK_FavouredLayout.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "db/connection/KDO_SystemConfig.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <utility>

namespace TK_FavouredLayout_impl {
namespace {

constexpr qint32 kHelpTopic = 7816;

TKFavouredLayoutEntryTreeHook& entryTreeHook()
{
    static TKFavouredLayoutEntryTreeHook hook;
    return hook;
}

} // namespace
} // namespace TK_FavouredLayout_impl

TKFavouredLayoutEntryTreeHook SetFavouredLayoutEntryTreeHook(TKFavouredLayoutEntryTreeHook Hook)
{
    return std::exchange(TK_FavouredLayout_impl::entryTreeHook(), std::move(Hook));
}

// ---- TKClass_FavouredLayout ----

void TKClass_FavouredLayout::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFavLayoutFile);
    InitProperty(ClassOf<TK_PropertyString>(), PropFavLayoutName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIsStartLayout);
}

void TKClass_FavouredLayout::InitHelpClassID()
{
    FHelpClassID = TK_FavouredLayout_impl::kHelpTopic;
}

QString TKClass_FavouredLayout::FavLayoutFileName() const
{
    return KDO_RootMacroToPath(FavLayoutFile());
}

QString TKClass_FavouredLayout::GetCOMParameter() const
{
    const QString file = FavLayoutFileName();
    const QString name = FavLayoutName();
    return name.isEmpty() ? file : name + u'|' + file;
}

QString TKClass_FavouredLayout::UserClassName() const
{
    if (FavLayoutFile().isEmpty())
        return MessageText(3469);
    // Stored paths may carry "\" as delimiter.
    QString text = EFO_FileNameWithoutExt(EFO_LocalPath(FavLayoutFileName()));
    if (!FavLayoutName().isEmpty())
        text += QStringLiteral(" / ") + FavLayoutName();
    return text;
}

qint32 TKClass_FavouredLayout::ClassImageIndex() const
{
    return UserClassName().contains(QStringLiteral("REPORT:")) ? 266 : 145;
}

bool TKClass_FavouredLayout::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree, QString& infoHint)
{
    infoHint.clear();
    const TKFavouredLayoutEntryTreeHook& hook = TK_FavouredLayout_impl::entryTreeHook();
    if (tree && hook)
        hook(*tree, FavLayoutFileName(), true, true, true);
    return true;
}

// ---- TKClass_FavouredLayouts ----

void TKClass_FavouredLayouts::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_FavouredLayout>());
}

void TKClass_FavouredLayouts::InitHelpClassID()
{
    FHelpClassID = TK_FavouredLayout_impl::kHelpTopic;
}

TKClass_FavouredLayout* TKClass_FavouredLayouts::Layout(qsizetype Index) const
{
    return ObjectAs<TKClass_FavouredLayout>(CollectionItemClass(Index));
}

TKClass_FavouredLayout* TKClass_FavouredLayouts::AddLayout()
{
    return ObjectAs<TKClass_FavouredLayout>(AddClassToCollection(ClassOf<TKClass_FavouredLayout>()));
}

QString TKClass_FavouredLayouts::GetFullIdent() const
{
    QString ident;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_FavouredLayout* layout = Layout(i))
            ident += layout->FavLayoutFile().toUpper() + layout->FavLayoutName().toUpper();
    }
    return ident;
}

TKClass_FavouredLayout* TKClass_FavouredLayouts::FindStartLayout() const
{
    TKClass_FavouredLayout* first = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FavouredLayout* layout = Layout(i);
        if (!layout)
            continue;
        if (layout->IsStartLayout())
            return layout;
        if (!first)
            first = layout;
    }
    return first;
}

TKClass_FavouredLayout* TKClass_FavouredLayouts::HasLayout(const QString& COMParameter) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_FavouredLayout* layout = Layout(i);
        if (layout && layout->GetCOMParameter().compare(COMParameter, Qt::CaseInsensitive) == 0)
            return layout;
    }
    return nullptr;
}

QString TKClass_FavouredLayouts::UserClassName() const
{
    if (ObjectAs<TKClass_FavouredQueryLayouts>(ParentKolvex)) {
        if (Ident == TKClass_FavouredQueryLayouts::ObjQueryLayouts)
            return MessageText(1062);
        if (Ident == TKClass_FavouredQueryLayouts::ObjResultLayouts)
            return MessageText(1091);
    }
    return MessageText(1058);
}

void TKClass_FavouredLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_FavouredLayout>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = 3256;
}

// ---- TKClass_FavouredQueryLayouts ----

void TKClass_FavouredQueryLayouts::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Both lists are nodes of the tree, the query's first.
    InitKolvexClass(ClassOf<TKClass_FavouredLayouts>(), ObjQueryLayouts, 1);
    InitKolvexClass(ClassOf<TKClass_FavouredLayouts>(), ObjResultLayouts, 2);
}

void TKClass_FavouredQueryLayouts::InitHelpClassID()
{
    FHelpClassID = TK_FavouredLayout_impl::kHelpTopic;
}

TKClass_FavouredLayouts* TKClass_FavouredQueryLayouts::QueryLayouts() const
{
    return GetObjectAs<TKClass_FavouredLayouts>(ObjQueryLayouts);
}

TKClass_FavouredLayouts* TKClass_FavouredQueryLayouts::ResultLayouts() const
{
    return GetObjectAs<TKClass_FavouredLayouts>(ObjResultLayouts);
}

QString TKClass_FavouredQueryLayouts::UserClassName() const
{
    return MessageText(1058);
}
