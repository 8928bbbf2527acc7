#pragma once

#include "config/KolvexConfigServices.h"
#include "core/model/TK_Kolvex.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

class QAbstractButton;
class QComboBox;
class TK3PropertyFrame;
class TKClass_LoadedKolvexObject;
class TKClass_DepthAxisText;
class TKClass_Log;
class TKClass_ScaleParams;

// A graphic element holding a log (3) and depth-axis labels (4); its loaded frame object and its
// group's scale parameters are the ones the test enters.
class TKClass_LogFramesTestElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_LogFramesTestElement, TKClass_TestElement)
public:
    static constexpr quint8 ObjLog = 3;
    static constexpr quint8 ObjDepthAxisText = 4;
    TKClass_Log* Log() const;
    TKClass_DepthAxisText* DepthAxisText() const;
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return FrameObject; }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return Scale; }

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    TKClass_ScaleParams* Scale = nullptr;                // not owned

protected:
    TKClass_LogFramesTestElement() = default;
    void InitProperties() override;
};
constexpr quint16 LogFramesTestElementClassID = 64301;

// The frames window with the log classes, the system structures, the fixed translation types and
// a sign registry without a system folder that holds the libraries of the translation types 2
// (NEN) and 5 (INT), so that choosing those loads and any other type fails. The element's log is
// Log; SetLoadedObject enters a project object whose tables are of the translation type given.
class LogFramesFixture : public GraphicsFramesFixture {
protected:
    LogFramesFixture();
    ~LogFramesFixture() override;
    void SetUp() override;
    void TearDown() override;
    void StartFrames() override;

    void SetLoadedObject(quint16 LanguageID);
    // An object type of the system's definitions (installed with the first one).
    void DefineObjectType(const QString& Code, const QString& Name);
    // A frame of the class bound to the object and filled, as the frame handler does it.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        return static_cast<TFrame*>(OpenFrame(FrameClassOf<TFrame>(), object));
    }
    TK3PropertyFrame* OpenFrame(TK3PropertyFrameClass FrameClass, TK_Kolvex* object);
    // The root (the element without one) shown in the property tree and the node of the object
    // selected, as a user does it; the frame the handler made for it.
    TK3PropertyFrame* SelectNode(TK_Kolvex* object, TK_Kolvex* root = nullptr);
    static void Click(QAbstractButton* button);
    // Chooses the entry of the list as a user does it (the list opened and the entry clicked).
    static void Choose(QComboBox* list, const QString& entry);
    // The object's class stream.
    static QByteArray Stream(TK_Kolvex& object);
    // The number of child nodes of the object's node in the property tree.
    int ChildNodes(TK_Kolvex* object);

    TKClass_LogFramesTestElement* Element = nullptr;
    TKClass_Log* Log = nullptr;
    TK3PropertyFrame* Frame = nullptr;

private:
    TKOwned<TKClass_LogFramesTestElement> FElement;
    TKOwned<TKClass_LoadedKolvexObject> FLoaded;
    TKolvexObjectTypeDefinitionsPtr FDefinitions;
    IKolvexObjectTypeDefinitions* FPreviousDefinitions = nullptr;
};
