#pragma once

#include "reports/output/TK_ODTChangeProtocol.h"

// The change protocol of an OpenDocument report (class id 1045): its entries in the order they
// were added.
class TKClass_ODTChangeProtocols : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ODTChangeProtocols, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ODTChangeProtocol* Entry(qsizetype Index) const;
    TKClass_ODTChangeProtocol* AddEntry(const QString& MakroText, const QString& ProtocolText, TODTMakroType MakroType,
                                        TODTMessageType MessageType);
    // The number of entries of the message type.
    qsizetype CountOf(TODTMessageType MessageType) const;

    // All buttons, items of TKClass_ODTChangeProtocol, hint 6634 "Protocol", no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ODTChangeProtocols() = default;
    void InitProperties() override;
};
