#pragma once

// What the collections of a graphic's further cross sections and site plans share: their
// collection frame, the master shown before the items, and the question before an item with
// placed objects is deleted.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

class TKClass_Graphic;

// Single selection, the first item kept; Add, Duplicate and Delete; items of the class; no
// minimum count.
void SetSubDrawingCollectionInfo(TCollectionOptions& options, TK_KolvexClass ItemClass);

// The graphic that holds the collection; none outside a graphic.
const TKClass_Graphic* SubDrawingGraphic(const TK_Kolvex& Collection);

// The master first, then the collection's items of the class, their sort ids numbered from 1.
template <class Item>
QList<TK_Kolvex*> ShownSubDrawings(const TK_Kolvex& Collection, TK_Kolvex* Master)
{
    QList<TK_Kolvex*> shown;
    if (Master)
        shown.append(Master);
    for (qsizetype i = 0; i < Collection.Count(); ++i)
        if (auto* item = ObjectAs<Item>(Collection.CollectionItemClass(i)))
            shown.append(item);
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i]->SortID = qint32(i + 1);
    return shown;
}

// Nodes, or list entries where a list is given, for the shown items.
void AddShownSubDrawings(TK_Kolvex& Collection, const QList<TK_Kolvex*>& Shown);
void AddShownSubDrawings(TColl* ListViewClasses, const QList<TK_Kolvex*>& Shown);

// Warning, break-up note and question (No the default); whether the user said Yes.
bool ConfirmSubDrawingDelete(quint16 Warning, quint16 BreakUp, quint16 Question);
