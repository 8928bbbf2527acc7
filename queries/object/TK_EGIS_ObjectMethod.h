#pragma once

// STORED FORMAT: the object commands of map layers are stored inside object queries and map
// documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>

// One command offered for selected map objects (class id 688): its method id picks an entry of
// the fixed command table (portal links, data management, edit graphic, measurement data,
// document management).
class TKClass_EGIS_ObjectMethod : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_ObjectMethod, TK_Kolvex)
public:
    static constexpr quint8 PropMethodID = 1;

    quint8 MethodID() const { return GetPVByte(PropMethodID); }
    void SetMethodID(quint8 Value) { SetPVByte(PropMethodID, Value); }
    // The table's values for the method id; -1 for an id not in the table.
    qint32 SmallMethodIcon() const;
    qint32 Tag() const;
    qint32 CursorID() const;

    // The table's message for the method id; empty for an id not in the table.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 70; }

protected:
    TKClass_EGIS_ObjectMethod() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The commands offered for one selected map object (class id 689); the first one is the
// layer's hotlink command.
class TKClass_EGIS_SingleObjectMethods : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_SingleObjectMethods, TK_Kolvex)
public:
    TKClass_EGIS_ObjectMethod* Method(qsizetype Index) const;
    TKClass_EGIS_ObjectMethod* AddMethod(quint8 MethodID);

    // Message 2472 "Methods".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 178; }
    // All buttons, commands as items, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_EGIS_SingleObjectMethods() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The commands offered for several selected map objects (class id 690).
class TKClass_EGIS_MultiObjectMethods : public TKClass_EGIS_SingleObjectMethods {
    TK_DECLARE_CLASS(TKClass_EGIS_MultiObjectMethods, TKClass_EGIS_SingleObjectMethods)
public:
    qint32 ClassImageIndex() const override { return 181; }

protected:
    TKClass_EGIS_MultiObjectMethods() = default;
};

// One command of the fixed table as the editors list it.
struct TEGISObjectMethodInfo {
    quint8 MethodID = 0;
    quint16 DisplayMessage = 0;
};
// The command table in its order (portal links, data management, edit graphic, measurement
// data, document management).
QList<TEGISObjectMethodInfo> EGISObjectMethodTable();

// Fills the list with the default commands in table order: inside a query layer those offered
// for query layers, inside a cross-section layer those offered for cross-section layers,
// elsewhere all five.
void PrepareMethodes(TKClass_EGIS_SingleObjectMethods& List);
