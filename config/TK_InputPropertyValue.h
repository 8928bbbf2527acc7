#pragma once

// STORED FORMAT: input values are stored inside the analyses, ground models and actions that use
// them. A change needs a round-trip test.

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyRef.h"
#include "core/collections/TK_Coll.h"
#include "core/model/TK_FrameModelAccess.h"

#include <QtCore/QList>

#include <functional>

class TKClass_InputPropertyNumeric;
class TKClass_Table;
class TStringList;
class IKolvexDictionary;
class TKClass_KolvexTreeNode;
class TKXMLNode;
struct _xmlNode;

// The stored class ids of the value set that holds values and of the per-section collection of
// sets. A value finds its set (its parent) and the set's collection by these ids, so it works with
// whichever classes are registered under them.
constexpr quint16 InputPropertiesValuesClassID = 867;
constexpr quint16 InputPropertiesValuesCollectionClassID = 812;

// The editor a value needs, worked out from its kind and variant (PropertyValueInputType).
enum TPropertyValueInputType : quint8 {
    ipft_numericValue,
    ipft_numericList,
    ipft_numericIncrement,
    ipft_numericStatistic,
    ipft_numericPickup,
    ipft_numericPickupList,
    ipft_stringValue,
    ipft_stringPickup,
    ipft_stringPickupList,
    ipft_stringFileName,
};

// Results of NumericValueListOK and StringValueListOK.
enum : qint32 {
    NumericValueList_Valid = 0,
    NumericValueList_Invalid = 1,        // empty, or an entry that is not a number
    NumericValueList_OutOfRange = 2,     // an entry outside the valid range
    NumericValueList_OutOfWarning = 3,   // an entry outside the warning range
    StringValueList_Valid = 0,
    StringValueList_Empty = 1,
    StringValueList_NotPossible = 2,     // an entry that is no possible pick item
};

// Events that replace the built-in pick-item operations, and the editor's change notice. Items
// are collections of text items (TKClass_String), the item's name being its text.
using THandlePossiblePickupItemsEvent = std::function<void(TK_Kolvex* Items, TInputPropertyVariationType VariationType)>;
using THandlePickupItemsEvent = std::function<void(TK_Kolvex* Items)>;
using THandlePropertyValueChange = std::function<void(TK_Kolvex* Sender, TK_Kolvex* SelectedObject)>;

// The value of one typed input parameter (class id 866): what the user entered for it (one
// value, a list, a range with a step, a statistic, no value or an automatic value), bound to a
// private copy of its definition. Values loaded from a stream have no definition copy until
// their set binds them again; until then every operation that needs the definition treats the
// value as absent (input type ipft_numericValue, no validation, empty names).
//
// Reals are compared with the tolerance of SameRealValue throughout: "less" and "greater" mean
// beyond it.
//
// The operations live in three units: the value itself (TK_InputPropertyValue.cpp), its lists,
// pick lists, extremes and validation (TK_InputPropertyValue_Lists.cpp), and its depth profiles
// and parameter groups (TK_InputPropertyValue_Profiles.cpp).
class TKClass_InputPropertyValue : public TK_Kolvex, public IKolvexPickupItems {
    TK_DECLARE_CLASS(TKClass_InputPropertyValue, TK_Kolvex)
public:
    static constexpr quint8 PropPropertyGUID = 1;
    static constexpr quint8 PropInputValue = 2;
    static constexpr quint8 PropVariationType = 3;
    static constexpr quint8 PropInputValueList = 4;
    static constexpr quint8 PropIncrementStart = 5;
    static constexpr quint8 PropIncrementEnd = 6;
    static constexpr quint8 PropIncrement = 7;
    static constexpr quint8 PropUseInAnalysisName = 8;
    static constexpr quint8 PropPendraUnitGUID = 9;
    static constexpr quint8 PropAutomaticValue = 10;

    // --- Stored properties.

