#pragma once

#include "core/model/TK_Kolvex.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxGridCommands.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>
#include <vector>

class QTimer;
class TKClass_KolvexObject;
class TKClass_Mask;
class TKClass_MaskItem_Basic;
class TKClass_MaskItem_Edit;
class TKClass_MaskPage;
class TKClass_Record;
class TKClass_Table;
class TKClass_TableStructure;
class TKL_GraphicBox;

// Kinds of notebook: where the edited record comes from.
enum TTITEdType : quint8 { MSKEdTIT, MSKEdSCH, MSKEdFIL, MSKEdFST, MSKEdSTI, MSKEdHNM, MSKEdATT, MSGEdUGL };

// Tells HasSyntaxMsg that the check runs while moving from a layer-description title to its data.
enum TSV_CheckSyntaxDest : quint8 { becsd_unknown, becsd_svztit2dat };


class QFontMetrics;

using TKD_AdHocChangeEvent = std::function<void(QObject* Sender, TKClass_Record* KolvexRecord)>;
using TKD_CardoShowLocation = std::function<void(QObject* Sender)>;

// ---- Mask geometry, without widgets ----
// Rectangles are in mask units (pixels at 96 dots per inch) and become pixels by the display
// factor: each of left, top, width and height rounded, halves to even, unless the factor is 1.
namespace TitNoteGeometry {
// The notebook's size: the mask's width and height + 1 (506 by 282 without a mask), scaled.
QSize MaskSize(bool hasMask, int maskWidth, int maskHeight, double factor);
// The notebook's place in an owner of the new size: centred when narrower, else at 0; at top
// 20 when lower, else 0.
QPoint MaskPosition(const QSize& maskSize, int newWidth, int newHeight);
// A label of line height h: two lines when the text holds a "\", else one, centred in the
// item; an enlarged mask moves the scaled rectangle up by 2 and makes it 4 higher.
QRect LabelRect(const QRect& item, const QString& text, int lineHeight, double factor, bool enlarged);
// The text a label shows: the first "\" becomes a line break.
QString LabelText(const QString& text);
QRect RadioRect(const QRect& item, int lineHeight, double factor);
QRect ButtonRect(const QRect& item, int lineHeight, double factor);
QRect BevelRect(const QRect& item, double factor);
// The raised frame where an edit item lacks its field.
QRect MissingFieldRect(const QRect& item, double factor);
// The control of an edit item.
QRect EditRect(const QRect& item, double factor);
// "L" + page + item + "_" + the text without its first and last character for a placeholder,
// "L" + page + item + "S" otherwise.
QString LabelName(int pageIndex, int itemIndex, const QString& text, bool placeholder);

// A label gets the width of its text. Where the text is wider than the label's rectangle, the
// label grows by the difference (its overflow) and everything whose left edge lies at or right
// of the label's right edge moves right by as much, so that the items of a column stay in line.
// Pixels, after scaling.
struct TLabelOverflow {
    int Left = 0;
    int Right = 0;   // the rectangle's right edge (left + width)
    int Overflow = 0;
};
// How much wider than the rectangle the text's longest line is; 0 when it fits.
int LabelOverflow(const QRect& labelRect, const QString& shownText, const QFontMetrics& metrics);
// How far right an item whose left edge lies at x moves.
int LabelShiftAt(const QList<TLabelOverflow>& overflows, int x);
} // namespace TitNoteGeometry

// The number of a mask control from characters 2 to 11 of its name ("B12" gives 12); -1 when
// they hold no number.
qint32 MaskItemNumber(const QString& ControlName);
// The name stored for a chosen media file: relative to the media root when the file lies inside
// it, else as chosen (which MediaFilePath refuses).
QString MediaStoredName(const QString& Root, const QString& Chosen);
// The media file of a stored value: a relative name joined to the media root, when the file
// lies inside the root (also where a link leads). Empty without a root, for an absolute name
// and for a name that leaves the root: a database from elsewhere may name any file.
QString MediaFilePath(const QString& Root, const QString& Value);

// The date edit of the notebook: a date, date-time or time text; empty for the date 0. Its
// actions clear it and set today or now.
class TKolvexMaskDateEdit : public TKolvexEdit {
    Q_OBJECT
public:
    enum TDateKind : quint8 { dkDate, dkDateTime, dkTime };
    explicit TKolvexMaskDateEdit(TDateKind kind, QWidget* parent = nullptr);

