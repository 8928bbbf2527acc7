#pragma once

// STORED FORMAT: the parameter of a data-sequence series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QStringView>

#include <span>

// Where the values of a series come from. The ordinals are the source numbers of the loading.
enum TSV_DataSequenceSource : quint8 {
    dsqsource_DataSequence = 0,   // a data-sequence table of the object
    dsqsource_Samples = 1,
    dsqsource_Layers = 2,
    dsqsource_GeneralData = 3,
    dsqsource_MESSamples = 4,     // measurements of the samples
    dsqsource_MESObject = 5,      // measurements of the measuring point
    dsqsource_MESFilters = 6,     // measurements of the filters (table type 8)
    dsqsource_Query = 7,
};

// One source kind: the prefix a parameter name starts with (empty for data-sequence tables and
// queries, which carry none) and the tree image of the kind.
struct TDataSequenceSourceKind {
    TSV_DataSequenceSource Source;
    QStringView Prefix;
    qint32 Image;
    bool FromMeasurement;
};

// Every source kind, in the order the prefixes are tested; the prefixes are literal ("-> " with
// one blank, the others with two) and match at the first character only.
std::span<const TDataSequenceSourceKind> DataSequenceSourceKinds();
const TDataSequenceSourceKind& DataSequenceSourceKind(TSV_DataSequenceSource source);

// The parameter of a series or of the second series of a band (class id 126): where its values
// come from and which of them are used.
class TKClass_DataSeqParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqParam, TK_Kolvex)
public:
    static constexpr quint8 PropParamName = 1;
    static constexpr quint8 PropProbenarten = 2;
    static constexpr quint8 PropProbenartenExl = 3;
    static constexpr quint8 PropPunktDarstellung = 4;
    static constexpr quint8 PropProbenartenField = 5;
    static constexpr quint8 ObjPreSelection = 6;
    static constexpr quint8 PropMFrameObjIndex = 7;
    static constexpr quint8 PropFormel = 8;
    static constexpr quint8 PropQueryName = 9;
    static constexpr quint8 PropDepthFieldName = 10;

    // A data-sequence table name, a prefixed reference or a "$" macro of the general data.
    QString ParamName() const { return GetPVString(PropParamName); }
    void SetParamName(const QString& value) { SetPVString(PropParamName, value); }
    QString Probenarten() const { return GetPVString(PropProbenarten); }
    void SetProbenarten(const QString& value) { SetPVString(PropProbenarten, value); }
    bool ProbenartenExl() const { return GetPVBoolean(PropProbenartenExl); }
    void SetProbenartenExl(bool value) { SetPVBoolean(PropProbenartenExl, value); }
    quint8 PunktDarstellung() const { return GetPVByte(PropPunktDarstellung); }
    void SetPunktDarstellung(quint8 value) { SetPVByte(PropPunktDarstellung, value); }
    QString ProbenartenField() const { return GetPVString(PropProbenartenField); }
    void SetProbenartenField(const QString& value) { SetPVString(PropProbenartenField, value); }
    // The selection conditions on the data: a pre-selection (class id 341) of the object
    // queries, declared by its id.
    TK_Kolvex* PreSelection() const { return GetObjectAs<TK_Kolvex>(ObjPreSelection); }
    // The object of a multi-object frame whose data the series shows; 1.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString Formel() const { return GetPVString(PropFormel); }
    void SetFormel(const QString& value) { SetPVString(PropFormel, value); }
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    QString DepthFieldName() const { return GetPVString(PropDepthFieldName); }
    void SetDepthFieldName(const QString& value) { SetPVString(PropDepthFieldName, value); }

    // dsqsource_Query when a query is named, else the kind of the name's prefix
    // (dsqsource_DataSequence without one). The overload without argument tests ParamName.
    TSV_DataSequenceSource DataSequenceSource(const QString& FinalParamName) const;
    TSV_DataSequenceSource DataSequenceSource() const { return DataSequenceSource(ParamName()); }
    // The values are measurements of samples, filters or the measuring point.
    bool ParamFromMeasurement() const;
    bool ParamFromQuery() const;
    qint32 DataSequenceSourceImage() const;

    // Message 3050 "Parameter"; inside a data-sequence import parameter list (class id 942) the
    // ParamName when it is not empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    // 1426 as the parameter of a series, 4130 as the second parameter of a link; else the
    // inherited topic.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element the parameter belongs to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_DataSeqParam() = default;
    void InitProperties() override;
};
