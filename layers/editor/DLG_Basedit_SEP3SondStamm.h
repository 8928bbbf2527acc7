#pragma once

// The head data of one data sequence: the fields of its register record (measuring firm, date,
// depth range, method, note and result), shown and, in edit mode, edited.

#include "ui/forms/KolvexBaseForms.h"

class QLabel;
class QPushButton;
class TKClass_KolvexObject;
class TKClass_Record;
class TKolvexEdit;
class TKolvexLookupCombo;
class TKolvexPictureEdit;
class TRealEdit;

class TDlgS3S : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgS3S(QWidget* owner = nullptr);

    // Positions of the register record's fields.
    static constexpr qint32 FieldFirm = 4;
    static constexpr qint32 FieldDate = 5;
    static constexpr qint32 FieldStart = 6;
    static constexpr qint32 FieldEnd = 7;
    static constexpr qint32 FieldMethod = 8;
    static constexpr qint32 FieldNote = 9;
    static constexpr qint32 FieldResult = 10;

    QString SndDesc;
    TKClass_KolvexObject* TheLocObj = nullptr;   // not owned
    TKClass_Record* TheDS = nullptr;             // not owned: the register record
    bool EditMode = false;

    void FormCreate();
    void FormActivate();
    void ButtonOKClick();

    TKolvexEdit* EDBMFirma = nullptr;
    TKolvexPictureEdit* EDDatum = nullptr;
    TRealEdit* REAnfang = nullptr;
    TRealEdit* REEnde = nullptr;
    TKolvexLookupCombo* CBMeth = nullptr;
    TKolvexEdit* EDNotiz = nullptr;
    TKolvexEdit* EDRes = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void AfterConstruction() override;
    void SetControlResources() override;
    void showEvent(QShowEvent* event) override;

private:
    bool FActivated = false;
};

// Finds the register record of the data sequence; without one nothing happens, otherwise the
// head-data dialog is shown modally. True when it closed with OK.
bool ShowSoundingHeadData(TKClass_KolvexObject* Object, const QString& DataSeqDesc, bool EditMode);
