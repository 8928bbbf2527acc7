#pragma once

#include "config/KolvexPendraUnitCatalog.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "config/TK_InputPropertyValue.h"
#include "tables/KolvexTableServices.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>


// The units and unit systems of the tests: a metric and an imperial system, each with a length
// and a stress unit, all in the global configuration.
class TestValueUnitCatalog final : public IKolvexPendraUnitCatalog {
public:
    TestValueUnitCatalog();
    ~TestValueUnitCatalog();
    TK_Kolvex* FindUnit(const TK_Kolvex* configuration, const QString& unitGUID) const override;
    QString UnitShortName(const TK_Kolvex* unit) const override;
    QList<TK_Kolvex*> UnitSystems(const TK_Kolvex* configuration) const override;
    QString UnitSystemGUID(const TK_Kolvex* unitSystem) const override;
    QString UnitSystemName(const TK_Kolvex* unitSystem) const override;

private:
    TK_Kolvex* FUnits = nullptr;         // owned
    TK_Kolvex* FUnitSystems = nullptr;   // owned
};

// A dictionary of codes with their default long texts, in the given order.
class TestValueDictionary final : public IKolvexDictionary {
public:
    QList<std::pair<QString, QString>> Codes;   // code, long text

    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
    bool GetDefaultLongText(const QString& code, QString& longText) override;
    bool FindCodeByLongText(const QString& longText, QString& code) override;
    QStringList GetDefaultLongs() override;
};

// A registration of test dictionaries by descriptor (ignoring case).
class TestValueDictionaryRegistration final : public IKolvexDictionaryRegistration {
public:
    QHash<QString, TestValueDictionary*> Dictionaries;   // upper-case descriptor, not owned

    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return Dictionaries.value(descriptor.toUpper());
    }
};

// The real class-id table and messages, the test unit catalog installed, "." as the decimal
// separator, a stand-in registered for the foundation-analysis configuration (793) where no
// class is registered under that id, and a parameter list to define parameters in.
class InputPropertyValueTest : public MessagesFixture {
protected:
    // Unit and unit-system GUIDs of the test catalog.
    static const QString kMetric;
    static const QString kImperial;
    static const QString kMeter;
    static const QString kFoot;
    static const QString kKiloPascal;
    static const QString kPoundsPerSquareFoot;

    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    void UseDecimalSeparator(QChar separator);

    // A new parameter of the list.
    TKClass_InputProperty* AddParameter(const QString& macroName, TInputPropertyType type = iptp_numeric);
    // A numeric parameter: description, decimals and default of its main numeric definition.
    TKClass_InputProperty* AddNumeric(const QString& macroName, quint8 decimals, double defaultValue);
    // A numeric parameter in metres (metric system) with a further definition in feet (imperial
    // system); each definition gets its own decimals and default.
    TKClass_InputProperty* AddLength(const QString& macroName);
    // A text parameter of the kind with the enumeration lines.
    TKClass_InputProperty* AddText(const QString& macroName, TInpPropTp kind, const QString& enumeration);

    // A new value in the set (the set made on first use), bound to the definition.
    TKClass_InputPropertyValue* AddValue(const TKClass_InputProperty* definition, const QString& unitSystemGUID = {});
    // A new value outside any set, bound to the definition; the fixture owns it.
    TKClass_InputPropertyValue* LooseValue(const TKClass_InputProperty* definition, const QString& unitSystemGUID = {});
    // A new section (value set) at the end of the section collection.
    TK_Kolvex* AddSection();
    // Validation of the value with a fresh info; the message is returned in ErrorMessage.
    static bool Validate(TKClass_InputPropertyValue& value, TTK_ValidInfo& info);
    // The names of the items of a collection.
    static QStringList Names(const TK_Kolvex& items);

    TestValueUnitCatalog Catalog;
    TKOwned<TK_Kolvex> Parameters;   // a TKClass_InputProperties
    TKOwned<TK_Kolvex> Set;          // a value set
    TKOwned<TK_Kolvex> Sections;     // a section collection
    std::vector<TKOwned<TKClass_InputPropertyValue>> Loose;
};
