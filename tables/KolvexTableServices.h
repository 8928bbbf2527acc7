#pragma once

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/model/TTranslateTextKind.h"
#include "tables/K3_TC.h"

class TK_Kolvex;
class TKDODatabase;
struct TTK_ValidInfo;

// What the tables need of subsystems built above them: the dictionaries, the special settings of
// the configuration, the measurement data model and the text metrics of a grid. Each is a small
// interface that its subsystem implements and installs; until then the table layer answers as
// if the service had nothing to offer (no dictionary loaded, setting off, data type writable).
// An installed service is not owned: whoever installs it uninstalls it before freeing it.

// ---- Dictionaries and codes ----
// The one dictionary interface of the code base. Later users add the operations they need here.

enum TTranslateOption : quint8 {
    tlo_OnlyKlarTexte = 0x1,   // long texts only
    tlo_AppendBlanks = 0x2,
};
Q_DECLARE_FLAGS(TTranslateOptions, TTranslateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTranslateOptions)


// The build options of a dictionary's lists of default long texts (the dictionary's
// GetDefaultLongs), declared once here for the dictionaries and the grid.
enum TDictionaryBuildListOption : quint8 {
    dicblo_AddEmptyEntry = 0x1,         // an empty first entry
    dicblo_OrderByTreeStructure = 0x2,  // in the order of the class tree instead of alphabetically
};
Q_DECLARE_FLAGS(TDictionaryBuildListOptions, TDictionaryBuildListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDictionaryBuildListOptions)

// A loaded dictionary.
class IKolvexDictionary {
public:
    // The coded text translated into the requested kind of text.
    virtual QString TRANSLATE_Content(const QString& codeText, qint32 languageNumber, qint32 sepWordClass,
                                      bool sepCompatible, TTranslateOptions options,
                                      TTranslateTextKind textKind) = 0;
    // The break percentage for sign drawing.
    virtual qint32 PARAMS_GetBreakProzent() = 0;
    // The dictionary recodes codes during input (option bit 7 of its description).
    virtual bool UseRecode() = 0;
    // The code types the dictionary gives the code; none here.
    virtual QList<qint32> GetCodeTypes(const QString& code)
    {
        Q_UNUSED(code);
        return {};
    }
    // The coded text with its input codes recoded; unchanged here.
    virtual QString RecodeInputCodes(const QString& codeText, bool sepCompatible, qint32 sepWordClass)
    {
        Q_UNUSED(sepCompatible);
        Q_UNUSED(sepWordClass);
        return codeText;
    }

    // The default long text of a code; false when the code is not found.
    virtual bool GetDefaultLongText(const QString& code, QString& longText)
    {
        Q_UNUSED(code);
        Q_UNUSED(longText);
        return false;
    }
    // The code whose default long text is the text; false when none is.
    virtual bool FindCodeByLongText(const QString& longText, QString& code)
    {
        Q_UNUSED(longText);
        Q_UNUSED(code);
        return false;
    }
    // The default long texts of the dictionary's codes; none here.
    virtual QStringList GetDefaultLongs() { return {}; }
    // The code exists; with class data, within that class (emptyClass tells that the class
    // holds no code). False here.
    virtual bool SEARCH_CODEExistExt(const QString& code, const QString& classData, bool& emptyClass)
    {
        Q_UNUSED(code);
        Q_UNUSED(classData);
        emptyClass = false;
        return false;
    }
    // The code carries the well-design point option; false here.
    virtual bool SEARCH_CODEIsWellDesignPoint(const QString& code)
    {
        Q_UNUSED(code);
        return false;
    }
    // The code carries the measuring-point option; false here.
    virtual bool SEARCH_CODEIsMeasurementPointCode(const QString& code)
    {
        Q_UNUSED(code);
        return false;
    }
    // The code whose default norm text equals the text; false when none does.
    virtual bool SEARCH_SearchCodeByDefaultNormText(const QString& text, QString& code)
    {
        Q_UNUSED(text);
        Q_UNUSED(code);
        return false;
    }
    // The lowest code type (1 to 20) of a test-type code, -1 when it has none.
    virtual qint32 TYPES_GetSampleTypeNumber(const QString& code)
    {
        qint32 lowest = -1;
        for (const qint32 type : GetCodeTypes(code)) {
            if (type >= 1 && type <= 20 && (lowest < 0 || type < lowest))
                lowest = type;
        }
        return lowest;
    }
    // The dictionary has a code tree; none here.
    virtual bool HasCodeTree() { return false; }
    // The codes of the tree node with that code and of every node below it; false when the code
    // is no node of the tree.
    virtual bool GetCodeTreeCodes(const QString& code, QStringList& codes)
    {
        Q_UNUSED(code);
        Q_UNUSED(codes);
        return false;
    }

protected:
    ~IKolvexDictionary() = default;
};

