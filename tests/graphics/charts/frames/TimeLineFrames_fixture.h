#pragma once

#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <initializer_list>

class TModalDialogDriver;

// One control as the user works it, what it must have written, and the last code it posts.
struct TFrameEditRow {
    const char* Name;
    std::function<void()> Act;
    std::function<bool()> Written;
    qintptr Code;
};
// Works the rows in order: after each the property is written and the last code taken is the
// row's.
void ExpectFrameEdits(std::initializer_list<TFrameEditRow> Rows, const std::function<QList<qintptr>()>& TakeCodes);

// The series of a time-line chart as the property tree shows them, for the frames of the
// time-line and time-axis classes: series are added to the collection, the tree is rooted at it
// and a node is selected as a user does it.
class TimeLineFramesFixture : public ChartFramesFixture {
protected:
    using Codes = QList<qintptr>;

    void SetUp() override;
    void TearDown() override;

    // A new series of the kind at the end of the collection.
    TKClass_KDTimeLineSerie* AddSerie(TKDTimeLineSerieType Type, const QString& Caption = QString());
    // The frame of the class the tree shows for the object below Root (the series collection
    // without one); the codes of the opening are taken.
    template <class TFrame>
    TFrame* Show(TK_Kolvex* object, TK_Kolvex* Root = nullptr)
    {
        auto* frame = dynamic_cast<TFrame*>(SelectNode(object, Root ? Root : Series.get()));
        TakeCodes();
        return frame;
    }
    // The captions of the object's child nodes in the tree.
    static QStringList ChildNodes(const TK_Kolvex* object);
    void ExpectEdits(std::initializer_list<TFrameEditRow> Rows)
    {
        ExpectFrameEdits(Rows, [this] { return TakeCodes(); });
    }

    TKOwned<TKClass_KDTimeLineSeries> Series;
};

class TKolvexPictureEdit;

// Types the digits into the masked edit as a user does, after emptying it.
void TypeMasked(TKolvexPictureEdit* Edit, const char* Digits);
// Queues the answer of the point-in-time dialog: the date and the time typed into its fields
// (each left as shown when null), then OK or Cancel. What the fields showed on opening goes
// into the shown texts when given.
void ExpectTimeDialog(TModalDialogDriver& Driver, const char* Date, const char* Time, bool Ok,
                      QStringList* Shown = nullptr);
// A date-time of the day and time.
double DateTimeOf(int Year, int Month, int Day, int Hour = 0, int Minute = 0);
