#pragma once

// STORED FORMAT: the element collection is stored in every graphic document and group. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cstddef>
#include <iterator>

class TKClass_DrawLine;
class TKClass_DrawRectangle;
class TKClass_DrawText;
class TKClass_Font;
class TKClass_GraphicElementar;
class TKClass_Line;
class TKClass_SignOutLine;
struct TKL_ELM_UngResult;
struct TKL_SitePlanFrameSettings;
class IKolvexGraphicDataNode;
class TKClass_GraphicObjects;
class TKClass_GrfExpGroup;
class TKolvexDC;
class TObjPointerColl;
class TWO_System;

// All elements of a collection in list order, each group followed directly by its children
// (one level deep). Items that are not graphic elements are passed over.
class TAllElements {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TKClass_GraphicElementar*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TKClass_GraphicElementar*;

        iterator() = default;
        TKClass_GraphicElementar* operator*() const;
        iterator& operator++();
        iterator operator++(int)
        {
            iterator previous = *this;
            ++*this;
            return previous;
        }
        bool operator==(const iterator& other) const
        {
            return FElementIndex == other.FElementIndex && FGroupIndex == other.FGroupIndex;
        }

    private:
        friend class TAllElements;
        iterator(const TKClass_GraphicObjects* objects, qsizetype elementIndex);
        // Moves on until the position holds an element (or the end).
        void Settle();
        bool Valid() const;

        const TKClass_GraphicObjects* FGraphicObjects = nullptr;
        qsizetype FElementIndex = -1;
        // -1: on the element itself; 0 and above: the child of that index inside the group.
        qsizetype FGroupIndex = -1;
    };

    explicit TAllElements(const TKClass_GraphicObjects* objects)
        : FGraphicObjects(objects)
    {
    }
    iterator begin() const;
    iterator end() const;

private:
    const TKClass_GraphicObjects* FGraphicObjects;
};

// The groups of a collection in list order.
class TGroupElements {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TKClass_GraphicElementar*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TKClass_GraphicElementar*;

        iterator() = default;
        TKClass_GraphicElementar* operator*() const;
        iterator& operator++();
        iterator operator++(int)
        {
            iterator previous = *this;
            ++*this;
            return previous;
        }
        bool operator==(const iterator& other) const { return FElementIndex == other.FElementIndex; }

    private:
        friend class TGroupElements;
        iterator(const TKClass_GraphicObjects* objects, qsizetype elementIndex);
        void Settle();

        const TKClass_GraphicObjects* FGraphicObjects = nullptr;
        qsizetype FElementIndex = -1;
    };

    explicit TGroupElements(const TKClass_GraphicObjects* objects)
        : FGraphicObjects(objects)
    {
    }
    iterator begin() const;
    iterator end() const;

private:
    const TKClass_GraphicObjects* FGraphicObjects;
};

