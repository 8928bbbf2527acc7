#pragma once

// What the calculations and the runtime preparation of the project object ask of subsystems
// that build on it or beside it: each is an interface that its subsystem implements and
// installs at start. Until one is installed the object does what it can without it (each says
// what), and the clock is the system clock.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_MapServices.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class TK_Kolvex;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TWBO_GAnteile;
struct TDIN_Kons;

// ---- Clock: "today" and "now" of the calculations (date-time values, days from 30.12.1899).
using TKolvexObjectClock = std::function<double()>;
// Installs a clock (an empty one restores the system clock); returns the previous one.
TKolvexObjectClock SetKolvexObjectClock(TKolvexObjectClock Clock);
double KolvexObjectNow();
// Today as "dd.mm.yyyy".
QString KolvexObjectToday();

// ---- Layer functions and text macros of the project object's layer share.
class IKolvexObjectLayerFunctions {
public:
    // Adds the shares and consistency marks of the coded field FieldNr of the record, read with
    // the dictionary DictionaryDesc in the language AnLangDrv
    // (TKClass_KolvexObject::LAYERS_CalulateFieldSignParts).
    virtual void LAYERS_CalulateFieldSignParts(const TKClass_KolvexObject& Object, const TKClass_Record& LayerRecord,
                                               const TKClass_TableStructure& LayerStructure, qint32 FieldNr,
                                               TWBO_GAnteile& GAnteile, TDIN_Kons& Konsistenz,
                                               const QString& DictionaryDesc, quint16 AnLangDrv) = 0;
    // The kind of a FUMI layer record (TKClass_KolvexObject::LAYERS_GetFUMISchichtInfo): a W or
    // K layer, a sequence (ABFOLGE filled), a regional stratigraphy (REG filled).
    virtual void LAYERS_GetFUMISchichtInfo(const TKClass_KolvexObject& Object, const TKClass_Record* ARecord,
                                           const TKClass_TableStructure* Structure, bool& IsFUMIW, bool& IsFUMIK,
                                           bool& IsFUMIABF, bool& HasRegStrat) = 0;
    // The text macro filled with the record's translated values.
    virtual QString TRANSLATE_RecordData(const TKClass_KolvexObject& Object, const QString& Macro,
                                         const TKClass_Record& Record, const TKClass_TableStructure& Structure) = 0;
    // The text macro filled with the general data.
    virtual QString TRANSLATE_GeneralData(const TKClass_KolvexObject& Object, const QString& Macro) = 0;
    // The same with calculated variables: "%" + id stands for the value of that id.
    virtual QString TRANSLATE_GeneralDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                                  const QList<QPair<qint32, QString>>& CalculatedVars) = 0;
    // The label text of a record by a text macro, with calculated variables as in
    // TRANSLATE_GeneralDataExtended, in the translation language ATRC. This default leaves the
    // variables and the language aside.
    virtual QString TRANSLATE_RecordDataExtended(const TKClass_KolvexObject& Object, const QString& TextMacro,
                                                 const TKClass_Record& TranslateRecord,
                                                 const TKClass_TableStructure& TableStructure,
                                                 const QList<QPair<qint32, QString>>& TheValueList, quint16 ATRC)
    {
        Q_UNUSED(TheValueList);
        Q_UNUSED(ATRC);
        return TRANSLATE_RecordData(Object, TextMacro, TranslateRecord, TableStructure);
    }

protected:
    ~IKolvexObjectLayerFunctions() = default;
};
// Installed layer functions (not owned), or none; Install returns the previous one.
IKolvexObjectLayerFunctions* KolvexObjectLayerFunctions();
IKolvexObjectLayerFunctions* InstallKolvexObjectLayerFunctions(IKolvexObjectLayerFunctions* Functions);

// Without installed layer functions the text macros are filled in their least form: "$NAME$"
// takes the text of the field NAME of the record (general data: the general-data field);
// variables "$%" + id + "$" take the calculated value; every other part stays as it is. No
// dictionary translation happens. The Plain forms always fill that way (for an installed
// implementation that has no translation of its own yet).
QString KolvexPlainTranslateRecordData(const TKClass_KolvexObject& Object, const QString& Macro,
                                       const TKClass_Record& Record, const TKClass_TableStructure& Structure);
QString KolvexPlainTranslateGeneralData(const TKClass_KolvexObject& Object, const QString& Macro,
                                        const QList<QPair<qint32, QString>>& CalculatedVars = {});
QString KolvexPlainTranslateRecordDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                               const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                               const QList<QPair<qint32, QString>>& CalculatedVars);
QString KolvexTranslateRecordData(const TKClass_KolvexObject& Object, const QString& Macro,
                                  const TKClass_Record& Record, const TKClass_TableStructure& Structure);
QString KolvexTranslateGeneralData(const TKClass_KolvexObject& Object, const QString& Macro,
                                   const QList<QPair<qint32, QString>>& CalculatedVars = {});
// The record form with calculated variables: a field of the record first, then a "$%" variable
// as in the general-data form. Without layer functions the language is not used.
QString KolvexTranslateRecordDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                          const TKClass_Record& Record, const TKClass_TableStructure& Structure,
                                          const QList<QPair<qint32, QString>>& CalculatedVars, quint16 ATRC);

