#pragma once

// The entry mask of the MEDRO well construction: one filter section per page, read from the
// pipe, filter, borehole and backfill tables of the object and written back on OK. The mask
// works on copies of the values; the tables change only when it closes with OK or when its
// only section is deleted.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TKClass_KolvexObject;
class TKClass_Record;
class TKolvexEdit;
class TRealEdit;

// One filter section. The records are those of the object's tables the section was read
// from (not owned; they stay in their tables while the mask is open).
class TMEDRO_Ausbau {
public:
    QString INVID;
    double FilterOK = 0;
    double FilterUK = 0;
    double MesspunktOk = 0;
    double SchlammOk = 0;
    double SchlammUk = 0;
    double KiesUk = 0;
    double KiesOk = 0;
    double TonOk = 0;
    double TonUk = 0;
    double GegenfilterUk = 0;
    double GegenfilterOk = 0;
    double SchutzrohrOk = 0;
    double SchutzrohrUk = 0;
    QString Bemerkung;
    double Bohrdurchmesser = 0;
    QString Material;
    double Ausbaudurchmesser = 0;
    QString InvName;

    TKClass_Record* FilterRec = nullptr;
    TKClass_Record* SchlammRec = nullptr;
    TKClass_Record* SchutzrohrRec = nullptr;
    TKClass_Record* BohrlochRec = nullptr;
    TKClass_Record* TonRec = nullptr;
    TKClass_Record* KiesRec = nullptr;
    TKClass_Record* GegenfilterRec = nullptr;
    TKClass_Record* FirRec = nullptr;

    // FilterOK or FilterUK above 0.
    bool IsValid() const { return FilterOK > 0 || FilterUK > 0; }
    QList<TKClass_Record*> Records() const;
};

// Sections in mask order (not owning).
using TMEDRO_AusbauColl = QList<TMEDRO_Ausbau*>;

// Table descriptors and the field positions of the customer data model.
namespace MEDROTables {
inline constexpr QStringView Pipes = u"PMVASBRO";
inline constexpr QStringView Filters = u"PMVASBFI";
inline constexpr QStringView Borehole = u"PMVASBBL";
inline constexpr QStringView Backfill = u"PMVASBVF";
}

class TMEDRO_Erfassungsmaske : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TMEDRO_Erfassungsmaske(QWidget* owner = nullptr);
    ~TMEDRO_Erfassungsmaske() override;

    bool FInSetup = false;
    qsizetype CurrentIndex = 0;
    TMEDRO_AusbauColl MEDROColl;
    TMEDRO_AusbauColl MEDROCollSave;
    TKClass_KolvexObject* Location = nullptr;   // not owned
    bool EditMode = false;

    void FormShow();
    void SetupEdits(qsizetype Index);
    void UpdateEdits();
    void spd_leftClick();
    void spd_rightClick();
    void spd_DeleteClick();
    void OKButtonClick();
    void CancelButtonClick();
    // Without Abort the sections of the mask replace the loaded ones in the tables (edit mode
    // only); with it the tables stay as loaded.
    void SaveChanges(bool Abort);
    void FormDestroy();

    // Reads the sections out of the object's tables (without changing them).
    void LoadSections();
    // True when closing removed every section (the only one was deleted).
    bool DeletedAll() const { return FDeletedAll; }

    TKolvexEdit* EdTK25 = nullptr;
    TKolvexEdit* EdARNUM = nullptr;
    TKolvexEdit* EdBezeichnung = nullptr;
    TKolvexEdit* EdZusatz = nullptr;
    TRealEdit* EdFilterOK = nullptr;
    TRealEdit* EdFilterUK = nullptr;
    TRealEdit* EdSchlammOK = nullptr;
    TRealEdit* EdSchlammUK = nullptr;
    TRealEdit* EdKiesOK = nullptr;
    TRealEdit* EdKiesUK = nullptr;
    TRealEdit* EdTonOK = nullptr;
    TRealEdit* EdTonUK = nullptr;
    TRealEdit* EdGegenfilterOK = nullptr;
    TRealEdit* EdGegenfilterUK = nullptr;
    TRealEdit* EdSchutzrohrOK = nullptr;
    TRealEdit* EdSchutzrohrUK = nullptr;
    TRealEdit* EdMesspunktOK = nullptr;
    TRealEdit* EdBohrdurchmesser = nullptr;
    TRealEdit* EdAusbaudurchmesser = nullptr;
    TKolvexEdit* EdMaterial = nullptr;
    QPlainTextEdit* MemoBemerkung = nullptr;
    QToolButton* spd_left = nullptr;
    QToolButton* spd_right = nullptr;
    QToolButton* spd_Delete = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;
    void BeforeDestruction() override;

private:
    TMEDRO_Ausbau* NewSection();
    void WriteSection(const TMEDRO_Ausbau& Section);
    QList<TRealEdit*> NumberEdits() const;

    std::vector<std::unique_ptr<TMEDRO_Ausbau>> FSections;   // every section the mask made
    bool FShown = false;
    bool FDeletedAll = false;
};

// Shows the mask modally, centred over its parent; true when it closed with OK (or the only
// section was deleted), the object's tables changed then.
bool ShowMEDROWellConstruction(TKClass_KolvexObject* Object, bool EditMode);
