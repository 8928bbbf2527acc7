#pragma once

#include "graphics/map/GisLayerParams.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QStringList>

class QComboBox;
class QSpinBox;
class TEGISKitLayer;
class TKolvexButton;
class TKolvexGDIComboBox;

// The layer-properties form over the parameters of a kit layer (its main section "Layer"):
// fill colour, outline colour and width, line colour and width, marker colour and size, and the
// label field among the layer's fields (the first entry, empty, for no label). OK writes the
// values the user changed back into the parameters; every other key, section and comment of
// the text stays as it was. Modal, centred on its parent; Enter is OK, Escape Cancel.
class TDlgEGIS_LayerProperties : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgEGIS_LayerProperties(QWidget* owner = nullptr);

    TKolvexGDIComboBox* CBFillColor = nullptr;
    TKolvexGDIComboBox* CBOutlineColor = nullptr;
    QSpinBox* EDOutlineWidth = nullptr;
    TKolvexGDIComboBox* CBLineColor = nullptr;
    QSpinBox* EDLineWidth = nullptr;
    TKolvexGDIComboBox* CBMarkerColor = nullptr;
    QSpinBox* EDMarkerSize = nullptr;
    QComboBox* CBLabelField = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // Shows the parameters' main section; the field names fill the label-field list.
    void SetParams(const GisLayerParams& Params, const QStringList& FieldNames);
    // Writes every value that differs from the one shown by SetParams into the parameters.
    void GetParams(GisLayerParams& Params) const;
    void SetControlResources() override;

protected:
    void AfterConstruction() override;

private:
    TGisSectionParams FShown;
};

// Opens the form for the kit layer (its fields for the label list); OK writes the changed
// values into the kit layer's parameters: true. Cancel changes nothing: false.
bool ShowEGIS_LayerProperties(TEGISKitLayer& Layer);
