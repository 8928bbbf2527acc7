#pragma once

// STORED FORMAT: chart parameters are stored in every chart of a graphic document. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TStringList;

// One plotted parameter of a chart (class id 316): the formula of the value (macros between two
// "$": a data-type macro begins with a three-letter data-type code and ":", a data-sequence
// reference with ">DS:"), the title of its axis or corner, on which sides its axis is drawn and,
// for an x axis, whether the records form the categories.
class TKClass_KDChartParameter : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartParameter, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;
    static constexpr quint8 PropDrawLeftBottom = 3;
    static constexpr quint8 PropDrawRightTop = 4;
    static constexpr quint8 PropRecordsBuildXCategories = 5;
    static constexpr quint8 PropCategoriesLabel = 6;
    static constexpr quint8 PropDistanceFormula = 7;
    static constexpr quint8 PropFontAngle = 8;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    // The axis at the left or bottom; true.
    bool DrawLeftBottom() const { return GetPVBoolean(PropDrawLeftBottom); }
    void SetDrawLeftBottom(bool value) { SetPVBoolean(PropDrawLeftBottom, value); }
    bool DrawRightTop() const { return GetPVBoolean(PropDrawRightTop); }
    void SetDrawRightTop(bool value) { SetPVBoolean(PropDrawRightTop, value); }
    // The records form the x categories (a category axis).
    bool RecordsBuildXCategories() const { return GetPVBoolean(PropRecordsBuildXCategories); }
    void SetRecordsBuildXCategories(bool value) { SetPVBoolean(PropRecordsBuildXCategories, value); }
    // Macro text of the category labels.
    QString CategoriesLabel() const { return GetPVString(PropCategoriesLabel); }
    void SetCategoriesLabel(const QString& value) { SetPVString(PropCategoriesLabel, value); }
    // Formula of the distances between categories.
    QString DistanceFormula() const { return GetPVString(PropDistanceFormula); }
    void SetDistanceFormula(const QString& value) { SetPVString(PropDistanceFormula, value); }
    // Angle of the labels.
    quint16 FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(quint16 value) { SetPVWord16(PropFontAngle, value); }

    // Adds the distinct three-letter data-type prefixes of the macros of Formula and, when the
    // records build the categories, of CategoriesLabel.
    void GetUsedDatTypes(TStringList& List) const;
    // Adds the name after ">DS:" of every data-sequence macro of Formula that List does not
    // hold yet.
    void GetDataSequenceNames(TStringList& List) const;

    // Inside an XY chart (348) or a grain chart (722), the nearest enclosing chart axis (349)
    // has ident 1 (x) or 2 (y). The owners are asked for by class id.
    bool IsXAxis() const;
    bool IsYAxis() const;
    // Inside an XY chart and IsXAxis.
    bool IsXYChartXAxis() const;
    // Inside a circle chart (1152).
    bool IsCircle() const;
    // IsXAxis or IsYAxis: the frame offers DrawLeftBottom and DrawRightTop.
    bool HasAxisDrawOption() const;

    // Message 3050 "Parameter"; inside a triangle chart "Left corner", "Upper corner" or "Right
    // corner" for ident 1, 2 or 3; followed by "  (" Title ")" when there is a title.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element the parameter belongs to (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDChartParameter() = default;
    void InitProperties() override;

private:
    // The ident of the nearest enclosing chart axis inside an XY or grain chart; 0 otherwise.
    quint8 chartAxisIdent() const;
};
