#pragma once

// Stand-ins for the model classes of later subsystems that the small frames, the rich-text
// frame and the dialogs edit (with the properties and interfaces those frames rely on), and the
// frame-handler fixture with the program's real message texts.

#include "core/model/TK_FrameModelAccess.h"
#include "tables/KolvexTableServices.h"
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"

#include <QtCore/QTemporaryDir>

#include <vector>

// A favoured address: property 1 the address, child 2 the method name.
class TKClass_TestFavouredURL : public TK_Kolvex, public IKolvexWebPortalMethodName {
    TK_DECLARE_CLASS(TKClass_TestFavouredURL, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    TK_Kolvex* GetWebPortalMethodName() const override;

protected:
    TKClass_TestFavouredURL() = default;
    void InitProperties() override;
};

// The web-map configuration's seven properties.
class TKClass_TestGoogleConfiguration : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestGoogleConfiguration, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Web map"); }

protected:
    TKClass_TestGoogleConfiguration() = default;
    void InitProperties() override;
};

// The proxy settings; the password lives in the secret store under "ProxyPassword".
class TKClass_TestProxyConfig : public TK_Kolvex, public IKolvexDecodedProxyPassword {
    TK_DECLARE_CLASS(TKClass_TestProxyConfig, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Proxy"); }
    QString GetDecodedProxyPassword() const override;
    void SetDecodedProxyPassword(const QString& Text) override;
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    int PasswordWrites = 0;

protected:
    TKClass_TestProxyConfig() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// A graphic element with problem information and a protocol; its hint child is shown by the
// hint frames.
class TKClass_TestElement : public TK_Kolvex, public IKolvexElementProblemInfo {
    TK_DECLARE_CLASS(TKClass_TestElement, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Element"); }
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override { ProblemInfo = Problem; }
    void GetProtokoll(QString& Text) override { Text = Protocol; }

    TKL_ProblemInfo Problem;
    QString Protocol;

protected:
    TKClass_TestElement() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

class TKClass_TestHint : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestHint, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Information"); }

protected:
    TKClass_TestHint() = default;
};

// A named collection: property 1 the name, child 2 the items (TKClass_FrameSampleItems).
class TKClass_TestNamedCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestNamedCollection, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& value) override { SetPVString(1, value); }

protected:
    TKClass_TestNamedCollection() = default;
    void InitProperties() override;
};

// A font of a text element.
class TKClass_TestFont : public TK_Kolvex, public IKolvexFontParams {
    TK_DECLARE_CLASS(TKClass_TestFont, TK_Kolvex)
public:
    void GetFontParams(QFont& AFont) const override;
    bool GetTextAlignCenter() const override { return GetPVByte(9) == 1; }
    bool GetTextAlignRight() const override { return GetPVByte(9) == 2; }

protected:
    TKClass_TestFont() = default;
    void InitProperties() override;
};

// A text element: its font (child 1) and a rich text below it (child 2).
class TKClass_TestDrawText : public TK_Kolvex, public IKolvexDrawText {
    TK_DECLARE_CLASS(TKClass_TestDrawText, TK_Kolvex)
public:
    TK_Kolvex* GetFont() const override { return GetObjectAs<TK_Kolvex>(1); }
    // The caption shows the number of times it was asked for.
    QString UserClassName() const override;
    mutable int NameRequests = 0;

protected:
    TKClass_TestDrawText() = default;
    void InitProperties() override;
};

// A formatted text: its RTF in property 1.
class TKClass_TestRichText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestRichText, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Text"); }
    QString RTFText() const override { return GetPVString(1); }
    void SetRTFText(const QString& value) override { SetPVString(1, value); }

protected:
    TKClass_TestRichText() = default;
    void InitProperties() override;
};

// Switchable special settings.
class TTestSpecialSettings : public IKolvexSpecialSettings {
public:
    bool LaborSolution() const override { return false; }
    bool GoogleScriptEdit() const override { return ScriptEdit; }
    bool ScriptEdit = false;
};

// The frame handler with the real message texts, the stand-ins registered with their frames,
// a temporary folder and a file-backed secret store in it.
class SmallFrameTest : public FrameHandlerTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterFrames() override;

    QString Path(const QString& name) const { return Dir.path() + u'/' + name; }
    // A new root object that lives until the handler has let go of it at the end of the test.
    template <class T>
    T* Create()
    {
        TKOwned<T> object = TK_Kolvex::CreateRoot<T>();
        T* result = object.get();
        Objects.emplace_back(object.release());
        return result;
    }

    std::vector<TKOwned<TK_Kolvex>> Objects;
    QTemporaryDir Dir;
    TTestSpecialSettings Settings;
};
