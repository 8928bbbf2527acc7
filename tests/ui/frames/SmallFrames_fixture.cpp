#include "tests/ui/frames/SmallFrames_fixture.h"

#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "core/util/SecretStore.h"
#include "tests/support/MessagesFixture.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/frames/TKFRM_FavouredURL.h"
#include "ui/frames/TKFRM_GoogleConfiguration.h"
#include "ui/frames/TKFRM_HTTP_ProxyConfig.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"
#include "ui/frames/TKFRM_HintElementInfo.h"
#include "ui/frames/TKFRM_HintProtokoll.h"
#include "ui/frames/TKFRM_NamedCollection.h"
#include "ui/frames/TKFRM_StringResourceEntry.h"

#include <QtGui/QFont>

// --- Model stand-ins

TK_Kolvex* TKClass_TestFavouredURL::GetWebPortalMethodName() const
{
    return GetObjectAs<TK_Kolvex>(2);
}

void TKClass_TestFavouredURL::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), 1))
        SetPVString(1, QStringLiteral("http://portal/"));
    InitKolvexClass(TK_KolvexClass::Of<TKClass_StringResourceEntry>(), 2);
}

void TKClass_TestGoogleConfiguration::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), 1))
        SetPVString(1, QStringLiteral("<html>\n</html>"));
    InitProperty(ClassOf<TK_PropertyStream>(), 2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 3))
        SetPVByte(3, 20);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 4))
        SetPVByte(4, 4);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 5))
        SetPVByte(5, 2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 6))
        SetPVByte(6, 12);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 7))
        SetPVBoolean(7, true);
}

QString TKClass_TestProxyConfig::GetDecodedProxyPassword() const
{
    QString secret;
    KolvexSecretStore().LoadSecret(QStringLiteral("ProxyPassword"), secret);
    return secret;
}

void TKClass_TestProxyConfig::SetDecodedProxyPassword(const QString& Text)
{
    ++PasswordWrites;
    KolvexSecretStore().StoreSecret(QStringLiteral("ProxyPassword"), Text);
}

bool TKClass_TestProxyConfig::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (!GetPVBoolean(1) || !GetPVString(2).isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = QStringLiteral("The proxy needs a server.");
    return false;
}

void TKClass_TestProxyConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), 1);
    InitProperty(ClassOf<TK_PropertyString>(), 2);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), 3))
        SetPVWord16(3, 8080);
    InitProperty(ClassOf<TK_PropertyString>(), 4);
    InitProperty(ClassOf<TK_PropertyString>(), 5);
}

void TKClass_TestProxyConfig::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    PasswordWrites = 0;
}

void TKClass_TestElement::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_TestHint>(), 1, 1);
}

void TKClass_TestElement::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    Problem = TKL_ProblemInfo();
    Protocol.clear();
}

void TKClass_TestNamedCollection::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), 1))
        SetPVString(1, QStringLiteral("Group"));
    InitKolvexClass(TK_KolvexClass::Of<TKClass_FrameSampleItems>(), 2, 1);
}

void TKClass_TestFont::GetFontParams(QFont& AFont) const
{
    AFont.setFamily(QStringLiteral("Courier New"));
    AFont.setPointSize(14);
    AFont.setBold(true);
}

void TKClass_TestFont::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord32>(), 7);
    InitProperty(ClassOf<TK_PropertyByte>(), 9);
    if (InitProperty(ClassOf<TK_PropertyByte>(), 10))
        SetPVBoolean(10, true);
    if (InitProperty(ClassOf<TK_PropertyWord32>(), 11))
        SetPVWord32(11, 0x00FFFFFF);
}

QString TKClass_TestDrawText::UserClassName() const
{
    return QStringLiteral("Text element %1").arg(++NameRequests);
}

void TKClass_TestDrawText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_TestFont>(), 1);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_TestRichText>(), 2, 1);
}

void TKClass_TestRichText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), 1);
}

// --- Fixture

void SmallFrameTest::SetUp()
{
    StartTestMessages();
    FrameHandlerTest::SetUp();
    // The element stands for the graphic elements, which have class id 110.
    RegisterModelClass<TKClass_TestElement>(110);
    ASSERT_TRUE(Dir.isValid());
    InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(Path(QStringLiteral("secrets"))));
    InstallKolvexSpecialSettings(&Settings);
}

void SmallFrameTest::TearDown()
{
    InstallKolvexSpecialSettings(nullptr);
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    Objects.clear();
    FreeKolvexSecretStore();
    FrameHandlerTest::TearDown();
    StopTestMessages();
}

void SmallFrameTest::RegisterFrames()
{
    FrameHandlerTest::RegisterFrames();
    TKolvexFrameClasses* registry = FrameClassRegistry();
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_StringResourceEntry>(),
                            FrameClassOf<TKFRM_StringResourceEntry>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestFavouredURL>(), FrameClassOf<TKFRM_FavouredURL>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestGoogleConfiguration>(),
                            FrameClassOf<TKFRM_GoogleConfiguration>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestProxyConfig>(), FrameClassOf<TKFRM_HTTP_ProxyConfig>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestElement>(), FrameClassOf<TKFRM_HintEigenschaften>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestHint>(), FrameClassOf<TKFRM_HintElementInfo>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestNamedCollection>(), FrameClassOf<TKFRM_NamedCollection>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_TestRichText>(), FrameClassOf<TKFRM_BasicRTF>());
}