    // The PropertyGUID of the definition.
    QString PropertyGUID() const { return GetPVString(PropPropertyGUID); }
    void SetPropertyGUID(const QString& value) { SetPVString(PropPropertyGUID, value); }
    // The single value: a number with ".", a text, a dictionary long text or a file name.
    QString InputValue() const { return GetPVString(PropInputValue); }
    void SetInputValue(const QString& value) { SetPVString(PropInputValue, value); }
    TInputPropertyVariationType VariationType() const
    {
        return static_cast<TInputPropertyVariationType>(GetPVByte(PropVariationType));
    }
    TInputPropertyVariationType GetVariationType() const { return VariationType(); }
    void SetVariationType(TInputPropertyVariationType value) { SetPVByte(PropVariationType, value); }
    // Entries separated by ",": the values of a list, the selected pick items or the values of a
    // depth profile.
    QString InputValueList() const { return GetPVString(PropInputValueList); }
    void SetInputValueList(const QString& value) { SetPVString(PropInputValueList, value); }
    double IncrementStart() const { return GetPVReal(PropIncrementStart); }
    void SetIncrementStart(double value) { SetPVReal(PropIncrementStart, value); }
    double IncrementEnd() const { return GetPVReal(PropIncrementEnd); }
    void SetIncrementEnd(double value) { SetPVReal(PropIncrementEnd, value); }
    double Increment() const { return GetPVReal(PropIncrement); }
    void SetIncrement(double value) { SetPVReal(PropIncrement, value); }
    // The value takes part in the name of an analysis run.
    bool UseInAnalysisName() const { return GetPVBoolean(PropUseInAnalysisName); }
    void SetUseInAnalysisName(bool value) { SetPVBoolean(PropUseInAnalysisName, value); }
    // The GUID of the current unit (a unit of the foundation-analysis unit configuration).
    QString PendraUnitGUID() const { return GetPVString(PropPendraUnitGUID); }
    void SetPendraUnitGUID(const QString& value) { SetPVString(PropPendraUnitGUID, value); }
    // The value is marked automatic.
    bool AutomaticValue() const { return GetPVBoolean(PropAutomaticValue); }
    void SetAutomaticValue(bool value) { SetPVBoolean(PropAutomaticValue, value); }

    // --- Run time, set whenever the value is made or loaded.

    // Validation tests the warning range.
    bool CheckWarning = false;
    // The editor offers the variant button, the analysis-name box and the automatic box.
    bool ShowVariations = true;
    bool ShowUseInAnalysisName = true;
    bool ShowAutomaticType = false;
    // The value may be edited and is validated.
    bool AllowEdit = true;
    // The editor clamps input to the valid range, so validation skips the valid-range test.
    bool UseMinMaxAutoCorrect = false;
    // Hidden by a dependence of another value of the set.
    bool DependenceUnvisible = false;
    // The required trend against the same parameter of the previous section.
    TPropRefSeriesValueCheck SeriesValueCheck = prrsvch_none;
    // The automatic type worked out for the referencing analyses.
    TPropAutomaticType CurrentAutomaticType = prautot_without;
    THandlePossiblePickupItemsEvent OnGetPossiblePickupItems;
    THandlePickupItemsEvent OnGetDefaultPickupItems;
    THandlePickupItemsEvent OnGetCurrentPickupItems;
    THandlePickupItemsEvent OnSetCurrentPickupItems;
    // Called by the editor after every change.
    THandlePropertyValueChange OnPropertyValueChange;

    // The private copy of the definition (owned, its parent is the value); none until bound.
    TKClass_InputProperty* PropertyDefinitions() const { return FPropertyDefinitions.get(); }
    // The value takes part in the current calculation.
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    // The sort key: the position of the definition in its list.
    qint32 InputPropertySortID() const { return FInputPropertySortID; }
    void SetInputPropertySortID(qint32 value) { FInputPropertySortID = value; }

    // --- Binding to a definition.

    // Copies the definition (in place when a copy exists), takes its GUID, switches to the unit
    // system when one is given, takes the definition's unit when none is set, fills in the
    // defaults and takes the definition's position as sort id.
    void AssignInputPropertyDefinitions(const TKClass_InputProperty* inputProperty, const QString& unitSystemGUID);
    // The variant := the default variant of the numeric or text definition; other kinds keep it.
    void AssignInputPropertyDefaultVariation(const TKClass_InputProperty* inputProperty);
    // InputValue := ResultValue; an empty range becomes the warning (else valid) range; an empty
    // list takes the default list.
    void InitializeDefaultValue();
    // An empty unit of a numeric value becomes the unit of the main numeric definition.
    void InitializePendraUnit();
    // Moves a numeric value with a unit to the unit that serves the unit system. Values that
    // still hold the old unit's default (value or list) take the new unit's; values the user
    // changed stay as entered, and an empty value stays empty.
    void SetupUnitSystem(const QString& unitSystemGUID);
    // A variant the definition does not allow falls back to ipnt_constant.
    void CheckAllowVariation();

    // --- Units and names.

