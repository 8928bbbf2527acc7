#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"

#include <QtCore/QString>

class TKClass_Record;
class TKClass_TableStructure;
class TKClass_UGL_Conf_GroundType;
class TKClass_UGL_Conf_GroundTypes;
class TKClass_UGL_Properties;
class TKXMLNode;
class TStringList;

// One ground type of a layer description with its property values (class id 554). The id
// refers to a configured ground type of the borehole's coding standard; 0 means none chosen.
class TKClass_UGL_GroundType : public TK_Kolvex, public IKolvexUGLGroundType {
    TK_DECLARE_CLASS(TKClass_UGL_GroundType, TK_Kolvex)
public:
    static constexpr quint8 PropGroundTypeId = 1;
    static constexpr quint8 ObjProperties = 2;

    quint16 GroundTypeId() const { return GetPVWord16(PropGroundTypeId); }
    void SetGroundTypeId(quint16 value) { SetPVWord16(PropGroundTypeId, value); }
    TKClass_UGL_Properties* GetUGL_Properties() const;

    // --- Run time, not stored: the display text, built on demand; emptied by every rename of
    // the tree node.
    mutable QString RuntimeClassNameDescription;

    // The ground types of the coding standard of the enclosing layer data, or none.
    TKClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const;
    // The configured ground type of GroundTypeId, or none.
    TKClass_UGL_Conf_GroundType* UGL_Conf_GroundType() const;
    // The current configured ground type and the one of NewGroundTypeGUID (none when missing);
    // each list given receives the decimal ids of that ground type's property links in order.
    void GetActAndNewConfGroundType(quint16 NewGroundTypeGUID, TKClass_UGL_Conf_GroundType*& ActConfGroundType,
                                    TKClass_UGL_Conf_GroundType*& NewConfGroundType, TStringList* ActGUIDList,
                                    TStringList* NewGUIDList) const;
    // Whether switching to the ground type NewGroundTypeGUID loses values: LooseNames receives
    // the name of each property with a value that the new ground type lacks, each followed by
    // CR LF. False without a current configured ground type.
    bool CheckLooseProperties(quint16 NewGroundTypeGUID, QString& LooseNames) const;
    // Makes the values match the links of NewGroundTypeGUID: with DeleteNotNeededProperties the
    // values of other properties go; a value is appended, in link order, for every link without
    // one. The values kept keep their order.
    void PrepareNeededProperties(quint16 NewGroundTypeGUID, bool DeleteNotNeededProperties);

    // The runtime record the ground-type editor edits, in the layout of the structure: the
    // depths of the enclosing sub-layer (from and to) or main layer (to), then each value in the
    // field of its id. Owned by the caller.
    TKOwned<TKClass_Record> CreateRuntimeStructureRecord(const TKClass_TableStructure& TableStructure) const;
    // Each field named by a property id back into that value.
    void FromRuntimeStructureRecord(const TKClass_TableStructure& TableStructure, const TKClass_Record& ARecord);
    // The configured ground type's new structure and a runtime record of it, both owned by the
    // caller; none and none without a configured ground type.
    void CreateStructureAndRuntimeRecord(TKOwned<TKClass_TableStructure>& TableStructure,
                                         TKOwned<TKClass_Record>& RuntimeRecord) const override;
    // The value of the property with that id; empty without one.
    QString GroundTypePropertyValue(quint16 PropertyId) const override;
    // Rebuilds RuntimeClassNameDescription: the configured name, replaced by the configured text
    // macro filled with the record (a runtime record when none is given) through the project
    // object's record translation when that gives a text.
    void CreateClassNameDescriptionRecord(const TKClass_Record* ARecord) const;
    // The enclosing sub-layer, else the enclosing main layer, checks its description text.
    void CheckCalcDescription();
    // "U", a tab and the id: the dictionary class under which the ground type's codes are
    // validated.
    QString UGLClassData() const;
    // The coded values against their dictionaries and the required values; the first failure.
    bool CheckProperties(TTK_ValidInfo& ValidInfo);
    // 5865 without a configured ground type, else CheckProperties.
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;
    // Appends "GROUNDTYPE" with the values in link order (the layer XML).
    void UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC);

    // RuntimeClassNameDescription, built when empty: the text the ground type gives its layer.
    QString ClassNameDescription() const;
    // The description, or message 3949 "Ground type" while no ground type is chosen; image 63;
    // change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // The values of a ground type with a chosen id are completed.
    void AfterInitProperties() override;
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;
    // The display text is built anew, then the enclosing sub-layer's or main layer's node name.
    void TreeViewUI_RefreshNodeName() override;

protected:
    TKClass_UGL_GroundType() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
