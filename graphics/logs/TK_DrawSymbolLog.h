#pragma once
// STORED FORMAT: the symbol log's parameters are stored in graphic documents and layouts. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Line;
struct TKLPG_ESonderDP;

// Where a symbol log takes its symbols from (class id 200): the layer table (empty: found
// automatically), the group of special symbols, the object of a multi-object frame (1-based)
// and whether component data count too.
class TKClass_SymbolLogDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SymbolLogDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSource = 1;
    static constexpr quint8 PropGroupCode = 2;
    static constexpr quint8 PropMFrameObjIndex = 3;
    static constexpr quint8 PropUseComponentData = 4;

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    // Default 16.
    qint16 GroupCode() const { return GetPVInt16(PropGroupCode); }
    void SetGroupCode(qint16 value) { SetPVInt16(PropGroupCode, value); }
    // Default 1.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    bool UseComponentData() const { return GetPVBoolean(PropUseComponentData); }
    void SetUseComponentData(bool value) { SetPVBoolean(PropUseComponentData, value); }

    // Message 3141 "Data source".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SymbolLogDataSource() = default;
    void InitProperties() override;
};

// The parameters of a symbol log (class id 198): its data source and the outline line of the
// symbols.
class TKClass_SymbolLog : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SymbolLog, TK_Kolvex)
public:
    static constexpr quint8 ObjSymbolLogDataSource = 1;
    static constexpr quint8 ObjLineType = 2;

    TKClass_SymbolLogDataSource* SymbolLogDataSource() const;
    TKClass_Line* LineType() const;

    // The previous version's record: the table (none when it was found automatically), the
    // group code and the line colour; the text settings are not taken over.
    void CONV3TO5(const TKLPG_ESonderDP& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_SymbolLog() = default;
    void InitProperties() override;
};