// The program's dictionary registration.
class IKolvexDictionaryRegistration {
public:
    // The loaded dictionary with that descriptor (ignoring case), none when it is not loaded.
    virtual IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) = 0;
    // The code of the 2 km grid cell of the dictionary that holds the point; false when none
    // does or the dictionary is not registered.
    virtual bool FESK_GetDGK5(const QString& descriptor, double x, double y, QString& code)
    {
        Q_UNUSED(descriptor);
        Q_UNUSED(x);
        Q_UNUSED(y);
        Q_UNUSED(code);
        return false;
    }
    // Whether the coded text is valid for the field that validInfo describes (FieldDictionary,
    // FieldLongName, MaxFieldLen, LayerSEPCombat, LayerSepDefWB, DictionaryClass) under the input
    // type; when it is not, ErrorMessage is set to the reason. The dictionaries implement the
    // check; until they do, every text is accepted.
    virtual bool ValidateDictionary(TVAL_InpFldType inputType, const QString& text, TTK_ValidInfo& validInfo)
    {
        Q_UNUSED(inputType);
        Q_UNUSED(text);
        Q_UNUSED(validInfo);
        return true;
    }
    // The dictionary is registered and may be used (it need not be loaded); here: it is loaded.
    virtual bool CanUseDictionary(const QString& descriptor) { return GetDictionaryByDescriptor(descriptor); }
    // The text of the error that kept the dictionary from loading; empty here.
    virtual QString DatabaseLoadError(const QString& descriptor)
    {
        Q_UNUSED(descriptor);
        return {};
    }
    // The dictionary is a SEP3 dictionary; none is here.
    virtual bool IsSEP3Dictionary(const QString& descriptor)
    {
        Q_UNUSED(descriptor);
        return false;
    }
    // The project database is opened or becomes the current one: the loaded dictionaries kept in
    // a database and read from another one are read again from this one. Nothing here.
    virtual void CheckDatabaseDictionaries(TKDODatabase* database) { Q_UNUSED(database); }

protected:
    ~IKolvexDictionaryRegistration() = default;
};

// The installed registration, none before the dictionaries install theirs.
IKolvexDictionaryRegistration* KolvexDictionaryRegistration();
// Installs the registration (none uninstalls) and returns the one installed before.
IKolvexDictionaryRegistration* InstallKolvexDictionaryRegistration(IKolvexDictionaryRegistration* registration);
// The loaded dictionary of the descriptor through the installed registration; none without a
// registration, for an empty descriptor or when it is not loaded.
IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor);
// CanUseDictionary of the installed registration; false without one or for an empty descriptor.
bool CanUseDictionary(const QString& descriptor);

// ---- Special settings of the configuration ----

class IKolvexSpecialSettings {
public:
    // The special setting LaborSolution: laboratory fields take part in parameter comparisons.
    virtual bool LaborSolution() const = 0;
    // The special function FNetworkFESK; off here.
    virtual bool FNetworkFESK() const { return false; }
    // The special function GoogleScriptEdit: the script of web-map pages may be edited; off here.
    virtual bool GoogleScriptEdit() const { return false; }

protected:
    ~IKolvexSpecialSettings() = default;
};

IKolvexSpecialSettings* InstallKolvexSpecialSettings(IKolvexSpecialSettings* settings);
// The installed setting; false without settings.
bool SpecialSettingLaborSolution();

// The special function FNetworkFESK of the installed settings; false without settings.
bool SpecialFunctionFNetworkFESK();
// The special function GoogleScriptEdit of the installed settings; false without settings.
bool SpecialFunctionGoogleScriptEdit();

// ---- Map sheets ----
// The TK25 map-sheet text of a Gauss-Krueger point, empty outside the sheets' range. The
// coordinate subsystem installs its computation; without one every text is empty.
using TKolvexTK25SheetText = QString (*)(double x, double y);
TKolvexTK25SheetText InstallKolvexTK25SheetText(TKolvexTK25SheetText function);
QString KolvexTK25SheetText(double x, double y);

// ---- Measurement data model ----

// The ids the class-id table gives the measurement classes that enclose field definitions.
constexpr quint16 MeasurementParameterGroupClassID = 576;
constexpr quint16 MeasurementDataTypeClassID = 578;

class IKolvexMeasurementModel {
public:
    // The read-only option of a measurement data type (an object of the class registered as
    // MeasurementDataTypeClassID).
    virtual bool DataTypeReadOnly(const TK_Kolvex* dataType) const = 0;

protected:
    ~IKolvexMeasurementModel() = default;
};

IKolvexMeasurementModel* InstallKolvexMeasurementModel(IKolvexMeasurementModel* model);
// The installed answer for the data type; false without a data type or without a model.
bool MeasurementDataTypeReadOnly(const TK_Kolvex* dataType);

// ---- Grid metrics ----

// The text measurement of a grid, implemented by the user interface over its font and style,
// so that column widths are computed without a window.
class IKolvexGridMetrics {
public:
    // The width of the text in pixels in the grid's font.
    virtual int TextWidth(const QString& text) const = 0;
    // The width of a vertical scroll bar in pixels.
    virtual int VerticalScrollBarWidth() const = 0;

protected:
    ~IKolvexGridMetrics() = default;
};
