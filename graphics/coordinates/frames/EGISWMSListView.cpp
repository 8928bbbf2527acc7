/*
 * Reads the sub-layers of a web map document through the format converter and shows each one as an
 * unchecked list row.
 */
#include "graphics/coordinates/frames/EGISWMSListView.h"

#include "graphics/coordinates/TEGISFormatConverter.h"
#include "ui/controls/KolvexVisComponents.h"

void FillWMSLayerListView(const QList<TEGISWMSSubLayer>& ASubLayers, TKolvexListView* AListView)
{
    if (!AListView)
        return;
    for (const TEGISWMSSubLayer& subLayer : ASubLayers) {
        TKolvexListItem* item = AListView->AddItem(subLayer.Caption);
        item->AddSubItem(subLayer.Name);
        item->SetChecked(false);
        item->SetData(subLayer.Document);
    }
}

bool GetWMSLayerInfo(TADCObject* ADoc, TKolvexListView* AListView)
{
    if (!ADoc || !AListView)
        return false;
    QList<TEGISWMSSubLayer> subLayers;
    const bool listed = TEGISFormatConverter().GetWMSLayerInfo(ADoc, subLayers);
    // Runs even when the converter returns false, so whatever it did put into the list still gets
    // its rows.
    FillWMSLayerListView(subLayers, AListView);
    return listed;
}
