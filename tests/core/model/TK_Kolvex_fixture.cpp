/*
 * Prepares the state shared by the model tests: message texts, the class registry and the samples'
 * static records. The two helpers build a labelled probe and read a list back as strings, which
 * lets a test state child order in one comparison.
 */
#include "tests/core/model/TK_Kolvex_fixture.h"

#include "core/messages/MessageText.h"

void ModelFixture::SetUp()
{
    StreamFixture::SetUp();
    RegisterFallbackMessageText(1084, QStringLiteral("New"));
    RegisterFallbackMessageText(1855, QStringLiteral("The divider %s may only be used once in this field!"));
    RegisterFallbackMessageText(2893, QStringLiteral("unknown"));
    RegisterFallbackMessageText(8894, QStringLiteral("The length of the data field exceeds the maximum length of %d characters."));
    InitKolvexClassRegistry();
    // These statics outlive a test, and the derived class hides the base's counter with its own,
    // so both are zeroed.
    TKClass_TestBase::FreeRuntimeCalls = 0;
    TKClass_TestDerived::FreeRuntimeCalls = 0;
    TKClass_TestProbe::Released.clear();
    TKClass_TestProbe::ChildrenAtRelease.clear();
}

void ModelFixture::TearDown()
{
    // Undone in the reverse order of SetUp.
    FreeKolvexClassRegistry();
    StreamFixture::TearDown();
}

TKOwned<TKClass_TestProbe> MakeProbe(const QString& label, quint8 ident)
{
    TKOwned<TKClass_TestProbe> probe = TK_Kolvex::CreateRoot<TKClass_TestProbe>();
    probe->SetLabel(label);
    probe->Ident = ident;
    return probe;
}

QStringList ProbeLabels(const TK_Kolvex& list)
{
    QStringList labels;
    for (TK_Object* child : list) {
        auto* probe = ObjectAs<TKClass_TestProbe>(child);
        labels.append(probe ? probe->Label() : QStringLiteral("-"));
    }
    return labels;
}
