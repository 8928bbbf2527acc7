#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Actions;

// How an action of the type can draw its preview.
enum TPendraFoundationDrawType : quint8 { pendfddt_none, pendfddt_spudcan };

// One foundation type of a foundation class (class id 624), with its ready-made foundations.
class TKClass_Pendra_FoundationType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_FoundationType, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropGeneratorName = 3;
    static constexpr quint8 PropXMLParameterName = 4;
    static constexpr quint8 PropXMLName = 5;
    static constexpr quint8 PropHasSections = 6;
    static constexpr quint8 PropSectionsName = 7;
    static constexpr quint8 PropDrawType = 8;
    static constexpr quint8 ObjPreDefinedFoundations = 9;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString GeneratorName() const { return GetPVString(PropGeneratorName); }
    void SetGeneratorName(const QString& value) { SetPVString(PropGeneratorName, value); }
    // The parameter name of the type in the exchange files, and its value there.
    QString XMLParameterName() const { return GetPVString(PropXMLParameterName); }
    void SetXMLParameterName(const QString& value) { SetPVString(PropXMLParameterName, value); }
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    // Foundations of the type have sections with their own values.
    bool HasSections() const { return GetPVBoolean(PropHasSections); }
    void SetHasSections(bool value) { SetPVBoolean(PropHasSections, value); }
    QString SectionsName() const { return GetPVString(PropSectionsName); }
    void SetSectionsName(const QString& value) { SetPVString(PropSectionsName, value); }
    TPendraFoundationDrawType DrawType() const;
    void SetDrawType(TPendraFoundationDrawType value) { SetPVByte(PropDrawType, value); }
    TKClass_PendraO_Actions* PreDefinedFoundations() const;

    // Every predefined foundation gets a model choice for each model of its analyses' catalogue
    // analyses (new ones with the model's default norms), prepares its model norms and builds
    // its values.
    void PreparePreDefinedFoundations();

    // Name, or message 1042 "untitled".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_FoundationType() = default;
    void InitProperties() override;
};
