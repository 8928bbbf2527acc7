#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description (the class data
// of "K1GROUND"). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TKClass_UGL_Conf_Property;
class TKClass_UGL_Conf_PropertyLink;
class TKClass_UGL_GroundType;
class TKXMLNode;

// The value of one configured property of a ground type, keyed by the property's id (class id
// 552).
class TKClass_UGL_Property : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Property, TK_Kolvex)
public:
    static constexpr quint8 PropPropertyId = 1;
    static constexpr quint8 PropPropertyValue = 2;

    // Both read their typed property directly, without a variant: the layer tables of the
    // layer queries read every value.
    quint16 PropertyId() const;
    void SetPropertyId(quint16 value) { SetPVWord16(PropPropertyId, value); }
    // A coded text for properties with a dictionary, else free text.
    QString PropertyValue() const;
    // The same without a copy, valid while the property keeps its value.
    QStringView PropertyValueView() const;
    void SetPropertyValue(const QString& value) { SetPVString(PropPropertyValue, value); }

    // The nearest enclosing ground type, or none.
    TKClass_UGL_GroundType* GroundType() const;
    // The link of the enclosing ground type's configured ground type with this property's id;
    // none without ground type, configured ground type or such a link.
    TKClass_UGL_Conf_PropertyLink* UGL_Conf_PropertyLink() const;
    // The configured property of that link, or none.
    TKClass_UGL_Conf_Property* UGL_Conf_Property() const;
    // The id in decimal: the field of the property in the ground type's table structure.
    QString StructureFieldName() const;
    // The link's required flags for main layers and sub-layers; false without a link.
    bool MainRequired() const;
    bool SubRequired() const;
    // The configured name, else the id in decimal.
    QString PropertyName() const;

    // Appends "PROPERTY" with its contents to the parent (the layer XML of the description
    // style sheets) and returns the grammar type found for the property (gcgrat_unknown when
    // none). Nothing is written without a configured property.
    TCWB_GrammatikType UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC,
                              TCWB_GrammatikType CurrentGrammatikType) const;

protected:
    TKClass_UGL_Property() = default;
    void InitProperties() override;
};
