#include "config/TK_KolvexConfigWebLayout.h"

#include "config/TK_KolvexConfigWebLayouts.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"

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

QString TKClass_KolvexConfigWebLayout::URLNameError() const
{
    const QString name = TrimText(URLName());
    if (name.contains(u'=') || name.contains(u'\r') || name.contains(u'\n') || name.startsWith(u'[')
        || name.startsWith(u';'))
        return FormatMessagePattern(MessageText(10470), {name});
    // Against the layouts before it, so that the later of two such layouts is the one refused.
    if (const auto* list = ObjectAs<TKClass_KolvexConfigWebLayouts>(ParentKolvex)) {
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TKClass_KolvexConfigWebLayout* other = list->Layout(i);
            if (other == this)
                break;
            if (other && TrimText(other->URLName()).compare(name, Qt::CaseInsensitive) == 0)
                return FormatMessagePattern(MessageText(1036), {name});
        }
    }
    return {};
}

bool TKClass_KolvexConfigWebLayout::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const QString error = URLNameError();
    if (error.isEmpty())
        return TK_Kolvex::ClassIsValid(validInfo);
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = error;
    return false;
}
