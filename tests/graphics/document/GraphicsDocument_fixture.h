#pragma once

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

#include <functional>

class TKClass_GraphicObjects;
class TKClass_Line;

// A small element class: the placement (1), a line as its parameter object (2), and a record of
// the picture and style hooks the base calls. CheckOutPutOptions answers Accept.
class TKClass_TestElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_TestElement, TKClass_GraphicElementar)
public:
    TKClass_Line* Line() const;

    void CheckStyle() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool CheckOutPutOptions(const TKL_DrawOptions& DrawOptions) override;
    // With PaintExtent fills ExtR black; records DrawAsFaks.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // Records the active layer of the options it is given, then runs OnCheckDraw.
    bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                   const TWO_System& World) override;

    // Caption when set, else the base's name.
    QString UserClassName() const override;
    // Gives the element a cached screen drawing.
    void FillScreenBuffer();

    bool Accept = false;
    QStringList Calls;   // "CheckStyle", "Clear", "Create" in call order (run-time)
    QString Caption;
    bool PaintExtent = false;
    bool LastDrawAsFaks = false;
    QList<quint8> DrawnActLayers;
    std::function<void(TKL_DrawOptions&)> OnCheckDraw;

protected:
    TKClass_TestElement() = default;
    void InitProperties() override;
};

// A small group of the tests on the real group: its placement (1) and element collection (2),
// and scale parameters (3); registered under a test id. Its page split, master, largest base
// offset and frame object are set by the test; the master election answers Master, and the
// reports of the children and the Explose calls are recorded instead of handled.
class TKClass_TestGroup : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_TestGroup, TKClass_GraphicGroup)
public:
    TKClass_ScaleParams* ScaleParams() const;
    TKClass_TestElement* AddTestElement();

    TKClass_ScaleParams* GetGroupScaleProperties() override;
    // SetParams of every element of the group.
    void CreateAllPictures() override;
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }
    // Caption when set, else the base's name.
    QString UserClassName() const override;
    // Gives the group a cached screen drawing.
    void FillScreenBuffer();
    QString Caption;
    bool Explose(qint32 Zugabe) override
    {
        ExploseAllowances.append(Zugabe);
        return ExploseAnswer;
    }
    bool InParentUpdate() const override { return InUpdate; }
    void ParentUpdate(TKClass_GraphicElementar* Child, TKL_PUType UpdateType) override
    {
        Updates.append({Child, UpdateType});
    }

    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }
    TKClass_GraphicElementar* GetGroupMasterElement() override { return Master; }
    TKClass_GraphicElementar* SetGroupMasterElement() override
    {
        ++MasterElections;
        return Master;
    }
    qint32 GetMaxBasePY() const override { return MaxBasePY; }
    void CheckScaleField() override { ++ScaleFieldChecks; }

    TFlexPages FlexPages;
    TKClass_GraphicElementar* Master = nullptr;   // one of the elements, not owned
    qint32 MaxBasePY = 0;
    qint32 MasterElections = 0;
    qint32 ScaleFieldChecks = 0;
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned, never dereferenced
    // The reports of the children and the Explose calls (run-time).
    QList<QPair<TKClass_GraphicElementar*, TKL_PUType>> Updates;
    bool InUpdate = false;
    QList<qint32> ExploseAllowances;
    bool ExploseAnswer = false;

protected:
    TKClass_TestGroup() = default;
    void InitProperties() override;
};

constexpr quint16 TestElementClassID = 64101;
constexpr quint16 TestGroupClassID = 64105;

// The real message texts, the stream classes of the configuration, the graphics primitives, this
// library's classes (the group among them), the test element and the test group.
class GraphicsDocumentFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;

    // The object written as class stream and read into a new object of its class; the whole
    // stream is read.
    static TKOwned<TK_Kolvex> RoundTrip(TK_Kolvex& Object);
    // The object's record as the class stream writes it.
    static QByteArray Record(TK_Kolvex& Object);
    // The record read as a loaded tree and taken by the class registered for its id, or by a
    // kept object (as a build without that class keeps it); its ident is the record's.
    static TKOwned<TK_Kolvex> FromRecord(QByteArray Record, TK_Kolvex* Parent, bool Keep);
};