    // The unit of the global foundation-analysis configuration with PendraUnitGUID, through the
    // unit catalog; none without one.
    TK_Kolvex* GetCurrentPendraUnit() const;
    // The unit's short name; without a unit, for a numeric value, the main numeric definition's
    // free unit text; else empty.
    QString GetCurrentUnitAbbreviation() const;
    // "[" + abbreviation + "]", also for an empty abbreviation.
    QString GetCurrentUnitAbbreviationInBrackets() const;
    // The definition's Description, followed by " [" + abbreviation + "]" when there is one.
    QString GetDisplayName() const;
    QString GetDisplayNameWithoutUnit() const;

    // --- The numeric definition of the current unit and its fields (not converted). Without a
    // definition copy: none, 0, false or empty.

    TKClass_InputPropertyNumeric* UnitNumericDefinitions() const;
    double UnitDependedDefaultValue() const;
    quint8 UnitDependedDecimals() const;
    quint8 GetUnitDependedDecimals() const { return UnitDependedDecimals(); }
    double UnitDependedSpinIncrement() const;
    double UnitDependedMinValue() const;
    double GetUnitDependedMinValue() const { return UnitDependedMinValue(); }
    double UnitDependedMaxValue() const;
    double GetUnitDependedMaxValue() const { return UnitDependedMaxValue(); }
    bool UnitDependedMinValueExclude() const;
    bool UnitDependedMaxValueExclude() const;
    double UnitDependedMinValueWarning() const;
    double UnitDependedMaxValueWarning() const;
    bool UnitDependedMinValueWarningExclude() const;
    bool UnitDependedMaxValueWarningExclude() const;
    bool UnitDependedHasWarningRange() const;
    bool UnitDependedHasErrorRange() const;
    QString UnitDependedDefaultValueList() const;

    // --- Values.

    // The text handed to calculations: InputValue, else the default (text: the text default;
    // numeric: the unit's default with its decimals and ".", empty with WithoutDefaultValue or
    // for no value and automatic); date and file name: empty.
    QString ResultValue() const;
    // ResultValue as a number ("," or "." accepted; 0 when empty or no number).
    double RealValue() const;
    // InputValue := the number with the unit's decimals and "."; without a definition in general
    // form with 12 significant digits.
    void SetRealValue(double value);
    // The text shown in lists and general data, with the user's decimal separator.
    QString DisplayValue() const;
    TPropertyValueInputType PropertyValueInputType() const;
    // No value or automatic, or marked automatic where all references allow it.
    bool HasNoValueAutoAllVariation() const;

    // --- Counting and checks.

    // The number of calculation runs this value asks for.
    qint32 VariationCount() const;
    // With a visible reference the field name "%" + prefix + MacroName, true; else empty, false.
    bool CanAddToStructure(const QString& fieldNamePrefix, QString& outputFieldName) const;
    // A visible reference whose definition has at least one dependence.
    bool HasUseFullDependencies() const;
    // Visible and bound to a definition.
    bool HasVisibleReference() const;

    // --- Lists (entries split at ",", trimmed, empty entries dropped).

    // The entries of a list text; returns their number.
    static qsizetype SplitValueList(const QString& listText, TStringList& entries);
    qsizetype InputValueListCount() const;
    // The text before the first ",", right-trimmed; empty when the list holds no ",".
    QString FirstValueFromList() const;
    // Fills the list with the entries; returns their number.
    qsizetype GetNumericValueList(TStringList& list) const;
    qsizetype GetNumericValueListCount() const;
    // The entries that read as numbers, ascending (duplicates kept). The caller owns it.
    TKOwned<TSortedRealColl> GetSortedNumericValueList() const;
    // Same number of entries, and each pair equal as numbers.
    static bool SameNumericValueList(const QString& list1, const QString& list2);
    // Every number of the list rounded to the unit's decimals (halves to even) and written with
    // "."; other entries as they are.
    QString RoundNumericValueList(const QString& listText) const;
    // NumericValueList_Valid .. NumericValueList_OutOfWarning.
    qint32 NumericValueListOK() const;
    // StringValueList_Valid .. StringValueList_NotPossible.
    qint32 StringValueListOK() const;
    // The dictionary codes of the long texts of the list, joined with "," (an empty entry where
    // a long text has no code); the list itself without a definition copy or a dictionary.
    QString GetCodesForStringValueList() const;

    // --- Pick lists. Items are appended to the collection the caller gives (and has emptied).

