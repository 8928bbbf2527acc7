#pragma once

#include "core/util/KolvexColor.h"   // the colour values of the grid: KolvexCxColor, KolvexCxWindowsColor

#include <QtCore/QFlags>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>

class TKClass_FieldDef;
class TKClass_IDList;
class TKClass_Record;
class TKolvexCxTableView;
struct TTK_ValidInfo;

// Options of the validation calls of a grid.
enum TKolvexCxValidationOption : quint8 {
    kcxv_ValidShowOKMessage = 0x1,   // tell the user when everything is valid
    kcxv_ValidAllRecords = 0x2,      // check every filtered record, not only the focused one
};
Q_DECLARE_FLAGS(TKolvexCxValidationOptions, TKolvexCxValidationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexCxValidationOptions)

enum TKolvexCxGrid_PostType : quint8 { KcxPost_Update, KcxPost_Insert };
enum TLinkDialogType : quint8 { ldt_Parent, ldt_Child };

// The state of the record editing controller of a view.
enum TKolvexCxEditState : quint8 {
    kces_Browse,      // no pending change
    kces_Editing,     // the focused record has been changed and is not posted yet
    kces_Inserting,   // a new record is placed and not posted yet
};

// Footer summary kinds.
enum TKolvexCxSummaryKind : quint8 { kcsk_Sum, kcsk_Min, kcsk_Max, kcsk_Average, kcsk_Count };

// Colours are Windows values 0x00BBGGRR; font styles the bits below.
enum TKolvexCxFontStyle : quint8 { kcfs_Bold = 0x1, kcfs_Italic = 0x2, kcfs_Underline = 0x4, kcfs_StrikeOut = 0x8 };

// ---- Event types of the grid (the view raising the event comes first) ----
using TKolvexCxGrid_OnRecordValidate = std::function<void(TKolvexCxTableView* view, TKClass_Record* record,
                                                          TKClass_IDList* fields, TTK_ValidInfo& validInfo)>;
using TKolvexCxGrid_OnCellValidate =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex, const QString& cellText,
                       double cellDate, TTK_ValidInfo& validInfo)>;
using TKolvexCxGrid_OnRecordPost =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, TKolvexCxGrid_PostType postType)>;
using TKolvexCxGrid_CellEvent =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex)>;
using TKolvexCxGrid_AllowRowEvent =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, bool& allow)>;
using TKolvexCxGrid_RowEvent = std::function<void(TKolvexCxTableView* view, TKClass_Record* record)>;
using TKolvexCxGrid_NotifyEvent = std::function<void(TKolvexCxTableView* view)>;
using TKolvexCxGrid_NotifyFunctionEvent = std::function<bool(TKolvexCxTableView* view)>;
using TKolvexCxGrid_AllowCellEvent =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex, bool& allow)>;
using TKolvexCxGrid_CellCalcEvent =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex,
                       TKClass_IDList* calculatedFields, TKClass_IDList* dictionaryRefreshFields,
                       QString& calculationMessage)>;
using TKolvexCxGrid_OnDefineLink = std::function<bool(TKolvexCxTableView* view, TLinkDialogType dialogType,
                                                      QString& inventoryID, QString& inventoryIDText)>;
using TKolvexCxGrid_OnUserBtnContent = std::function<bool(TKolvexCxTableView* view, TKClass_Record* record,
                                                          qint32 fieldIndex, QString& content)>;
using TKolvexCxGrid_CellColorEvent =
    std::function<bool(TKolvexCxTableView* view, TKClass_Record* record, const TKClass_FieldDef* fieldDef,
                       qint32 fieldIndex, quint32& color)>;
using TKolvexCxGrid_CellDrawOptions =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, const TKClass_FieldDef* fieldDef,
                       qint32 fieldIndex, bool oddRow, quint32& backgroundColor, quint32& textColor,
                       QString& fontName, quint8& fontStyle)>;
using TKolvexCxGrid_CellHintEvent =
    std::function<void(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex, QString& hint)>;
using TKolvexCxGrid_OnSearchColumnEvent = std::function<void(TKolvexCxTableView* view)>;
using TKolvexCxGrid_OnDetailRecordInsertCancel =
    std::function<void(TKolvexCxTableView* view, const QString& masterRecordKey)>;
using TKolvexCxGrid_CellClickEvent = std::function<void(TKolvexCxTableView* view, TKClass_Record* record,
                                                        qint32 fieldIndex, const QRect& cellRect)>;
using TKolvexCxGrid_CellDblClickEvent = TKolvexCxGrid_CellClickEvent;
using TKolvexCxGrid_OnDictionaryRestriction =
    std::function<bool(TKolvexCxTableView* view, TKClass_Record* record, qint32 fieldIndex, QString& className,
                       QString& groupName)>;