// The ordered list of graphic elements (class id 116): the list order is the drawing order, so
// hit tests scan from the last element to the first. Its items may be of any model class; in
// practice they are graphic elements, owned by the collection. Items whose parent is not the
// collection are sub-elements that an element built for its drawing. Names compare ignoring
// case.
class TKClass_GraphicObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicObjects, TK_Kolvex)
public:
    // The element at the index; none for an item that is not a graphic element.
    TKClass_GraphicElementar* Element(qsizetype index) const;
    // The element collection of a group (its sub-object 2); none for other elements.
    static TKClass_GraphicObjects* GroupObjectsOf(const TK_Kolvex* Element);

    TAllElements AllElements() const { return TAllElements(this); }
    TGroupElements GroupElements() const { return TGroupElements(this); }

    // The number of elements of the kind.
    qint32 CountByType(quint16 WhatType) const;
    // The first element of the kind with the name (and the layer); none when absent.
    TKClass_GraphicElementar* FindByName(quint16 WhatType, const QString& AName) const;
    TKClass_GraphicElementar* FindByNameAndLayer(quint16 WhatType, const QString& AName, quint8 ALayer) const;
    // Insert the matching elements into Destination (which does not own them) in list order:
    // by kind and layer; by a set of kinds; by name (two empty names are equal); by name and a
    // comma-separated list of layer numbers (entries that are no number match nothing).
    void CollectObjects(TObjPointerColl& Destination, quint16 ObjectType, quint8 ObjectLayer) const;
    void CollectObjects(TObjPointerColl& Destination, const TKL_OTypeSet& ObjectTypes) const;
    void CollectObjects(TObjPointerColl& Destination, const QString& ObjectName) const;
    void CollectObjects(TObjPointerColl& Destination, const QString& ObjectName, const QString& LayerIDList) const;
    // The children of the kind of every group.
    void CollectGroupObjects(TObjPointerColl& Destination, quint16 ObjectType) const;

    // CheckDraw of every element in list order with one copy of the options shared by them all;
    // a call from inside the drawing does nothing.
    void DrawAll(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TKL_DrawOptions& DrawOpt,
                 const TWO_System& World);
    // The same without the guard, for collections built for one drawing.
    void DrawAdHocElements(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TKL_DrawOptions& DrawOpt,
                           const TWO_System& World);
    bool InDrawToDevice() const { return FInDrawToDevice; }

    // The last group on the work layer hit at the point (1/10 mm): without Ctrl only the band of
    // ± ASelWide about its outline, with Ctrl anywhere in its extent. None when nothing is hit.
    TKClass_GraphicElementar* GetSelectableGroupByMouse(bool CtrlPress, const QPoint& MousePos, qint32 ASelWide) const;
    // The last element selectable at the point; inside groups the last child. With
    // OnlySubElements only built sub-elements are tested, groups as plain elements.
    TKClass_GraphicElementar* GetSelectableElementByMouse(const QPoint& MousePos, qint32 ASelWide,
                                                          bool OnlySubElements) const;

    // ---- Passes over the object frames of the collection and their elements
    //      (TK_GraphicObjects_Frames.cpp) ----

    // Recalculates the selector-content texts (kind KLOT_ESCText with HasSelectorContent) on
    // the reference device.
    void RecalcSelectorContentTextElements();
    // EGIS_RefreshMap of every variable picture; whether one answered true.
    bool EGIS_RefreshMapADC(TK_Kolvex* Map, qint32 MapADCID, bool UseMapInstance);
    // EGIS_AssignMap of every variable picture; from the first frame in which one answered true
    // on, each frame accepts all link types and is loaded from the node (not appending).
    // Whether one answered true.
    bool EGIS_AssignMapADC(TK_Kolvex* MapADC, qint32 MapLinkType, IKolvexGraphicDataNode* KOMClass);
    // The first data sequence whose depth axis aligns to elevation gives its options to the
    // destination (a multi-object frame's elevation options); false when none does.
    bool FindDataSequenceElevationOptions(TK_Kolvex& Destination) const;

    // ---- Factory operations (TK_GraphicObjects_Factory.cpp): each new element has the fixed
    //      style bit 32 and lies on the layer ----
    // A line with a copy of the line style (the element's default without one).
    TKClass_DrawLine* AddLine(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 Layer,
                              const TKClass_Line* LineProperties);
    // A line of the colour and the thickness in 1/100 mm.
    TKClass_DrawLine* AddLine(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 Layer, qint32 Color,
                              quint16 Thickness);
    // A rectangle with a copy of the fill and outline.
    TKClass_DrawRectangle* AddRect(qint32 XPos, qint32 YPos, qint32 XWide, qint32 YWide, quint8 ALayer,
                                   const TKClass_SignOutLine* ASignOutLine);
    // A text at (XPos, YPos) with a copy of the font and its text-alignment word AAlign,
    // calculated on CalcDC so that its size follows from the text.
    TKClass_DrawText* AddText(qint32 XPos, qint32 YPos, quint8 Layer, const QString& TheText,
                              const TKClass_Font* FontProperties, quint16 AAlign, TKolvexDC& CalcDC);
    // The frame, coordinate grid and grid labels of a map of scale 1:MapScale showing east
    // MinRE..MaxRE and north MinHE..MaxHE in the page rectangle of the map; nothing for scale 0.
    void AddSitePlanFrame(const TKL_SitePlanFrameSettings& Frame, quint8 Layer, double MinRE, double MaxRE,
                          double MinHE, double MaxHE, double MapScale, double CoordFactor, bool SouthernHemisphere,
                          qint32 MapXPos, qint32 MapYPos, qint32 MapWidth, qint32 MapHeight, qint32 FrameOffsetX,
                          qint32 FrameOffsetY);
    // ADividerCount times the distance per division rounded down to its first significant digit.
    static double EGIS_NormalizeDistance(double ADistance, qint32 ADividerCount);
    // A scale bar of ADividerCount + 1 segments with its length label; nothing for an empty
    // extent or map width.
    void EGIS_AddHorizontalScaleBar(quint8 ALayer, double VEXMin, double VEXMax, qint32 AScreenMapWidth,
                                    qint32 AScreenScaleWidth, qint32 ADividerCount, qint32 AXPos, qint32 ATop,
                                    qint32 AHeight, qint32 AAlignment, const TKClass_SignOutLine* AFirstBar,
                                    const TKClass_SignOutLine* ASecondBar, const TKClass_Font* AFont,
                                    const QString& AMapUnits);
    // Imports the polylines of an ungenerate line file (TK_GraphicObjects_Ungenerate.cpp), with
    // their fills from the ".DBF" side table beside it when there is one.
    void LoadUngenerateLin(const QString& FName, TK_Kolvex* PolyParent, quint8 PolyLayer,
                           TKL_ELM_UngResult& UngResult);

    // Frees every item whose parent is not the collection.
    void DeleteGraphicSubElements();
    // The screen buffers of the elements and of the groups' children (not of the groups).
    void ClearScreenBuffers();

    // The tree-visible elements (with compare information all of them), under a group its
    // tree-visible children.
    void TreeViewUI_CreateChildNodes() override;

    // Message 3094 "Group element" when a graphic group is among the ancestors, else 3096
    // "Graphic element".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 61; }
    // Offers nothing to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Items of any model class.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_GraphicObjects() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    void DrawElements(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TKL_DrawOptions& DrawOpt,
                      const TWO_System& World);

    bool FInDrawToDevice = false;
};
