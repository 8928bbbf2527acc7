#pragma once

// STORED FORMAT: the class data of the link's ground-model objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertiesValues;
class TKClass_InputPropertyValue;
class TStringList;
class TKXMLNode;

// The bottom-depth parameter of the configuration and the parameter whose value older units
// carry for two newer ones.
inline constexpr auto PendraBottomDepthParameterGUID = "{C5B57EBD-231F-436F-B986-F24601D41B18}";
inline constexpr auto PendraOldUnitParameterGUID = "{B22A5679-A6D7-4D86-A067-4DD4B39624E0}";
inline constexpr auto PendraNewUnitParameterGUID1 = "{75F7109F-AB9C-4625-A924-AEDF4F0757B2}";
inline constexpr auto PendraNewUnitParameterGUID2 = "{13538691-7092-48C7-8AE5-8C74E5C9D5FD}";
// No bottom is pushed deeper than this by the chain rule (in the bottom value's unit).
inline constexpr double PendraMaxBottomDepth = 200.0;

// One ground unit of a ground model (class id 802): its bottom depth, ground type, ground
// behaviour code and input values. The bottom depth is also an input value, so that a generator
// can vary it. The units of a model form a gap-free chain: the top of a unit is the bottom of
// the unit above it.
class TKClass_PendraO_GroundUnit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_GroundUnit, TK_Kolvex)
public:
    static constexpr quint8 PropBottom = 1;
    static constexpr quint8 PropGroundType = 2;
    static constexpr quint8 PropGroundBehaviour = 3;
    static constexpr quint8 ObjInputPropertiesValues = 4;
    static constexpr quint8 ObjBottomVariant = 5;

    double Bottom() const { return GetPVReal(PropBottom); }
    // Stores the bottom, sets the bottom value to it and shifts the next unit by the change.
    void SetBottom(double value);
    // The bottom of the previous unit; 0 for the first unit or outside a collection.
    double Top() const;
    QString GroundType() const { return GetPVString(PropGroundType); }
    void SetGroundType(const QString& value) { SetPVString(PropGroundType, value); }
    QString GroundBehaviour() const { return GetPVString(PropGroundBehaviour); }
    void SetGroundBehaviour(const QString& value) { SetPVString(PropGroundBehaviour, value); }
    TKClass_InputPropertiesValues* InputPropertiesValues() const;
    TKClass_InputPropertyValue* BottomVariant() const;
    QString GroundTypeName() const { return GroundType(); }
    // The default long text of the behaviour code in the configuration's dictionary; "?".
    QString GroundBehaviourName() const;

    // The unit belongs to a ground model that is a generator.
    bool IsGenerator() const;
    // Builds the bottom value's definition and the unit's values; only inside a ground model.
    // Raises "Property GMM_ZBOT not found!" when the configuration has no bottom-depth parameter.
    void PrepareGroundUnitProperties();
    // The bottom value's range from the neighbours: Top + 0.1 (or the largest value of a varied
    // previous bottom + 0.1) to 200 (or the smallest value of a varied next bottom - 0.1).
    void PrepareInputBottomDepth();
    // Appends the display names of the behaviours every analysis of the ground model admits,
    // by display order; the list stays as it was without ground model or analysis.
    void GetPossibleBehaviours(TStringList& list) const;
    bool HasPossibleBehaviour() const;
    // Moves the bottom down by the distance, at most to 200, and refreshes the node.
    void ShiftBottom(double distance);

    // The unit's element (GroundUnitGenerator or GroundUnit): ground type, ground behaviour, the
    // bottom depth and the unit's values.
    TKXMLNode* PendraXML(TKXMLNode* parentNode, bool writeAnalysisResult) const;

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 296; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Upgrades older data: behaviour words to codes, ground-type codes to long texts, the
    // value of the old parameter copied to the two newer ones.
    void AfterInitProperties() override;
    // Top + 1 with the same bottom value; pushes the units below by 1.
    void AfterAddCollectionItem() override;
    // Only in a generator ground model: the first failing of the six rules.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_PendraO_GroundUnit() = default;
    // A new bottom value takes Bottom with one decimal and "." as its value text.
    void InitProperties() override;
    void FreeRuntimeFields() override;

private:
    TKClass_PendraO_GroundUnit* Neighbour(qsizetype offset) const;
    void BottomValueChanged();
};
