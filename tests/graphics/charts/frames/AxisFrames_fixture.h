#pragma once

#include "graphics/document/TK_ReportColParams.h"
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

class QWidget;
class TKClass_DataSeqSerie;
class TKClass_DrawDataSequence;
class TKClass_Graphic;
class TKolvexSpinEdit;

// The statistic parameters of a report as the frame sees them: property 1 (Boolean) and the
// frame key TKFrame_ReportStatLocData as frame class.
class TKClass_TestReportStat : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestReportStat, TK_Kolvex)
public:
    bool MergeAllMFrameObjects() const { return GetPVBoolean(1); }
    void SetMergeAllMFrameObjects(bool value) { SetPVBoolean(1, value); }

    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    QString UserClassName() const override { return QStringLiteral("Statistics"); }

protected:
    TKClass_TestReportStat() = default;
    void InitProperties() override;
};

// A report element: the test element with the statistic parameters as child 3 (a tree node).
class TKClass_TestReport : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_TestReport, TKClass_TestElement)
public:
    TKClass_TestReportStat* Stat() const;

protected:
    TKClass_TestReport() = default;
    void InitProperties() override;
};

// A report's column list as the report element shows it: one column parameters object (child 1)
// whose node holds the column's heading node.
class TKClass_TestReportColumns : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestReportColumns, TK_Kolvex)
public:
    TKClass_ReportColParams* Column() const;
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_TestReportColumns() = default;
    void InitProperties() override;
};

// The chart frames' fixture with the test classes above and the document tests' group
// registered, and the data-sequence element the value-axis frames work on.
class AxisFramesFixture : public ChartFramesFixture {
protected:
    AxisFramesFixture();

    // A document with one data-sequence element and series, the element returned.
    TKClass_DrawDataSequence* NewDataSequence(int SeriesCount = 1);
    TKClass_DataSeqSerie* Serie(TKClass_DrawDataSequence* Element, int Index) const;
    // The element's data range becomes From to To, as after loading pictures.
    static void SetDataRange(TKClass_DrawDataSequence* Element, double From, double To);

    // The child widget of the class and name (fails the test when there is none).
    template <class T>
    static T* Child(QWidget* parent, const char* name)
    {
        T* child = FindChild<T>(parent, name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    template <class T>
    static T* FindChild(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }

    // Every code posted since the last call is the code, and there was one.
    void ExpectOnly(qintptr Code);

    // One control of a frame driven as a user does: what is done, whether the property holds
    // what was done afterwards, and the code every report of it carries.
    struct TControlRow {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Stored;
        qintptr Code;
    };
    void ExpectControls(std::initializer_list<TControlRow> Rows);
};
