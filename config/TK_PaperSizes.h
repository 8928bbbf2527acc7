#pragma once

// STORED FORMAT: paper sizes are stored in PAPERSIZES.SYS and in every graphic document. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// A paper format (class id 1051): name and size in centimetres. Only the stored part and the
// flags the system paper sizes need are here; the graphic document model completes the class.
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

    // Run time: the size was added to a list only because a graphic uses it.
    bool IsGraphicOnly = false;

    // Name, or message 1046 "Format".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_PaperSize() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// A list of paper formats (class id 1052).
class TKClass_PaperSizes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PaperSizes, TK_Kolvex)
public:
    TKClass_PaperSize* PaperSize(qsizetype index) const;
    // A new size with the name and size in centimetres, the rest at the defaults.
    TKClass_PaperSize* AddPaperSize(const QString& name, double width, double height);

    // Run time: the list is shown as a quick-view paper choice.
    bool IsQVC = false;

    // Message 8673 "Paper formats".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Items of TKClass_PaperSize, without the work button.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The quick-view paper choice (TKFrame_QVC_PaperSizes) while IsQVC, else the list itself.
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
