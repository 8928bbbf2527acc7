#pragma once

#include "exchange/commands/VOSKListForm.h"

#include <memory>

class TCustomerList;

// The customer's staff list (method CWT_VOSKMitarb, "Manage co-workers"): the table MITARBEITER
// of a chosen database edited in a grid; feeds the dictionary BL30005.
class TMeth_VOSK_Mitarbeiter : public TVOSKListForm {
    Q_OBJECT
public:
    explicit TMeth_VOSK_Mitarbeiter(QWidget* owner = nullptr);
    ~TMeth_VOSK_Mitarbeiter() override;

    // The staff table model (descriptor VOSK$MIT) with its fields.
    static std::unique_ptr<TCustomerList> CreateStaffList();

    std::unique_ptr<TCustomerList> Staff;
    // The last identifier given out.
    qint32 LastID = 0;

protected:
    quint16 CaptionMessage() const override { return 7577; }
    quint16 DatabaseHelpMessage() const override { return 7580; }
    quint16 EditHelpMessage() const override { return 7581; }
    qint32 MethodImage() const override { return 89; }
    QStringList RequiredTables() const override;
    QString DependentDictionary() const override;
    void OpenEditing() override;
    void RowPosted(TKolvexCxTableView* View, TKClass_Record* Record, bool Insert) override;
    bool RowDeleting(TKolvexCxTableView* View, TKClass_Record* Record) override;
};
