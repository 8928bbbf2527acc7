#include "config/TK_KolvexConfigWebLayouts.h"

#include "config/TK_KolvexConfigWebLayout.h"
#include "core/messages/MessageText.h"

void TKClass_KolvexConfigWebLayouts::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexConfigWebLayout>());
}

TKClass_KolvexConfigWebLayout* TKClass_KolvexConfigWebLayouts::Layout(qsizetype index) const
{
    return ObjectAs<TKClass_KolvexConfigWebLayout>(CollectionItemClass(index));
}

TKClass_KolvexConfigWebLayout* TKClass_KolvexConfigWebLayouts::AddLayout()
{
    return ObjectAs<TKClass_KolvexConfigWebLayout>(AddClassToCollection(ClassOf<TKClass_KolvexConfigWebLayout>()));
}

TKClass_KolvexConfigWebLayout* TKClass_KolvexConfigWebLayouts::StartLayout() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexConfigWebLayout* layout = Layout(i);
        if (layout && layout->IsStartLayout())
            return layout;
    }
    return nullptr;
}

QString TKClass_KolvexConfigWebLayouts::UserClassName() const
{
    return MessageText(2697);
}

void TKClass_KolvexConfigWebLayouts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexConfigWebLayout>();
    options.CollectionFrameOption = tcfb_allbuttons;
}
