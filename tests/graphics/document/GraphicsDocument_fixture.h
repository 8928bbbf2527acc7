#pragma once

#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QStringList>

class TKClass_GraphicObjects;
class TKClass_Line;

// A small element class: the placement (1), a line as its parameter object (2), and a record of
// the picture and style hooks the base calls. CheckOutPutOptions answers Accept.
class TKClass_TestElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_TestElement, TKClass_GraphicElementar)
public:
    TKClass_Line* Line() const;

    void CheckStyle() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool CheckOutPutOptions(const TKL_DrawOptions& DrawOptions) override;

    bool Accept = false;
    QStringList Calls;   // "CheckStyle", "Clear", "Create" in call order (run-time)

protected:
    TKClass_TestElement() = default;
    void InitProperties() override;
};

// A small group: the placement (1), the element collection (2) and the scale parameters (3);
// registered under the group's class id. Its page count and frame object are set by the test.
class TKClass_TestGroup : public TKClass_GraphicElementar, public IKolvexGraphicGroupData {
    TK_DECLARE_CLASS(TKClass_TestGroup, TKClass_GraphicElementar)
public:
    TKClass_GraphicObjects* GroupObjects() const;
    TKClass_ScaleParams* ScaleParams() const;
    TKClass_TestElement* AddTestElement();

    TKClass_ScaleParams* GetGroupScaleProperties() override;
    qint32 GetPageC() override { return PageCount; }
    // SetParams of every element of the group.
    void CreateAllPictures() override;
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }

    qint32 PageCount = 1;
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned, never dereferenced

protected:
    TKClass_TestGroup() = default;
    void InitProperties() override;
};

constexpr quint16 TestElementClassID = 64101;

// The real message texts, the stream classes of the configuration, the graphics primitives, this
// library's classes, the test element and the test group.
class GraphicsDocumentFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;

    // The object written as class stream and read into a new object of its class; the whole
    // stream is read.
    static TKOwned<TK_Kolvex> RoundTrip(TK_Kolvex& Object);
};
