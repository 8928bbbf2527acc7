// STORED FORMAT: command scripts. A change needs a round-trip test.
#include "config/TK_CommandScripts.h"

#include "core/messages/KolvexMessages.h"

void TKClass_CommandScript::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropDisplayName, PropModuleName, PropStartupFunctionName, PropDescriptionText, PropScript})
        InitProperty(ClassOf<TK_PropertyString>(), ident);
}

void TKClass_CommandScript::InitHelpClassID()
{
    if (IsSurferScript())
        FHelpClassID = 7284;
    else
        TK_Kolvex::InitHelpClassID();
}

bool TKClass_CommandScript::IsSurferScript() const
{
    return HasAsParent(SurferScriptContainerClassID);
}

QString TKClass_CommandScript::UserClassName() const
{
    return TextOrMessage(DisplayName(), 5740);
}

qint32 TKClass_CommandScript::ClassImageIndex() const
{
    return 276;
}

void TKClass_CommandScripts::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_CommandScript>());
}

TKClass_CommandScript* TKClass_CommandScripts::CommandScript(qsizetype index) const
{
    return ObjectAs<TKClass_CommandScript>(CollectionItemClass(index));
}

TKClass_CommandScript* TKClass_CommandScripts::AddCommandScript()
{
    return ObjectAs<TKClass_CommandScript>(AddClassToCollection(ClassOf<TKClass_CommandScript>()));
}

QString TKClass_CommandScripts::UserClassName() const
{
    return GetResMessage(5739);
}

qint32 TKClass_CommandScripts::ClassImageIndex() const
{
    return 277;
}

void TKClass_CommandScripts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_CommandScript>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