    void GetPossiblePickupItems(TK_Kolvex* items, TInputPropertyVariationType variationType) const;
    void GetDefaultPickupItems(TK_Kolvex* items) const;
    void GetCurrentPickupItems(TK_Kolvex* items) override;
    // InputValueList := the names of the items joined with ",".
    void SetCurrentPickupItems(const TK_Kolvex* items);
    // Stores the default items, or all possible items.
    void SelectAllOrDefaultPickupItems(bool defaultItems) override;

    // --- Extremes: the smallest and largest number the value stands for; false and 0 when it
    // stands for none.
    bool GetMinRealValue(double& value) const;
    bool GetMaxRealValue(double& value) const;

    // --- Depth profiles and parameter groups.

    // The value of the set that holds the depths' values for this profile definition; none.
    TKClass_InputPropertyValue* GetProfileValue() const;
    // Another value of the set has this value as its profile value.
    bool IsProfileValue() const;
    // The depth texts: the list entries, or the range's values (at most 52) in general form.
    void GetProfileDepthValues(TStringList& depths) const;
    // The records of the profile table: depth (field 0) and value (field 1) per numeric depth.
    void BuildProfileInputTable(TKClass_Table* table) const;
    // Appends the group members, in group order (a member listed twice comes twice). The list
    // only refers to them.
    void GetParameterGroupValues(QList<TKClass_InputPropertyValue*>& values) const;
    // The value is a member of the group of another value of its set.
    bool IsParameterGroupValue() const;
    // The lists of the leader and of every member get exactly count entries ("0" added).
    void AdjustParameterGroupValueCount(qint32 count);
    // The records of the group table: row label (field 0), leader and members (fields 1 ...).
    // Members take the leader's variant.
    void BuildParameterGroupInputTable(TKClass_Table* table);
    // Increment := (end - start) / (count - 1); 0 below two values.
    void AdjustParameterIncrement(qint32 valueCount);
    // End := start + increment * (count - 1); the start below two values.
    void AdjustParameterIncrementEnd(qint32 valueCount);
    void AdjustParameterGroupIncrement(qint32 valueCount);
    // Hides the profile value and the group members.
    void SetSubValuesDependenceUnvisible();

    // --- The analysis exchange XML (TK_InputPropertyValue_XML.cpp).

    // Appends a "parameter" element to the parent and returns it.
    TKXMLNode* PendraXML(TKXMLNode* parentNode) const;
    // Sets variant and content from the attributes of a "parameter" element: name=value lines,
    // an absent attribute reading as an empty text. The value must be bound to its definition.
    void ContentFromXMLValue(const TStringList& attributes);
    // The same from the attribute lines of a node of the program's XML tree.
    void ContentFromXMLValue(const TKClass_KolvexTreeNode* node);
    // The same from an element of a document parsed with ParseXmlSafely.
    void ContentFromXMLValue(const _xmlNode* element);

    // --- Root class.

    // Message 2230 "Input parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The sort id of the definition.
    QVariant GetSortValue() const override;
    // The own node, then the node of the enclosing set, whose name shows the values.
    void TreeViewUI_RefreshNodeName() override;
    // The rules of the value's input type; the first breach fills the info and gives false.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_InputPropertyValue() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // The set the value is an item of; none.
    TK_Kolvex* ValueSet() const;
    // The values of the set (this one included), in order; none outside a set.
    QList<TKClass_InputPropertyValue*> SetValues() const;
    // The first value of the set with the GUID (ignoring case); none.
    TKClass_InputPropertyValue* SetValueByGUID(const QString& propertyGUID) const;
    // The dictionary of a dictionary-kind text value; none.
    IKolvexDictionary* ValueDictionary() const;
    // A number with the unit's decimals and the separator.
    QString UnitNumberText(double value, QChar decimalSeparator) const;
    // Fills the info with the display name, ":", two line breaks and the message; false.
    bool SetValidError(TTK_ValidInfo& validInfo, const QString& message);
    // Fills the info with range message 4227 or 4221 and its bounds; false.
    bool SetRangeError(TTK_ValidInfo& validInfo, quint16 messageId, const QString& lowMark, double low,
                       const QString& highMark, double high);
    // The trend against the same parameter in the previous section.
    bool CheckSeriesValue(TTK_ValidInfo& validInfo);
    // Comparisons with the tolerance of SameRealValue.
    static bool RealLess(double a, double b);
    static bool RealGreater(double a, double b);

    TKOwned<TKClass_InputProperty> FPropertyDefinitions;
    bool FVisible = true;
    qint32 FInputPropertySortID = 0;
};
