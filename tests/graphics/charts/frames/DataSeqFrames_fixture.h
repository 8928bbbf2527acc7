#pragma once

#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/document/TK_GraphicAttributes.h"   // the owned frame object
#include "tests/graphics/charts/frames/ChartFrameTools_fixture.h"
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QList>


// The group holding the data-sequence element: it names its objects "Object <number>" and, as a
// multi-object frame, offers its frame objects by index.
class TKStandIn_DataSeqGroup : public TKClass_TestGroup {
    TK_DECLARE_CLASS(TKStandIn_DataSeqGroup, TKClass_TestGroup)
public:
    QString GetMFrameObjectNameHint(qint32 ObjectIndex) override;
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString& MPointINVID,
                                                    qint32& ActFrameObjectType, QString& ActFrameObjectID) override;
    QList<TKClass_LoadedKolvexObject*> FrameObjects;   // not owned

protected:
    TKStandIn_DataSeqGroup() = default;
};

// The data-sequence element with the parameters its pickers offer: "qc" of the samples (tree
// name "qc", descriptor "-> "), the depth column "Depth" (DEPTH), "Calcium" (WAS:CA) and
// "Sodium" (WAS:NA), the text macro field "Remark" (REM), and the object-frame queries "Wells
// [Q1]" and "Springs [Q2]".
class TKStandIn_DataSeqElement : public TKClass_DrawDataSequence {
    TK_DECLARE_CLASS(TKStandIn_DataSeqElement, TKClass_DrawDataSequence)
public:
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The object and property of the last tree or list built.
    TK_Kolvex* PickObject = nullptr;
    qint32 PickPropID = -1;

protected:
    TKStandIn_DataSeqElement() = default;
};

// The chart frames window over a data-sequence element inside a group whose frame object is
// the test borehole (its sample table offers the fields INVID ... KIND, KIND being the sample-type
// field). Beside the element the group holds the chart element "Chart A" and the text "Note".
class DataSeqFramesFixture : public ChartFramesFixture {
protected:
    DataSeqFramesFixture();
    void SetUp() override;
    void TearDown() override;

    // The frame of the object's node, selected below the element as a user does it.
    template <class TFrame>
    TFrame* Select(TK_Kolvex* object)
    {
        return dynamic_cast<TFrame*>(SelectNode(object, Element));
    }
    QStringList ChildNodeTexts(TK_Kolvex* object) const { return ::ChildNodeTexts(Tree, object); }
    QString NodeText(TK_Kolvex* object) const { return ::NodeText(Tree, object); }
    // The codes posted since the last call: at least one, all of them the code.
    void ExpectOnly(qintptr code) { ExpectOnlyCode(TakeCodes(), code); }
    // Enters the field from the tree, as a click into it does.
    void Enter(QWidget* field);
    TKClass_DataSeqParam* Param() const { return Serie->ParamDef(); }
    TKClass_DataSeqGraphic* Graphic() const { return Serie->Graphic(); }
    // A second group, a multi-object frame, whose element's series is returned.
    TKClass_DataSeqSerie* SerieInMultiFrame();

    TKOwned<TKStandIn_DataSeqGroup> Group;
    TKOwned<TKStandIn_DataSeqGroup> MultiGroup;
    TKOwned<TKClass_LoadedKolvexObject> Loaded;
    TKStandIn_DataSeqElement* Element = nullptr;   // owned by the group
    TKClass_DataSeqSerie* Serie = nullptr;         // the element's first series
};

// The chart frames' classes and the project object's.
void RegisterDataSeqFramesTestClasses();
