#include "config/TK_KolvexConfigWebSites.h"

#include "config/TK_KolvexConfigWebSite.h"
#include "core/messages/MessageText.h"

void TKClass_KolvexConfigWebSites::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexConfigWebSite>());
}

TKClass_KolvexConfigWebSite* TKClass_KolvexConfigWebSites::WebSite(qsizetype index) const
{
    return ObjectAs<TKClass_KolvexConfigWebSite>(CollectionItemClass(index));
}

TKClass_KolvexConfigWebSite* TKClass_KolvexConfigWebSites::AddWebSite()
{
    return ObjectAs<TKClass_KolvexConfigWebSite>(AddClassToCollection(ClassOf<TKClass_KolvexConfigWebSite>()));
}

QString TKClass_KolvexConfigWebSites::UserClassName() const
{
    return MessageText(8218);
}

void TKClass_KolvexConfigWebSites::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexConfigWebSite>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.MinItemCount = 0;
}
