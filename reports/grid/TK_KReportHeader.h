#pragma once

// STORED FORMAT: the heading options are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Font;
class TKClass_Line;
class TKClass_SignOutLine;

// The column-heading options of a report definition (class id 486); the heading texts are the
// column titles.
class TKClass_KReportHeader : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportHeader, TK_Kolvex)
public:
    static constexpr quint8 PropDrawHeader = 1;
    static constexpr quint8 PropRepeatHeader = 2;
    static constexpr quint8 ObjFont = 3;
    static constexpr quint8 ObjDesign = 4;
    static constexpr quint8 ObjLines = 5;
    static constexpr quint8 PropHeaderWithoutData = 6;

    // Draw the line of column headings; default on.
    bool DrawHeader() const { return GetPVBoolean(PropDrawHeader); }
    void SetDrawHeader(bool value) { SetPVBoolean(PropDrawHeader, value); }
    // Repeat the headings at the top of every following page; default on.
    bool RepeatHeader() const { return GetPVBoolean(PropRepeatHeader); }
    void SetRepeatHeader(bool value) { SetPVBoolean(PropRepeatHeader, value); }
    TKClass_Font* Font() const;
    // Fill and outline of the heading cells.
    TKClass_SignOutLine* Design() const;
    // The lines between the heading cells.
    TKClass_Line* Lines() const;
    // Draw the headings also when the report has no data.
    bool HeaderWithoutData() const { return GetPVBoolean(PropHeaderWithoutData); }
    void SetHeaderWithoutData(bool value) { SetPVBoolean(PropHeaderWithoutData, value); }

    // A given library name becomes the sign table of the heading fill; then the fill's library
    // is loaded into the sign registry.
    void LoadSgnSymTabs(const QString& ChangeZOZAVAD);

    // Message 3590 "Column headings".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 202; }
    qint32 ClassImageIndex() const override { return 188; }
    // The font, the fill and the outline of the design, the lines.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KReportHeader() = default;
    void InitProperties() override;
};
