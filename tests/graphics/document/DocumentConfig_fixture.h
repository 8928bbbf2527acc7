#pragma once

#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_QVConfigs.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QStringList>

#include <vector>

class TKClass_GraphicExtConfig;
class TKClass_GraphicQVConfig;

// A graphic document whose answers of the document interface the test sets (not registered:
// the document's class id (135) finds it as the graphic document it derives from).
class TKStandIn_GraphicDocument : public TKClass_Graphic {
    TK_DECLARE_CLASS(TKStandIn_GraphicDocument, TKClass_Graphic)
public:
    TKClass_GraphicQVConfig* QVConfig() const { return GetQVConfig(); }
    TKClass_GraphicExtConfig* ExtConfig() const { return GetGraphicExtConfig(); }

    TK_Kolvex* QView_GetQVClassHandler(TK_Kolvex* QVSetting) override;
    QString GetGraphSourceFolder() const override { return Folder; }
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }

    TK_Kolvex* Handler = nullptr;                      // not owned
    TK_Kolvex* AskedFor = nullptr;                     // the setting last asked about; not owned
    QString Folder;
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned

protected:
    TKStandIn_GraphicDocument() = default;
};

// The element classes that the configuration classes ask for by id (the picture element is the
// real one), each an element without sub-objects of its own; the test hangs the objects below
// it. ShowsMap makes EGIS_GetMapInfo answer (with a mark that is never read).
class TKStandIn_Element : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKStandIn_Element, TKClass_GraphicElementar)
public:
    TADC_EGISMapInfo* EGIS_GetMapInfo() override;
    bool ShowsMap = false;

protected:
    TKStandIn_Element() = default;
};

// A variable text (209) for the tests that hang their own objects below it.
class TKStandIn_DrawVarText : public TKClass_DrawVarText {
    TK_DECLARE_CLASS(TKStandIn_DrawVarText, TKClass_DrawVarText)
protected:
    TKStandIn_DrawVarText() = default;
};

// A variable picture (212) for the tests that hang their own objects below it.
class TKStandIn_DrawVarPicture : public TKClass_DrawVarPicture {
    TK_DECLARE_CLASS(TKStandIn_DrawVarPicture, TKClass_DrawVarPicture)
protected:
    TKStandIn_DrawVarPicture() = default;
};

// The time-line axis (384).
class TKStandIn_TimeLineAxis : public TKStandIn_Element {
    TK_DECLARE_CLASS(TKStandIn_TimeLineAxis, TKStandIn_Element)
protected:
    TKStandIn_TimeLineAxis() = default;
};

// A quick-view setting that records what a portal request passes: portal name "Coordinates",
// two parameters "X (Numeric)" and "Y (Numeric)", user class name "Coordinates", image 77.
class TKStandIn_QVCCoordinates : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKStandIn_QVCCoordinates, TKClass_QVC_Elementar)
public:
    qint32 GetPortalParameterInfo(TStringList* Descriptions) const override;
    QString GetPortalName() const override { return QStringLiteral("Coordinates"); }
    void AssignPortalParams(const TStringList& Values) override;
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables) override;
    QString UserClassName() const override { return QStringLiteral("Coordinates"); }
    qint32 ClassImageIndex() const override { return 77; }

    // Each AssignPortalParams call's values joined by "|"; the variable calls (run time).
    QStringList Assigned;
    int VariableCalls = 0;

protected:
    TKStandIn_QVCCoordinates() = default;
};

// A setting derived from the coordinate setting, with a portal name of its own ("Offset").
class TKStandIn_QVCOffset : public TKStandIn_QVCCoordinates {
    TK_DECLARE_CLASS(TKStandIn_QVCOffset, TKStandIn_QVCCoordinates)
public:
    QString GetPortalName() const override { return QStringLiteral("Offset"); }
    QString UserClassName() const override { return QStringLiteral("Offset"); }

protected:
    TKStandIn_QVCOffset() = default;
};

// A registered class that is no quick-view setting: "Other", image 12.
class TKStandIn_NoSetting : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_NoSetting, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Other"); }
    qint32 ClassImageIndex() const override { return 12; }

protected:
    TKStandIn_NoSetting() = default;
};

constexpr quint16 QVCCoordinatesTestClassID = 64110;
constexpr quint16 QVCOffsetTestClassID = 64111;
constexpr quint16 NoSettingTestClassID = 64112;
// An id no class has.
constexpr quint16 UnregisteredTestClassID = 64199;

// The graphics document fixture with the stand-ins above registered.
class DocumentConfigFixture : public GraphicsDocumentFixture {
protected:
    void RegisterClasses() override;
    void TearDown() override;

    // A new root object of the class, kept until the end of the test.
    template <class T>
    T* Make()
    {
        FObjects.push_back(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<T>()));
        return static_cast<T*>(FObjects.back().get());
    }
    // A new object of the class appended below the parent under the ident.
    template <class T>
    static T* Hang(TK_Kolvex* parent, quint8 ident)
    {
        TKOwned<T> child = TK_Kolvex::CreateChild<T>(parent);
        T* result = child.get();
        parent->SetObject(ident, child.release());
        return result;
    }
    // The tree of the object as the recording handler shows it: "A(B C(D))".
    static QString TreeShape(TK_Kolvex& Object);

private:
    std::vector<TKOwned<TK_Kolvex>> FObjects;
};
