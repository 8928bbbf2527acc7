#include "config/TK_KolvexConfigWebLayout.h"

#include "config/TK_KolvexConfigWebLayouts.h"
#include "core/messages/MessageText.h"

void TKClass_KolvexConfigWebLayout::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropURLName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFileName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsStartLayout))
        SetPVBoolean(PropIsStartLayout, false);
    InitProperty(ClassOf<TK_PropertyString>(), PropWrapperTemplate);
}

void TKClass_KolvexConfigWebLayout::SetIsStartLayout(bool value)
{
    auto* list = ObjectAs<TKClass_KolvexConfigWebLayouts>(ParentKolvex);
    if (!value || !list) {
        SetPVBoolean(PropIsStartLayout, value);
        TreeViewUI_RefreshImage();
        return;
    }
    for (qsizetype i = 0; i < list->Count(); ++i) {
        if (TKClass_KolvexConfigWebLayout* layout = list->Layout(i)) {
            layout->SetPVBoolean(PropIsStartLayout, layout == this);
            layout->TreeViewUI_RefreshImage();
        }
    }
    if (!IsStartLayout()) {
        // Not (yet) among the list's items: it still becomes the start layout.
        SetPVBoolean(PropIsStartLayout, true);
        TreeViewUI_RefreshImage();
    }
}

QString TKClass_KolvexConfigWebLayout::UserClassName() const
{
    const QString name = URLName();
    return name.isEmpty() ? MessageText(1042) : name;
}

qint32 TKClass_KolvexConfigWebLayout::ClassImageIndex() const
{
    return IsStartLayout() ? 464 : 287;
}
