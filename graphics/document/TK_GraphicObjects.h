#pragma once

// STORED FORMAT: the element collection is stored in every graphic document and group. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/KolvexDrawOptions.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cstddef>
#include <iterator>

class TKClass_GraphicElementar;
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
