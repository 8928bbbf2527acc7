#pragma once

// STORED FORMAT: the layout options are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QMargins>
#include <QtCore/QString>

class TKClass_GraphicSign;
class TKClass_Line;

// The layout options of a report definition (class id 246): the inner margins of every cell,
// the frame and grid lines, the background and the repetition of a one-page report.
class TKClass_ReportLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLayout, TK_Kolvex)
public:
    static constexpr quint8 PropTopMargin = 1;
    static constexpr quint8 PropBottomMargin = 2;
    static constexpr quint8 PropLeftMargin = 3;
    static constexpr quint8 PropRightMargin = 4;
    static constexpr quint8 ObjBoundaries = 5;
    static constexpr quint8 ObjHorLines = 6;
    static constexpr quint8 ObjVerLines = 7;
    static constexpr quint8 PropSinglePageContinue = 8;
    static constexpr quint8 ObjBackGround = 9;

    // The cell margins, 1/10 mm; default 20 each.
    quint16 TopMargin() const { return GetPVWord16(PropTopMargin); }
    void SetTopMargin(quint16 value) { SetPVWord16(PropTopMargin, value); }
    quint16 BottomMargin() const { return GetPVWord16(PropBottomMargin); }
    void SetBottomMargin(quint16 value) { SetPVWord16(PropBottomMargin, value); }
    quint16 LeftMargin() const { return GetPVWord16(PropLeftMargin); }
    void SetLeftMargin(quint16 value) { SetPVWord16(PropLeftMargin, value); }
    quint16 RightMargin() const { return GetPVWord16(PropRightMargin); }
    void SetRightMargin(quint16 value) { SetPVWord16(PropRightMargin, value); }
    // The outer frame, the lines between lines and between columns.
    TKClass_Line* Boundaries() const;
    TKClass_Line* HorLines() const;
    TKClass_Line* VerLines() const;
    // A report of exactly one page is drawn again on the following pages of the document.
    bool SinglePageContinue() const { return GetPVBoolean(PropSinglePageContinue); }
    void SetSinglePageContinue(bool value) { SetPVBoolean(PropSinglePageContinue, value); }
    // The fill behind the report.
    TKClass_GraphicSign* BackGround() const;

    // The four cell margins: left, top, right, bottom.
    QMargins CellMargins() const;
    // A given library name becomes the sign table of the background; then the background's
    // library is loaded into the sign registry.
    void LoadSgnSymTabs(const QString& ChangeZOZAVAD);

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 27; }
    // The background and the frame; for all but the grain-size-parameter report also the
    // horizontal and vertical lines.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportLayout() = default;
    void InitProperties() override;
};

// A given library name becomes the fill's sign table (property 2 of its sign definition); then
// the library named there is loaded into the sign registry. Nothing for no fill.
void LoadReportFillSignLib(TKClass_GraphicSign* Fill, const QString& ChangeZOZAVAD);
