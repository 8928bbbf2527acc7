#pragma once

// STORED FORMAT: the parameter of a data-sequence series. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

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

    // Message 3050 "Parameter"; inside a data-sequence import parameter list (class id 942) the
    // ParamName when it is not empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element the parameter belongs to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_DataSeqParam() = default;
    void InitProperties() override;
};