// ---- Layer queries: the location-variable macro of a layer-query file.
class IKolvexLayerQueryMacros {
public:
    // False when the macro could not be evaluated.
    virtual bool LOCVAR_Macro(const QString& FileName, qint32 Operation, QString& Value, const TKClass_Record* Record,
                              const TKClass_Table* Table, TKClass_KolvexObject& Object, qint32 OperationID) = 0;

protected:
    ~IKolvexLayerQueryMacros() = default;
};
// Without one, "%KLQ" macros cannot be evaluated.
IKolvexLayerQueryMacros* KolvexLayerQueryMacros();
IKolvexLayerQueryMacros* InstallKolvexLayerQueryMacros(IKolvexLayerQueryMacros* Macros);

// ---- GIS files: the attribute or cell value at a point (IKolvexGISPointValues of
// db/project/PJ_MapServices.h). Without one, "%EGIS_GETPOINTVALUE" macros cannot be evaluated.

// ---- Foundation-analysis link: the program-wide configuration and the preparation of its
// classes (ground model 804, action 810, analysis run 811) held as general-data class data.
class IKolvexFoundationAnalysis {
public:
    // The version text of the configuration (its string property 7).
    virtual QString ConfigVersion() const = 0;
    virtual QString DefaultUnitSystemGUID() const = 0;
    // The configuration's template for new actions (not owned), or none.
    virtual const TK_Kolvex* ActionTemplate() const = 0;
    // Rebuilds the input values of a ground model, action or analysis run.
    virtual void PrepareProperties(TK_Kolvex& ClassData) = 0;
    // The analysis run prepares its runtime general data.
    virtual void PrepareRuntimeGeneralData(TK_Kolvex& AnalysisRun) = 0;

    // ---- The template of a new foundation action, chosen from the foundation classes. An
    // implementation that keeps these defaults offers no classes and takes over nothing.
    // A copy of the configuration's foundation classes (TKClass_Pendra_FoundationClasses),
    // owned by the caller; none when there are none. The classes show only when their boolean
    // property 4 ("shown") is set.
    virtual TKOwned<TK_Kolvex> CopyFoundationClasses() const { return {}; }
    // Of such a copy (not owned): its foundation classes, a class's foundation types and a
    // type's predefined foundation actions, in their order.
    virtual QList<TK_Kolvex*> FoundationClassList(TK_Kolvex& Classes) const
    {
        Q_UNUSED(Classes);
        return {};
    }
    virtual QList<TK_Kolvex*> FoundationTypeList(TK_Kolvex& FoundationClass) const
    {
        Q_UNUSED(FoundationClass);
        return {};
    }
    virtual QList<TK_Kolvex*> PredefinedActionList(TK_Kolvex& FoundationType) const
    {
        Q_UNUSED(FoundationType);
        return {};
    }
    // The foundation type of the GUID among the copy's classes (FoundFoundationType); none.
    virtual TK_Kolvex* FoundFoundationType(TK_Kolvex& Classes, const QString& GUID) const
    {
        Q_UNUSED(Classes);
        Q_UNUSED(GUID);
        return nullptr;
    }
    // Adds the action as a predefined action of the type, taking it over; FromProject marks an
    // action copied from a project's foundation-action object. False (the action freed) when the
    // type takes no actions.
    virtual bool AddPredefinedAction(TK_Kolvex& FoundationType, TKOwned<TK_Kolvex> Action, bool FromProject)
    {
        Q_UNUSED(FoundationType);
        Q_UNUSED(Action);
        Q_UNUSED(FromProject);
        return false;
    }
    // The object is a foundation action (TKClass_PendraO_Action).
    virtual bool IsFoundationAction(const TK_Kolvex& Object) const
    {
        Q_UNUSED(Object);
        return false;
    }
    // A copy of the action becomes the configuration's action template (FActionTemplate), from
    // which the next foundation-action object takes its values.
    virtual void SetActionTemplate(const TK_Kolvex& Action) { Q_UNUSED(Action); }

protected:
    ~IKolvexFoundationAnalysis() = default;
};
// Without one, the steps that need the configuration are left out; the class-data properties
// the object sets from its own data are still set.
IKolvexFoundationAnalysis* KolvexFoundationAnalysis();
IKolvexFoundationAnalysis* InstallKolvexFoundationAnalysis(IKolvexFoundationAnalysis* Analysis);

// ---- Layer descriptions: the configurable layer description (539) before a log is drawn.
class IKolvexLayerDescriptionGraphics {
public:
    // Adds the special translation-style fields to the table's structure and prepares the
    // runtime sample log and sample descriptions of the layer description.
    virtual void PrepareForGraphic(TK_Kolvex& Borehole, TKClass_Table& Table) = 0;

protected:
    ~IKolvexLayerDescriptionGraphics() = default;
};
IKolvexLayerDescriptionGraphics* KolvexLayerDescriptionGraphics();
IKolvexLayerDescriptionGraphics* InstallKolvexLayerDescriptionGraphics(IKolvexLayerDescriptionGraphics* Graphics);

// ---- Data sequences: the design-profile table of the object's structures, filled by the
// data-sequence family; an empty hook does nothing. Returns the previous hook.
using TKolvexDesignProfileHook = std::function<void(TKClass_KolvexObject&)>;
TKolvexDesignProfileHook SetDesignProfileTableHook(TKolvexDesignProfileHook Hook);
void CallDesignProfileTableHook(TKClass_KolvexObject& Object);
