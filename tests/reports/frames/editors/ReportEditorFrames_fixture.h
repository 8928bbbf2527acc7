#pragma once

#include "graphics/document/TK_Graphic.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <gtest/gtest.h>

class QAbstractButton;
class QLineEdit;
class TKClass_DrawReport;
class TKClass_MeasurementDescription;

// The report frames in the property pane of a frame handler, registered as the program does it
// (the document frames, the chart frames and the report frames), over a graphic document and
// the sample measurement description installed as the system's (the water data type L01 with
// the programs "Field" and "Notes", the comparison-list group "Drinking water" with the list
// "Limits" (PH) and the group "Empty" without lists; the grain-size data type K78).
class ReportEditorFramesFixture : public GraphicsFramesFixture {
protected:
    ReportEditorFramesFixture();
    void StartFrames() override;
    void SetUp() override;
    void TearDown() override;

    // A report element of the document, inside a multi-object frame when asked.
    TKClass_DrawReport* NewReport(bool InMultiObjectFrame = false);
    // The frame of the object as the property pane shows it when its node under the root is
    // selected; the codes of opening are dropped.
    template <class T>
    T* Open(TK_Kolvex* Object, TK_Kolvex* Root)
    {
        T* frame = OpenFrame<T>(Root, Object);
        EXPECT_NE(frame, nullptr) << "the node shows its frame";
        TakeCodes();
        return frame;
    }
    static void Click(QAbstractButton* button);
    // Replaces the edit's text as a paste does.
    static void Type(QLineEdit* edit, const QString& text);

    TKOwned<TKClass_Graphic> Document;
    TKOwned<TKClass_MeasurementDescription> Description;
    TKClass_MeasurementDescription* Previous = nullptr;
};
