#pragma once

// STORED FORMAT: quick-view settings are stored in graphic documents and layouts. A change needs
// a round-trip test.

#include "graphics/document/TK_QVConfigs.h"

// The quick-view choice of the comparison list of a list-comparison report (class id 450).
class TKClass_QVC_ListComparison : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_ListComparison, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropListGroup = 1;
    static constexpr quint8 PropListname = 2;

    QString ListGroup() const { return GetPVString(PropListGroup); }
    void SetListGroup(const QString& value) { SetPVString(PropListGroup, value); }
    QString Listname() const { return GetPVString(PropListname); }
    void SetListname(const QString& value) { SetPVString(PropListname, value); }

    // Run time: the data type of the list comparison, whose groups and lists the frame offers;
    // filled by the report element.
    QString DataType;

    // Message 6186 "List comparison".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 131; }

protected:
    TKClass_QVC_ListComparison() = default;
    void InitProperties() override;
    // StateIndex 0, no data type.
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    // 3685.
    void InitHelpClassID() override;
};
