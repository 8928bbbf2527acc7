#pragma once

// STORED FORMAT: paper sizes are stored in PAPERSIZES.SYS and in every graphic document. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// A paper format (class id 1051): name and size in centimetres, portrait or landscape by its
// sides. Sizes are found in lists by their identifier, not by their name.
class TKClass_PaperSize : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PaperSize, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropWidth = 2;
    static constexpr quint8 PropHeight = 3;
    static constexpr quint8 PropKUnit = 4;
    static constexpr quint8 PropIsUserDefined = 5;
    static constexpr quint8 PropIsInGraphic = 6;

    // Default the text of message 4721 "Custom" at creation.
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // Centimetres; default 5.
    double Width() const { return GetPVReal(PropWidth); }
    void SetWidth(double value) { SetPVReal(PropWidth, value); }
    double Height() const { return GetPVReal(PropHeight); }
    void SetHeight(double value) { SetPVReal(PropHeight, value); }
    // The unit the size is shown in, default "cm"; the size itself is always in centimetres.
    QString KUnit() const { return GetPVString(PropKUnit); }
    void SetKUnit(const QString& value) { SetPVString(PropKUnit, value); }
    // Not a standard format but a graphic's own.
    bool IsUserDefined() const { return GetPVBoolean(PropIsUserDefined); }
    void SetIsUserDefined(bool value) { SetPVBoolean(PropIsUserDefined, value); }
    // Offered by the layout; false again whenever an object is created.
    bool IsInGraphic() const { return GetPVBoolean(PropIsInGraphic); }
    void SetIsInGraphic(bool value) { SetPVBoolean(PropIsInGraphic, value); }

    // The size as text, the shorter side first: both sides times 1000, rounded half to even,
    // joined by "+" (A4 gives "21000+29700" upright and turned).
    QString Ident() const;
    // Wider than high; equal sides count as portrait.
    bool IsLandscape() const;
    // Exchanges the sides when the wanted orientation differs from the current one; whether it
    // did.
    bool SetPageAlign(bool landscape);

    // Run time: the size was added to a list only because a graphic uses it.
    bool IsGraphicOnly = false;

    // Name, or message 1046 "Format".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The name in upper case.
    QVariant GetSortValue() const override;
    // Both sides must be greater than zero (message 8676).
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_PaperSize() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// One of the standard paper formats: its name and its portrait size in centimetres.
struct TKStandardPaperSize {
    const char16_t* Name;
    double Width;
    double Height;
};
// The 22 standard formats in the order AddSystemPaperSizes appends them.
extern const TKStandardPaperSize kStandardPaperSizes[22];

// A list of paper formats (class id 1052): the standard formats of the page setup, or the sizes
// a layout offers as a quick setting.
class TKClass_PaperSizes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PaperSizes, TK_Kolvex)
public:
    TKClass_PaperSize* PaperSize(qsizetype index) const;
    // A new size with the name and size in centimetres, the rest at the defaults.
    TKClass_PaperSize* AddPaperSize(const QString& name, double width, double height);
    // Appends the standard formats (kStandardPaperSizes), upright.
    void AddSystemPaperSizes();
    // The first size whose Ident equals the text exactly; -1 when none, and at once for a text
    // of fewer than 9 characters.
    qsizetype GetIndexByIdent(const QString& ident) const;
    // For every size of the other list (nothing without one): a size of the same Ident here is
    // marked IsInGraphic, otherwise a copy marked IsGraphicOnly and IsInGraphic is appended.
    void MergeGraphicPaperSizes(const TKClass_PaperSizes* graphicSizes);
    // Nothing for an Ident of fewer than 9 characters. A size of the same Ident is marked
    // IsInGraphic; otherwise the given size is marked IsGraphicOnly and IsUserDefined, named
    // "Custom" (4721) when it has no name, and a copy of it is appended.
    void AddGraphicPaperSize(TKClass_PaperSize* paperSize);
    // The choice of the page setup: the standard formats, the graphic's offered sizes and its
    // current size, sorted by upper-case name.
    void PrepareForQVC(const TKClass_PaperSizes* graphicSizes, TKClass_PaperSize* currentSize);
    bool HasGraphicOnlyPaperSize() const;

    // Run time: the list is shown as a quick-view paper choice.
    bool IsQVC = false;

    // Message 8673 "Paper formats".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Items of TKClass_PaperSize, without the work button.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // 8754 under page parameters (an owner implementing IKolvexPageParams: the graphic
    // document's TKClass_PageParams), else 8750.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // Under page parameters the quick-view paper choice (TKFrame_QVC_PaperSizes) while IsQVC,
    // else the graphic's paper list (TKFrame_Graphic_PaperSizes); elsewhere the list itself.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_PaperSizes() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The frame key of a paper-size list shown as a quick-view paper choice: no model of its own,
// only the key under which the frame of that choice is registered.
class TKFrame_QVC_PaperSizes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_QVC_PaperSizes, TK_Kolvex)
protected:
    TKFrame_QVC_PaperSizes() = default;
};

// The frame key of a graphic's paper-size list under its page parameters.
class TKFrame_Graphic_PaperSizes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_Graphic_PaperSizes, TK_Kolvex)
protected:
    TKFrame_Graphic_PaperSizes() = default;
};
