#include "tests/support/MessagesFixture.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Stream.h"

void RegisterMessageClasses()
{
    RegisterModelClass<TKClass_IDList>(207);
    RegisterModelClass<TKClass_SolutionData>(376);
    RegisterModelClass<TKClass_SolutionDesign>(377);
    RegisterModelClass<TKClass_SolutionResources>(378);
    RegisterModelClass<TKClass_StringResourceEntry>(440);
    RegisterModelClass<TKClass_StringResources>(441);
    RegisterModelClass<TKClass_SolutionMethods>(752);
}

void StartTestMessages(const std::function<void()>& registerClasses)
{
    InitStreamClassRegistry();
    InitKolvexClassRegistry();
    if (registerClasses)
        registerClasses();
    else
        RegisterMessageClasses();
    LoadStringResources();
    SetUserLanguageIndex(1);
}

void StopTestMessages()
{
    FreeSolutionDesign();
    FreeStringResources();
    ClearFallbackMessageTexts();
    SetLanguageChangedHandler({});
    SetUserLanguageIndex(0);
    FreeKolvexClassRegistry();
    FreeStreamClassRegistry();
    SetStreamTextMode(3);
}

void MessagesFixture::SetUp()
{
    StartTestMessages([this] { RegisterClasses(); });
}

void MessagesFixture::TearDown()
{
    StopTestMessages();
}

void MessagesFixture::RegisterClasses()
{
    RegisterMessageClasses();
}
