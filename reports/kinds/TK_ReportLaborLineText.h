#pragma once

// STORED FORMAT: laboratory-control lines are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_SignOutLine;
class TKClass_TextParams;

// A text of the laboratory-control report (class id 506): a heading line or a dynamic caption,
// with macros, font and background.
class TKClass_ReportLaborLineText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLaborLineText, TK_Kolvex)
public:
    static constexpr quint8 ObjTextParams = 1;
    static constexpr quint8 ObjFont = 2;
    static constexpr quint8 ObjBackGround = 3;

    TKClass_TextParams* TextParams() const;
    TKClass_Font* Font() const;
    // A new background has no outline.
    TKClass_SignOutLine* BackGround() const;

    // The text with tab, carriage return and "\" as blanks, cut to 30 characters with "..."
    // when longer.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 34; }
    // The font, the fill and the outline.
    void TreeViewUI_CreateChildNodes() override;
    // The text in Cyrillic for a Cyrillic font.
    void AfterInitProperties() override;

protected:
    TKClass_ReportLaborLineText() = default;
    void InitProperties() override;
    // 5334 (also the text parameters); the font 5336, the fill 5338, its definition 5340, its
    // colours 5342, the outline 5344.
    void InitHelpClassID() override;
};
