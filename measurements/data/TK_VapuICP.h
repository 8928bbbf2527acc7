#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_MesUnits;

// One line of an ICP parameter map (class id 1049): the database parameter (property 1), the
// unit its values are converted into (2) and the beginning of the laboratory's result name (3),
// a regular-expression fragment.
class TKClass_VapuICPMatchParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_VapuICPMatchParam, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropFieldUnit = 2;
    static constexpr quint8 PropFieldMatch = 3;

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& value) { SetPVString(PropFieldName, value); }
    QString FieldUnit() const { return GetPVString(PropFieldUnit); }
    void SetFieldUnit(const QString& value) { SetPVString(PropFieldUnit, value); }
    QString FieldMatch() const { return GetPVString(PropFieldMatch); }
    void SetFieldMatch(const QString& value) { SetPVString(PropFieldMatch, value); }

    QString UserClassName() const override { return FieldName(); }

protected:
    TKClass_VapuICPMatchParam() = default;
    void InitProperties() override;
};

// The parameter map of an ICP import (class id 1050).
class TKClass_VapuICPMatchParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_VapuICPMatchParams, TK_Kolvex)
public:
    TKClass_VapuICPMatchParam* MatchParam(qsizetype index) const;
    // The entry of the parameter name (ignoring case); none when the map lacks it.
    TKClass_VapuICPMatchParam* FindMatchParam(const QString& fieldName) const;
    TKClass_VapuICPMatchParam* AddMatchParam(const QString& fieldName, const QString& fieldUnit,
                                             const QString& fieldMatch);
    // Replaces the map by the lines of a text: one entry per line with exactly three parts
    // separated by ";" once trimmed and empty parts dropped (name, unit, beginning); other lines
    // are ignored.
    void LoadFromText(const QString& text);
    // LoadFromText over the file decoded by the text-file rule; a missing or unreadable file
    // raises EKolvexError 1044 and leaves the map empty.
    void LoadFromFile(const QString& fileName);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_VapuICPMatchParams() = default;
    void InitProperties() override;
};

// Which parameters of a sample take part in matching: solids (all but the eluate groups),
// eluates of solids (only the eluate groups), water (all).
enum TVapuICPParamType : qint32 { vicp_Solids = 0, vicp_Eluates = 1, vicp_Water = 2 };

// One sample of an ICP result file (class id 1041): its name (property 1), the order from
// "Projekt=" (2), the laboratory sample id (4) and one result entry per result line (child 3, a
// field list). A result entry keeps the laboratory's result name as long name, its unit as
// unit and the value read as default text; its name is the parameter it is bound to, its
// runtime text the value converted for that parameter.
class TKClass_VapuICPSample : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_VapuICPSample, TK_Kolvex)
public:
    static constexpr quint8 PropSampleName = 1;
    static constexpr quint8 PropOrderName = 2;
    static constexpr quint8 ObjFieldDefs = 3;
    static constexpr quint8 PropSampleID = 4;

    QString SampleName() const { return GetPVString(PropSampleName); }
    void SetSampleName(const QString& value) { SetPVString(PropSampleName, value); }
    QString OrderName() const { return GetPVString(PropOrderName); }
    void SetOrderName(const QString& value) { SetPVString(PropOrderName, value); }
    QString SampleID() const { return GetPVString(PropSampleID); }
    void SetSampleID(const QString& value) { SetPVString(PropSampleID, value); }
    TKClass_FieldDefs* FieldDefs() const;

    // Appends a result entry: long name, unit, and the value whose first "<" became "-".
    TKClass_FieldDef* AddResult(const QString& resultName, const QString& unit, const QString& value);
    // The entry bound to the parameter (ignoring case); none when no entry is.
    TKClass_FieldDef* FindBoundResult(const QString& paramName) const;

    // Unbinds every entry (empty name, runtime text back to the value read), then binds, for
    // each offered parameter that passes the type filter (by its parameter group) and has a map
    // entry, the first entry whose long name matches "(?im)\A" + beginning + "\d+"; its runtime
    // text becomes the value times the factor from the entry's unit to the map's unit, with 12
    // significant digits (a value that is no number stays as read). Units is the unit list to
    // convert with; none takes the installed one (and factor 1 without any). A beginning that
    // does not compile raises EKolvexError 2000 with the map line as detail.
    void MatchFieldDefs(const TKClass_FieldDefs* offeredParams, const TKClass_VapuICPMatchParams* matchParams,
                        qint32 paramType, const TKClass_MesUnits* units = nullptr);

    QString UserClassName() const override { return SampleName(); }

protected:
    TKClass_VapuICPSample() = default;
    void InitProperties() override;
};

// The samples of an ICP result file (class id 1042).
class TKClass_VapuICPSamples : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_VapuICPSamples, TK_Kolvex)
public:
    TKClass_VapuICPSample* Sample(qsizetype index) const;
    TKClass_VapuICPSample* AddSample();
    // The first sample of the name; none when no sample has it.
    TKClass_VapuICPSample* FindSampleByName(const QString& sampleName) const;
    TKClass_VapuICPSample* FindSampleByID(const QString& sampleID) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_VapuICPSamples() = default;
    void InitProperties() override;
};

// An ICP laboratory result file (class id 1043): the samples read (child 1) and the parameter
// map (child 2); ParamType (runtime, TVapuICPParamType) is set by the caller.
class TKClass_VapuICPFile : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_VapuICPFile, TK_Kolvex)
public:
    static constexpr quint8 ObjSamples = 1;
    static constexpr quint8 ObjMatchParams = 2;

    TKClass_VapuICPSamples* Samples() const { return GetObjectAs<TKClass_VapuICPSamples>(ObjSamples); }
    TKClass_VapuICPMatchParams* MatchParams() const
    {
        return GetObjectAs<TKClass_VapuICPMatchParams>(ObjMatchParams);
    }

    qint32 ParamType = vicp_Solids;

    // Appends one sample per block of the text. A block begins at a line containing
    // "Probenname=" (the name is the rest after it); from the second line after it up to the
    // line "[Ergebnisse]" the lines with "Probe=" and "Projekt=" give the laboratory id and the
    // order; the results run from two lines below "[Ergebnisse]" to the line before the next
    // empty line, split at ";" (trimmed, empty parts kept), three parts or more making an entry.
    // A block without "[Ergebnisse]" before the next block has no results.
    void FillSamplesFromText(const QString& text);
    // FillSamplesFromText over the file decoded by the text-file rule; a missing file adds
    // nothing, an unreadable one raises EKolvexError 1044.
    void FillSamplesFromFile(const QString& fileName);
    // MatchFieldDefs of the sample with this file's map and ParamType.
    void MatchSample(TKClass_VapuICPSample* sample, const TKClass_FieldDefs* offeredParams,
                     const TKClass_MesUnits* units = nullptr) const;

protected:
    TKClass_VapuICPFile() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// True for the parameter groups of eluates ("ELU", "CO2", "48H", "ANE", "ORE", "MIE").
bool IsVapuICPEluateGroup(const QString& group);

void RegisterVapuICPClasses();

constexpr quint16 VapuICPSampleClassID = 1041;
constexpr quint16 VapuICPSamplesClassID = 1042;
constexpr quint16 VapuICPFileClassID = 1043;
constexpr quint16 VapuICPMatchParamClassID = 1049;
constexpr quint16 VapuICPMatchParamsClassID = 1050;
