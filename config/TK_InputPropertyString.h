#pragma once

// STORED FORMAT: part of the typed input parameters. A change needs a round-trip test.

#include "config/TK_InputProperty.h"

// The kind of a text definition: free text, one of an enumeration, codes of a dictionary.
enum TInpPropTp : quint8 { tipt_Simple, tipt_Enum, tipt_Dict };

// Whether a file-name parameter names a file that is read or one that is written.
enum TInputPropertyFileType : quint8 { ipfnt_In, ipfnt_Out };

// The stored class id of the dictionary class; the text definition's dictionary is an object of
// the class registered under it.
constexpr quint16 InputPropertyDictionaryClassID = 878;

// The text definition of a parameter (class id 805).
class TKClass_InputPropertyString : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyString, TK_Kolvex)
public:
    static constexpr quint8 PropEnumeration = 1;
    static constexpr quint8 PropPropertyType = 2;
    static constexpr quint8 PropPropertyLength = 3;
    static constexpr quint8 ObjDictionary = 4;
    static constexpr quint8 PropDefaultValue = 5;
    static constexpr quint8 PropDefaultInputType = 6;
    static constexpr quint8 PropAllowInputTypeConstant = 7;
    static constexpr quint8 PropAllowInputTypeList = 8;
    static constexpr quint8 PropAllowInputTypeNoValue = 9;
    static constexpr quint8 PropAllowInputTypeAuto = 10;

    // The allowed values, one per line.
    QString Enumeration() const { return GetPVString(PropEnumeration); }
    void SetEnumeration(const QString& value) { SetPVString(PropEnumeration, value); }
    TInpPropTp PropertyType() const { return static_cast<TInpPropTp>(GetPVByte(PropPropertyType)); }
    void SetPropertyType(TInpPropTp value) { SetPVByte(PropPropertyType, value); }
    qint32 PropertyLength() const { return GetPVInt32(PropPropertyLength); }
    void SetPropertyLength(qint32 value) { SetPVInt32(PropPropertyLength, value); }
    // The dictionary of the values (kind tipt_Dict): an object of the registered dictionary
    // class, a plain model object while no dictionary class is registered.
    TK_Kolvex* Dictionary() const { return GetObjectAs<TK_Kolvex>(ObjDictionary); }
    TK_Kolvex* GetDictionary() const { return Dictionary(); }
    QString DefaultValue() const { return GetPVString(PropDefaultValue); }
    void SetDefaultValue(const QString& value) { SetPVString(PropDefaultValue, value); }
    TInputPropertyVariationType DefaultInputType() const
    {
        return static_cast<TInputPropertyVariationType>(GetPVByte(PropDefaultInputType));
    }
    void SetDefaultInputType(TInputPropertyVariationType value) { SetPVByte(PropDefaultInputType, value); }
    bool AllowInputTypeConstant() const { return GetPVBoolean(PropAllowInputTypeConstant); }
    void SetAllowInputTypeConstant(bool value) { SetPVBoolean(PropAllowInputTypeConstant, value); }
    bool AllowInputTypeList() const { return GetPVBoolean(PropAllowInputTypeList); }
    void SetAllowInputTypeList(bool value) { SetPVBoolean(PropAllowInputTypeList, value); }
    bool AllowInputTypeNoValue() const { return GetPVBoolean(PropAllowInputTypeNoValue); }
    void SetAllowInputTypeNoValue(bool value) { SetPVBoolean(PropAllowInputTypeNoValue, value); }
    bool AllowInputTypeAuto() const { return GetPVBoolean(PropAllowInputTypeAuto); }
    void SetAllowInputTypeAuto(bool value) { SetPVBoolean(PropAllowInputTypeAuto, value); }

    // At least one line of Enumeration is not empty after trimming; the list, when given, is
    // emptied and receives those trimmed lines.
    bool HasEnumerations(TStringList* list = nullptr) const;
    // Inside a text parameter the rules of kTextRules in their order; anywhere else valid.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

    // The dictionary's description takes the parameter's PropertyGUID as descriptor and its
    // Description as display name (inside a parameter); a language id 0 becomes 9 inside a
    // foundation-analysis configuration and 1 elsewhere.
    void AfterInitProperties() override;
    // Message 3445 "Alphanumeric".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The dictionary, for the kind tipt_Dict.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_InputPropertyString() = default;
    void InitProperties() override;
};

// The file-name definition of a parameter (class id 791).
class TKClass_InputPropertyFileName : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyFileName, TK_Kolvex)
public:
    static constexpr quint8 PropFileType = 1;
    static constexpr quint8 PropFileExtensions = 2;
    static constexpr quint8 PropAllowInputTypeNoValue = 3;

    TInputPropertyFileType FileType() const { return static_cast<TInputPropertyFileType>(GetPVByte(PropFileType)); }
    void SetFileType(TInputPropertyFileType value) { SetPVByte(PropFileType, value); }
    // The file filter.
    QString FileExtensions() const { return GetPVString(PropFileExtensions); }
    void SetFileExtensions(const QString& value) { SetPVString(PropFileExtensions, value); }
    bool AllowInputTypeNoValue() const { return GetPVBoolean(PropAllowInputTypeNoValue); }
    void SetAllowInputTypeNoValue(bool value) { SetPVBoolean(PropAllowInputTypeNoValue, value); }

    // Message 6464 "File name".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_InputPropertyFileName() = default;
    void InitProperties() override;
};
