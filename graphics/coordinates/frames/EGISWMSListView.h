#pragma once

// The sub-layers of a web map service shown in a list view, for the choice of the layers of a
// web-map document.

#include "graphics/coordinates/TEGISLayerWMS.h"

#include <QtCore/QList>

class TADCObject;
class TKolvexListView;

// One item per sub-layer in order: the caption, one sub-item with the sub-layer's name,
// unchecked, the document as the item's data. The list is not cleared first.
void FillWMSLayerListView(const QList<TEGISWMSSubLayer>& ASubLayers, TKolvexListView* AListView);
// The sub-layers of the document's service (GetWMSLayerInfo of the format converter) into the
// list view; true when at least one was listed. Without a document or list nothing happens.
bool GetWMSLayerInfo(TADCObject* ADoc, TKolvexListView* AListView);
