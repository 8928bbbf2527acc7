#pragma once

#include "exchange/commands/VOSKListForm.h"

#include <memory>

class TCustomerList;

// The customer's companies with any number of addresses each (method CWT_VOSKAdressen,
// "Manage addresses"): the tables FIRMEN and ADRESSEN of a chosen database edited in a grid
// whose detail level "Adressen" shows the addresses of the focused company; feeds the
// dictionary BL30004. A company is deleted together with its addresses in one transaction.
class TMeth_VOSK_Adressen : public TVOSKListForm {
    Q_OBJECT
public:
    explicit TMeth_VOSK_Adressen(QWidget* owner = nullptr);
    ~TMeth_VOSK_Adressen() override;

    // The two table models (descriptor VOSK$ADD) with their fields.
    static std::unique_ptr<TCustomerList> CreateCompanyList();
    static std::unique_ptr<TCustomerList> CreateAddressList();

    std::unique_ptr<TCustomerList> Companies;
    std::unique_ptr<TCustomerList> Addresses;
    // The last identifiers given out.
    qint32 LastFirmenID = 0;
    qint32 LastAdressID = 0;

protected:
    quint16 CaptionMessage() const override { return 7576; }
    quint16 DatabaseHelpMessage() const override { return 7578; }
    quint16 EditHelpMessage() const override { return 7579; }
    qint32 MethodImage() const override { return 90; }
    QStringList RequiredTables() const override;
    QString DependentDictionary() const override;
    void OpenEditing() override;
    void RowPosted(TKolvexCxTableView* View, TKClass_Record* Record, bool Insert) override;
    bool RowDeleting(TKolvexCxTableView* View, TKClass_Record* Record) override;

private:
    bool IsCompanyView(const TKolvexCxTableView* View) const;
};