    TDateKind Kind() const { return FKind; }
    // The value of the text; 0 when it is empty or no valid date.
    double Date() const;
    void SetDate(double value);
    QAction* ClearAction = nullptr;
    QAction* TodayAction = nullptr;
    QAction* NowAction = nullptr;
    // Runs after an action changed the text.
    TKNotifyEvent OnDateChanged;

private:
    TDateKind FKind;
};

// The notebook in which one record is edited through an input mask: one tab page per mask
// page with real controls built from the mask; every edit goes back into the record.
class TTitelNote : public TKolvexPageControl {
    Q_OBJECT
public:
    // A notebook for a table of an object; the caller then calls ShowActSV.
    static TTitelNote* CreateKolvex(QWidget* AOwner, TKClass_KolvexObject* AObject, TTITEdType AEdType,
                                    const QString& ATableDescriptor, const QString& AStructureDescriptor,
                                    TKolvexSharedMask AMask, bool AllowEdit);
    // A notebook of kind MSKEdATT inside the panel for one record of the structure; fills the
    // controls at once.
    static TTitelNote* CreateKolvexPanelDS(QWidget* AOwner, TKClass_TableStructure* RecordStructure,
                                           TKClass_Record* ADS, const QString& AActDesc, TKolvexSharedMask AMask,
                                           bool AllowEdit, bool SetFocus);
    ~TTitelNote() override;

    void DoResize(int NewWidth, int NewHeight, int& HorzRange, int& VertRange);
    void ShowActSV(bool WithSetFocus);
    void SetEditMode(bool AllowEdit, bool WithSetFocus);
    void SwitchToMask(int MaskNo, bool SetFocusActEdit);
    void PostDataEdit();
    void CancelDataEdit();
    bool State_EditModified() const;
    QString GetShortHelp() const;
    void FocusFirstEditEntry();
    void FocusLastEditEntry();
    bool MaskIsEmpty();
    bool SubLayerEnabled();
    bool FUMIAbf() const;
    void DoClipCmd(TClipBoardCommand Command);
    // Keys of the notebook; Key becomes 0 when consumed.
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void SEP3Tree(bool ShowHintMsg);

    // Input control.
    bool HasSyntaxMsg(TSV_CheckSyntaxDest CheckDest);
    bool CheckSyntax(bool ShowOK);
    void ShowErrorFieldAndMsg();

    // Sets a field from outside (dictionary query, mask buttons, Delete); "name=value" lines
    // are applied one by one.
    void SetFieldValue(const QString& FieldName, const QString& Value);
    void SetFieldValues(const QStringList& NameValueLines);

    int ActDS() const { return FActDS; }
    void SetActDS(int value) { FActDS = value < 1 ? 1 : value; }
    TKD_AdHocChangeEvent OnAdHocChangeEvent;
    TKD_CardoShowLocation OnCardoShowLocation;

    TKClass_KolvexObject* KolvexObject = nullptr;   // not owned
    TTITEdType EdType = MSKEdATT;
    QString TableDescriptor;
    QString StructureDescriptor;
    qint32 ActLayerID = -1;
    TKL_GraphicBox* GraphicBox = nullptr;   // not owned
    QString UGLClassData;
    TKClass_Mask* InputMask = nullptr;      // held by FSharedMask
    TTK_ValidInfo ValidInfo;
    bool InEditMode = false;
    bool SkipValidation = false;
    bool InCreateTabs = false;
    bool InSetDataToControls = false;
    TUnitType UnitType = tuc_metric;
    QString ActShortHlp;
    TKClass_TableStructure* SpecialStructure = nullptr;   // not owned
    TKClass_Record* AttributeRecord = nullptr;            // not owned
    TKOwned<TKClass_Table> MaskEditTable;
    QTimer* FSyntaxMessageTimer = nullptr;
    // Set from a failed control validation until its message was handled.
    bool FPendingControlError = false;

    // --- Queries of the built pages.
    // The control of the page's item, none when the item has none.
    QWidget* ControlOf(int PageIndex, int ItemIndex) const;
    // The control bound to the field on the page (the first one), none without one.
    QWidget* ControlOfField(int PageIndex, const QString& FieldName) const;
    QWidget* FocusedControl() const;
    // The working record; none without data.
    TKClass_Record* WorkRecord() const;
    // The edited record; none for the general data and without data.
    TKClass_Record* GetSourceRecord() const;

