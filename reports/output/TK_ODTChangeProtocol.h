#pragma once

#include "core/model/TK_Kolvex.h"

// What a protocol entry of an OpenDocument report is about.
enum TODTMakroType : quint8 { odtmt_ImageFormat, odtmt_ProduceImage, odtmt_ProduceText, odtmt_ProduceMakro };
// Its weight; a descending sort puts errors first.
enum TODTMessageType : quint8 { odtmet_success, odtmet_warning, odtmet_error };

// One entry of the change protocol of an OpenDocument report (class id 1046): the placeholder
// (or, for a picture format, the picture path), the message and what kind of replacement it
// reports. Its sort value is the message type.
class TKClass_ODTChangeProtocol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ODTChangeProtocol, TK_Kolvex)
public:
    static constexpr quint8 PropMakroText = 1;
    static constexpr quint8 PropProtocolText = 2;
    static constexpr quint8 PropMakroType = 3;
    static constexpr quint8 PropMessageType = 4;

    QString MakroText() const { return GetPVString(PropMakroText); }
    void SetMakroText(const QString& value) { SetPVString(PropMakroText, value); }
    QString ProtocolText() const { return GetPVString(PropProtocolText); }
    void SetProtocolText(const QString& value) { SetPVString(PropProtocolText, value); }
    TODTMakroType MakroType() const { return static_cast<TODTMakroType>(GetPVByte(PropMakroType)); }
    void SetMakroType(TODTMakroType value) { SetPVByte(PropMakroType, value); }
    TODTMessageType MessageType() const { return static_cast<TODTMessageType>(GetPVByte(PropMessageType)); }
    void SetMessageType(TODTMessageType value) { SetPVByte(PropMessageType, value); }

    QVariant GetSortValue() const override;

protected:
    TKClass_ODTChangeProtocol() = default;
    void InitProperties() override;
};
