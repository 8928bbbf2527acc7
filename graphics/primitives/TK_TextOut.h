#pragma once

// STORED FORMAT: text parameters, text frames and text outputs are stored in every graphic
// element that draws a free or macro text. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"   // TSVO_TransOpts

class TKClass_Font;
class TKClass_Line;
struct TKLBT_TextParam;

// The content of a text (class id 165): the text or text macro, RTF source when AsRTF, and the
// options of its translation.
class TKClass_TextParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TextParams, TK_Kolvex)
public:
    static constexpr quint8 PropText = 1;
    static constexpr quint8 PropTranslation = 2;
    static constexpr quint8 PropWordBreak = 3;
    static constexpr quint8 PropWordBreakBy = 4;
    static constexpr quint8 PropIgnoreDBBackSlash = 5;
    static constexpr quint8 PropReplaceDBBackSlash = 6;
    static constexpr quint8 PropAllowQuickConfig = 7;
    static constexpr quint8 PropAsRTF = 8;
    static constexpr quint8 PropIgnoreUnknownFields = 9;

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }
    // The code-translation number of macro texts; 0: the caller's default.
    quint8 Translation() const { return GetPVByte(PropTranslation); }
    void SetTranslation(quint8 value) { SetPVByte(PropTranslation, value); }
    bool WordBreak() const { return GetPVBoolean(PropWordBreak); }
    void SetWordBreak(bool value) { SetPVBoolean(PropWordBreak, value); }
    // The wrap width the text elements use.
    qint32 WordBreakBy() const { return GetPVInt32(PropWordBreakBy); }
    void SetWordBreakBy(qint32 value) { SetPVInt32(PropWordBreakBy, value); }
    bool IgnoreDBBackSlash() const { return GetPVBoolean(PropIgnoreDBBackSlash); }
    void SetIgnoreDBBackSlash(bool value) { SetPVBoolean(PropIgnoreDBBackSlash, value); }
    bool ReplaceDBBackSlash() const { return GetPVBoolean(PropReplaceDBBackSlash); }
    void SetReplaceDBBackSlash(bool value) { SetPVBoolean(PropReplaceDBBackSlash, value); }
    // The text may be changed in quick-view configurations.
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool value) { SetPVBoolean(PropAllowQuickConfig, value); }
    bool AsRTF() const { return GetPVBoolean(PropAsRTF); }
    void SetAsRTF(bool value) { SetPVBoolean(PropAsRTF, value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(PropIgnoreUnknownFields); }
    void SetIgnoreUnknownFields(bool value) { SetPVBoolean(PropIgnoreUnknownFields, value); }

    // Text, or with AsRTF the plain text of the RTF with its line breaks; writing stores the
    // value, or with AsRTF replaces the RTF's whole content by it (the first character's format
    // kept).
    QString PlainText() const;
    void SetPlainText(const QString& value);
    // The translation number (Translation, else DefaultTRC) and the options with which the owner
    // translates the macro: always to_UseChar13, and the three options the flags name.
    void PrepareTranslationParams(quint8 DefaultTRC, quint8& ResultTRC, TSVO_TransOpts& TransOptions) const;

    // Text.
    QString RTFText() const override { return Text(); }
    void SetRTFText(const QString& value) override { SetText(value); }
    // Message 1142 "Text macro" in a macro text, else 1008 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The owning graphic element, else the nearest site plan, else the text itself.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_TextParams() = default;
    void InitProperties() override;
};

// The frame drawn around a text (class id 727): its line and border and the four margins.
class TKClass_TextFrame : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TextFrame, TK_Kolvex)
public:
    static constexpr quint8 ObjTextLine = 1;
    static constexpr quint8 ObjTextBorder = 2;
    static constexpr quint8 PropTopMargin = 3;
    static constexpr quint8 PropBottomMargin = 4;
    static constexpr quint8 PropLeftMargin = 5;
    static constexpr quint8 PropRightMargin = 6;

    TKClass_Line* TextLine() const;
    TKClass_Line* TextBorder() const;
    quint16 TopMargin() const { return GetPVWord16(PropTopMargin); }
    void SetTopMargin(quint16 value) { SetPVWord16(PropTopMargin, value); }
    quint16 BottomMargin() const { return GetPVWord16(PropBottomMargin); }
    void SetBottomMargin(quint16 value) { SetPVWord16(PropBottomMargin, value); }
    quint16 LeftMargin() const { return GetPVWord16(PropLeftMargin); }
    void SetLeftMargin(quint16 value) { SetPVWord16(PropLeftMargin, value); }
    quint16 RightMargin() const { return GetPVWord16(PropRightMargin); }
    void SetRightMargin(quint16 value) { SetPVWord16(PropRightMargin, value); }
    void SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom);

    // Message 1030 "Outline".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // 201: redraw.
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_TextFrame() = default;
    void InitProperties() override;
};

// A free or macro text (class id 191): its content, font and frame. Its clipboard operations
// are those of the text element that owns it.
class TKClass_TextOut : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TextOut, TK_Kolvex)
public:
    static constexpr quint8 ObjTextParams = 1;
    static constexpr quint8 ObjFont = 2;
    static constexpr quint8 ObjTextFrame = 3;

    TKClass_TextParams* TextParams() const;
    TKClass_Font* Font() const;
    TKClass_TextFrame* TextFrame() const;

    // The text element whose clipboard operations these are: the nearest plain text (166),
    // else the nearest macro text (209); none outside them.
    TK_Kolvex* GetClipboardClass() const;
    // Copies the text element (the text output itself without one).
    void CopyToClipboard() override;
    // Paste is offered exactly when the clipboard holds an object of the text element's class.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // tclpo_PasteClass of an object of the text element's class pastes into the element; every
    // other option and object changes nothing.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

    // Takes over a text record of the previous major version (its frame line is not taken).
    void CONV3TO5(const TKLBT_TextParam& V3Params);

    // Message 2494 "Properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // 203: recalculate the picture.
    quint16 ClassChangeMsg() const override;
    // The text read again as Cyrillic where the font says so (CheckCyrillicProperty).
    void AfterInitProperties() override;

protected:
    TKClass_TextOut() = default;
    void InitProperties() override;
};

// Frame keys of the text's editors: no model of their own, only the keys under which the
// editor frames are registered.
#define KOLVEX_TEXT_FRAME_KEY(Name)                                                                                   \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };
KOLVEX_TEXT_FRAME_KEY(TKFrame_VarTextMacro)
KOLVEX_TEXT_FRAME_KEY(TKFrame_RTFVarTextMacro)
KOLVEX_TEXT_FRAME_KEY(TKFrame_RTFSimpleText)
#undef KOLVEX_TEXT_FRAME_KEY