    // --- Part of the special mask items; the notebook calls them at their points.
    void RefreshRadioButtons();
    void RefreshPlaceholderLabels();
    void RefreshMaskButtonStates();
    void RadioClick(QObject* Sender);
    void ButtonClick(QObject* Sender);
    void PageChanged();
    // The customer coordinate structures after a stored edit.
    void StoreCustomerCoordinates(int ControlIndex);
    // Buttons 1 to 10 of a media page choose a file inside MEDIAROOT for MEDIA01 to MEDIA10; 11
    // and up open the file of MEDIA01 and on inside MEDIAROOT through the document opener
    // (ADC_OpenDocumentTarget: viewable types only). Other names get a message.
    void MediaButtonClick(qint32 Number);
    // Button 1 of a borehole log: the generated description of the layer into its field.
    void GenerateLayerDescription();
    // The buttons of the MEDRO edit mode: 1 forgets the coordinates last looked up, 2 shows the
    // location, 3 takes the coordinates of the object register.
    void MEDROButtonClick(qint32 Number);
    // The page that holds the control; -1 for none.
    int PageOfControl(const QWidget* control) const;
    // Replaces the file dialog (start folder → chosen file).
    std::function<QString(const QString& StartFolder)> FileDialogHook;

    // Validation (input control).
    bool ValidateEditItem(int ControlIndex, QString& NormText);
    bool ValidatePage(int PageIndex);
    bool ValidateAllPages();
    bool ValidateWholeRecord();

protected:
    TTitelNote(QWidget* AOwner);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TBoundControl {
        TKClass_MaskItem_Edit* Item = nullptr;   // not owned
        int PageIndex = 0;
        int ItemIndex = 0;
        QPointer<QWidget> Control;
        bool Modified = false;
    };

    void CreateCommon(bool AllowEdit, TTITEdType AEdType, const QString& ATableDescriptor,
                      const QString& AStructureDescriptor, TKolvexSharedMask AMask);
    void CreateWorkTableAndPages();
    void CreatePages();
    void CreateStaticItems(QWidget* sheet, const TKClass_MaskPage* page, int pageIndex);
    void CreateEditControls(QWidget* sheet, const TKClass_MaskPage* page, int pageIndex);
    QWidget* CreateEditControl(QWidget* sheet, TKClass_MaskItem_Edit* item);
    bool HasData() const;
    // Empties the working table and appends the working record; false without data.
    bool PrepareWorkRecord();
    qint32 FieldIndexOf(const TKClass_MaskItem_Edit* item) const;
    bool CanEditItem(const TKClass_MaskItem_Edit* item);
    void RefreshControlStates();
    void ShowFieldInControls(qint32 fieldIndex, int exceptControl);
    void ShowControlValue(const TBoundControl& bound);
    void FillCombo(const TBoundControl& bound);
    void StoreEditItem(int controlIndex, bool typing);
    // The working table and the object compute what follows from a change of the field; the
    // changed fields go to the source record and the controls. prepareRecord builds the working
    // record first, else the one in place is used.
    void DependentFieldsChanged(qint32 field, bool prepareRecord);
    void CopyFieldsToSource(const TKClass_IDList& fields);
    void AdHocChange();
    void ControlEntered(int controlIndex);
    void ControlChanged(int controlIndex);
    void ControlCommitted(int controlIndex);
    // The control is left: validates it and stores it; false when it keeps the focus.
    bool ControlLeft(int controlIndex);
    bool ControlKeyDown(int controlIndex, int& key, Qt::KeyboardModifiers shift);
    bool QueryDictionary(int controlIndex);
    void FocusControl(int controlIndex);
    int ControlIndexOf(const QObject* control) const;
    int FocusedControlIndex() const;
    bool IsEditableIndex(int controlIndex, int pageIndex) const;
    int FirstEditIndex(int pageIndex) const;
    int LastEditIndex(int pageIndex) const;
    int NextEditIndex(int controlIndex, bool forward) const;
    bool ValidateFocusedField();
    bool PageChanging(int newIndex);
    void StartSyntaxMessageTimer();
    void GetExtendedValidationInfo(TKClass_Table* table, TKClass_Record* record, TTK_ValidInfo& info);
    void DictionaryRestriction(qint32 fieldIndex, QString& className, QString& groupName) const;
    QString UnitText(const QString& text) const;

    TKolvexSharedMask FSharedMask;
    int FActDS = 1;
    std::vector<TBoundControl> FControls;
    // Per page the labels wider than their items; and how much wider that makes the mask.
    std::vector<QList<TitNoteGeometry::TLabelOverflow>> FLabelOverflows;
    int FOverflowWidth = 0;
    bool FInShowMessage = false;
};
