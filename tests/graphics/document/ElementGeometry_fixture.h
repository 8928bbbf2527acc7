#pragma once

#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_Graphic.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QList>
#include <QtGui/QImage>

class TKClass_GraphicLayers;
class TKClass_GraphicObjects;
class TKClass_GraphicPage;

// A graphic document that records the update rectangles it is given, with its layout answers
// set by the test (not registered: the document's class id, 135, finds it as the graphic
// document it derives from).
class TKStandIn_GeometryDocument : public TKClass_Graphic {
    TK_DECLARE_CLASS(TKStandIn_GeometryDocument, TKClass_Graphic)
public:
    TKClass_GraphicLayers* Layers() const { return GetGraphicLayers(); }
    TKClass_GraphicPage* Page() const { return GetGraphicPage(); }
    TKClass_GraphicObjects* Objects() const { return GetGraphicObjects(); }

    bool IsLayoutDocument() const override { return Layout; }
    bool IsQuickLayoutDocument() const override { return QuickLayout; }
    void UniteUpdateRectOld(const TKRect& Rect) override { UpdOld.append(Rect); }
    void UniteUpdateRectNew(const TKRect& Rect) override { UpdNew.append(Rect); }
    void ClearUpdateRectNew() override { UpdNew.clear(); }
    QImage* FaksScreenBufferImage() override { return &Buffer; }

    bool Layout = false;
    bool QuickLayout = false;
    QList<TKRect> UpdOld;
    QList<TKRect> UpdNew;
    QImage Buffer;

protected:
    TKStandIn_GeometryDocument() = default;
};

// A test element placed about its centre: it applies the ellipse rules of the base.
class TKClass_TestEllipseElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_TestEllipseElement, TKClass_TestElement)
public:
    void CheckByXByY(qint32 Corner, bool NewPoly, qint32& ByX, qint32& ByY, qint32 MinSize, bool ShiftPressed) override
    {
        CheckByXByYEllipse(Corner, NewPoly, ByX, ByY, MinSize, ShiftPressed);
    }
    void CornerMove(TKolvexDC& CalcDC, qint32, qint32, qint32 ByX, qint32 ByY, bool) override
    {
        CornerMoveEllipse(CalcDC, ByX, ByY);
    }
    void ScaleToNewGroupSize(const TKRect& NewGroupRect) override { ScaleToNewGroupSizeEllipse(NewGroupRect); }
    void SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY) override
    {
        SetPosPointEllipse(Mode, Corner, ByX, ByY);
    }

protected:
    TKClass_TestEllipseElement() = default;
};

constexpr quint16 TestEllipseElementClassID = 64102;

// The graphics document fixture with the stand-in document, its layers 1 (visible, active),
// 2 (visible), 3 (hidden), 4 (section) and 5 (site plan), and helpers that add test elements
// and groups to a collection.
class ElementGeometryFixture : public GraphicsDocumentFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // An element at (x, y) of the size on the layer, appended to the collection.
    static TKClass_TestElement* AddElement(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y, qint32 Width,
                                           qint32 Height, quint8 Layer = 1);
    static TKClass_TestEllipseElement* AddEllipse(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y, qint32 Width,
                                                  qint32 Height);
    static TKClass_TestGroup* AddGroup(TKClass_GraphicObjects& Objects, qint32 X, qint32 Y, qint32 Width,
                                       qint32 Height, quint8 Layer = 1);
    static TKClass_TestElement* AddChild(TKClass_TestGroup& Group, qint32 X, qint32 Y, qint32 Width, qint32 Height,
                                         quint8 Layer = 1);

    TKOwned<TKStandIn_GeometryDocument> Document;
};
